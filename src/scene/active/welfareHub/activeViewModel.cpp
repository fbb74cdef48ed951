/*
 * Keeps the state behind the welfare hub's tabs: sign-in, first charge, VIP rewards, the month and
 * year cards and customer service. Entering fetches the server's record, then sets up the product
 * list, and only then maps the state and lets the scene open. Each reward request first updates
 * this model and the shared player data, then announces the change, then calls `done`, so
 * listeners and callers both see the new state. The queries for tab order, dots and icons work
 * from that same data and send nothing.
 */
#include "scene/active/welfareHub/activeViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "sdks/payment.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"
#include "util/gameTitle.hpp"
#include "util/tablelib.hpp"

namespace welfareHub {
namespace {

constexpr int todayColumn = 6;
constexpr int firstSignEvent = 44, firstSignPoint = 14;
constexpr int firstChargeRow = 1, vipRow = 3;

// Due while the first field is negative or the second is 0. `reqFirstChargeInfo` writes the
// recharged amount and a 1 there, which ends it.
bool isFirstChargeDue() {
  const Value& firstFlush = userModel::sceneData().firstFlush;
  return firstFlush[1].integer() < 0 || firstFlush[2] == 0;
}

void addSection(RuleTexts& rules, const char* heading, std::initializer_list<std::string> lines) {
  rules.push_back({heading, ""});
  for (const std::string& line : lines) rules.push_back({"", line});
}

// Nothing for a kind of condition that the list does not show.
std::optional<bool> isMet(const gHint::Feature& feature) {
  using enum gHint::Feature::Condition;
  const PlayerData& player = userModel::data();
  switch (feature.cType) {
    case office: return player.officeLV >= feature.cNum;
    // The campaign must be passed, not just reached: at stage 5 a condition of 5 is not met, while
    // an office level of 5 meets one of 5.
    case campaign: return player.stage() > feature.cNum;
    case servants: return std::ssize(userModel::getUnLockServant()) >= feature.cNum;
    case examinations: return player.isHadAdultChild >= feature.cNum;
    case children: return std::ssize(player.childs) >= feature.cNum;
    default: return {};
  }
}

// For an amount of 100, a recharge total of 30 leaves 70 and one of 150 leaves 0. `std::clamp`
// needs its bounds in order, so `amount` must not be negative; both callers pass a value raised to
// at least 0.
int64_t missingFor(int64_t amount) { return amount - std::clamp<int64_t>(userModel::data().RMB, 0, amount); }

}  // namespace

// The second of expiry itself still counts as in force.
bool Card::isInForce() const { return timelib::getCurTime() <= expiry; }

VipService VipService::from(const Value& record) {
  const Value& row = record[2][1];
  VipService service{.introduction = record[1].text(),
                     .icon = {row[1].integer(1), row[2].integer(1), row[3].text()},
                     .isByAmount = row[5] == 1,
                     .threshold = std::max(row[6].asInt(), 0)};
  // The size before each push numbers the label: the first contact takes label 1, the second label
  // 2, and so on.
  for (const Value& contact : row[4])
    service.contacts.push_back({row[7][service.contacts.size() + 1].text("微信号"), contact.text()});
  // Being switched on is not enough: without a contact the service stays off, and `getButtonPath`
  // passes that on to the choice of tabs.
  service.isOn = record[3] != 0 && !service.contacts.empty();
  return service;
}

bool VipService::isUnlocked() const {
  // The threshold is compared with the recharge total or with the VIP level, depending on
  // `isByAmount`; `missingAmount` makes the same choice but answers with an amount in both cases.
  return (isByAmount ? userModel::data().RMB : userModel::data().vipLV) >= threshold;
}

int64_t VipService::missingAmount() const {
  return isByAmount ? missingFor(threshold) : missingForVip(threshold);
}

int64_t missingForVip(int level) {
  // A level without a configuration falls back to a default `VipConfig`, and a negative minimum is
  // raised to 0, as `missingFor` requires.
  return missingFor(std::max<int64_t>(userModel::getVipConfig(level).value_or(VipConfig{}).minRMB, 0));
}

void ActiveViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("090000", {}, [this, enter](const Value& reply) {
    // Mapping and `enter` wait for the product list, so a page opened by `enter` can already look
    // up its products. The callback uses `this`, hence `keepingAlive`.
    runtimeData::setProductList(keepingAlive([this, enter, reply] {
      mapEntered(reply);
      enter();
    }));
  });
}

