#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace gUI {

struct TimedMessage {
  std::string txt1;
  std::string txt2;  // before the count-down
  int64_t time = 1;  // seconds; with 0 it stays until it is closed
};

Popup showMsgTime(const TimedMessage& message);

}  // namespace gUI
