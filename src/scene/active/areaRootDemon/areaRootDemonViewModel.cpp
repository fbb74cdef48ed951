/*
 * Holds the state of the event and turns server answers into it. An entry answer passes through
 * mapEntry, which adds this event's address, area and voucher test to the shared mapping, while
 * mapMain reads the event's own part. Screens read the public fields and bind to them; a regained
 * explore is announced through a topic instead. Sort orders live outside the object, so a new
 * model for the same release finds them again.
 */
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaRootDemon/config.hpp"
#include "scene/active/areaRootDemon/rules.hpp"
#include "scene/shared/boss/ownServants.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace areaRootDemon {
namespace {

struct RunMemory {
  std::map<int, RunOrders> byType;
};

}  // namespace

// The release is kept by reference, so it must outlive the model.
AreaRootDemonViewModel::AreaRootDemonViewModel(const Release& release)
    : EventModel({.activeType = release.activeType,
                  .mainCode = release.code(Op::main),
                  .claimCode = release.code(Op::claim),
                  .isByUserID = release.isByUserID,
                  .sendsCanJoin = release.own.sendsCanJoin,
                  .hasFiefBonus = release.own.hasFiefBonus}),
      release_(release) {}

// Keyed by activeType, so the two releases keep separate orders. The first access creates an entry
// with both flags false. The memory is not a member, which is why a const method can hand out a
// writable reference.
RunOrders& AreaRootDemonViewModel::orders() const { return state<RunMemory>().byType[release_.activeType]; }

void AreaRootDemonViewModel::mapEntry(const Value& answer) {
  const Value& info = answer["info"];
  // The cross-server address that the player record names wins over the answer's.
  runtimeData::data().areaRankUrl = info[1].text();
  // Without this cell the player's area stays as it was.
  if (info.has(2)) userModel::data().myArea = info[2].asInt();
  EventModel::mapEntry(answer);
  // The voucher test: the flag is shared by every cross-server event, and the last mapping wins.
  if (voucherID_ == 0) logging::info("道具配置错误，道具ID为0");
  propName = propModel::getPropName(voucherID_);
  // Holding at least one voucher makes a player: 3 vouchers give 1, none gives 2.
  userModel::data().isPlayer = userModel::propNumber(voucherID_) > 0 ? 1 : 2;
}

void AreaRootDemonViewModel::mapMain(const Value& answer) {
  const Value& info = answer["info"];
  timeRefresh = ActivityTime::secondsFrom(info[1]);
  qiangHuaTimes = charmsFrom(info[3]);
  // Clamped, so a misconfigured row can neither weaken a charm below 0 nor raise it above 100;
  // 12.5 passes unchanged.
  qiangHuaPercent = std::clamp(info[4][3].number(), 0.0, 100.0);
  refreshTime = answer["refresh"].rows<boss::RefreshRow>();
}

// Counts up locally without a request, then tells listeners of the explores topic, which lets the
// explore screen rebuild its button.
void AreaRootDemonViewModel::regainExplore() {
  ++exploreTime;
  changed(Topic::explores);
}

Rank AreaRootDemonViewModel::ownRank(boss::RankKind kind) const {
  // Any kind other than server falls back to the player's own standing.
  return kind == boss::RankKind::server ? myAreaInfo.rank : myRankInfo.rank;
}

const std::vector<boss::PackRow>& AreaRootDemonViewModel::packs() const { return tables().shop; }

const std::vector<boss::ExchangeRow>& AreaRootDemonViewModel::exchanges() const { return tables().exchange; }

RuleTexts AreaRootDemonViewModel::getTxtRule() const {
  // Five full-width spaces, as wide as the five characters of a heading such as 玩法规则：, so that
  // continued rules line up under the first.
  const std::string indent = "\u3000\u3000\u3000\u3000\u3000";
  return {
      {"玩法规则：", "1.探索时将从本区服共享的敌军中随机遇到一名敌人，击败敌人可获得活动分数与活动积分。"},
      {indent, "2.官品越高，每日探索次数越多；探索次数每日零点重置，用尽后可花费元宝购买。"},
      {indent, "3.每名门客每日可出战一次，使用恢复令可让门客当日再出战一次，战斗规则与副本相同。"},
      {indent, "4.大人离开战斗时敌人保留所受伤害，其他玩家遇到该敌人时将以剩余血量与之交战。"},
      {indent, "5.在活动商店购买强化符可提升所有门客当日的战斗力，强化效果于零点失效。"},
      {indent, "6.提升门客等级与资质，将即时计入门客的活动战斗力。"},
      {indent, "7.击杀敌人可获得击杀奖励，对敌人造成伤害可获得伤害奖励。"},
      {"区服敌情：", "1.玩家探索到的敌人与宝箱将进入本区服共享池，同区服的所有玩家均可挑选敌人进行讨伐。"}};
}

}  // namespace areaRootDemon
