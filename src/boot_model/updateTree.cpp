#include "boot_model/updateTree.hpp"

#include "boot_model/bootConfig.hpp"
#include "boot_model/fileTools.hpp"
#include "boot_model/signedPack.hpp"
#include "platform/codec/crypto.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace main_proxy {
namespace {

struct Change {
  std::string path;
  char operation;  // 'A', 'M' or 'D'; any other copies as 'A' does
};

std::vector<Change> changesIn(const std::string& list) {
  std::vector<Change> changes;
  for (const std::string& line : stringUtil::split(list, "\n")) {
    const auto fields = stringUtil::split(stringUtil::trim(line), ",");
    if (fields.size() < 2 || fields[1].empty()) continue;
    const unsigned char letter = fields[1].size() == 1 ? fields[1][0] : '?';
    changes.push_back({fields[0], static_cast<char>(std::toupper(letter))});
  }
  return changes;
}

void applyPack(const std::string& folder) {
  const auto list = storage::read({folder + "file_list.txt", BaseDir::temporary});
  for (const auto& [path, operation] : changesIn(list.value_or(""))) {
    if (!path.starts_with(folder) || !filelib::isSafeName(path.substr(folder.size()))) continue;
    const std::string target = "source/" + path.substr(folder.size());
    if (operation == 'D' || operation == 'M') fileTools::rmdirOrFile(target);
    if (operation == 'D') continue;
    logging::info(path, " ", target, " ", int{fileTools::copyFile({path, BaseDir::temporary}, target, true)});
  }
}

void setFixPackName(std::string name) {
  bootConfig().fixPackName = std::move(name);
  saveBootConfig();
}

void unzipSource(Callback done) {
  fileTools::rmdirOrFile("source");
  archive::extract(storage::documentsPath("source.zip"), storage::documentsPath(),
                   [done](const archive::Names& names) {
                     if (!names) logging::error("Error! source.zip cannot be unpacked");
                     done();
                   });
}

}  // namespace

bool keepFixPack(const std::string& fileName) {
  if (!signedPack::isGenuine(storage::temporaryPath(fileName))) return false;
  if (!fileTools::copyFile({fileName, BaseDir::temporary}, "fix/" + fileName, true)) return false;
  setFixPackName(fileName);
  return true;
}

// The name is forgotten last, so an installation that is killed half-way is done again.
void loadFixPack(Callback done) {
  const std::string name = bootConfig().fixPackName;
  if (name.empty()) return done();
  const auto finish = [done] {
    setFixPackName("");
    done();
  };
  const auto path = storage::locate({"fix/" + name, BaseDir::documents});
  if (!path) return finish();
  const std::string folder = name.substr(0, name.size() - std::string_view(".zip").size()) + "/";
  signedPack::unpack(*path, [=](const archive::Names& names) {
    // Only what this pack brought is trusted, not a list that was lying in the temporary directory.
    if (!names) logging::error("Error! The fix pack ", name, " is forged or damaged");
    if (names && std::ranges::count(*names, folder + "file_list.txt") > 0) applyPack(folder);
    finish();
  });
}

void packVersionAndDocVersion(int64_t packageVersion) {
  const bool isKept = isPakVerLessDocVer(packageVersion);
  logging::info(isKept ? "一个版本" : "不同版本");
  if (!isKept) {
    fileTools::rmdirOrFile("fix");
    fileTools::rmdirOrFile("source");
  }
  storage::scanUpdateTree();
}

void unZipSourceZip(Callback done) {
  const auto finish = [done] {
    bootConfig().isDoneUnZip = true;
    saveBootConfig();
    done();
  };
  unzipSource([finish] {
    validateUnZip({"file_list.txt", BaseDir::resource}).value_or(false) ? finish() : unzipSource(finish);
  });
}

std::optional<bool> validateUnZip(const Resource& list) {
  const auto text = storage::read(list);
  if (!text) return std::nullopt;
  return std::ranges::all_of(changesIn(*text), [](const Change& change) {
    return change.operation != 'A' || fileTools::doesFileExist({"source/" + change.path, BaseDir::documents});
  });
}

std::string fileMD5(const Resource& file) { return crypto::md5Hex(storage::read(file).value_or("")); }

}  // namespace main_proxy
