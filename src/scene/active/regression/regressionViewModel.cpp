/*
 * Holds the player's progress and the event's config, works out from them what can be claimed, and
 * sends the claims and purchases. Entering asks for the progress, then the product list, then the
 * config record, and maps the answers only when the last has come. The reply to a claim updates
 * the progress, announces the change to the bound views and then runs the caller's callback. A
 * snapshot of the sign-in is stored apart, so the outside dot can be worked out without any of
 * this being loaded.
 */
#include "scene/active/regression/regressionViewModel.hpp"

#include <algorithm>

#include "data/logServerUtil.hpp"
#include "data/storageData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace regression {
namespace {

using timelib::getCurTime;
using TaskState = TaskStanding::State;

const Value& returnRecord() { return userModel::data().backReward[3]; }
int64_t returnTime() { return returnRecord()[2].integer(); }
int vipLV() { return userModel::data().vipLV; }

// The sign-in as the player left it, for the dot while the activity is closed.
struct SignSnapshot {
  Span span;
  std::vector<std::vector<int64_t>> unclaimedLevels;  // by tier
  int signDays = 0;

  // Reads the keys that toValue writes, so the two have to change together.
  static SignSnapshot from(const Value& stored) {
    const Value& times = stored["signTimeConfig"];
    SignSnapshot snapshot{{times["aStart"].integer(), times["aEnd"].integer(), times["isOpen"] == 1}};
    for (const Value& tier : stored["signContinueAward"]) snapshot.unclaimedLevels.push_back(tier.integers());
    snapshot.signDays = stored["signDays"].asInt();
    return snapshot;
  }
  Value toValue() const {
    const Value times{{"aStart", span.aStart}, {"aEnd", span.aEnd}, {"isOpen", span.isOpen ? 1 : 0}};
    Value levels = Value::list();
    for (const std::vector<int64_t>& tier : unclaimedLevels) levels.push(Value::listOf(tier));
    return {{"signTimeConfig", times}, {"signContinueAward", levels}, {"signDays", signDays}};
  }
};
const storageData::Slot<SignSnapshot> signSnapshot{storageData::tUserPerData, {"regressionRed"}};

}  // namespace

bool RegressionViewModel::getIsOpen(int) const {
  const Value& cached = storageData::tUserAreaData()["ConfigLocal"][activeBigType][activeType];
  // With the event's record in the local cache, the end is worked out from the return time and two
  // fields of its base row, and nothing else is asked.
  if (!cached.empty()) return getCurTime() <= hourOfDay(returnTime(), cached["Base"][4], cached["Base"][5]);
  const int64_t lastEnd = userModel::regressionSeenUntil.get();
  // Without a cached record the player's own flag must be 1, and the last end seen must not rule
  // the event out. With a last end of 1000 and the time at 1500, a return at 1200 is a new round
  // and opens it, while a return at 800 belongs to the old round and does not.
  return returnRecord()[1] == 1 && (lastEnd == 0 || getCurTime() <= lastEnd || returnTime() > lastEnd);
}

bool RegressionViewModel::getIconRed() const {
  const SignSnapshot stored = signSnapshot.get();
  if (!stored.span.isRunning()) return false;
  // Days beyond the last tier have nothing to claim, and tiers beyond the signed days are not yet
  // due: 5 days with 3 tiers give 3.
  const int due = std::min(std::ssize(stored.unclaimedLevels), static_cast<std::ptrdiff_t>(stored.signDays));
  for (int tier = 1; tier <= due && stored.span.startOfDay(tier) <= getCurTime(); ++tier) {
    // The player's present VIP level is compared, not one from the snapshot, so a rise in level
    // can light the dot before the screen is opened again.
    if (std::ranges::any_of(stored.unclaimedLevels[tier - 1], [](int64_t level) { return level <= vipLV(); }))
      return true;
  }
  return false;
}

void RegressionViewModel::storeSignSnapshot() const {
  SignSnapshot snapshot{config.span(Section::sign), {}, signDays};
  // Each tier gets an entry, even an empty one, because getIconRed finds a tier by its position.
  for (int tier = 1; tier <= tierCount(); ++tier) {
    const std::vector<int> levels = unclaimedVipLevels(tier);
    snapshot.unclaimedLevels.emplace_back(levels.begin(), levels.end());
  }
  signSnapshot.set(snapshot);
}

void RegressionViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("300001", {}, [this, enter](const Value& reply) {
    // The reply is kept until the record arrives, so progress and config are mapped together and
    // enter runs with both in place.
    const auto mapped = keepingAlive([this, reply, enter](const Value& record) {
      mapAnswers(reply, record);
      enter();
    });
    runtimeData::setProductList([reply, mapped] {
      gReq::reqConfigLocal({.verNo = reply["verNo"], .rankType = activeBigType, .smallType = activeType},
                           mapped);
    });
  });
}

void RegressionViewModel::mapAnswers(const Value& reply, const Value& record) {
  mapProgress(reply);
  mapConfig(record);
}

void RegressionViewModel::mapProgress(const Value& reply) {
  // Fields are taken by position: the signed days, then rows of tier and the VIP level at its
  // claim, then rows of tier and drawn box.
  const Value& sign = reply["SignInfo"];
  signDays = sign[1].asInt();
  for (const Value& row : sign[2]) claimedAtVip_[row[1].asInt()] = row[2].asInt();
  // The two fields change places, because the map is looked up by box id. A second row for the
  // same box would not replace the first.
  for (const Value& row : sign[3]) drawDays_.emplace(row[2].asInt(), row[1].asInt());
  for (const Value& row : reply["TaskInfo"])
    progress_.emplace(std::pair(row[2].asInt(), row[1].asInt()), Progress{row[3].asInt(), row[4].integer()});
  std::map<int, int>& bought = userModel::data().regressionGiftTimes;
  // The counts live in the user model and outlast this screen, so packs that the reply leaves out
  // must lose their old counts.
  bought.clear();
  for (const Value& row : reply["GiftInfo"]) bought[row[1].asInt()] = row[2].asInt();
}

void RegressionViewModel::mapConfig(const Value& record) {
  config = Config::from(record, returnTime());
  // Remembered for getIsOpen, which falls back on it when no record is cached.
  userModel::regressionSeenUntil.set(config.iEnd);
  storageData::saveUserAreaStroage();
}

RuleTexts RegressionViewModel::tCurRule() {
  // As wide as a caption, five full-width characters, so the lines of one section start at the
  // same place.
  const std::string indent = "　　　　　";
  return {{"回归登录：", "1.活动期间，每日登录即可领取对应奖励，登录天数可以累计"},
          {indent, "2.每个档位首次领奖时，将从宝箱中随机出一种奖励，奖励不可重复获得"},
          {indent, "3.回归登录活动结束后，将无法领取登录奖励"},
          {"掌权之路：", "1.活动期间，完成已解锁的任务即可领取对应奖励"},
          {indent, "2.每日任务将在活动期间陆续开放"},
          {"回归好礼：", "1.每日0点重置所有礼包的购买次数"}};
}

int64_t RegressionViewModel::getSmallActiveStart(Section section) const {
  // Zero or less once the section has started, which callers take as no wait.
  return config.span(section).aStart - getCurTime();
}

bool RegressionViewModel::getIsCanGetAward(Section section) const {
  const Span& span = config.span(section);
  if (section == Section::packs) return span.isRunning() && hasFreePack();
  if (section == Section::sign) {
    // A tier counts if it was never claimed, or if it was claimed and the player's VIP level has
    // since reached another of its rows.
    const auto isClaimable = [this](int tier) {
      return tierState(tier) == TierState::unclaimed || continueAward(tier) > 0;
    };
    return span.isRunning() && firstDueTier(isClaimable) > 0;
  }
  for (int day = 1; span.isOpen && day <= dayCount(); ++day) {
    if (getTaskTabRed(day)) return true;
  }
  return false;
}

// A claim covers the rows up to the VIP level held at the time. With a highest row of 5, a claim
// at level 2 leaves vipRowsLeft and a claim at 5 gives claimed.
TierState RegressionViewModel::tierState(int tier) const {
  const auto claim = claimedAtVip_.find(tier);
  if (claim == claimedAtVip_.end()) return TierState::unclaimed;
  return claim->second < config.tiers[tier - 1].maxVip() ? TierState::vipRowsLeft : TierState::claimed;
}

