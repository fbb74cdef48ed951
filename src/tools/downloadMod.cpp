/*
 * Fetches files and tells those waiting how it went. Waiters are grouped by target file: the first
 * starts the transfer, later ones only join the list. Progress passes through `reportProgress`;
 * completion empties the list and reports the end.
 */
#include "tools/downloadMod.hpp"

#include <map>

#include "platform/display/node.hpp"
#include "platform/net/http.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"

namespace downloadMod {
namespace {

struct Waiter {
  Listener listener;
  bool isProgress;
  bool hasBegun = false;
};

struct Transfers {
  std::map<std::string, std::vector<Waiter>> byFile;
};

void reportProgress(const std::string& file, int64_t received, int64_t expected) {
  auto& waiters = state<Transfers>().byFile[file];
  // By index, since a listener may add a waiter for this file, which can invalidate iterators.
  for (size_t at = 0; at < waiters.size(); ++at) {
    if (!waiters[at].isProgress) continue;
    // Whoever joins midway still gets "began" with 0 bytes before the first progress.
    if (!std::exchange(waiters[at].hasBegun, true)) waiters[at].listener({Phase::began, 0, expected});
    waiters[at].listener({Phase::progress, received, expected});
  }
}

}  // namespace

void addDownloadTask(const std::string& url, const std::string& path, Listener listener, Options options) {
  // Deferred, so the listener does not run inside this call.
  if (!filelib::isSafeName(path)) return void(stage().after(0ms, [listener] { listener({Phase::failed}); }));
  const std::string file = options.isTemporary ? storage::temporaryPath(path) : storage::documentsPath(path);
  // Keyed by path: a second address for the same file joins the first and is not fetched.
  auto& waiters = state<Transfers>().byFile[file];
  waiters.push_back({listener, options.isProgress});
  if (waiters.size() > 1) return;
  const auto bytes = std::make_shared<int64_t>();
  const auto onProgress = [file, bytes](int64_t received, int64_t expected) {
    reportProgress(file, *bytes = received, expected);
  };
  http::download({.url = url, .onProgress = onProgress}, file, [file, bytes](const http::Response& response) {
    // Taken out first, so a listener that asks for the file again starts a new transfer.
    const auto finished = state<Transfers>().byFile.extract(file);
    for (const Waiter& waiter : finished.mapped())
      waiter.listener({response.isOk() ? Phase::ended : Phase::failed, *bytes, *bytes});
  });
}

std::string fileNameOf(const std::string& url) {
  // "a/b/c.png?v=2" gives "c.png". Without a "/", `rfind` + 1 wraps to 0 and the whole address is
  // the name.
  const std::string address = url.substr(0, url.find_first_of("?#"));
  const std::string name = address.substr(address.rfind('/') + 1);
  return filelib::isSafeName(name) && name != "." && name.find('\\') == std::string::npos ? name : "";
}

}  // namespace downloadMod
