#include "scene/active/areaImperial/areaImperialViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "scene/shared/boss/ownServants.hpp"
#include "util/context.hpp"

namespace areaImperial {
namespace {

constexpr int crossServerType = 9;

struct RunMemory {
  std::map<int, RunState> byType;
};

bool isClaimable(bool isClaimed, const Rank& rank, const AwardTiers& tiers) {
  return !isClaimed && !tiers.empty() && rank.isNumber() && rank.place() <= tiers.back().max;
}

}  // namespace

AreaImperialViewModel::AreaImperialViewModel(const Release& release)
    : areaType(runtimeData::data().areaType), release_(release) {}

RequestScope AreaImperialViewModel::scope() const {
  return {.areaID = areaID, .areaType = runtimeData::data().areaType, .isByUserID = release_.isByUserID};
}

RunState& AreaImperialViewModel::runState() const { return state<RunMemory>().byType[release_.activeType]; }

const RunState& AreaImperialViewModel::run() const { return runState(); }

void AreaImperialViewModel::chooseLayer(int layer) { runState().chosenLayer = layer; }

// A record without a start of play never opens.
bool AreaImperialViewModel::getIsOpen(int) const {
  const auto found = ActivityTime::last(crossServerType, release_.activeType);
  return found && found->aStart != 0 && boss::isOpenFromPlay(*found);
}

void AreaImperialViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200200", {},
          [this, enter](const Value& answer) {
            mapEntry(answer);
            if (!isPlayer()) return enter();
            Value fields = Value::record();
            if (release_.sendsCanJoin) fields = {{"canJoin", 1}};
            ask(release_.code(enter2), fields, [this, enter](const Value& main) {
              mapDigStatus(main);
              enter();
            });
          },
          {.isReservationRefused = true, .scope = RequestScope{.isByUserID = release_.isByUserID}});
}

void AreaImperialViewModel::mapEntry(const Value& answer) {
  const int type = release_.activeType;
  areaType = runtimeData::data().areaType;
  const Value& config = serverData::table("multiAreaConfig")[type];
  areaID = config["areaID"].integer();
  perTiers_ = serverData::table("multiPerRankAward")[areaID]["rankDetail"].rows<AwardTier>();
  areaTiers_ = serverData::table("multiAreaRankAward")[areaID]["rankDetail"].rows<AwardTier>();
  qiangHuaFormat = serverData::table("areaImperialShop")[1]["rewardFormat"][1].integers();
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(type)) runtimeData::data().areaRankUrl = addresses.at(type);

  const Value* state = nullptr;
  for (const Value& row : answer["rankInfo"]) {
    if (row[1].asInt() == type) state = &row;
  }
  propId = state ? (*state)[3].asInt() : 0;
  if (state) {
    // Area first, then personal.
    claimed_[0] = (*state)[2][1].integer() == 1;
    claimed_[1] = (*state)[2][2].integer() == 1;
  }
  time = ActivityTime::last(crossServerType, type).value_or(ActivityTime{});
  propName = propId ? propModel::getPropName(propId) : "凭证";
  userModel::data().isPlayer = propId && userModel::propNumber(propId) > 0 ? 1 : 0;
}

void AreaImperialViewModel::mapDigStatus(const Value& answer) {
  status = DigStatus::from(answer["info"]);
  refreshTime = answer["refresh"].rows<boss::RefreshRow>();
  qiangHuaTimes = status.charms;
}

bool AreaImperialViewModel::isPlayer() const { return userModel::data().isPlayer == 1; }

boss::WindowStatus AreaImperialViewModel::getTimeStatus() const {
  return boss::windowStatus(time, time.settledAt());
}

bool AreaImperialViewModel::isPlayOver() const {
  return time.phase(ActivityTime::playThroughEnd) > ActivityTime::Phase::running;
}

const AwardTiers& AreaImperialViewModel::tiers(boss::RankKind kind) const {
  return kind == boss::RankKind::server ? areaTiers_ : perTiers_;
}

Rank AreaImperialViewModel::ownRank(boss::RankKind kind) const {
  return kind == boss::RankKind::server ? myAllianceRank : myRank;
}

// The award state speaks in `boss::RankKind`, as the shared rank screens ask it: 1 the area, 2 personal.
int AreaImperialViewModel::rankState(int, int awardType, const Rank&) const {
  if (awardType == int(boss::RankKind::server)) return claimed_[0] ? 0 : 1;
  if (awardType == int(boss::RankKind::personal)) return claimed_[1] ? 0 : 1;
  return 1;
}

int AreaImperialViewModel::checkInRankByRankType(int, int awardType, const Rank&) const {
  if (awardType != int(boss::RankKind::server) && awardType != int(boss::RankKind::personal)) return 2;
  const auto kind = boss::RankKind(awardType);
  return isClaimable(rankState(0, awardType, {}) == 0, ownRank(kind), tiers(kind)) ? 1 : 2;
}

int AreaImperialViewModel::getRed() const {
  if (time.phase() < ActivityTime::Phase::claiming) return 0;
  return mayClaim(boss::RankKind::personal) || mayClaim(boss::RankKind::server) ? 1 : 0;
}

std::vector<int64_t> AreaImperialViewModel::areaList() const {
  return serverData::table("multiAreaConfig")[release_.activeType]["areaList"].integers();
}

int64_t AreaImperialViewModel::regainSpan() const {
  const auto office = userModel::getOfficeCfg(userModel::data().officeLV);
  return office ? int64_t(office->areaImperialSpanMinutes) * 60 : 0;
}

bool AreaImperialViewModel::isOpenBox(Place place) const {
  return std::ranges::find(opened, std::pair{place.x, place.y}) != opened.end();
}

const std::string& AreaImperialViewModel::chestOpener(const GridRow& block) {
  if (const std::string label = openerLabel(block); !label.empty()) playerInfo = label;
  return playerInfo;
}

void AreaImperialViewModel::regainDig() {
  ++status.digsLeft;
  changed(Topic::digs);
}

void AreaImperialViewModel::leaveField() {
  rankType = boss::RankKind::server;
  owed.release();
}

std::vector<boss::ServantTurn> AreaImperialViewModel::servantOrder() const {
  return boss::ownServantOrder(servantDays_, release_.hasFiefBonus, run().upDown);
}

int64_t AreaImperialViewModel::shownPower(int servantID) const {
  return boss::chargedPower(boss::servantPower(servantID, release_.hasFiefBonus), charmPercent());
}

const std::vector<boss::PackRow>& AreaImperialViewModel::packs() const { return tables().shop; }

const std::vector<boss::ExchangeRow>& AreaImperialViewModel::exchanges() const { return tables().exchange; }

RuleTexts AreaImperialViewModel::txtCurRule() const {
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