std::vector<int> RegressionViewModel::unclaimedVipLevels(int tier) const {
  const auto claim = claimedAtVip_.find(tier);
  // A tier without a claim counts as level 0, and so does a negative recorded level, so rows for
  // level 0 are never listed.
  const int claimed = claim == claimedAtVip_.end() ? 0 : std::max(claim->second, 0);
  std::vector<int> levels;
  for (const Tier::Row& row : config.tiers[tier - 1].rows) {
    // Inserting at the front turns the order round, so highest first relies on the rows being in
    // rising order. Rows 0, 3, 6 and 9 claimed at 3 give 9, 6.
    if (row.vipLV > claimed) levels.insert(levels.begin(), row.vipLV);
  }
  return levels;
}

int RegressionViewModel::continueAward(int tier) const {
  // An unclaimed tier is a first claim and not a continued one, so it gives 0 here.
  if (!claimedAtVip_.contains(tier)) return 0;
  for (const int level : unclaimedVipLevels(tier)) {
    // The list runs from the highest down, so the first level within reach is the best one: with
    // 9, 6, 3 left and a player at 7, it is 6.
    if (level <= vipLV()) return level;
  }
  return 0;
}

int RegressionViewModel::firstDueTier(const Fn<bool(int)>& isWanted) const {
  // Bounded by the tier count as well, since the tests passed in index the tiers.
  for (int tier = 1; tier <= std::min(signDays, tierCount()); ++tier) {
    if (isWanted(tier)) return tier;
  }
  return 0;
}

int RegressionViewModel::getToY() const {
  // In order of urgency: a tier never claimed, then one with a VIP row within reach, then one
  // whose VIP rows need a higher level.
  for (const int tier : {firstDueTier([this](int k) { return tierState(k) == TierState::unclaimed; }),
                         firstDueTier([this](int k) { return continueAward(k) > 0; }),
                         firstDueTier([this](int k) { return tierState(k) == TierState::vipRowsLeft; })}) {
    if (tier > 0) return tier;
  }
  // Nothing is left among the due tiers, so the next day's tier is chosen: 3 signed days of 7 give
  // 4. After the last day it goes back to 1, which is also the answer when there are no tiers.
  return signDays < tierCount() ? std::max(signDays, 0) + 1 : 1;
}

int RegressionViewModel::drawDayOf(int boxID) const {
  const auto draw = drawDays_.find(boxID);
  return draw == drawDays_.end() ? 0 : draw->second;
}

void RegressionViewModel::reqSignAward(int tier, Fn<void(const Awards&, int)> done) {
  const Value fields{{"receiveDay", tier}};
  request("300002", fields, [=, this](const Value& reply) {
    const Value& granted = reply["SignReward"];
    const Awards awards = Award::listFrom(granted[1]);
    const int boxID = granted[2].asInt();
    userModel::award(awards);
    // These are credited to the player but not handed to done, which gets only the first list.
    userModel::award(Award::listFrom(granted[3]));
    // Rows up to this level count as claimed from now on. It is set before done runs, because the
    // sign page reads the tier's new state there.
    claimedAtVip_[tier] = vipLV();
    // Now, and not after the light run, which a change of page skips.
    if (boxID != 0) drawDays_.emplace(boxID, tier);
    storeSignSnapshot();
    changed(Topic::claims);
    done(awards, boxID);
  });
}

bool RegressionViewModel::getIsUnLock(int day) const {
  return getCurTime() >= config.span(Section::tasks).startOfDay(day);
}

TaskStanding RegressionViewModel::getTaskLevel(int day, const DayTask& task) const {
  // Has to come first, as the clamp and the index below need at least one level.
  if (task.levels.empty()) return {.state = TaskState::finished};
  const auto found = progress_.find({day, task.id});
  const Progress progress = found == progress_.end() ? Progress{} : found->second;
  const int levelCount = static_cast<int>(task.levels.size());
  // The recorded level counts from 1 and passes the last one when all are claimed. With 3 levels,
  // a record of 4 shows the third level's target and gives finished.
  const DayTask::Level& level = task.levels[std::clamp(progress.level, 1, levelCount) - 1];
  const bool isReached = found != progress_.end() && progress.value >= level.target;
  // The daily count task is listed as claim even before its target is reached, which is why
  // isClaimable compares the value with the target as well.
  const TaskState state = progress.level > levelCount                ? TaskState::finished
                          : isReached || task.id == dailyCountTaskID ? TaskState::claim
                                                                     : TaskState::go;
  return {progress.value, level.target, level.awards, state};
}

