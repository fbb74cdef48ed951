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

constexpr int crossServerType = 9;
constexpr size_t claimSlots = 2;

struct RunMemory {
  std::map<int, RunOrders> byType;
};

}  // namespace

AreaRootDemonViewModel::AreaRootDemonViewModel(const Release& release)
    : areaType(runtimeData::data().areaType), release_(release) {}

RequestScope AreaRootDemonViewModel::scope() const {
  return {.areaID = areaID, .areaType = areaType, .isByUserID = release_.isByUserID};
}

RunOrders& AreaRootDemonViewModel::orders() const { return state<RunMemory>().byType[release_.activeType]; }

bool AreaRootDemonViewModel::getIsOpen(int) const {
  const auto found = ActivityTime::last(crossServerType, release_.activeType);
  return found && boss::isOpenFromPlay(*found);
}

void AreaRootDemonViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200200", {},
          [this, enter](const Value& answer) {
            mapEntry(answer);
            if (!isPlayer()) return enter();
            Value fields = Value::record();
            if (release_.sendsCanJoin) fields = {{"canJoin", 1}};
            ask(release_.codes.main, fields, [this, enter](const Value& main) {
              mapMain(main);
              enter();
            });
          },
          {.isReservationRefused = true, .scope = RequestScope{.isByUserID = release_.isByUserID}});
}

void AreaRootDemonViewModel::mapEntry(const Value& answer) {
  areaType = runtimeData::data().areaType;
  const Value* state = nullptr;
  for (const Value& row : answer["rankInfo"]) {
    if (row[1].asInt() == release_.activeType) state = &row;
  }
  if (state) {
    for (size_t slot = 0; slot < claimSlots; ++slot)
      claimed_[slot] = (*state)[2][int(slot) + 1].integer() == 1;
    voucherID_ = (*state)[3].asInt();
  }
  const Value& info = answer["info"];
  runtimeData::data().areaRankUrl = info[1].text();
  if (info.has(2)) userModel::data().myArea = info[2].asInt();
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(release_.activeType))
    runtimeData::data().areaRankUrl = addresses.at(release_.activeType);

  areaID = serverData::table("multiAreaConfig")[release_.activeType]["areaID"].integer();
  time = ActivityTime::last(crossServerType, release_.activeType).value_or(ActivityTime{});
  rewardData_ = serverData::table("multiPerRankAward")[areaID]["rankDetail"].rows<AwardTier>();
  areaRewardData_ = serverData::table("multiAreaRankAward")[areaID]["rankDetail"].rows<AwardTier>();

  // The voucher test: the flag is shared by every cross-server event, and the last mapping wins.
  if (voucherID_ == 0) logging::info("道具配置错误，道具ID为0");
  propName = propModel::getPropName(voucherID_);
  userModel::data().isPlayer = userModel::propNumber(voucherID_) > 0 ? 1 : 2;
}

void AreaRootDemonViewModel::mapMain(const Value& answer) {
  const Value& info = answer["info"];
  timeRefresh = info[1].integer();
  qiangHuaTimes = charmsFrom(info[3]);
  qiangHuaPercent = std::clamp(info[4][3].number(), 0.0, 100.0);
  refreshTime = answer["refresh"].rows<boss::RefreshRow>();
}

bool AreaRootDemonViewModel::isPlayer() const { return userModel::data().isPlayer == 1; }

boss::WindowStatus AreaRootDemonViewModel::getTimeStatus() const {
  return boss::windowStatus(time, time.settledAt());
}

bool AreaRootDemonViewModel::isPlayOver() const {
  return time.phase(ActivityTime::playThroughEnd) > ActivityTime::Phase::running;
}

void AreaRootDemonViewModel::regainExplore() {
  ++exploreTime;
  changed(Topic::explores);
}

const AwardTiers& AreaRootDemonViewModel::tiers(boss::RankKind kind) const {
  return kind == boss::RankKind::server ? areaRewardData_ : rewardData_;
}

Rank AreaRootDemonViewModel::ownRank(boss::RankKind kind) const {
  return kind == boss::RankKind::server ? myAreaInfo.rank : myRankInfo.rank;
}

int AreaRootDemonViewModel::rankState(int, int awardType, const Rank&) const {
  return awardType == 1 || awardType == 2 ? (claimed_[size_t(awardType) - 1] ? 0 : 1) : 1;
}

int AreaRootDemonViewModel::checkInRankByRankType(int, int awardType, const Rank&) const {
  const auto kind = awardType == 1 ? boss::RankKind::server : boss::RankKind::personal;
  return areaRootDemon::mayClaim(rankState(0, int(kind), {}) == 0, ownRank(kind), tiers(kind)) ? 1 : 2;
}

int AreaRootDemonViewModel::getRed() const {
  if (time.phase() < ActivityTime::Phase::claiming) return 0;
  return checkInRankByRankType(0, 1, {}) == 1 || checkInRankByRankType(0, 2, {}) == 1 ? 1 : 0;
}

std::vector<int64_t> AreaRootDemonViewModel::areaList() const {
  return serverData::table("multiAreaConfig")[release_.activeType]["areaList"].integers();
}

std::vector<boss::ServantTurn> AreaRootDemonViewModel::servantOrder() const {
  return boss::ownServantOrder(servantDays_, release_.hasFiefBonus, orders().upDown);
}

int64_t AreaRootDemonViewModel::shownPower(int servantID) const {
  return boss::chargedPower(boss::servantPower(servantID, release_.hasFiefBonus), charmPercent());
}

const std::vector<boss::PackRow>& AreaRootDemonViewModel::packs() const { return tables().shop; }

const std::vector<boss::ExchangeRow>& AreaRootDemonViewModel::exchanges() const { return tables().exchange; }

RuleTexts AreaRootDemonViewModel::getTxtRule() const {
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
