#include "platform/storage/archive.hpp"

#include <zip.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "platform/display/node.hpp"
#include "platform/time/appClock.hpp"
#include "util/context.hpp"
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

struct Pacing {
  bool keepsStep = true;
  int unreported = 0;
};

// The thread touches nothing but the archive and the folder, and the loop touches neither until it reports.
class Extraction {
 public:
  Extraction(std::string zipPath, std::string folder, Fn<void(const Names&)> onDone)
      : zipPath_(std::move(zipPath)), folder_(std::move(folder)), onDone_(std::move(onDone)) {}

  void startThread() {
    thread_ = std::jthread([this](std::stop_token stop) {
      run(stop);
      isDone_ = true;
    });
  }
  bool isDone() const { return isDone_; }
  void run(std::stop_token stop = {}) {
    const Zip zip = open(zipPath_);
    names_ = namesIn(zip.get());
    for (size_t index = 0; names_ && index < names_->size(); ++index) {
      if (stop.stop_requested() || !extract(zip.get(), (*names_)[index])) names_.reset();
    }
    flushAll();
  }
  void report() {
    --state<Pacing>().unreported;
    onDone_(names_);
  }

 private:
  bool extract(zip_t* zip, const std::string& name) {
    const auto content = contentOf(zip, name);
    bytesDone_ += content ? content->size() : 0;
    return content && bytesDone_ <= maxArchiveBytes && filelib::writeDraft(folder_ + "/" + name, *content);
  }

  // What a kill cuts short is extracted afresh, so the files need only be on the disk once it reports.
  void flushAll() {
    const auto isFlushed = [this](const std::string& name) { return filelib::flush(folder_ + "/" + name); };
    if (names_ && !std::ranges::all_of(*names_, isFlushed)) names_.reset();
  }

  std::string zipPath_, folder_;
  Fn<void(const Names&)> onDone_;
  Names names_;
  size_t bytesDone_ = 0;
  std::atomic<bool> isDone_ = false;
  // Last, so that it is stopped and joined before the rest goes.
  std::jthread thread_;
};

// Looks once a turn, so that the report comes on the loop.
void reportWhenDone(const std::shared_ptr<Extraction>& work) {
  stage().after(0ms, [work] { work->isDone() ? work->report() : reportWhenDone(work); });
}

}  // namespace

Names list(const std::string& zipPath) { return namesIn(open(zipPath).get()); }

std::optional<std::string> readEntry(const std::string& zipPath, const std::string& name) {
  const Zip zip = open(zipPath);
  return zip ? contentOf(zip.get(), name) : std::nullopt;
}

void extract(const std::string& zipPath, const std::string& folder, Fn<void(const Names&)> onDone) {
  const auto work = std::make_shared<Extraction>(zipPath, folder, onDone);
  ++state<Pacing>().unreported;
  if (!appClock::isVirtual() || !state<Pacing>().keepsStep) {
    work->startThread();
    return reportWhenDone(work);
  }
  // A walk must not depend on how fast the disk is.
  stage().after(0ms, [work] {
    work->run();
    work->report();
  });
}

void setKeepsStep(bool keepsStep) { state<Pacing>().keepsStep = keepsStep; }
int unreportedCount() { return state<Pacing>().unreported; }

}  // namespace archive
