/*
 * Builds the chat box that a screen embeds and passes later calls on to it. The options become a
 * session, the player's switches decide whether the chat is on, and a Box is attached to a new
 * group only when it is. The returned handle is that group, so later calls look the Box up on it
 * and do nothing when none is attached.
 */
#include "scene/shared/chat/embed.hpp"

#include "cUI/attached.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "model/userModel.hpp"
#include "scene/shared/chat/box.hpp"

namespace chat {
namespace {

bool isGeneralChannelOff(int cType) {
  const PlayerData& player = userModel::data();
  switch (cType) {
    case 1: return player.isOpenChat.isOff();
    case 2: return player.isOpenAllianceChat.isOff();
    case 3: return player.isOpenCrossChat.isOff();
    case 4: return player.isOpenCrossLineChat.isOff();
    // A number outside 1 to 4 counts as switched off, so a general box with such a channel stays
    // empty.
    default: return true;
  }
}

bool isSwitchedOn(const ChatOptions& options) {
  const Switch areaChat = userModel::data().isOpenAreaChat;
  switch (options.isActive) {
    case Mode::general: return !isGeneralChannelOff(options.cType);
    case Mode::activity: return areaChat.isOn();
    case Mode::mixed: return options.cType2 > 0 && !areaChat.isOff();
  }
  return false;
}

// The answer tells the world chat's clock. A cross-server box that is switched off does not ask.
void syncWorldClock(const Session& session) {
  if (!userModel::data().isOpenCrossLineChat.isOn() || session.catalogue().settings.isMathTimeSup) return;
  // Only channels 3 and up stop here: a box for channel 1 or 2 goes on to ask even when its own
  // channel is off.
  if (session.cType >= 3 && isGeneralChannelOff(session.cType)) return;
  session.catalogue().reqHistoryChat({.channel = chat::Channel::world}, {});
}

ChatBox createBox(const Session& session, bool isOn, double textLen) {
  const Node root = newGroup(session.g);
  gReq::setGroupChat(root);
  if (Box* box = isOn ? Attached<Box>::of(root) : nullptr) box->build(root, session, textLen);
  return root.as<ChatBox>();
}

}  // namespace

void ChatBox::chatScreen() const {
  if (Box* box = Attached<Box>::find(*this)) box->chatScreen();
}

Node ChatBox::banquetChatScreen() const {
  Box* box = Attached<Box>::find(*this);
  return box ? box->banquetChatScreen() : Node();
}

ChatBox chat(const ChatOptions& options) {
  const Session session = Session::from(options);
  if (options.isActive == Mode::general) syncWorldClock(session);
  return createBox(session, isSwitchedOn(options), options.textLen);
}

ChatBox unionChat(const UnionChatOptions& options) {
  // The union options carry no width, so the line takes the ChatOptions default of 650.
  return createBox(Session::from(options), !userModel::data().isOpenAreaChat.isOff(), ChatOptions().textLen);
}

void resetKuafu() {
  gReq::chatCatalogue().resetKuafu();
  gReqLong::chatCatalogue().resetKuafu();
}

void rebuildScreenList() { state<OpenLists>().rebuildScreenList(); }
void rebuildPanelList() { state<OpenLists>().rebuildPanelList(); }

}  // namespace chat
