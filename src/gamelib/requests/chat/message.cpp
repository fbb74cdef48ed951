/*
 * Brings the two forms in which chat messages arrive into one `Message`. A positional row is first
 * turned into a named record with the cell names of its channel, and then read just as a record of
 * the long connection is. Unescaping and the clean-up of the group name therefore happen in one
 * place for both.
 */
#include "gamelib/requests/chat/message.hpp"

#include <span>

#include "util/numlib.hpp"

namespace chat {
namespace {

// The order of the names is the order of the cells, and each name must be spelled as
// `Message::from` reads it.
constexpr const char* plainRow[] = {"UserID",   "NickName",  "AreaType",    "Message",
                                    "SendTime", "VipLv",     "HonorId",     "FigureId",
                                    "OfficeLv", "FashionId", "ChatFrameID", "AttachData"};
constexpr const char* worldRow[] = {"UserID",   "NickName", "AreaType",  "Message",
                                    "SendTime", "VipLv",    "HonorId",   "PlatformID",
                                    "FigureId", "OfficeLv", "FashionId", "ChatFrameID"};
// Differs from `worldRow` in the eighth cell, which holds the group's name instead of the
// platform.
constexpr const char* groupRow[] = {"UserID",   "NickName", "AreaType",  "Message",
                                    "SendTime", "VipLv",    "HonorId",   "LineName",
                                    "FigureId", "OfficeLv", "FashionId", "ChatFrameID"};
// `AllianceID` is not read by `Message::from`, but it holds its place: without it every later cell
// would be taken for its neighbour.
constexpr const char* allianceRow[] = {"AreaType", "AllianceID", "UserID",     "NickName",    "Message",
                                       "SendTime", "VipLv",      "HonorId",    "AllianceJob", "FigureId",
                                       "OfficeLv", "FashionId",  "ChatFrameID"};

// Server, cross-server, activity and team rows share the plain layout.
std::span<const char* const> cellNames(Channel channel) {
  switch (channel) {
    case Channel::world: return worldRow;
    case Channel::coalition:
    case Channel::lotus: return groupRow;
    case Channel::alliance: return allianceRow;
    default: return plainRow;
  }
}

}  // namespace

// A `LineName` of "0" means no group and becomes empty. The text is unescaped here once, so
// callers must not do it again.
Message Message::from(const Value& record) {
  const std::string lineName = record["LineName"].text();
  return {.userID = record["UserID"].integer(),
          .nickName = record["NickName"].text(),
          .areaType = record["AreaType"].integer(),
          .platformID = record["PlatformID"].integer(),
          .lineName = lineName == "0" ? "" : lineName,
          .honorID = record["HonorId"].asInt(),
          .vipLV = record["VipLv"].asInt(),
          .officeLV = record["OfficeLv"].asInt(),
          .figureID = record["FigureId"].asInt(),
          .fashionID = record["FashionId"].asInt(),
          .chatFrameID = record["ChatFrameID"].asInt(),
          .allianceJob = record["AllianceJob"].asInt(),
          .text = numlib::unescape(record["Message"].text()),
          .sendTime = record["SendTime"].text(),
          .attachData = record["AttachData"].text(),
          .chatID = record["ChatID"].integer(),
          .activityType = record["ActivityType"].integer(),
          .smallType = record["SmallType"].integer(),
          .teamID = record["TeamID"].integer()};
}

Message Message::fromRow(const Value& row, Channel channel) {
  Value record = Value::record();
  int position = 0;
  // Cells count from 1, hence the increment before reading: the sender's id is cell 1 of a plain
  // row but cell 3 of an alliance row.
  for (const char* name : cellNames(channel)) record.set(name, row[++position]);
  return from(record);
}

}  // namespace chat