void ActiveViewModel::mapEntered(const Value& reply) {
  const Value& info = reply["info"];
  hasCharged = info[1][1].number() > 0;
  isFirstChargeClaimed = info[1][2].flag();
  isSign = info[2][2] == 1;
  // Before today's sign-in the stored day is one behind: 4 without a sign-in today shows day 5,
  // and 5 with one shows day 5 too. Widening comes first so that adding 1 cannot overflow an int.
  curDay = int64_t{info[2][1].asInt()} + (isSign ? 0 : 1);
  month.expiry = info[3].integer();
  buttonSort_ = userModel::idsFrom(info[4]);
  groupNumber = info[6].text();
  year.expiry = info[8].integer();
  if (info.has(9)) fanPage = {info[9][1].text(), info[9][2].text()};
  wxChat = info[10].text(gameTitle);
  // When "times" is absent, the openings of both cards keep their values, at first the 3 and 30
  // set in the header.
  if (const Value& times = reply["times"]; times.isPresent()) {
    month.fightTimes = times[1].integer();
    year.fightTimes = times[2].integer();
    isNewMouth = times[3] == 1;
  }
  vipCusService = VipService::from(reply["vipKeFu"]);
}

bool ActiveViewModel::isOpenFirstIcon() const {
  return !userModel::data().isFirstChat.isOff() && isFirstChargeDue();
}

// The first charge goes before any VIP level. After that the lowest unclaimed level decides alone:
// if it lies beyond the cap the answer is 0, and no higher level is tried.
int ActiveViewModel::isOpenVipIcon() const {
  if (userModel::data().isFirstChat.isOn() && isFirstChargeDue()) return firstCharge;
  for (int level = firstVipLevel; level <= lastVipLevel; ++level) {
    if (getVipAward(level)) return isBeyondVipCap(level) ? 0 : level;
  }
  return 0;
}

bool ActiveViewModel::getVipAward(int level) const {
  // Tells only that the level has not been claimed, not that the player has reached it;
  // `getIsCanGetAward` adds that check.
  return !tablelib::contains(userModel::sceneData().vipWelfare, level);
}

void ActiveViewModel::reqSignInfo(Callback done) {
  request("090201", {}, [this, done](const Value& reply) {
    // `curDay` still names the day being signed here, so this must come before the reply
    // overwrites it. The point submitted at the end reads the new value instead.
    if (curDay == 1) sdk::submitExtraData(firstSignEvent);
    isSign = true;
    curDay = reply["info"][1].asInt();
    userModel::award(Award::listFrom(reply["info"][2]));
    changed();
    done();
    gReq::reqSubmitPoint(firstSignPoint, curDay == 1);
  });
}

void ActiveViewModel::reqFirstChargeInfo(Callback done) {
  request("090300", {}, [this, done](const Value& reply) {
    isFirstChargeClaimed = true;
    userModel::unLockServant(firstChargeServantID);
    userModel::award(Award::listFrom(reply["info"]));
    // Makes `isFirstChargeDue` false for any recharge total that is not negative, and does so
    // before `changed`, so that listeners no longer see the charge as due.
    userModel::sceneData().firstFlush = Value::list({userModel::data().RMB, 1});
    changed();
    done();
  });
}

void ActiveViewModel::reqVIP3(int level, Callback done) {
  request("091100", {{"vipLV", level}}, [this, level, done] {
    const auto [servantID, wifeID] = vipUnlockFormat(level);
    // A servant ID of 0 means that the level unlocks none, and a wife that is not found is
    // skipped; the awards are granted in either case.
    if (servantID != 0) userModel::unLockServant(servantID);
    if (Wife* wife = userModel::wife(wifeID)) wife->setUnLock();
    userModel::award(vipAwards(level));
    // From here on `getVipAward` returns false for this level, so the dot is gone when `changed`
    // makes the tabs redraw.
    userModel::sceneData().vipWelfare.push_back(level);
    userModel::sceneData().vipGet = 1;
    changed();
    done();
  });
}

void ActiveViewModel::reqCanCard(Fn<void(bool)> done) {
  request("990301", {}, [done](const Value& reply) { done(reply["isBuy"] != 0); });
}

void ActiveViewModel::reqMonthCardInfo(int rechargeIndex, Fn<void(bool)> done) {
  const auto store = [=, this](const gReq::Verified& verified) {
    month.expiry = verified.monthOvertime;
    year.expiry = verified.yearOvertime;
    hasCharged = true;
    isNewMouth = rechargeIndex == renewingProduct;
    changed();
    done(verified.isVipChanged);
  };
  // The VIP ceremony is turned off here because `done` receives `isVipChanged`, and the caller
  // chooses when to show it.
  purchase::buy(
      {.payID = rechargeIndex, .refreshGold = true, .showsVipUp = false, .onBought = keepingAlive(store)});
}

