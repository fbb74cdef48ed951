#pragma once

#include "scene/shared/chat/feed.hpp"
#include "scene/shared/chat/session.hpp"

namespace chat {

// A message across servers, or to the world, costs one.
constexpr int crossServerHorn = 129, worldHorn = 2027;

// What the tab asks of a speaker; may be empty.
std::string speakingHint(const ChatTab& tab, const chat::Settings& settings);

struct SendBoxOptions {
  SharedSession session;
  ChatTab tab;
  Feed* feed = nullptr;  // lives as long as the box
  Fn<void(bool isEditing)> onEditing;
  Callback onPaid;
};

// The input with its counter, and the send button.
Node createSendBox(const SendBoxOptions& options);

}  // namespace chat
