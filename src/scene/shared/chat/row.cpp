/*
 * Turns one chat message into a finished row and gives the list its height. The look worked out
 * for the message drives its colour, badge, backdrop and buttons. Bindings put the texts in and
 * the placing steps then measure them, so styling and binding come before placing, and the height
 * is taken last. The record of translations is shared between rows and outlives them, so a row
 * built again shows a translation that was fetched earlier.
 */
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

constexpr int firstGrandClass = 5;

PrefabModule rowFabs() { return fabs("rowFabs"); }
double number(const char* name) { return rowFabs().number(name); }

std::string sideName(Side side) {
  switch (side) {
    case Side::own: return "blue";
    case Side::other: return "red";
    case Side::neutral: break;
  }
  return "white";
}

// Reading and writing the record must both use this key, or a stored translation is not found
// again. Sender and time are part of it, so the same text in two messages has two entries.
std::string translationKey(const chat::Message& message, const std::string& text) {
  return concat(message.userID, text, message.sendTime);
}

// A known translation stands in for the text.
std::string shownText(const chat::Message& message, const std::string& text) {
  const auto known = gUI::chatTranRecord().find(translationKey(message, text));
  return known == gUI::chatTranRecord().end() ? text : known->second;
}

cui::Bindings rowBindings(const RowLook& look, const chat::Message& message, const Session& session,
                          bool isWorld) {
  const int64_t localTimeZone = session.catalogue().settings.localTimeZone;
  // Must agree with the choice in "backdrop" below, as "isPlain" is its opposite. An application
  // wins over an honour's bubble: with honorID 7 it still gets "oBanquest", while an ordinary
  // message with a bubble gets "7".
  const bool hasBackdrop = look.isApplication || look.honor.hasChatBubble;
  // Read once: a translation that comes later must not move the row's age on.
  const std::string time = isWorld
                               ? timelib::getTimePass(timelib::stringToNum(message.sendTime) + localTimeZone)
                               : gFunc::getChatTime(message.sendTime);
  // The bindings run again on later updates, when the arguments are gone, so they capture copies.
  // Only "message" and "isUntranslated" can change, since they look in the translation record each
  // time.
  return {
      {"side", [side = look.side] { return sideName(side); }},
      {"backdrop",
       [look, honorID = message.honorID] {
         if (look.isApplication) return std::string("oBanquest");
         return look.honor.hasChatBubble ? concat(honorID) : std::string("0");
       }},
      {"isPlain", [hasBackdrop] { return !hasBackdrop; }},
      {"hasLabel", [label = look.label] { return !label.empty(); }},
      {"label", [label = look.label] { return label; }},
      {"lineName", [lineName = look.lineName] { return lineName; }},
      {"name", [name = look.name] { return name; }},
      {"time", [time] { return time; }},
      {"message", [message, isWorld, text = look.text] { return isWorld ? shownText(message, text) : text; }},
      {"isUntranslated", [message, text = look.text] {
         return !gUI::chatTranRecord().contains(translationKey(message, text));
       }}};
}

void showHead(Node place, const chat::Message& message) {
  // A negative frame number falls back to frame 0.
  const int frameID = std::max(message.chatFrameID, 0);
  place.add(gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::headBg, .zipID = frameID}).node)
      .at(rowFabs().point("frameAt"));
  place.add(userModel::createHead({message.figureID, message.officeLV, message.honorID, message.fashionID}))
      .at(rowFabs().point("headAt"));
}

// The label's plate fits its text. Gives where the name may begin.
double placeLabel(Prefab row, const RowLook& look) {
  if (look.label.empty()) return row["_gName"].x();
  const Node label = row["_gLabel"], plate = row["_imgLabel"];
  // With a plate of 80, a text of 90 and padding of 20 the plate becomes 110 wide. For a label at
  // x 100 and a gap of 10 the name then starts at 220.
  const double width = std::max(plate.width(), row["_txtLabel"].width() + number("labelPadding"));
  plate.setWidth(width);
  row["_txtLabel"].setX(width / 2);
  row["_txtLine"].setX(width / 2);
  if (!look.lineName.empty()) label.moveBy(0, number("lineNameDrop"));
  return label.x() + width + number("labelGap");
}

