#pragma once

#include <map>
#include <string>

#include "platform/display/node.hpp"

namespace gUI {

// Translations by message: its sender's id, text and send time, joined. The chat panels fill it.
std::map<std::string, std::string>& chatTranRecord();

struct TranslateOptions {
  std::string nowText;
  Fn<void(const std::string&)> refreshChatText;
  int64_t platformID = 0;
};

// The translate button of a chat line; an empty group where the line list switches translation off.
Node googleTrans(const TranslateOptions& options);

}  // namespace gUI
