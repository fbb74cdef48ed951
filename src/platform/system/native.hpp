#pragma once

#include <string>
#include <vector>

#include "platform/time/signal.hpp"

// The operating system around the client.
namespace native {

struct Events {
  Signal<> suspend, resume, exit, lowMemory, backKey;
};
Events& events();

// Without a window nothing leaves the process: requests are only noted here, where a test can read them.
class Host {
 public:
  virtual ~Host() = default;
  virtual void copy(const std::string& text) { clipboard = text; }
  virtual void open(const std::string& url) { openedUrls.push_back(url); }
  // Returns the chosen button, counted from 1.
  virtual int alert(const std::string& title, const std::string& message, const std::vector<std::string>&);

  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<std::string> alerts;
};
Host& host();
// Null goes back to the silent host.
void setHost(Host* host);

void copyToClipboard(const std::string& text);
// Only web addresses are opened: these come from the server.
bool openURL(const std::string& url);
// `onChoice` runs on a later frame with the chosen button, counted from 1.
void showAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               Fn<void(int)> onChoice = {});
void requestExit();
bool isExitRequested();
int64_t residentBytes();

}  // namespace native
