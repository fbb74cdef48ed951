/*
 * Runs an activity in which an alliance leader publishes a name once, members work it into their
 * nicknames, and reward tiers open as more of them do. The handlers share one Warlords record for
 * an account, reached through recordOf, which fills in some alliance activity on first use. The
 * order matters: release sets the prefix, rename needs that prefix and adds the player to the
 * renamed set, and claim needs the player in that set and the set large enough for the tier. A
 * rename costs one card, which buyCard sells for gold.
 */
#include <set>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

// The warlords: an alliance nickname that the leader releases once and the members take on.
namespace server::warlords {
namespace {

// The cap serves twice: progress reports it as the size of the alliance, and claim uses it as the
// base of the limit on member claims.
constexpr int allianceCap = 30, cardID = 25, leader = 1;
constexpr int64_t cardPrice = 300, firstMember = 20001;
constexpr const char* calendar = "warlords";

// Claims by the whole alliance on one tier. The player's own claims are kept apart in `own`, so a
// tier can have claims here that the player has not made.
struct TierState {
  int memberClaims = 0;
  bool isLeaderClaimed = false;
};

struct Warlords {
  bool isSeeded = false;
  std::string prefix;
  Value message = Value::list();
  std::set<int64_t> renamed;  // by user id, the player's own among them
  std::map<int, TierState> tiers;
  // Side 1 is the leader's reward and side 2 a member's, as claim checks them.
  std::map<int, int> own;  // tier → side claimed
};

int positionOf(Call& call) { return roleOf(call.account).login["role"]["alliance"]["position"].asInt(); }
bool isInAlliance(Call& call) { return call.account.allianceID != 0; }

// Others of the alliance have been at it too: a member finds the nickname out already.
Warlords& recordOf(Call& call) {
  Warlords& record = call.account.of<Warlords>();
  // The exchange comes first so that the flag is set for a leader too. A leader's record thus
  // starts empty, with the prefix still to release, and is not seeded later if the position
  // changes.
  if (std::exchange(record.isSeeded, true) || positionOf(call) == leader) return record;
  record.prefix = "青云";
  record.message =
      Value::list({3, 16, 0, 0, playerName(firstMember), "诸位同袍，改名带上“青云”二字，共领厚赏！"});
  // These are ids 20001, 20003, 20004 and 20007. The ids that release adds are the gaps, 20002,
  // 20005 and 20006, and the two groups don't meet in one record, because a seeded prefix makes
  // release refuse.
  for (const int64_t member : {firstMember, firstMember + 2, firstMember + 3, firstMember + 6})
    record.renamed.insert(member);
  record.tiers[1] = {.memberClaims = 3, .isLeaderClaimed = true};
  return record;
}

// Gives the cap, the number renamed, the tiers with claims, and the player's own claims. A freshly
// seeded member in an alliance gets 30, 4, one tier row {1, 3, 1} and an empty list. Outside an
// alliance the same four places are filled with zeros and empty lists, so the reply keeps its
// shape.
Value progress(Call& call, const Warlords& record) {
  if (!isInAlliance(call)) return Value::list({0, 0, Value::list(), Value::list()});
  Value claims = Value::list(), own = Value::list();
  for (const auto& [tier, state] : record.tiers)
    claims.push(Value::list({tier, state.memberClaims, state.isLeaderClaimed ? 1 : 0}));
  for (const auto& [tier, side] : record.own) own.push(Value::list({tier, side}));
  return Value::list({allianceCap, std::ssize(record.renamed), claims, own});
}

void mustRun() {
  if (!times(calendar).isRunning()) refuse("活动不在进行中");
}

// Does not call mustRun, so the page can be opened outside the activity's time too.
Value enter(Call& call) {
  Warlords& record = recordOf(call);
  const bool isRenamed = record.renamed.contains(call.account.userID);
  const Value info = isInAlliance(call) ? Value::list({record.prefix, positionOf(call), isRenamed ? 1 : 0})
                                        : Value::list({"", 0, 0});
  return {{"info", info},
          {"rewardInfo", progress(call, record)},
          {"allianceInfo", isInAlliance(call) ? record.message : Value::list()},
          {"nameCard", Value::list({cardPrice})}};
}

Value release(Call& call) {
  mustRun();
  Warlords& record = recordOf(call);
  if (positionOf(call) != leader) refuse("仅盟主可发布专属昵称");
  // A prefix once set is final: nothing else in the record's handling clears it, so a second
  // release is refused.
  if (!record.prefix.empty()) refuse("本联盟已发布过专属昵称");
  const std::string name = call["releaseNickName"].text();
  if (name.empty()) refuse("专属昵称不能为空");
  record.prefix = name;
  // The members who waited rename at once.
  for (const int64_t member : {firstMember + 1, firstMember + 4, firstMember + 5})
    record.renamed.insert(member);
  return {};
}

Value leaveMessage(Call& call) {
  if (positionOf(call) != leader) refuse("仅盟主可留言");
  const Value look = roleOf(call.account).login["role"];
  // Six places in the same order as the seeded message: four for the look, then the name and the
  // text. A new message replaces the previous one.
  recordOf(call).message = Value::list({look["figureID"].asInt(1), look["officeLV"].asInt(1), look["honorID"],
                                        look["fashionID"], call.account.nickName, call["leaderMessage"]});
  return {};
}

Value rename(Call& call) {
  Warlords& record = recordOf(call);
  // A player without an alliance gets the plain progress back, before the time check and with
  // nothing paid or changed.
  if (!isInAlliance(call)) return {{"info", progress(call, record)}};
  mustRun();
  const std::string name = call["nickName"].text();
  if (record.prefix.empty()) refuse("盟主暂未发布专属昵称");
  if (record.renamed.contains(call.account.userID)) refuse("大人已完成活动改名");
  // The prefix may stand anywhere in the new name, not just at its front: with 青云 released, both
  // 青云子 and 张青云 pass.
  if (name.find(record.prefix) == std::string::npos) refuse("所修改昵称必须包含联盟专属字符");
  // Payment follows all the checks above, so a rename refused by them costs no card.
  call.account.pay(Award::prop(cardID));
  call.account.nickName = name;
  record.renamed.insert(call.account.userID);
  return {{"info", progress(call, record)}};
}

Value claim(Call& call) {
  mustRun();
  Warlords& record = recordOf(call);
  const int tier = call["level"].asInt(), side = call["position"].asInt();
  // By its use below, column 2 is the number of renamed members needed, 3 the leader's award, 4 a
  // member's award and 5 an addition to the cap on member claims.
  const Value row = table("warlordsAwardConfig")[tier];
  if (!isInAlliance(call)) return {{"info", progress(call, record)}};
  if (row.isAbsent() || (side != 1 && side != 2)) refuse("奖励档位不存在");
  if (!record.renamed.contains(call.account.userID)) refuse("请修改名字后领取奖励");
  if (std::ssize(record.renamed) < row[2].integer()) refuse("昵称修改人数不足");
  if (record.own.contains(tier)) refuse("每档奖励仅可领取一次");
  // Refuses when the side asked for and the player's position disagree: side 1 from a member, or
  // side 2 from the leader.
  if ((side == 1) != (positionOf(call) == leader)) refuse(side == 1 ? "成员不可领取" : "盟主不可领取");
  TierState& state = record.tiers[tier];
  // The leader's side can be taken once; the members' side as often as the cap plus column 5
  // allows. With 5 in that column, the 36th member claim finds the tier full.
  const bool isFull =
      side == 1 ? state.isLeaderClaimed : state.memberClaims >= allianceCap + row[5].integer();
  // A full tier is answered with an empty reward list instead of a refusal. The player's own claim
  // is not recorded, and the progress sent along shows the current counts.
  if (isFull) return {{"rewardInfo", Value::list()}, {"info", progress(call, record)}};
  (side == 1 ? state.isLeaderClaimed = true : ++state.memberClaims, void());
  record.own[tier] = side;
  const Value awards = call.account.grant(row[side == 1 ? 3 : 4]);
  return {{"rewardInfo", awards}, {"info", progress(call, record)}};
}

Value renamedMembers(Call& call) {
  if (!isInAlliance(call)) return {{"info", Value::list()}};
  // The set is ordered, so the ids go out ascending and without duplicates.
  return {{"info", Value::listOf(recordOf(call).renamed)}};
}

Value buyCard(Call& call) {
  mustRun();
  call.account.pay(Award::gold(cardPrice));
  call.account.grant({Award::prop(cardID)});
  return {{"info", Value::list({call.account.gold()})}};
}

const Registered<Handler> handlers[] = {
    {"093100", {enter}}, {"093101", {release}},        {"093102", {leaveMessage}}, {"093103", {rename}},
    {"093104", {claim}}, {"093105", {renamedMembers}}, {"093106", {buyCard}}};
const Registered<Activity> activity{calendar, {13, 102, "投名状"}};

}  // namespace
}  // namespace server::warlords
