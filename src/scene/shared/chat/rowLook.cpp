/*
 * Turns one received message into what its row shows: name, label, side, honor and cleaned text.
 * RowLook::of picks each value by the room's channel, then readText strips the markers from the
 * text in a fixed order and notes what they meant. Nothing is kept between calls; the player's own
 * area and line are read afresh from the runtime data.
 */
#include "scene/shared/chat/rowLook.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "util/utf8.hpp"

namespace chat {
namespace {

using chat::Channel;

constexpr int64_t twoCampSiege = 427;

Side sideOf(bool isOwnSide) { return isOwnSide ? Side::own : Side::other; }

// A coalition's name is followed by that of the member's city.
std::string coalitionOf(const std::string& name) { return name.substr(0, name.find("·")); }

Side sideOf(const chat::Message& message, const Session& session, const chat::Room& room) {
  const Side byArea = sideOf(message.areaType == runtimeData::data().areaType);
  switch (room.channel) {
    case Channel::server:
    case Channel::alliance: return Side::neutral;
    case Channel::crossServer: return byArea;
    case Channel::world: return sideOf(message.platformID == runtimeData::data().lineType);
    case Channel::activity:
      // A joiner's text starts with "1" and another's with "0", as the send box writes them, so
      // this must look at the raw text, before the flag is cut off.
      if (session.hasJoinFlag && message.text.starts_with('0')) return Side::neutral;
      return room.rankType == twoCampSiege ? sideOf(message.attachData == session.attachData) : byArea;
    case Channel::team: return room.rankType == twoCampSiege ? Side::own : byArea;
    case Channel::coalition:
    case Channel::lotus: break;
  }
  if (message.lineName.empty()) return Side::neutral;
  // With a room named "A·X" and a sender from "A·Y", both cut down to "A" and the sender is on our
  // side even from another server. A name without the dot is compared whole. Lotus rooms go by
  // server alone.
  const bool isAlly = room.channel == Channel::coalition && !room.teamName.empty() &&
                      coalitionOf(room.teamName) == coalitionOf(message.lineName);
  return isAlly ? Side::own : byArea;
}

std::string labelOf(const chat::Message& message, const Session& session, Channel channel) {
  if (channel == Channel::server || channel == Channel::alliance) return "";
  if (channel == Channel::world) return gFunc::getPlatStringWithoutLine(message.areaType, message.platformID);
  if (channel == Channel::coalition && !message.lineName.empty()) return message.lineName;
  // The label is dropped where the senders share one server: at a banquet unless the host has the
  // area flag, elsewhere in team-only chat that is not on the long transport.
  const bool isLocal =
      session.isBanquet ? !session.host->isAreaFlag() : session.isTeamOnly && !session.transport.isLong();
  return isLocal ? "" : gFunc::getPlatString(message.areaType);
}

std::string nameOf(const chat::Message& message, Channel channel) {
  const std::string position =
      channel == Channel::alliance ? gUI::alliancePositionName(message.allianceJob) : "";
  return position.empty() ? message.nickName : concat(message.nickName, "（", position, "）");
}

// The flag goes first, because the markers are looked for in the text behind it, and the
// coalition's name is put in front last, so that it cannot hide a marker.
void readText(RowLook& look, const chat::Message& message, const Session& session, Channel channel) {
  const bool isLong = session.transport.isLong();
  look.text = message.text;
  if (session.hasJoinFlag && channel == Channel::activity) look.text = withoutJoinFlag(look.text);
  // Off the long transport this copy stands, markers included; on it, the last line replaces it
  // with the text as shown.
  look.reportedText = look.text;
  if (const auto invitation = userModel::isCoachMsg(look.text);
      invitation.isMarked && (isLong || channel == Channel::alliance)) {
    look.text = invitation.text;
    look.inviterID = Value(invitation.payload).integer();
  }
  if (session.isBanquet) {
    const auto application = userModel::isOBanquetMsg(look.text);
    look.text = application.text;
    look.isApplication = application.isMarked;
  }
  if (session.family == Family::group && !message.lineName.empty())
    look.text = concat("【", message.lineName, "】", look.text);
  if (isLong) look.reportedText = look.text;
}

}  // namespace

RowLook RowLook::of(const chat::Message& message, const Session& session, const chat::Room& room) {
  const Channel channel = room.channel;
  const bool isAtHome = channel == Channel::server || channel == Channel::alliance;
  const int honorID = message.honorID;
  RowLook look{
      .name = nameOf(message, channel),
      .label = labelOf(message, session, channel),
      .lineName = channel == Channel::world ? gFunc::getLineString(message.platformID).name : "",
      .side = sideOf(message, session, room),
      .honor = isAtHome ? userModel::getHonorType(honorID) : userModel::getAreaChatHonorType(honorID),
      .showsTitle = isAtHome ? userModel::isHonor(honorID) : userModel::getAreaChatHonorID(honorID)};
  readText(look, message, session, channel);
  return look;
}

std::string withoutJoinFlag(const std::string& text) {
  // The first character may take several bytes, so its own size is cut, not one byte. "1abc" gives
  // "abc", and an empty text stays empty.
  const std::vector<std::string> characters = utf8::characters(text);
  return characters.empty() ? "" : text.substr(characters.front().size());
}

// Both must match, since a userID alone does not tell players of different servers apart.
bool isOwn(const chat::Message& message) {
  return message.userID == userModel::data().userID && message.areaType == runtimeData::data().areaType;
}

}  // namespace chat
