#pragma once

#include <memory>

// The client's window: turns the system's events into touches, keys and app events, and shows the frames.
class Window {
 public:
  explicit Window(const char* title);
  ~Window();

  // Until the window is closed or the client asks to exit.
  void run();

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};
