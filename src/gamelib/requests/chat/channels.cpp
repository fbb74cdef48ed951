/*
 * Keeps what differs from one chat channel to the next in a table, and builds the sender details
 * that go out with the player's messages. Both ways of sending look up their codes or message
 * names here by channel. The table also decides which area the player is shown under, which
 * `ownArea` and then `ownMessage` rely on.
 */
#include "gamelib/requests/chat/channels.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "model/honors.hpp"
#include "model/queries.hpp"

namespace chat {
namespace {

// In the order of `Channel`.
constexpr ChannelRules channels[] = {
    {"0001_CT", "0002_CT", "0003_CT", "Area", TickerFilter::whileListIsOn, true, false},
    {"170101", "0010_CT", "0011_CT", "Cross", TickerFilter::never, true, false, 129},
    {"0006_CT", "0007_CT", "0008_CT", "Alliance", TickerFilter::never, true, false},
    {"0501_CT", "0502_CT", "0503_CT", "Platform", TickerFilter::never, true, false, 2027},
    {"0201_CT", "0202_CT", "0203_CT", "Activity", TickerFilter::always, true, true},
    {"0301_CT", "0302_CT", "0303_CT", "Team", TickerFilter::always, true, true},
    {"0401_CT", "0402_CT", "0403_CT", "Union", TickerFilter::whileListIsOn, false, true},
    {"0701_CT", "0702_CT", "0703_CT", "Lotus", TickerFilter::whileListIsOn, false, true},
};

}  // namespace

// The channel's number is the index, so a new `Channel` needs its row at the same place:
// `Channel::world` is 3 and picks the "Platform" row.
const ChannelRules& rulesOf(Channel channel) { return channels[static_cast<size_t>(channel)]; }

// Both halves must match one pair: 26 with 1 is a banquet, 26 with 508 is not.
bool isBanquet(int64_t activityType, int64_t smallType) {
  constexpr std::pair<int64_t, int64_t> banquets[] = {{26, 1}, {9, 508}};
  return std::ranges::find(banquets, std::pair{activityType, smallType}) != std::end(banquets);
}

// The activity's area counts only once `myArea` is set; until then even an activity channel gets
// the home area.
int64_t ownArea(Channel channel) {
  const std::optional<int>& myArea = userModel::data().myArea;
  return rulesOf(channel).isOfActivity && myArea ? *myArea : runtimeData::data().areaType;
}

// `text` and `sendTime` stay empty. Without a VIP config the level comes from the player's record.
Message ownMessage(Channel channel) {
  const PlayerData& player = userModel::data();
  const bool isAtHome = channel == Channel::server || channel == Channel::alliance;
  const auto vip = userModel::getVipConfig();
  return {.userID = player.userID,
          .nickName = player.nickName,
          .areaType = ownArea(channel),
          .honorID = isAtHome ? player.honorID : userModel::getHonor(),
          .vipLV = vip ? vip->vipLV : player.vipLV,
          .officeLV = player.officeLV,
          .figureID = player.figureID,
          .fashionID = player.fashionID,
          .chatFrameID = userModel::getHeadFrame(),
          .allianceJob = player.alliance.position};
}

}  // namespace chat
