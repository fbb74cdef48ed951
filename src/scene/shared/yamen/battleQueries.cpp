// What the shared screens ask of a yamen model between requests.
#include <cmath>

#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "model/yamen/boutChain.hpp"
#include "model/yamen/duelMath.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "scene/shared/yamen/tables.hpp"
#include "tools/timelib.hpp"
#include "util/rng.hpp"
#include "util/tablelib.hpp"

namespace yamen {
namespace {

constexpr int veteranLevel = 60, decoyCount = 5;
constexpr int64_t killsPerStep = 3;

// Sorts its own copy of the list, highest total book attribute first; the pointers still lead to
// the player's servants.
std::vector<Servant*> byAptitude(std::vector<Servant*> servants) {
  tablelib::bubbleSort(servants, [](const Servant* a, const Servant* b) {
    return a->getBookTotalAttr() > b->getBookTotalAttr();
  });
  return servants;
}

// Those that pass first, each part in its order.
std::vector<Servant*> partition(const std::vector<Servant*>& servants,
                                const Fn<bool(const Servant*)>& first) {
  std::vector<Servant*> ahead, behind;
  for (Servant* servant : servants) (first(servant) ? ahead : behind).push_back(servant);
  return tablelib::combineArray(ahead, behind);
}

// The first-buff prices hold until an enemy servant is down. A one-key fight uses the regular
// table even then.
const std::vector<BuffPrice>& priceTable(const YamenData& data, bool forOneKey) {
  const bool isFirst = data.fightInfo.enemyInfo.deadServantNum == 0 && !forOneKey;
  return isFirst ? tables().buffFirst : tables().buff;
}

// The offer at this level fixes the buff type, and only table rows with both that type and that
// level count. No offer at the level gives an empty list.
std::vector<BuffPrice> pricesOf(const YamenData& data, int level, bool forOneKey) {
  const BuffOffer* offer = data.fightInfo.myInfo.buffAt(level);
  std::vector<BuffPrice> prices;
  if (!offer) return prices;
  for (const BuffPrice& price : priceTable(data, forOneKey)) {
    if (price.buffType == offer->type && price.levelID == level) prices.push_back(price);
  }
  return prices;
}

// Takes the last row as the highest, so the combo table has to be in ascending order. An empty
// table gives 0.
int64_t highestStep() { return tables().combo.empty() ? 0 : tables().combo.back().winTimes; }

}  // namespace

// The order of the checks sets which reason wins. With 3 normal and 2 prop visits, 5 used gives
// `noneLeft`, 3 or 4 give `extraOnly`, and only below 3 do the cooldown and the missing servant
// matter. A running visit comes before them all.
VisitState Battle::getState() const {
  if (data.haveAccept) return VisitState::running;
  // Counts and times from answers: compared without sums that could overflow.
  if (data.fightTimes >= int64_t{data.normalTimes} + data.propTimes) return VisitState::noneLeft;
  if (data.fightTimes >= data.normalTimes) return VisitState::extraOnly;
  // The second in which the cooldown ends still counts as cooling.
  if (data.nextFightTime >= timelib::getCurTime()) return VisitState::cooling;
  if (data.myServantID == -1) return VisitState::noServant;
  return VisitState::ready;
}

std::string Battle::getHaveAccept() const {
  switch (data.fightType) {
    case FightType::arrest:
    case FightType::extraArrest: return "门客缉捕中";
    case FightType::revenge: return "门客复仇中";
    case FightType::challenge: return "门客挑战中";
    case FightType::chase: return "门客追捕中";
    default: return "";
  }
}

std::set<int> Battle::isBattle() const { return {data.hadFightList.begin(), data.hadFightList.end()}; }

std::vector<Servant*> Battle::getServantOrder() const {
  std::vector<Servant*> veterans;
  for (Servant* servant : userModel::getNotExileServants()) {
    if (servant->lv >= veteranLevel) veterans.push_back(servant);
  }
  const std::set<int> sent = isBattle();
  // Servants already sent are moved to the back, not left out. Sorting comes first, so both parts
  // keep the order by aptitude.
  return partition(byAptitude(veterans),
                   [&sent](const Servant* servant) { return !sent.contains(servant->servantID); });
}

// Unlike the visit order, this has no minimum level; servants already protecting someone go to the
// back.
std::vector<Servant*> Battle::getServantProtect() const {
  return partition(byAptitude(userModel::getNotExileServants()), [this](const Servant* servant) {
    for (const Protection& protection : data.protectInfo) {
      if (protection.servantID == servant->servantID) return false;
    }
    return true;
  });
}

int64_t Battle::getCurNeedWinNum(int64_t kills) const {
  // Three kills make a step, rounded up: 3 kills give step 1, and 4 give step 2. A step with no
  // entry in `tWinTimes` falls back to the highest threshold.
  const auto step = static_cast<int64_t>(std::ceil(static_cast<double>(kills) / killsPerStep));
  if (const int64_t* winTimes = tablelib::at(data.tWinTimes, step)) return *winTimes;
  return highestStep();
}

// A step is out of reach when the roster is smaller and the step before it is passed. Before the first step
// stands 0, which no kill count is below.
bool Battle::isShowHint(int64_t kills) const {
  if (kills > highestStep()) return false;
  const int servantNum = data.fightInfo.enemyInfo.servantNum;
  int64_t before = 0;
  for (const ComboStep& step : tables().combo) {
    // With steps 3, 6 and 9 against 5 servants, 2 kills still show the hint, since step 3 can be
    // reached. At 4 kills step 3 is passed and 6 is more than 5, so the hint goes.
    if (servantNum < step.winTimes && before < kills) return false;
    before = step.winTimes;
  }
  return true;
}

// The real award, when there is one, is the first card, and up to five decoys follow it. They come
// from the rewards of the step matching `winNum` exactly; without such rewards the real award is
// repeated, and without either the result is empty.
Awards Battle::getAwardTable(int64_t winNum) const {
  int levelID = 0;
  for (const ComboStep& step : tables().combo) {
    if (step.winTimes == winNum) levelID = step.levelID;
  }
  Awards cards;
  if (data.tAward) cards.push_back(*data.tAward);
  const auto found = tables().comboRewards.find(levelID);
  // A copy taken before any decoy is added, so the draws below do not feed back into the pool.
  const Awards pool = found != tables().comboRewards.end() && !found->second.empty() ? found->second : cards;
  Awards left;
  for (int drawn = 0; drawn < decoyCount && !pool.empty(); ++drawn) {
    // Drawing removes the card, so none repeats until the pool is used up and refilled. From a
    // pool of 3, the first three draws take each entry once and the last two start over.
    if (left.empty()) left = pool;
    const auto index = static_cast<size_t>(rng::between(0, std::ssize(left) - 1));
    cards.push_back(left[index]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
  }
  return cards;
}

std::vector<BuffPrice> Battle::getTempAttribute(int level, bool forOneKey) const {
  return pricesOf(data, level, forOneKey);
}

// No price gives no answer rather than false. Otherwise the first matching price decides: a star
// price of 0 means it is paid in gold.
std::optional<bool> Battle::buffEnough(int level) const {
  const std::vector<BuffPrice> prices = pricesOf(data, level, false);
  if (prices.empty()) return std::nullopt;
  const BuffPrice& price = prices.front();
  const PlayerData& player = userModel::data();
  return price.star == 0 ? price.gold <= player.gold : price.star <= player.star;
}

// The roll comes from the caller's generator instead of `rng`, and each call uses up one number of
// that sequence.
bool Battle::getIsFightFirst(int lvOne, int lvTwo, const Fn<int64_t(int64_t)>& randomNext) const {
  return duel::isFirstStrike(lvOne, lvTwo, randomNext(100));
}

std::string Battle::getHurtText() { return bout::nextHurtText(lastHurtIndex_); }

// The result counts from 1, so subtract 1 before indexing `noticeInfo`. If a player appears more
// than once, the first row is given.
std::optional<int> Battle::getNoticeInfoIndex(int64_t userID) const {
  for (int i = 0; i < std::ssize(data.noticeInfo); ++i) {
    if (data.noticeInfo[static_cast<size_t>(i)].userID == userID) return i + 1;
  }
  return std::nullopt;
}

int Battle::propOf(FightType type) const {
  switch (type) {
    case FightType::revenge:
    case FightType::challenge: return prop::ticket;
    case FightType::extraArrest: return prop::extraVisit;
    case FightType::chase: return prop::chaseTicket;
    default: return 0;
  }
}

// Sorts the result itself, so it ascends whatever the order of the steps; equal thresholds are all
// kept.
std::vector<int64_t> winTimesOf(const std::vector<ComboStep>& steps) {
  std::vector<int64_t> winTimes;
  for (const ComboStep& step : steps) winTimes.push_back(step.winTimes);
  std::sort(winTimes.begin(), winTimes.end());
  return winTimes;
}

}  // namespace yamen
