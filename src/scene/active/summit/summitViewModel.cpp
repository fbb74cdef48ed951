/*
 * Keeps the summit's state and works out what follows from it: which contests lie in the umbrella,
 * what phase each is in, what is claimed and who was worshipped today. Entry starts it all:
 * mapEntered hands the answer to the contest model and then to mappingEnter, which resets the
 * umbrella, area, flags and settings that the rank, award and worship methods rely on; mapRanks
 * adds the ranks. The cross-server address is shared through runtimeData, so pointAtContest on the
 * way into a contest must be undone by leaveContest. Phases are judged against the current time at
 * each call.
 */
#include "scene/active/summit/summitViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/summit/phases.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

// The detail names are the keys that Pack::from reads from peakGiftConfig, so a name changed here
// has to be changed there too.
const Registered<serverData::Schema> schema{
    "peakGiftConfig",
    {"9408", {"smallType", {"detail", {"giftID", "name", "giftFormat", "buyLimit", "vipLimit", "gold"}}}, 1}};

// Both ends count, 221 to 224. The umbrella's own run, 505, is in the same family and is kept out
// by this test.
bool isContestType(int smallType) { return smallType >= firstContest && smallType <= lastContest; }

// Takes the contests of the whole family, whether or not they lie in the current umbrella;
// getSummitRuns is the narrower choice.
std::vector<ActivityTime> contestRuns() {
  std::vector<ActivityTime> runs = ActivityTime::all(codeOf(Family::summit));
  std::erase_if(runs, [](const ActivityTime& run) { return !isContestType(run.smallType); });
  return runs;
}

void sortRuns(std::vector<ActivityTime>& runs) { tablelib::bubbleSort(runs, timeCompare); }

// The last place of the last tier.
int lastPlace(const Value& tiers) { return tiers[tiers.size()]["max"].asInt(); }

}  // namespace

// Earlier start first, then the lower contest number, so contests starting together have a fixed
// order.
bool timeCompare(const ActivityTime& a, const ActivityTime& b) {
  if (a.aStart != b.aStart) return a.aStart < b.aStart;
  return a.smallType < b.smallType;
}

std::vector<ActivityTime> windowOf(const ActivityTime& umbrella, const std::vector<ActivityTime>& runs) {
  std::vector<ActivityTime> inside;
  for (const ActivityTime& run : runs) {
    // Both bounds may touch: an umbrella from 100 to 200 keeps a run from 100 to 200 and drops one
    // from 90 to 150. The test uses iStart and iEnd, not the aStart and aEnd that are used for
    // sorting and display.
    if (isContestType(run.smallType) && run.iStart >= umbrella.iStart && run.iEnd <= umbrella.iEnd)
      inside.push_back(run);
  }
  return inside;
}

std::vector<ActivityTime> displayOrder(std::vector<ActivityTime> runs, int64_t now) {
  std::vector<ActivityTime> groups[4];
  for (ActivityTime& run : runs) {
    // The first test that holds decides the group: racing, then after the race, then not yet
    // started, and the rest last. Within a group the runs go by timeCompare.
    const int group = isRacing(run, now) ? 0 : isAfterRace(run, now) ? 1 : !hasStarted(run, now) ? 2 : 3;
    groups[group].push_back(std::move(run));
  }
  std::vector<ActivityTime> ordered;
  for (std::vector<ActivityTime>& group : groups) {
    sortRuns(group);
    ordered.insert(ordered.end(), group.begin(), group.end());
  }
  return ordered;
}

std::string contestTitle(int smallType) {
  switch (smallType) {
    case 221: return "势力巅峰战";
    case 222: return "亲密巅峰战";
    case 223: return "衙门巅峰战";
    case 224: return "资质巅峰战";
    default: return "";
  }
}