void ActiveViewModel::seeService() {
  using userModel::ServiceNews;
  // Only waiting news moves on to seen. In any other state nothing is written or announced, so
  // repeated visits cause no redraw.
  if (userModel::serviceNews.get() != ServiceNews::waiting) return;
  userModel::serviceNews.set(ServiceNews::seen);
  changed();
}

int ActiveViewModel::getActiveOrder(int tabID) const {
  int position = 1;
  for (const Tab& tab : getButtonPath()) {
    if (tab.id == tabID) return position;
    ++position;
  }
  return 1;
}

bool ActiveViewModel::getIsCanGetAward(const Tab& tab) const {
  const PlayerData& player = userModel::data();
  switch (tab.kind) {
    case Tab::Kind::sign: return !isSign;
    case Tab::Kind::firstCharge: return !isFirstChargeClaimed && hasCharged && player.RMB > 0;
    case Tab::Kind::vip: return tab.parameter <= player.vipLV && getVipAward(tab.parameter);
    case Tab::Kind::service: return userModel::serviceNews.get() == userModel::ServiceNews::waiting;
    default: return false;
  }
}

int64_t ActiveViewModel::getItemDay(int column) const {
  // Up to day 6 the columns show their own numbers. Later the window slides so that today stays in
  // column 6: on day 8, column 1 shows day 3 and column 6 shows day 8.
  return column + std::max<int64_t>(curDay - todayColumn, 0);
}

int64_t ActiveViewModel::getSignDay(int64_t day) {
  // Shifting to 0 and back makes the rows repeat from 1: with 30 rows, day 30 gives 30 and day 31
  // gives 1. An empty table counts as one row, which avoids a division by zero.
  return (day - 1) % std::max(serverData::table("signReward").size(), 1) + 1;
}

Awards ActiveViewModel::getSignAwards(int64_t row) {
  return Award::listFrom(serverData::table("signReward")[row]["rewardFormat"]);
}

Awards ActiveViewModel::firstChargeAwards() {
  return Award::listFrom(serverData::table("rechargeReward")[firstChargeRow]);
}

Awards ActiveViewModel::vipAwards(int level) {
  for (const Value& pair : serverData::table("rechargeReward")[vipRow]) {
    if (pair[1] == level) return Award::listFrom(pair[2]);
  }
  return {};
}

// Each section depends on its own switch, so the result can be empty; the card page then adds no
// rule button.
RuleTexts ActiveViewModel::getCardRule(Tab::Kind card) const {
  const PlayerData& player = userModel::data();
  RuleTexts rules;
  if (player.isOpenMaster.isOn()) {
    addSection(
        rules, "自动师爷功能：",
        {player.masterOfficeLV == 0
             ? "1.月/年卡有效期内即可激活自动师爷功能"
             : concat("1.月/年卡有效期内官品≥", userModel::getOfficeName(player.masterOfficeLV),
                      "即可激活自动师爷功能"),
         concat(
             "2."
             "自动师爷可在大人离线期间自动处理征收、寻访、政务、子嗣培养、红颜问候和书院学习（累计时长不超过",
             player.autoLongestTime / 60.0, "小时）"),
         "3.自动师爷有效期以当前最长时效的月/年卡为准", "4.服务器维护时，自动师爷将暂停处理事务；"});
  }
  if (player.isCardFreeBuild.isOn()) {
    addSection(rules, "联盟免费建设：",
               {"1.月卡年卡有效期内，大人每天可免费高级建设1次", "2.每天免费高建后仍可使用1次道具建设"});
  }
  if (player.isCardFreeBoss.isOn()) {
    addSection(rules, "联盟副本开启权限：",
               {"1.购买月卡年卡后，可获得相应的联盟副本免费开启次数",
                concat("2.月卡", month.fightTimes, "次，年卡", year.fightTimes,
                       "次，未使用的次数随特权卡过期而失效"),
                "3.开启联盟副本时，优先使用时效最短的特权卡次数",
                "4.使用免费次数开启联盟副本不受联盟官职的限制", "5.精英副本不能使用免费次数开启"});
  }
  if (card == Tab::Kind::monthCard && player.isAutoMonthCard.isOn() && sdk::isRestoreMonth())
    rules.push_back({"月卡订阅：", "说明详见自动续订月卡按钮处。"});
  return rules;
}

UnlockTable ActiveViewModel::getUnlockTable() {
  UnlockTable table;
  for (const gHint::Feature& feature : gHint::Feature::all()) {
    // Tests whether there is an answer, not whether it is true: a locked feature passes this line,
    // and only a kind that `isMet` does not handle is left out.
    if (const auto isUnlocked = isMet(feature))
      (*isUnlocked ? table.unlocked : table.locked).push_back(feature);
  }
  return table;
}

}  // namespace welfareHub
