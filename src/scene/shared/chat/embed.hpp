#pragma once

#include <memory>
#include <optional>

#include "platform/display/node.hpp"

// The chat that screens embed: a box with the newest message, which opens the chat screen when tapped.
namespace chat {

class Host;

enum class Mode { general = 1, activity = 2, mixed = 3 };

struct ChatOptions {
  // The box and its screen are built in it, in the places of the 750 x 1334 design.
  Node g;
  // The channel of the box. General: 1 server, 2 alliance, 3 cross-server, 4 world. Otherwise the tab's
  // position.
  int cType = 1;
  Mode isActive = Mode::activity;
  int cType2 = 0;  // mixed mode: the general channel of the second tab
  int64_t activityType = 0;
  int64_t activeType = 0;  // the small type
  int64_t teamID = 0;
  std::optional<int64_t> teamAreaType;  // the own area by default
  int64_t areaID = -1;
  bool isJoin = true;    // takes part rather than watches, where messages tell
  double textLen = 650;  // mixed mode: the width of the box's line
  std::string attachData;
  std::shared_ptr<Host> host;  // the defaults when empty
};

enum class ChatSysType { coalition = 1, lotus = 2 };

struct UnionChatOptions {
  Node g;
  int cType = 1;  // 1 the activity's tab, 2 the group's
  int64_t areaID = 0;
  int64_t unionID = 0;
  std::string unionName;  // "0" for none
  int64_t rankType = 0;
  int64_t activityType = 0;
  int64_t mainUnionAreaType = 0;
  ChatSysType chatSysType = ChatSysType::coalition;
};

// A group in `g` for the caller to place; empty when its channel is switched off.
class ChatBox : public Handle<ChatBox> {
 public:
  void chatScreen() const;
  // Builds anew the short panel of a banquet room. A dead handle for any other chat.
  Node banquetChatScreen() const;
};

ChatBox chat(const ChatOptions& options);
// The chat of the coalition war and the lotus campaign.
ChatBox unionChat(const UnionChatOptions& options);

// Forgets the activity and team chats, so that the next event's start empty.
void resetKuafu();

// Build the open screen's list, or the banquet panel's, again from what has been fetched.
void rebuildScreenList();
void rebuildPanelList();

}  // namespace chat