// Joins the contest names in order of start. For contests A, B and C, form 1 gives 【A】、【B】、【C】,
// form 2 gives A、B、C, and form 4 gives 【A】【B】 with 【C】 on a second line. Any other form gives an
// empty text.
std::string titleText(std::vector<ActivityTime> runs, int form) {
  if (form != 1 && form != 2 && form != 4) return "";
  sortRuns(runs);
  std::string text;
  for (size_t index = 0; index < runs.size(); ++index) {
    const std::string title = contestTitle(runs[index].smallType);
    if (form == 4) {
      text += (index == 2 ? "\n【" : "【") + title + "】";
    } else {
      text += (index > 0 ? "、" : "") + (form == 1 ? "【" + title + "】" : title);
    }
  }
  return text;
}

std::optional<ActivityTime> SummitViewModel::lastUmbrella() const {
  return ActivityTime::last(codeOf(Family::summit), codeOf(Run::umbrella));
}

bool SummitViewModel::getIsOpen(int) const {
  const std::optional<ActivityTime> run = lastUmbrella();
  return run && run->isOpen();
}

std::optional<ActivityTime> SummitViewModel::activeTimeConfig() const { return lastUmbrella(); }

// Empty when there is no umbrella run, which callers take as no contests: no titles, no order and
// no award time.
std::vector<ActivityTime> SummitViewModel::getSummitRuns() const {
  const std::optional<ActivityTime> run = lastUmbrella();
  return run ? windowOf(*run, ActivityTime::all(codeOf(Family::summit))) : std::vector<ActivityTime>{};
}

std::string SummitViewModel::getSummitActive(int form) const { return titleText(getSummitRuns(), form); }

std::vector<ActivityTime> SummitViewModel::getOpenActive() const {
  const int64_t now = timelib::getCurTime();
  std::vector<ActivityTime> ordered = displayOrder(getSummitRuns(), now);
  for (const ActivityTime& run : ordered) {
    if (!hasStarted(run, now)) {
      // Notes the upcoming contest that starts first, as the groups are sorted. With none
      // upcoming, DistrictID2 keeps its earlier value.
      DistrictID2 = run.smallType;
      break;
    }
  }
  return ordered;
}

void SummitViewModel::getOpenShop() {
  const int64_t now = timelib::getCurTime();
  shopRuns = contestRuns();
  std::erase_if(shopRuns, [now](const ActivityTime& run) { return !isOnSale(run, now); });
  sortRuns(shopRuns);
  // The first run on sale in order of start gives the shop its contest. With none on sale,
  // DistrictID is left as it was while shopRuns is empty.
  if (!shopRuns.empty()) DistrictID = shopRuns.front().smallType;
}

bool SummitViewModel::getIsAwardTime() {
  const int64_t now = timelib::getCurTime();
  // Refilled from scratch at each call, so after it the set holds exactly the umbrella's contests
  // that have results now.
  tAwardTimeRank.clear();
  for (const ActivityTime& run : getSummitRuns()) {
    if (hasResults(run, now)) tAwardTimeRank.insert(run.smallType);
  }
  return !tAwardTimeRank.empty();
}

// Gold packs are counted in goldGiftNum, which reqShop loads and reqBuyGift raises; money packs
// are counted in the user's data. A pack not found counts as never bought.
int SummitViewModel::getHaveBuy(PackKind kind, int giftID) const {
  if (kind == PackKind::gold) {
    for (const Bought& row : goldGiftNum) {
      if (row.packageID == giftID) return row.times;
    }
    return 0;
  }
  const auto& paid = userModel::data().buyRmbGiftTimes;
  const auto found = paid.find(giftID);
  return found == paid.end() ? 0 : found->second;
}

std::optional<std::string> SummitViewModel::mappingEnterUrl() const {
  // A reference into runtimeData, so the assignments below change the address for the whole
  // program. Without an entry for the umbrella it is cleared, so that no contest's address stays
  // behind.
  std::string& url = runtimeData::data().areaRankUrl;
  const auto& urls = userModel::data().crossUrl;
  const auto found = urls.find(codeOf(Run::umbrella));
  if (found == urls.end()) {
    url.clear();
    return std::nullopt;
  }
  url = found->second;
  return url;
}