// The sorted order is also written back into the config, so a later call starts from the order
// this one left.
std::vector<DayTask> RegressionViewModel::getTaskStat(int day) {
  if (day < 1 || day > dayCount()) return {};
  std::vector<DayTask>& tasks = config.taskDays[day - 1];
  std::multimap<std::pair<int, int>, DayTask> ordered;  // equal keys keep their order
  for (const DayTask& task : tasks) {
    const TaskState state = getTaskLevel(day, task).state;
    // Only tasks still to do are ordered by id: ids 7 and 4 get the keys (1, 7) and (1, 4), so 4
    // comes first. Claimable and finished tasks share one key each and keep the order they had.
    const std::pair key(static_cast<int>(state), state == TaskState::go ? task.id : 0);
    // The key -1 puts the daily count task ahead of every state.
    ordered.emplace(task.id == dailyCountTaskID ? std::pair(-1, 0) : key, task);
  }
  tasks.clear();
  for (const auto& [key, task] : ordered) tasks.push_back(task);
  return tasks;
}

bool RegressionViewModel::getTaskTabRed(int day) const {
  const auto isClaimable = [=, this](const DayTask& task) { return getTaskLevel(day, task).isClaimable(); };
  // The range is tested first, so a day outside it gives false without indexing the task days.
  return day >= 1 && day <= dayCount() && std::ranges::any_of(config.taskDays[day - 1], isClaimable);
}

void RegressionViewModel::refreshTaskInfo(int day, int taskID, Progress progress) {
  progress_[{day, taskID}] = progress;
  // A claim of the daily count task does not count towards itself.
  if (taskID == dailyCountTaskID) return;
  int64_t& claims = progress_[{day, dailyCountTaskID}].value;
  // Each other claim adds one, from 0 when there is no record yet. At the largest value the sum
  // stays where it is instead of overflowing.
  claims = std::min(claims, INT64_MAX - 1) + 1;
}

void RegressionViewModel::reqTaskAward(int day, int taskID, Fn<void(const Awards&)> done) {
  const Value fields{{"day", day}, {"taskID", taskID}};
  request("300003", fields, [=, this](const Value& reply) {
    const Value& info = reply["TaskInfo"];
    const Awards awards = Award::listFrom(info[3]);
    // The reply carries the task's new level and value, which replace the old record before the
    // views redraw.
    refreshTaskInfo(day, taskID, {info[1].asInt(), info[2].integer()});
    userModel::award(awards);
    changed(Topic::claims);
    done(awards);
  });
}

int RegressionViewModel::purchasesLeft(const GiftPack& pack) {
  const std::map<int, int>& counts = userModel::data().regressionGiftTimes;
  const auto found = counts.find(pack.giftID);
  const int bought = found == counts.end() ? 0 : std::max(found->second, 0);
  // Never below 0, even if more were bought than the limit allows: a limit of 3 with 1 bought
  // leaves 2, and with 5 bought it gives 5 - 5 = 0.
  return std::max(pack.buyLimit, bought) - bought;
}

bool RegressionViewModel::isFreeToTake(const GiftPack& pack) {
  return !pack.isRmbGift && pack.curCost == 0 && pack.vipLimit <= vipLV() && purchasesLeft(pack) > 0;
}

bool RegressionViewModel::hasFreePack() const { return std::ranges::any_of(config.goldPacks, isFreeToTake); }

void RegressionViewModel::sortGiftInfo() {
  for (std::vector<GiftPack>* packs : {&config.cashPacks, &config.goldPacks}) {
    std::vector<GiftPack> onSale, soldOut;
    // Each half keeps its order, so packs move only when they sell out or come back on sale.
    for (const GiftPack& pack : *packs) (purchasesLeft(pack) > 0 ? onSale : soldOut).push_back(pack);
    onSale.insert(onSale.end(), soldOut.begin(), soldOut.end());
    *packs = onSale;
  }
}

void RegressionViewModel::reqBuyUseGold(const GiftPack& pack, Callback done) {
  request("990503", {{"giftID", pack.giftID}, {"giftType", packType}},
          [this, pack, done](const Value& reply) {
            userModel::award(pack.giftFormat);
            // The balance comes from the reply and is not worked out from the price; the present
            // balance is the fallback.
            userModel::data().gold = reply["info"][1].integer(userModel::data().gold);
            userModel::setRmbGiftBuyNum(
                {.giftID = pack.giftID, .num = reply["info"][2].asInt(), .sType = packType});
            changed(Topic::claims);
            done();
            logServerUtil::logGoldSpent(pack.curCost);
          });
}

}  // namespace regression
