/*
 * Turns the server's answers into the state that the dig's screens read. The entry mapping settles
 * the voucher and whether the user plays, and the main mapping brings the dig's counts and the
 * poll paces. The getters work from those fields and the config tables, while changes that need a
 * redraw are announced by topic. The chosen layer and the servant order live outside the model, so
 * they survive it.
 */
#include "scene/active/areaImperial/areaImperialViewModel.hpp"

#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "util/context.hpp"

namespace areaImperial {
namespace {

// Keyed by the release's active type, so one release's layer and order do not carry over to the
// other.
struct RunMemory {
  std::map<int, RunState> byType;
};

}  // namespace

AreaImperialViewModel::AreaImperialViewModel(const Release& release)
    : EventModel({.activeType = release.activeType,
                  .mainCode = release.code(mainEntry),
                  .claimCode = release.own.claim,
                  .isByUserID = release.isByUserID,
                  .sendsCanJoin = release.own.sendsCanJoin,
                  .hasFiefBonus = release.own.hasFiefBonus,
                  .needsPlayStart = true}),
      release_(release) {}

// The first call for a type creates its defaults, layer 1 and descending order. The state is not a
// member, so a const method can hand out a mutable reference.
RunState& AreaImperialViewModel::runState() const { return state<RunMemory>().byType[release_.activeType]; }

const RunState& AreaImperialViewModel::run() const { return runState(); }

void AreaImperialViewModel::chooseLayer(int layer) { runState().chosenLayer = layer; }

void AreaImperialViewModel::mapEntry(const Value& answer) {
  // Runs first because voucherID_, read below, belongs to the base.
  EventModel::mapEntry(answer);
  // charmStep() reads the third cell of this entry and gives 0 if there are fewer than three.
  qiangHuaFormat = serverData::table("areaImperialShop")[1]["rewardFormat"][1].integers();
  propId = voucherID_;
  propName = propId ? propModel::getPropName(propId) : "凭证";
  // Holding at least one voucher makes the user a player; with voucher id 0 or none held, the flag
  // is 0.
  userModel::data().isPlayer = propId && userModel::propNumber(propId) > 0 ? 1 : 0;
}

void AreaImperialViewModel::mapMain(const Value& answer) {
  status = DigStatus::from(answer["info"]);
  refreshTime = answer["refresh"].rows<boss::RefreshRow>();
  qiangHuaTimes = status.charms;
}

Rank AreaImperialViewModel::ownRank(boss::RankKind kind) const {
  return kind == boss::RankKind::server ? myAllianceRank : myRank;
}

// Without an office entry the span is 0, so the field's count-down ends at nextExploreTime itself.
int64_t AreaImperialViewModel::regainSpan() const {
  const auto office = userModel::getOfficeCfg(userModel::data().officeLV);
  return office ? office->areaImperialSpanSeconds : 0;
}

bool AreaImperialViewModel::isOpenBox(Place place) const {
  return std::ranges::find(opened, std::pair{place.x, place.y}) != opened.end();
}

// A label on the block wins and is remembered. The result refers to playerInfo, so a later call
// can change it; copy it to keep it.
const std::string& AreaImperialViewModel::chestOpener(const GridRow& block) {
  if (const std::string label = openerLabel(block); !label.empty()) playerInfo = label;
  return playerInfo;
}

void AreaImperialViewModel::regainDig() {
  // The field calls this only with no digs left: a count of 0 becomes 1, which stops its next tick
  // from adding another.
  ++status.digsLeft;
  changed(Topic::digs);
}

void AreaImperialViewModel::leaveField() {
  rankType = boss::RankKind::server;
  owed.release();
}

const std::vector<boss::PackRow>& AreaImperialViewModel::packs() const { return tables().shop; }

const std::vector<boss::ExchangeRow>& AreaImperialViewModel::exchanges() const { return tables().exchange; }

RuleTexts AreaImperialViewModel::txtCurRule() const {
  // Five full-width spaces, as wide as the five characters of the heading, so the later rules line
  // up under the first.
  const std::string indent = "\u3000\u3000\u3000\u3000\u3000";
  return {{"玩法规则：",
           "1.玩家可在区服共享土块中进行挖掘，每次挖掘需消耗一次挖掘次数，并可查看土块中的NPC/"
           "密藏宝箱（宝箱需使用对应钥匙开启），同区服玩家所挖掘土块将共享；"},
          {indent, "2.玩家官品越高每日挖掘次数越多，挖掘次数每日凌晨重置，挖掘次数可额外购买；"},
          {indent,
           "3.每位门客每日仅有一次出战机会，每日可用出战令额外恢复一次出战次数，战斗方式与副本战斗一致；"},
          {indent, "4.NPC在玩家撤离战斗时保留所受伤害，被其他玩家搜索到后以剩余血量继续战斗；"},
          {indent, "5.玩家可在活动商店购买强化符，临时提高当天所有门客战斗力；（当天凌晨失效）"},
          {indent,
           "6.玩家门客对门客进行升级、提高资质等操作，对活动门客战斗力实时有效。击杀NPC可获得击杀奖励；"
           "对NPC造成伤害可获得伤害奖励。"}};
}

}  // namespace areaImperial
