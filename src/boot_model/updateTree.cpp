#include "boot_model/updateTree.hpp"

#include "boot_model/signedPack.hpp"
#include "platform/storage/resources.hpp"
#include "util/filelib.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"
#include "util/value.hpp"

namespace main_proxy {
namespace {

std::string configPath() { return storage::documentsPath("boot_config.dt"); }

Value bootConfig() {
  Value config = Value::fromJson(filelib::read(configPath()).value_or(""));
  if (config.isTable()) return config;
  config = {{"isDoneUnZip", false}, {"fixPackName", ""}, {"ver", 0}};
  filelib::write(configPath(), config.toJson());
  return config;
}

void record(const char* field, Value value) {
  filelib::write(configPath(), bootConfig().set(field, std::move(value)).toJson());
}

// "pack1/a/b.png,M,x": D deletes, M deletes and copies, anything else copies.
void applyLine(const std::string& line, const std::string& packFolder) {
  const auto fields = stringUtil::split(stringUtil::trim(line), ",");
  if (fields.size() < 2 || !fields[0].starts_with(packFolder)) return;
  const std::string path = fields[0].substr(packFolder.size());
  if (!filelib::isSafeName(path)) return;
  const std::string target = storage::documentsPath("source/" + path);
  const bool isDeleted = fields[1] == "D" || fields[1] == "d";
  if (isDeleted || fields[1] == "M" || fields[1] == "m") filelib::remove(target);
  if (isDeleted) return;
  const auto content = filelib::read(storage::temporaryPath(fields[0]));
  logging::info(fields[0], " ", target,
                content && filelib::write(target, *content) ? " copied" : " not copied");
}

void loadFixPack(const std::string& name, Callback done) {
  if (name.size() <= 4 || !filelib::isSafeName(name)) return done();
  const std::string packFolder = name.substr(0, name.size() - 4) + "/";
  // Leftovers must not pass for files of this pack.
  filelib::cleanDir(storage::temporaryPath());
  signedPack::extract(storage::documentsPath("fix/" + name), storage::temporaryPath(),
                      [=](const archive::Names& names) {
                        if (!names) {
                          logging::info("Error!");
                          return done();
                        }
                        const std::string list =
                            filelib::read(storage::temporaryPath(packFolder + "file_list.txt")).value_or("");
                        for (const std::string& line : stringUtil::split(list, "\n"))
                          applyLine(line, packFolder);
                        done();
                      });
}

void applyVersionRule(int64_t builtInVersion) {
  const bool isNewer = builtInVersion > bootConfig()["ver"].integer();
  logging::info(isNewer ? "不同版本" : "一个版本");
  if (isNewer) {
    filelib::remove(storage::documentsPath("fix"));
    filelib::remove(storage::documentsPath("source"));
  }
  storage::scanUpdateTree();
}

}  // namespace

void settleUpdateTree(int64_t builtInVersion, Callback done) {
  loadFixPack(bootConfig()["fixPackName"].text(), [=] {
    setFixPackName("");
    applyVersionRule(builtInVersion);
    done();
  });
}

void setCurVer(int64_t version) {
  if (version > bootConfig()["ver"].integer()) record("ver", version);
}

void setFixPackName(const std::string& name) { record("fixPackName", name); }

}  // namespace main_proxy
