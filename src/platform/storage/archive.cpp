#include "platform/storage/archive.hpp"

#include <zip.h>

#include <algorithm>
#include <memory>

#include "platform/display/node.hpp"
#include "platform/time/appClock.hpp"
#include "util/filelib.hpp"

namespace archive {
namespace {

// No file or pack of the game comes near these; an archive that inflates beyond them is an attack.
constexpr size_t maxEntryBytes = size_t{256} << 20;
constexpr size_t maxArchiveBytes = size_t{2} << 30;

using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Zip open(const std::string& path) { return {zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard}; }

Names namesIn(zip_t* zip) {
  if (!zip) return std::nullopt;
  std::vector<std::string> names;
  for (zip_int64_t index = 0; index < zip_get_num_entries(zip, 0); ++index) {
    const char* name = zip_get_name(zip, index, 0);
    if (!name || !filelib::isSafeName(name)) return std::nullopt;
    if (!std::string_view(name).ends_with('/')) names.emplace_back(name);
  }
  return names;
}

std::optional<std::string> contentOf(zip_t* zip, const std::string& name) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen(zip, name.c_str(), 0), zip_fclose);
  std::string content;
  char chunk[1 << 16];
  while (file && content.size() <= maxEntryBytes) {
    const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk);
    if (count == 0) return content;
    if (count < 0) break;
    content.append(chunk, count);
  }
  return std::nullopt;
}

struct Extraction {
  Zip zip;
  Names names;
  std::string folder;
  Fn<void(const Names&)> onDone;
  size_t filesDone = 0;
  size_t bytesDone = 0;

  bool isFinished() const { return !names || filesDone == names->size(); }

  void extractNext() {
    const std::string name = (*names)[filesDone++];
    const auto content = contentOf(zip.get(), name);
    bytesDone += content ? content->size() : 0;
    if (!content || bytesDone > maxArchiveBytes || !filelib::writeDraft(folder + "/" + name, *content))
      names.reset();
  }

  // What a kill cuts short is extracted afresh, so the files need only be on the disk once it reports.
  void flushAll() {
    const auto isFlushed = [this](const std::string& name) { return filelib::flush(folder + "/" + name); };
    if (names && !std::ranges::all_of(*names, isFlushed)) names.reset();
  }
};

void continueNextFrame(const std::shared_ptr<Extraction>& work) {
  stage().after(0ms, [work] {
    const auto deadline = std::chrono::steady_clock::now() + 8ms;
    // A virtual clock must not depend on how fast the disk is.
    while (!work->isFinished() && (appClock::isVirtual() || std::chrono::steady_clock::now() < deadline)) {
      work->extractNext();
    }
    if (!work->isFinished()) return continueNextFrame(work);
    work->flushAll();
    work->onDone(work->names);
  });
}

}  // namespace

Names list(const std::string& zipPath) { return namesIn(open(zipPath).get()); }

std::optional<std::string> readEntry(const std::string& zipPath, const std::string& name) {
  const Zip zip = open(zipPath);
  return zip ? contentOf(zip.get(), name) : std::nullopt;
}

void extract(const std::string& zipPath, const std::string& folder, Fn<void(const Names&)> onDone) {
  Zip zip = open(zipPath);
  Names names = namesIn(zip.get());
  continueNextFrame(
      std::make_shared<Extraction>(Extraction{std::move(zip), std::move(names), folder, onDone}));
}

}  // namespace archive
