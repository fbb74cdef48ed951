/*
 * Passes requests for the operating system to the current Host, or to a silent one that only
 * records them when none is set. An exit request is just a flag to be polled.
 */
#include "platform/system/native.hpp"

#include <unistd.h>

#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"
#include "util/value.hpp"

namespace native {
namespace {

struct System {
  Host silent;
  Host* host = nullptr;
  bool isExitRequested = false;
};

}  // namespace

// Answers as if the first button had been chosen, whatever the buttons are.
int Host::alert(const std::string& title, const std::string& message, const std::vector<std::string>&) {
  alerts.push_back(title + "\n" + message);
  return 1;
}

Events& events() { return state<Events>(); }

Host& host() {
  System& system = state<System>();
  return system.host ? *system.host : system.silent;
}

// The pointer is not owned: the host must outlive its use here or be replaced with null first.
void setHost(Host* host) { state<System>().host = host; }
void copyToClipboard(const std::string& text) { host().copy(text); }

bool openURL(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
  host().open(url);
  return true;
}

void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               Fn<void(int)> onChoice) {
  // Captured by copy, as the caller's strings may be gone by then. The host is looked up only when
  // the alert runs.
  stage().after(0ms, [=] { onChoice(host().alert(title, message, buttons)); });
}

void requestExit() { state<System>().isExitRequested = true; }
bool isExitRequested() { return state<System>().isExitRequested; }

int64_t residentBytes() {
  const auto pages = stringUtil::split(filelib::read("/proc/self/statm").value_or(""), " ");
  // The second field counts resident pages: 2000 pages of 4096 bytes give 8192000. An unreadable
  // file gives 0.
  return pages.size() < 2 ? 0 : Value(pages[1]).integer() * sysconf(_SC_PAGESIZE);
}

}  // namespace native