void placeName(Prefab row, const RowLook& look, const chat::Message& message) {
  const Node name = row["_gName"].setX(placeLabel(row, look));
  const double width = row["_txtName"].width();
  row["_rectLine"].setWidth(width);
  // There is at most one badge: the title comes first, and the VIP level shows only without it and
  // when it is not 0.
  const Node badge =
      look.showsTitle      ? Node(userModel::createHonorImg(message.honorID).setScale(number("titleScale")))
      : message.vipLV != 0 ? userModel::createVipImg(message.vipLV).setScale(number("vipScale"))
                           : Node();
  name.add(badge).setAnchor(0, 0.5).at(width + number("badgeGap"), 0);
  // Classes below 5 keep the prefab's layout; from 5 up the name line and its tap area both move,
  // so that the tap stays with the name.
  if (userModel::getHonorType(message.honorID).honorClass < firstGrandClass) return;
  row["_gNameLine"].moveBy(0, number("grandNameDrop"));
  row["_rectTap"].moveBy(0, number("grandTapDrop"));
}

// Makes the row as high as its text needs.
double fitHeight(Prefab row) {
  const Node text = row["_txtMessage"];
  // With a least height of 120 and a foot of 20, a text at y 50 that is 90 high gives 160, and one
  // that is 30 high gives 120 rather than 100.
  const double height = std::max(number("leastHeight"), text.y() + text.height() + number("footHeight"));
  row["_imgBg"].setHeight(height);
  row["_imgTop"].setHeight(height);
  row["_txtTime"].setY(height - number("timeAboveBottom"));
  row["_gHead"].setY(height / 2 + number("headBelowMiddle"));
  return height;
}

// The list does not move for a longer translation, so that shrinks to the room that there is.
void offerTranslation(Prefab row, const chat::Message& message, const std::string& text) {
  const auto show = [row, key = translationKey(message, text)](const std::string& translation) {
    const Text shown = row.label("_txtMessage");
    TextStyle style = shown.style();
    // This is fitHeight's sum turned round: a background of 160 with the text at 50 and a foot of
    // 20 leaves 90.
    style.limitHeight = row["_imgBg"].height() - shown.y() - number("footHeight");
    shown.setStyle(style);
    // Stored before the update, because the "message" binding takes its text from the record.
    gUI::chatTranRecord()[key] = translation;
    row.update();
  };
  row["_gTranslate"].add(gUI::googleTrans({text, show, message.platformID}));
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
    // In a banquet the card needs a fetched profile, and the answer is dropped if the row has gone
    // by then. The callback holds the host itself, so the host is still there when the answer
    // comes.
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
  // Also guards the reading of inviterID further down, which may hold no value.
  const bool isCoachable = look.inviterID && canOfferCoaching(message);

  const Prefab row = rowFabs().create("createRow");
  // An honour's own colour, and room for a button beside the text.
  const Text text = row.label("_txtMessage");
  TextStyle style = text.style();
  if (!look.honor.chatColor.empty()) style.color = gColor::hex(look.honor.chatColor);
  // The narrower width can wrap the text onto more lines, so it is set before the height is
  // measured.
  if (isCoachable || look.isApplication) style.width = number("widthBesideButton");
  text.setStyle(style);
  row.bind(rowBindings(look, message, session, isWorld));
  showHead(row["_gFace"], message);
  placeName(row, look, message);
  const bool isKnown = gUI::chatTranRecord().contains(translationKey(message, look.text));
  // A translation that is already known is shown by the binding from the start and counts in the
  // row's height, so only unknown ones are offered.
  if (isWorld && settings.isOpenfanyi && !isKnown) offerTranslation(row, message, look.text);

  const Callback openCard = cardOpener(row, message, look, session, room.channel);
  gFunc::setTap(row["_gFace"], openCard, 0.9);
  gFunc::setTap(row["_rectTap"], openCard, 1);
  if (isCoachable)
    row["_gButtons"].add(createCoachButton(message, *look.inviterID, session.transport, onCoached));
  if (look.isApplication) row["_gButtons"].add(createAgreeButton(message, session.host));
  return {row, fitHeight(row)};
}

}  // namespace chat
