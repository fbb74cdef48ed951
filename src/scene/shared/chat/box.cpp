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
constexpr double stripY = 1185, generalStripY = 1202, tickerY = 198, tickerTextWidth = 590;
constexpr int openedChatEvent = 68;

void setLine(Text line, const std::string& text, double width) {
  line.setText(common::firstLine(text, width, line.style().size));
}

}  // namespace

void Box::build(Node root, const Session& session, double textLen) {
  session_ = std::make_shared<Session>(session);
  root_ = root;
  textLen_ = textLen;
  if (session.isBanquet) panelPlace_ = newGroup(session.g);
  showFace();
  setRefresher(session, root.whileAlive([this] { refresh(); }));

  const ChatTab* tab = session.tabAt(session.family == Family::activity ? 1 : session.cType);
  if (session.family == Family::mixed && session.cType == 2 &&
      !(tab && tab->room.channel == Channel::alliance && userModel::data().isOpenAllianceChat.isOn())) {
    face_.hide();
  } else if (tab) {
    fetchNewest(tab->room);
  }
}

void Box::chatScreen() {
  if (!session_->screen) gReq::setGroupChat(root_, openScreen(session_));
}

Node Box::banquetChatScreen() {
  if (!panelPlace_) return {};
  panelPlace_.removeChildren();
  return createTeamPanel(panelPlace_, session_, root_.whileAlive([this] { chatScreen(); }));
}

// The face slides rather than the root, which is the caller's to place.
void Box::showFace() {
  const Family family = session_->family;
  face_.removeSelf();
  if (isTicker()) {
    const char* builder = session_->cType == worldSlot ? "createWorldTicker" : "createCrossTicker";
    face_ = root_.add(fabs("boxFabs").create(builder)).at(_MW, tickerY).setVisible(false);
    animations::aniView(face_, {.y = -60, .delay = 300ms});
  } else {
    face_ = root_.add(fabs("boxFabs").create("createStrip"))
                .at(_MW, family == Family::general ? generalStripY : stripY);
    if (session_->cType == 1 && (family == Family::general || family == Family::group))
      animations::aniView(face_, {.y = 35, .moveTime = 100ms, .delay = 300ms});
  }
  animations::breathingScale(face_["_imgIcon"]);
  gFunc::setTap(face_["_chatBox"], [this] { tap(); }, 1);
}

void Box::show(const chat::Message& message) const {
  isTicker() ? showOnTicker(message) : showOnStrip(message);
}

void Box::showOnTicker(const chat::Message& message) const {
  const int64_t line = session_->cType == worldSlot ? message.platformID : 0;
  face_.show();
  face_.fill("_txtName", message.nickName, gFunc::getPlatString(message.areaType, line));
  setLine(face_.label("_txtMessage"), message.text, tickerTextWidth);
}

void Box::showOnStrip(const chat::Message& message) const {
  const Session& session = *session_;
  const bool isHidden = session.family == Family::general && isHiddenInvitation(session.transport, message);
  face_["_gText"].setVisible(!isHidden);

  std::string text = session.hasJoinFlag ? withoutJoinFlag(message.text) : message.text;
  if (session.isBanquet) text = userModel::isOBanquetMsg(text).text;
  if (session.family == Family::general || session.family == Family::mixed)
    text = userModel::isCoachMsg(text).text;

  const Text name = face_.label("_txtName"), line = face_.label("_txtMessage");
  if (session.family == Family::mixed && session.cType == 1) {
    name.setText(concat(message.nickName, "（", gFunc::getPlatString(message.areaType), "）："));
    face_["_gText"].setFillColor(gColor::gray);
  } else {
    name.setText(message.nickName + "：");
  }
  line.setX(name.width());
  setLine(line, text, textLen_ - name.width());
}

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

void Box::refresh() {
  if (isTicker()) return refreshTicker();
  const ChatTab* tab = session_->tabAt(session_->cType);
  if (!tab) return;
  if (const chat::Messages& held = session_->catalogue().messages(tab->room); !held.empty())
    show(held.back());
}

// A ticker turns to whichever of its two channels was read last.
void Box::refreshTicker() {
  for (const int slot : {worldSlot, crossServerSlot}) {
    const chat::Messages& held = session_->catalogue().messages(session_->tabAt(slot)->room);
    if (held.empty()) continue;
    session_->cType = slot;
    showFace();
    return show(held.back());
  }
}

void Box::tap() {
  gMusic::playEffect("button");
  if (session_->family == Family::general) sdk::submitExtraData(openedChatEvent);
  if (session_->family == Family::group || chat::isBlackListOn()) session_->transport.syncBlackList();
  chatScreen();
}

}  // namespace chat
