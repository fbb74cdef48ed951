/*
 * Turns the options of a chat box into a Session: which tabs it has, which room and push group
 * each one uses, and how its texts are limited and marked. One factory serves general, activity
 * and mixed chat, the other coalitions and lotus camps. The session also decides which tabs the
 * player is offered. Refreshers are kept outside it in shared state, so that closing one screen
 * can update the boxes of the same kind.
 */
#include "scene/shared/chat/session.hpp"

#include <algorithm>
#include <map>

#include "data/runtimeData.hpp"
#include "gamelib/requests/chat/channels.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/tablelib.hpp"

namespace chat {
namespace {

using chat::Channel;
using gReqLong::GroupType;

// The activity's type and its small type.
using ActivityKey = std::pair<int64_t, int64_t>;
constexpr ActivityKey otherTeamOnlyKey{16, 1};
constexpr ActivityKey twoTabKeys[] = {{9, 405}, {9, 406}, {9, 407}, {9, 417},
                                      {9, 426}, {9, 427}, {9, 428}, {9, 429}};
// These change only the label of a team tab, from team chat to camp chat.
constexpr int64_t campTypes[] = {427, 428, 429};
constexpr int64_t joinFlagTypes[] = {415, 424, 240, 241, 242, 243};

constexpr const char *activityLabel = "活动聊天", *campLabel = "阵营聊天";
constexpr chat::Paging fromOldest{.msgType = chat::MsgType::older}, besideQueue{.isAsyn = true};

// Sorted by transport and family, then by cType. A box that registers with the same three replaces
// the earlier one.
struct Refreshers {
  std::map<std::pair<bool, Family>, std::map<int, Callback>> tables;