// Made on first use and then kept, so every caller works with the same contest model.
const std::shared_ptr<contest::ContestModel>& SummitViewModel::contest() {
  if (!contest_) contest_ = contest::newModel();
  return contest_;
}

void SummitViewModel::pointAtContest(int smallType) const {
  const auto& urls = userModel::data().crossUrl;
  // A contest without an address leaves the current one in place, unlike mappingEnterUrl, which
  // clears it.
  if (const auto found = urls.find(smallType); found != urls.end())
    runtimeData::data().areaRankUrl = found->second;
}

void SummitViewModel::leaveContest() {
  isInContest_ = false;
  mappingEnterUrl();
}

void SummitViewModel::mapEntered(const Value& reply) {
  contest()->mapEntered(reply);
  mappingEnter(reply);
}

void SummitViewModel::mappingEnter(const Value& reply) {
  mappingEnterUrl();
  Value own;
  for (const Value& row : reply["rankInfo"]) {
    // With no row for the umbrella, own stays empty: the voucher reads as 0 and the player is no
    // contestant.
    if (row[1].asInt() == codeOf(Run::umbrella)) own = row;
  }
  getIsCanJoin(own[3].asInt());
  umbrella = lastUmbrella().value_or(ActivityTime{});
  areaID = contest::areaID(codeOf(Run::umbrella));
  // Cleared first, or a claim from an earlier entry would still count as made when the answer no
  // longer lists it.
  isAward.clear();
  for (const auto& [kind, flag] : own[2].fields()) isAward[kind.asInt()] = flag.asInt();
  propID = own[3].asInt();
  settings = Settings::from(serverData::table("sutraConfig")[2]);
  worshipSummit.clear();
  for (const auto& [day, pairs] : storageData::tUserPerData()["worshipSummit"].fields()) {
    // Read back as saveWorship writes it: the day's text leads to pairs of area and userID, in
    // that order. The set drops a pair stored twice.
    std::set<PlayerKey>& players = worshipSummit[day.text()];
    for (const Value& pair : pairs) players.insert({pair[1].integer(), pair[2].integer()});
  }
}

void SummitViewModel::getIsCanJoin(int voucher) {
  if (voucher == 0) logging::info("道具配置错误，道具ID为0");
  // Holding at least one voucher makes a contestant. An id of 0 is logged and never counts,
  // whatever the player holds.
  isContest = voucher != 0 && userModel::propNumber(voucher) >= 1;
}

void SummitViewModel::mapRanks(const Value& reply) {
  personalRankInfo = reply["userRank"].rows<PersonalRow>();
  areaRankInfo = reply["areaRank"].rows<AreaRow>();
  myAreaInfo = OwnRow::from(reply["info"][1]);
  myRankInfo = OwnRow::from(reply["info"][2]);
}

void SummitViewModel::mapChampions(const Value& reply) {
  // Adds or replaces by contest number and removes nothing, so the empty list that reqChampion
  // passes before any results leaves the known champions in place.
  for (const Value& row : reply["info"]) championInfo[row[1].asInt()] = Champion::from(row);
}

int SummitViewModel::rankState(int, int awardType, const Rank&) const {
  const auto flag = isAward.find(awardType);
  // 0 means claimed and 1 not claimed. A kind without a flag counts as not claimed.
  return flag != isAward.end() && flag->second == 1 ? 0 : 1;
}

