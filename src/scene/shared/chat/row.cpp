#include "scene/shared/chat/row.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "gamelib/widgets/translation.hpp"
#include "scene/shared/chat/rowButtons.hpp"
#include "scene/shared/chat/rowLook.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace chat {
namespace {

using chat::Channel;

constexpr double leastHeight = 176, footHeight = 44, widthBesideButton = 400;
constexpr int firstGrandClass = 5;

std::string art(const Shown& name) { return concat("assets/newImage/scene/chat/image/", name, ".png"); }

void showBackground(Prefab row, const RowLook& look, int honorID) {
  constexpr const char* strips[] = {"0_white", "0_blue", "0_red"};
  row.image("_imgSide").setPicture(art(strips[static_cast<size_t>(look.side)]));
  if (!look.isApplication && !look.honor.hasChatBubble) return;
  row.image("_imgBg").setPicture(look.isApplication ? art("oBanquest") : art(honorID));
  row["_gPlain"].hide();
}

void showHead(Node place, const chat::Message& message) {
  const int frameID = std::max(message.chatFrameID, 0);
  place.add(gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::headBg, .zipID = frameID}).node)
      .at(0, 0);
  place.add(userModel::createHead({message.figureID, message.officeLV, message.honorID, message.fashionID}))
      .at(0, -8);
}

// Gives where the name may begin.
double showLabel(Prefab row, const RowLook& look) {
  const Node label = row["_gLabel"].setVisible(!look.label.empty()), plate = row["_imgLabel"];
  if (look.label.empty()) return row["_gName"].x();
  const double width = std::max(plate.width(), row["_txtLabel"].setText(look.label).width() + 16);
  plate.setWidth(width);
  row["_txtLabel"].setX(width / 2);
  row["_txtLine"].setText(look.lineName).setX(width / 2);
  if (!look.lineName.empty()) label.moveBy(0, 10);
  return label.x() + width + 10;
}

void showName(Prefab row, const RowLook& look, const chat::Message& message) {
  const Node name = row["_gName"].setX(showLabel(row, look));
  const double width = row["_txtName"].setText(look.name).width();
  row["_rectLine"].setWidth(width);
  const Node badge = look.showsTitle      ? Node(userModel::createHonorImg(message.honorID).setScale(0.8))
                     : message.vipLV != 0 ? userModel::createVipImg(message.vipLV).setScale(0.7)
                                          : Node();
  name.add(badge).setAnchor(0, 0.5).at(width + 6, 0);
  if (userModel::getHonorType(message.honorID).honorClass < firstGrandClass) return;
  row["_gNameLine"].moveBy(0, 8);
  row["_rectTap"].moveBy(0, 10);
}

// Makes the row as high as its text needs.
double fitHeight(Prefab row) {
  const Node text = row["_txtMessage"];
  const double height = std::max(leastHeight, text.y() + text.height() + footHeight);
  row["_imgBg"].setHeight(height);
  row["_imgTop"].setHeight(height);
  row["_txtTime"].setY(height - 22);
  row["_gHead"].setY(height / 2 + 24);
  return height;
}

// The list does not move for a longer translation, so that shrinks to the room that there is.
void offerTranslation(Prefab row, const chat::Message& message, const std::string& text, bool isOffered) {
  const std::string key = concat(message.userID, text, message.sendTime);
  if (const auto known = gUI::chatTranRecord().find(key); known != gUI::chatTranRecord().end()) {
    row["_txtMessage"].setText(known->second);
  } else if (isOffered) {
    const auto show = [row, key](const std::string& translation) {
      const Text shown = row.label("_txtMessage");
      TextStyle style = shown.style();
      style.limitHeight = row["_imgBg"].height() - shown.y() - footHeight;
      shown.setStyle(style).setText(gUI::chatTranRecord()[key] = translation);
      row["_gTranslate"].hide();
    };
    row["_gTranslate"].add(gUI::googleTrans({text, show, message.platformID}));
  }
}

Callback cardOpener(Node row, const chat::Message& message, const RowLook& look, const Session& session,
                    Channel channel) {
  const PlayerCardOptions card{
      .userID = message.userID,
      .area = message.areaType,
      .line = channel == Channel::world ? std::optional(message.platformID) : std::nullopt,
      .msgText = look.reportedText,
      .sendTime = message.sendTime,
      .isLongConnection = session.transport.isLong(),
      .parent = session.screen};
  return [row, card, message, transport = session.transport, isBanquet = session.isBanquet,
          host = session.host] {
    gMusic::playEffect("button");
    if (!isBanquet) return void(gUI::playerInfo(card));
    transport.reqProfile(message, row.whileAlive([area = message.areaType, host](const PlayerProfile& guest) {
      host->createPlayerInfo(guest, area);
    }));
  };
}

}  // namespace

Row createChatItem(const chat::Message& message, const Session& session, const chat::Room& room,
                   Callback onCoached) {
  const RowLook look = RowLook::of(message, session, room);
  const chat::Settings& settings = session.catalogue().settings;
  const bool isWorld = room.channel == Channel::world;
  const bool isCoachable = look.inviterID && canOfferCoaching(message);

  const Prefab row = fabs("rowFabs").create("createRow");
  showBackground(row, look, message.honorID);
  showHead(row["_gFace"], message);
  showName(row, look, message);
  row["_txtTime"].setText(
      isWorld ? timelib::getTimePass(timelib::stringToNum(message.sendTime) + settings.localTimeZone)
              : gFunc::getChatTime(message.sendTime));

  const Text text = row.label("_txtMessage");
  TextStyle style = text.style();
  if (!look.honor.chatColor.empty()) style.color = gColor::hex(look.honor.chatColor);
  if (isCoachable || look.isApplication) style.width = widthBesideButton;
  text.setStyle(style).setText(look.text);
  if (isWorld) offerTranslation(row, message, look.text, settings.isOpenfanyi);

  const Callback openCard = cardOpener(row, message, look, session, room.channel);
  gFunc::setTap(row["_gFace"], openCard, 0.9);
  gFunc::setTap(row["_rectTap"], openCard, 1);
  if (isCoachable)
    row["_gButtons"].add(createCoachButton(message, *look.inviterID, session.transport, onCoached));
  if (look.isApplication) row["_gButtons"].add(createAgreeButton(message, session.host));
  return {row, fitHeight(row)};
}

}  // namespace chat
