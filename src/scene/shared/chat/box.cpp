/*
 * Shows the newest chat message in a small strip or ticker on a scene, and opens the chat screen
 * when tapped. build copies the session, draws the face and asks for the newest message; later the
 * refresher takes messages from the session's catalogue. Both ways end in show, which stores the
 * message before the face's bindings read it. A ticker can also change its channel, which replaces
 * the whole face.
 */
#include "scene/shared/chat/box.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/chat/filters.hpp"
#include "scene/shared/chat/rowLook.hpp"
#include "scene/shared/chat/screen.hpp"
#include "scene/shared/chat/teamPanel.hpp"
#include "sdks/sdk.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"

namespace chat {
namespace {

using chat::Channel;

constexpr int crossServerSlot = 3, worldSlot = 4;
constexpr int openedChatEvent = 68;

PrefabModule boxFabs() { return fabs("boxFabs"); }

std::string firstLineOf(Text line, const std::string& text, double width) {
  return common::firstLine(text, width, line.style().size);
}

}  // namespace

// The session is copied into shared ownership, so the chat screen and the box work on the same
// state. The face is drawn before the refresher is set and before anything is fetched, because
// their callbacks update it.
void Box::build(Node root, const Session& session, double textLen) {
  session_ = std::make_shared<Session>(session);
  root_ = root;
  textLen_ = textLen;
  if (session.isBanquet) panelPlace_ = newGroup(session.g);
  showFace();
  setRefresher(session, root.whileAlive([this] { showHeld(); }));

  // An activity box reads its first tab, whatever its `cType` says.
  const ChatTab* tab = session.tabAt(session.family == Family::activity ? 1 : session.cType);
  // The second channel of a mixed box is shown only if it is an alliance room and the player's
  // alliance chat is open. In other boxes a missing tab leaves the face in place and fetches
  // nothing.
  if (session.family == Family::mixed && session.cType == 2 &&
      !(tab && tab->room.channel == Channel::alliance && userModel::data().isOpenAllianceChat.isOn())) {
    face_.hide();
  } else if (tab) {
    fetchNewest(tab->room);
  }
}

// A session that already has a screen ignores the call, so repeated taps don't open a second one.
void Box::chatScreen() {
  if (!session_->screen) gReq::setGroupChat(root_, openScreen(session_));
}

// Only a banquet session has a place for the panel; others get an empty node. The old panel is
// removed first, so calling this again replaces it.
Node Box::banquetChatScreen() {
  if (!panelPlace_) return {};
  panelPlace_.removeChildren();
  return createTeamPanel(panelPlace_, session_, root_.whileAlive([this] { chatScreen(); }));
}

// The face slides rather than the root, which is the caller's to place.
void Box::showFace() {
  const Family family = session_->family;
  // This also runs when a ticker changes channel, so the previous face has to go before the next
  // is added.
  face_.removeSelf();
  if (isTicker()) {
    const char* builder = session_->cType == worldSlot ? "createWorldTicker" : "createCrossTicker";
    face_ = root_.add(boxFabs().create(builder)).at(_MW, boxFabs().number("tickerY"));
    face_.bind(tickerBindings());
    animations::aniView(face_, {.y = -60, .delay = 300ms});
  } else {
    face_ = root_.add(boxFabs().create("createStrip"))
                .at(_MW, boxFabs().number(family == Family::general ? "generalStripY" : "stripY"));
    face_.bind(stripBindings());
    // Only the first channel of a general or group box slides in; other strips appear in place.
    if (session_->cType == 1 && (family == Family::general || family == Family::group))
      animations::aniView(face_, {.y = 35, .moveTime = 100ms, .delay = 300ms});
  }
  animations::breathingScale(face_["_imgIcon"]);
  gFunc::setTap(face_["_chatBox"], [this] { tap(); }, 1);
}

void Box::show(const chat::Message& message) {
  shown_ = message;
  // The update comes after the message is stored and before the name is measured, since it puts
  // the new name into the label. With a text length of 500 and a name 120 wide, the message is cut
  // to 380.
  face_.update();
  if (isTicker()) return void(face_.show());
  // The line begins where the name ends, and takes the rest of the strip.
  const Node name = face_["_txtName"];
  const Text line = face_.label("_txtMessage");
  line.setX(name.width());
  line.setText(firstLineOf(line, stripText(), textLen_ - name.width()));
}

// The message is cut to a fixed width here, unlike in a strip, where the room left depends on the
// name and show sets the line itself.
cui::Bindings Box::tickerBindings() const {
  return {{"name", [this] { return shown().nickName; }},
          {"area",
           [this] {
             if (!shown_) return std::string();
             // The platform is passed on for the world channel only; the other channel passes 0.
             const int64_t line = session_->cType == worldSlot ? shown_->platformID : 0;
             return gFunc::getPlatString(shown_->areaType, line);
           }},
          {"message", [this] {
             return firstLineOf(face_.label("_txtMessage"), shown().text,
                                boxFabs().number("tickerTextWidth"));
           }}};
}

// A mixed box's server line names the sender's server, in grey.
cui::Bindings Box::stripBindings() const {
  // Decided once for each face, which is enough because a change of channel builds a new one.
  const bool isServerLine = session_->family == Family::mixed && session_->cType == 1;
  if (isServerLine) face_["_gText"].setFillColor(gColor::gray);
  return {{"name",
           [this, isServerLine] {
             if (!shown_) return std::string();
             return isServerLine
                        ? concat(shown_->nickName, "（", gFunc::getPlatString(shown_->areaType), "）：")
                        : shown_->nickName + "：";
           }},
          {"isShown", [this] {
             // Only general boxes hide invitations. Before the first message the strip counts as
             // shown.
             return !shown_ || session_->family != Family::general ||
                    !isHiddenInvitation(session_->transport, *shown_);
           }}};
}

// The bindings can run before a message has arrived, so they get an empty one. It is static
// because a reference is returned, which has to outlive the call.
const chat::Message& Box::shown() const {
  static const chat::Message none;
  return shown_ ? *shown_ : none;
}

// The markers are taken off one after another, each step working on the text the last one left.
// The session decides which steps apply.
std::string Box::stripText() const {
  const Session& session = *session_;
  std::string text = session.hasJoinFlag ? withoutJoinFlag(shown().text) : shown().text;
  if (session.isBanquet) text = userModel::isOBanquetMsg(text).text;
  if (session.family == Family::general || session.family == Family::mixed)
    text = userModel::isCoachMsg(text).text;
  return text;
}

// Alliance rooms are read as a page, whose last message is shown; other rooms hand over at most
// one message. If nothing comes back, the face keeps what it had.
void Box::fetchNewest(const chat::Room& room) {
  if (room.channel != Channel::alliance) {
    return session_->catalogue().reqHistoryChat(
        room, root_.whileAlive([this](const std::optional<chat::Message>& newest) {
          if (newest) show(*newest);
        }));
  }
  session_->catalogue().reqGetChat(room, {.isAsyn = true, .isGetNew = true},
                                   root_.whileAlive([this](const chat::Messages& page) {
                                     if (!page.empty()) show(page.back());
                                   }));
}

// Called by the refresher. It sends no request but takes the last message the catalogue holds, and
// without a tab or messages it changes nothing.
void Box::showHeld() {
  if (isTicker()) return turnTicker();
  const ChatTab* tab = session_->tabAt(session_->cType);
  if (!tab) return;
  if (const chat::Messages& held = session_->catalogue().messages(tab->room); !held.empty())
    show(held.back());
}

// A ticker turns to whichever of its two channels was read last.
void Box::turnTicker() {
  // The world channel is tried first, and the first channel that holds messages ends the search.
  // If both are empty the face stays as it is. A ticker's session must have a tab in both slots.
  for (const int slot : {worldSlot, crossServerSlot}) {
    const chat::Messages& held = session_->catalogue().messages(session_->tabAt(slot)->room);
    if (held.empty()) continue;
    // Set before showFace, which picks the face by this slot, and before show, which fills the new
    // face.
    session_->cType = slot;
    showFace();
    return show(held.back());
  }
}

// The blacklist is requested before the screen opens: always for a group, and for other families
// only while the blacklist is on. The tracking event is sent for general boxes alone.
void Box::tap() {
  gMusic::playEffect("button");
  if (session_->family == Family::general) sdk::submitExtraData(openedChatEvent);
  if (session_->family == Family::group || chat::isBlackListOn()) session_->transport.syncBlackList();
  chatScreen();
}

}  // namespace chat
