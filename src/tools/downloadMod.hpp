#pragma once

#include <cstdint>
#include <string>

#include "util/fn.hpp"

namespace downloadMod {

// "complete" follows the unpacking of an image pack. Nothing follows "failed".
enum class Phase { began, progress, ended, complete, failed };

struct Event {
  Phase phase = Phase::began;
  int64_t bytesTransferred = 0;
  int64_t bytesEstimated = 0;
};
using Listener = Fn<void(const Event&)>;

struct Options {
  bool isProgress = false;
  bool isTemporary = false;  // the path lies in the temporary directory, not in the documents
};

// Events come on later frames, and "ended" only once the whole file is in place. A task for a file that is
// being fetched joins that transfer.
void addDownloadTask(const std::string& url, const std::string& path, Listener listener,
                     Options options = {});

// What follows the last "/" of an address; empty when that could not safely name a file.
std::string fileNameOf(const std::string& url);

}  // namespace downloadMod