  static std::map<int, Callback>& of(const Session& session) {
    return state<Refreshers>().tables[{session.transport.isLong(), session.family}];
  }
};

// Keys left out would be those of the activity being left, and this channel's pushes would not match them.
gReqLong::JoinOptions keyless(GroupType group) { return {group, 0, 0, 0, 0, 0}; }

// Slots 1 to 4 are the numbers that cType and cType2 choose by, so they must not be renumbered
// alone.
std::vector<ChatTab> generalTabs() {
  return {{1, "本服聊天", {.channel = Channel::server}, keyless(GroupType::server)},
          {2,
           "联盟聊天",
           {.channel = Channel::alliance, .chatType = 2},
           keyless(GroupType::alliance),
           fromOldest},
          {3, "跨服聊天", {.channel = Channel::crossServer, .chatType = 1}, keyless(GroupType::crossServer)},
          {4, "世界聊天", {.channel = Channel::world, .chatType = 1}, keyless(GroupType::world)}};
}

chat::Room roomOf(const ChatOptions& options, Channel channel) {
  return {.channel = channel,
          .rankType = options.activeType,
          .activityType = options.activityType,
          .teamID = options.teamID,
          .teamAreaType = options.teamAreaType.value_or(runtimeData::data().areaType),
          .areaID = options.areaID};
}

ChatTab activityTab(const ChatOptions& options) {
  return {1,
          activityLabel,
          roomOf(options, Channel::activity),
          {GroupType::activity, options.activityType, options.activeType},
          besideQueue};
}

ChatTab teamTab(const ChatOptions& options, int slot, bool isBanquet) {
  const chat::Room room = roomOf(options, Channel::team);
  const bool isCamp = tablelib::contains(campTypes, options.activeType);
  return {slot,
          isBanquet ? activityLabel
          : isCamp  ? campLabel
                    : "队伍聊天",
          room,
          {.groupType = GroupType::team,
           .ActivityType = room.activityType,
           .SmallType = room.rankType,
           .TeamAreaType = room.teamAreaType,
           .TeamID = room.teamID},
          besideQueue};
}

// A length, so that the join flag's share of it cannot pass the bottom of int; none keeps the kind's own.
int chatLength() { return std::max(0, userModel::data().limitChatLen); }

// Expects textLimit to be set already. The family is left at its default.
void settleActivity(Session& session, const ChatOptions& options) {
  const ActivityKey key{options.activityType, options.activeType};
  const bool hasTeam = options.teamID > 0;
  // Without a team, a banquet's activity is treated as a plain activity chat.
  session.isBanquet = hasTeam && chat::isBanquet(options.activityType, options.activeType);
  session.isTeamOnly = session.isBanquet || (hasTeam && key == otherTeamOnlyKey);
  session.hasJoinFlag = tablelib::contains(joinFlagTypes, options.activeType);
  // One character is kept for the flag that goes before the text: a limit of 60 leaves 59 to type.
  if (session.hasJoinFlag) --session.textLimit;
  session.tabs = {session.isTeamOnly ? teamTab(options, 1, session.isBanquet) : activityTab(options)};
  // For {9, 427} with a team this gives the activity in slot 1 and the team in slot 2, labelled as
  // a camp because 427 is among campTypes. For {9, 405} the second label is the team's.
  if (hasTeam && tablelib::contains(twoTabKeys, key)) session.tabs.push_back(teamTab(options, 2, false));
}

void settleMixed(Session& session, const ChatOptions& options) {
  session.family = Family::mixed;
  session.tabs = {activityTab(options)};
  for (const ChatTab& tab : generalTabs()) {
    // The chosen general tab moves to slot 2 behind the activity: cType2 3 puts cross-server chat
    // there. A number that matches none leaves the activity alone.
    if (tab.slot == options.cType2) session.tabs.emplace_back(tab).slot = 2;
  }
}

}  // namespace

Session Session::from(const ChatOptions& options) {
  Session session{.g = options.g,
                  .cType = options.cType,
                  .textLimit = chatLength(),
                  .isJoin = options.isJoin,
                  .attachData = options.attachData,
                  .dayStamp = timelib::getCurTime()};
  // A missing host must not overwrite the session's default one, because the screen calls the host
  // without a test.
  if (options.host) session.host = options.host;
  switch (options.isActive) {
    case Mode::general:
      session.family = Family::general;
      session.tabs = generalTabs();
      break;
    case Mode::activity: settleActivity(session, options); break;
    case Mode::mixed: settleMixed(session, options); break;
  }
  return session;
}

Session Session::from(const UnionChatOptions& options) {
  const bool isLotus = options.chatSysType == ChatSysType::lotus;
  // Both tabs describe the same coalition or camp and differ only in chatType.
  const auto room = [&](int chatType) {
    return chat::Room{.channel = isLotus ? Channel::lotus : Channel::coalition,
                      .rankType = options.rankType,
                      .activityType = options.activityType,
                      .chatType = chatType,
                      .teamID = options.unionID,
                      .teamName = options.unionName,
                      .teamAreaType = options.mainUnionAreaType,
                      .areaID = options.areaID};
  };
  // The keys go by position. The team's server and ID are left out here, as this group takes in
  // everyone in the activity, while the next one names them.
  const gReqLong::JoinOptions everyone{GroupType::activity, options.activityType, options.rankType,
                                       options.areaID};
  const gReqLong::JoinOptions group{GroupType::team, options.activityType,      options.rankType,
                                    options.areaID,  options.mainUnionAreaType, options.unionID};
  return {.g = options.g,
          .family = Family::group,
          .tabs = {{1, activityLabel, room(1), everyone},
                   {2, isLotus ? campLabel : "联军聊天", room(2), group, fromOldest}},
          .cType = options.cType,
          .textLimit = chatLength()};
}

// The pointer goes into tabs and is good only while that list is unchanged. Null means that no tab
// has the slot.
const ChatTab* Session::tabAt(int slot) const {
  const auto found = std::ranges::find(tabs, slot, &ChatTab::slot);
  return found == tabs.end() ? nullptr : &*found;
}

bool Session::isOffered(const ChatTab& tab) const {
  const PlayerData& player = userModel::data();
  // The first tab of a group is open to all; the second needs a coalition or camp, and a teamID of
  // 0 means none.
  if (family == Family::group) return tab.slot == 1 || tab.room.teamID != 0;
  switch (tab.room.channel) {
    // The alliance tab needs both a membership and a setting that is not off; the other two ask
    // only for the setting.
    case Channel::alliance: return player.alliance.allianceID > 0 && !player.isOpenAllianceChat.isOff();
    case Channel::crossServer: return !player.isOpenCrossChat.isOff();
    case Channel::world: return !player.isOpenCrossLineChat.isOff();
    default: return true;
  }
}

void setRefresher(const Session& session, Callback refresh) {
  Refreshers::of(session)[session.cType] = refresh;
}

void showNewestInBoxes(const Session& session) {
  // Runs the refreshers of all boxes with this transport and family, not just the one under this
  // session's cType.
  for (const auto& [cType, refresh] : Refreshers::of(session)) refresh();
}

}  // namespace chat