// Gives 1 when an award is due and 2 when not. With a last tier ending at 100, place 50 unclaimed
// gives 1, place 101 gives 2, and place 50 gives 2 once claimed. A place that is a text is never
// within the tiers.
int SummitViewModel::checkInRankByRankType(int activeType, int awardType, const Rank&) const {
  const bool isPersonal = awardType == awardKind::personal;
  const Value& tiers = isPersonal ? serverData::table("multiPerRankAward")[areaID]["rankDetail"]
                                  : serverData::table("multiAreaRankAward")[areaID]["rankDetail"];
  const Rank& rank = isPersonal ? myRankInfo.rank : myAreaInfo.rank;
  const bool isWithin = rank.isNumber() && rank.place() <= lastPlace(tiers);
  return rankState(activeType, awardType) == 1 && isWithin ? 1 : 2;
}

int SummitViewModel::getRed() const {
  // Before the umbrella's settlement is over the places may still change, so no award is
  // announced. After it, one due award of either kind is enough.
  if (!isSettlementOver(umbrella, timelib::getCurTime())) return 0;
  const bool isDue = checkInRankByRankType(codeOf(Run::umbrella), awardKind::area) == 1 ||
                     checkInRankByRankType(codeOf(Run::umbrella), awardKind::personal) == 1;
  return isDue ? 1 : 0;
}

std::vector<PersonalRow> SummitViewModel::getNotMyAreaRankData() const {
  std::vector<PersonalRow> others = personalRankInfo;
  const int64_t ownArea = runtimeData::data().areaType;
  // Works on a copy, so personalRankInfo keeps its full list for the rank screens.
  std::erase_if(others, [ownArea](const PersonalRow& row) { return row.key.area == ownArea; });
  return others;
}

bool SummitViewModel::isWorship(const PlayerKey& player) const {
  // Yesterday's worships are found under another date and do not stand in the way today.
  const auto today = worshipSummit.find(timelib::formatDate(timelib::getCurTime()));
  return today != worshipSummit.end() && today->second.contains(player);
}

RuleTexts SummitViewModel::getActiveDetailsText() const {
  const std::string propName = propModel::getPropName(propID);
  std::string condition;
  // A need of 0 is left out, and with both set the two are joined by "、". A VIP need of 3 alone
  // gives "VIP等级≥3".
  if (settings.officeNeeded > 0) condition = "官品达到" + userModel::getOfficeName(settings.officeNeeded);
  if (settings.vipNeeded > 0)
    condition += (condition.empty() ? "" : "、") + ("VIP等级≥" + numberText(settings.vipNeeded));
  return {
      {"1.", "活动期间内，拥有【" + propName + "】的玩家依次通过个人" + getSummitActive(2) +
                 "冲榜，可获得对应的排名奖励分数；"},
      {"2.", "小冲榜活动结束则排名奖励分数自动计入活动总分数中；"},
      {"3.",
       "活动结束将根据活动总分数决出个人巅峰排名、区服巅峰排名，排名靠前的玩家和区服可获得丰厚奖励，"
       "同区服玩家均可领取区服奖励；"},
      {"4.", "活动期间内，参赛区服中" + condition + "的玩家每日拥有" + numberText(settings.worshipsPerDay) +
                 "次膜拜参赛者的机会，每次膜拜奖励" + numberText(settings.pointsPerWorship) +
                 "点政绩，每日0点重置膜拜次数；"},
      {"5.", "活动结束当参赛者活动分数同分时，将以个人冲榜的分数涨幅总和决出排名先后。"},
  };
}

// Kept in the player's store, which its saver writes out.
void SummitViewModel::saveWorship() const {
  // Builds all days anew and replaces the stored record as a whole, so days missing from
  // worshipSummit vanish from the store. mappingEnter must have loaded the map before the first
  // save.
  Value days = Value::record();
  for (const auto& [day, players] : worshipSummit) {
    Value pairs = Value::list();
    for (const PlayerKey& player : players) pairs.push(Value::list({player.area, player.userID}));
    days.set(day, pairs);
  }
  storageData::tUserPerData().set("worshipSummit", days);
}

}  // namespace summit
