/*
 * Holds the war event's data and derives from it what the screens show: live relations, region
 * counts, review lists, sorted rows and refusals. Answers are mapped into `data`, derived fields
 * are recomputed from there, and changed() tells the screen which topic to redraw. The relations
 * are the part with an order to keep: whatever alters them must run setReleation before the
 * badges, the map or the declare states are read. Player-specific tests compare against ownKey(),
 * so the own alliance has to be mapped first.
 */
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/queries.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace allianceWar {
namespace {

constexpr int crossServer = 9;

const Registered<serverData::Schema> schemas[] = {
    {"newPlanDic", {"9886", {"planID", "planType", "value", "name", "propID", "planName", "isShow"}}},
    {"newPositionAdditionDic", {"9887", {"lv", "positionAdd"}, 1}},
};

const char* const upDownKey = "fightViewUpDown";
// These names must match the schemas registered above, since getPlanData fetches its table by
// them.
constexpr allianceFight::WarTables battleTables{.plans = "newPlanDic", .positions = "newPositionAdditionDic"};

}  // namespace

AllianceWarViewModel::AllianceWarViewModel() : BattleModel(battleTables) {
  // Anything stored other than 1, a missing value included, is read as 0.
  upDown_ = storageData::data()[upDownKey].asInt() == 1 ? 1 : 0;
  loadTable();
}

// Open only if a last run is known, its row has `aStart` and its time says open. The argument
// plays no part.
bool AllianceWarViewModel::getIsOpen(int) const {
  const auto run = ActivityTime::last(crossServer, activeType, timeDefaults);
  return run && run->row.has("aStart") && run->isOpen();
}

NoticeGoto AllianceWarViewModel::getIsNoticeGoto(int) const {
  // The switch is tested first: when it is off, the event's time is not looked at.
  if (userModel::data().isOpenAllianceWar.isOff()) return false;
  return getIsOpen();
}

RequestScope AllianceWarViewModel::scope() const {
  return {.rankType = activeType,
          .areaID = data.areaID,
          .areaType = runtimeData::data().areaType,
          .isByUserID = true};
}

AllianceKey AllianceWarViewModel::ownKey() const { return {runtimeData::data().areaType, data.myAllianceID}; }

PhaseClock AllianceWarViewModel::activeState() const {
  const int64_t now = timelib::getCurTime();
  // The qualified name is needed, because this method hides the free function that does the
  // calculation.
  return allianceWar::activeState(data.activeTimeConfig, now, timelib::get24Sec(now));
}

BaseConfig AllianceWarViewModel::baseOrCached() const {
  // Filled morale rows are the sign that the configuration has been mapped.
  if (!data.buyBuffIndex.empty()) return data.baseConfig;
  // The entry's relations come before the configuration; its cached copy gives their times.
  const Value& cached = storageData::tUserAreaData()["ConfigGC"][activeType][1]["base"];
  return cached.isTable() ? BaseConfig::from(cached) : data.baseConfig;
}

BattleTimes AllianceWarViewModel::setStartTime(int64_t declaredAt, WarSide kind) const {
  return battleTimes(baseOrCached(), declaredAt, kind);
}

// Prunes the relations against the current time and replaces all three derived fields from that
// one result, so the list, the war starts and the sums by alliance agree. Time alone can make them
// stale, so it is called again as wars pass as well as after every change to the list.
void AllianceWarViewModel::setReleation() {
  LiveRelations live = pruneRelations(data.tReleation, baseOrCached(), timelib::getCurTime());
  data.tReleation = std::move(live.relations);
  data.tEndResTime = live.warStarts;
  data.tReleaAllianceIndex = std::move(live.sums);
}

void AllianceWarViewModel::updateRelations() {
  setReleation();
  changed(Topic::relations);
}

void AllianceWarViewModel::dropEndedRelations() {
  setReleation();
  changed(Topic::warStarts);
}

// The answer's lists count from 1 and become elements 0 and 1. They replace the old relations
// entirely.
void AllianceWarViewModel::setReleation(const Value& list) {
  data.tReleation = {list[1].rows<Relation>(), list[2].rows<Relation>()};
  setReleation();
}

void AllianceWarViewModel::insertRelation(const Relation& made) {
  // A declaration just made goes into list 0; the recomputation then brings the war starts and the
  // sums up to date.
  data.tReleation[0].push_back(made);
  setReleation();
}

// Reads the sums left by setReleation, so that must have run on the current relations. Alliances
// not in `rows` keep the state they had.
void AllianceWarViewModel::setDeclareStat(const std::vector<RegionRow>& rows) {
  for (const RegionRow& row : rows)
    data.tAreaAttackStatIndex[row.key] = declareState(row.key, ownKey(), data.tReleaAllianceIndex);
}

// Being a set, it holds an opponent once even if several attacks name it.
std::set<AllianceKey> AllianceWarViewModel::getDeclareList() const {
  std::set<AllianceKey> keys;
  for (const WarEntry& entry : data.attackInfo) keys.insert(entry.opponent);
  return keys;
}

std::vector<DeclareRow> AllianceWarViewModel::sortDeclareList() {
  // Filled in beforehand, so that the rows handed to the sort carry their alliance's details.
  for (DeclareRow& row : data.declareInfoList) row.info = getAlianceInfo(row.key);
  std::vector<DeclareRow> sorted =
      allianceWar::sortDeclareList(data.declareInfoList, data.declareUpDown, ownKey(), getDeclareList());
  // The states that came with the list overwrite those held for the same alliances.
  for (const DeclareRow& row : data.declareInfoList) data.tAreaAttackStatIndex[row.key] = row.state;
  return sorted;
}

// A null `myLands` means the answer carried none: myLandsIndex then keeps its positions, whereas
// an empty list clears it.
void AllianceWarViewModel::setAreaNum(const Value& list, const Value* myLands) {
  data.tAreaNum = list.rows<RegionRow>();
  data.myLands.clear();
  if (myLands) {
    // A region lost in a defence must stop being drawn as the own.
    data.myLandsIndex.clear();
    for (const Value& position : *myLands) data.myLands.push_back(position.asInt());
    data.myLandsIndex.insert(data.myLands.begin(), data.myLands.end());
  }
  data.tAreaNumIndex.clear();
  for (const RegionRow& row : data.tAreaNum) {
    data.tAreaNumIndex[row.key] = row.regions;
    // Updated only when the list contains the own alliance; declareRefusal reads 0 or less as
    // eliminated.
    if (row.key == ownKey()) data.myAllianceAreaNum = row.regions;
  }
  tablelib::bubbleSort(data.tAreaNum, [](const RegionRow& a, const RegionRow& b) { return a.key < b.key; });
}

// Has a side effect beyond storing: each card in the reports' cardsBack is credited to the user.
// Reports with two cards and one card give three awards, and mapping the same answer twice would
// credit them twice.
void AllianceWarViewModel::setMessage(const Value& reports) {
  data.tMessage = reports.rows<FightReport>();
  sortReports(data.tMessage);
  Awards cards;
  for (const FightReport& report : data.tMessage)
    for (const int propID : report.cardsBack) cards.push_back(Award::prop(propID));
  if (!cards.empty()) userModel::award(cards);
  data.cityAddID = wonPositions(data.tMessage, ownKey());
}

void AllianceWarViewModel::openBattle(std::vector<SeatRow> seats, int64_t dispatchEnd) {
  data.tMyServant = std::move(seats);
  data.sendBattleTime = dispatchEnd;
}

void AllianceWarViewModel::settleStartedWars(WarSide kind, int64_t now) {
  std::vector<WarEntry>& list = kind == WarSide::attack ? data.attackInfo : data.defendInfo;
  std::vector<ReviewRow>& reviews = kind == WarSide::attack ? data.reviewAttackInfo : data.reviewDefendInfo;
  std::vector<WarEntry> kept;
  for (const WarEntry& entry : list) {
    // The start itself still counts as waiting: with a war start of 5000 the entry is kept at 5000
    // and moved at 5001. An entry declared later than `now` is kept as well.
    if (now <= setStartTime(entry.declaredAt, kind).warStart || now < entry.declaredAt) {
      kept.push_back(entry);
      continue;
    }
    // Inserting at the front reverses the order: entries A then B end up as B, A ahead of the
    // older reviews. The result is pending, and the declaration time stands in for the time of the
    // fight.
    reviews.insert(reviews.begin(), ReviewRow{.fightID = entry.fightID,
                                              .ownMembers = entry.ownMembers,
                                              .result = ResultCode::pending,
                                              .declaredAt = entry.declaredAt,
                                              .opponent = entry.opponent,
                                              .opponentMembers = entry.opponentMembers,
                                              .foughtAt = entry.declaredAt});
  }
  list = std::move(kept);
  changed(Topic::battles);
}

std::vector<SendRow> AllianceWarViewModel::sortBattleInfo(std::vector<SendRow> rows,
                                                          const AllianceKey& alliance) const {
  // A sender missing from the member cache gets a default MemberRow and is sorted by that row's
  // position.
  for (SendRow& row : rows) row.member = getAlianceMemberInfo(alliance, row.userID).value_or(MemberRow{});
  tablelib::bubbleSort(rows, [](const SendRow& a, const SendRow& b) {
    if (a.member.position != b.member.position) return a.member.position < b.member.position;
    return a.orderKey < b.orderKey;
  });
  return rows;
}

int64_t AllianceWarViewModel::getAllPower(const std::vector<SendRow>& rows) {
  int64_t total = 0;
  for (const SendRow& row : rows) total = mathlib::added(total, row.power);
  return total;
}

// Sorts servants into three groups: free ones together with the one in this seat, those dispatched
// elsewhere, and those that have used up their battles. upDown orders by power only within a
// group. With free servants of 300 and 500, a dispatched one of 900 and a spent one of 700, upDown
// 0 gives 500, 300, 900, 700 and any other value 300, 500, 900, 700.
std::vector<PickerServant> AllianceWarViewModel::getServantOrder(WarSide kind, int upDown,
                                                                 int seatServantID) const {
  const std::map<int, int>& counts = kind == WarSide::attack ? data.tAttackServants : data.tDefendServants;
  const int limit = kind == WarSide::attack ? data.baseConfig.attackUses : data.baseConfig.defenceUses;
  std::array<std::vector<std::pair<int64_t, PickerServant>>, 3> groups;
  for (const Servant* servant : userModel::getNotExileServants()) {
    const auto found = counts.find(servant->servantID);
    PickerServant row{servant->servantID, found == counts.end() ? 0 : found->second, false};
    size_t group = 0;
    // Tested before the limit, so a dispatched servant with no battles left is listed as
    // dispatched, not as spent.
    if (data.tServantState.contains(row.servantID)) {
      // The seat's own servant is listed among the free ones, but isCanFight stays false for it.
      group = row.servantID == seatServantID ? 0 : 1;
    } else if (row.fightTimes >= limit) {
      group = 2;
    } else {
      row.isCanFight = true;
    }
    groups[group].push_back({servant->getFightValue(), row});
  }
  std::vector<PickerServant> order;
  for (auto& group : groups) {
    tablelib::bubbleSort(group, [upDown](const auto& a, const auto& b) {
      return upDown == 0 ? a.first > b.first : a.first < b.first;
    });
    for (const auto& [power, row] : group) order.push_back(row);
  }
  return order;
}

// Saved at once, since the constructor takes the order from storage the next time the model is
// made.
void AllianceWarViewModel::setUpDown(int upDown) {
  upDown_ = upDown;
  storageData::data().set(upDownKey, upDown);
  storageData::saveStroage();
}

// The first failing test decides the message, and nullopt means that declaring is allowed. With
// maxDeclarations at 3, two attacks pass and a third already in the list refuses, but only when
// `withCount` is set.
std::optional<std::string> AllianceWarViewModel::declareRefusal(bool withCount) const {
  if (!data.isPlayer) return "大人暂无资格参与活动";
  if (data.myAllianceAreaNum <= 0) return "联盟已被淘汰";
  const int64_t now = timelib::getCurTime();
  const ActivityTime& time = data.activeTimeConfig;
  if (!isInDeclareWindow(timelib::getZeroTime(now), now, time.pStart, time.pEnd, data.baseConfig))
    return "当前时间段不可进行宣战";
  if (withCount && std::ssize(data.attackInfo) >= data.baseConfig.maxDeclarations)
    return "当前宣战联盟数已达上限";
  return std::nullopt;
}

// True means refused, with the toast already shown, so the caller must stop.
bool AllianceWarViewModel::btnToast() const {
  if (data.isPlayer) return false;
  gUI::toast("大人暂无资格参与活动");
  return true;
}

// The weaker test of the two: isPlayer2 asks only for an alliance, isPlayer for the voucher as
// well.
bool AllianceWarViewModel::btnToastAlliance() const {
  if (data.isPlayer2) return false;
  gUI::toast("大人暂无资格参与活动！");
  return true;
}

std::vector<PlanDicRow> AllianceWarViewModel::shownPlans() const {
  std::vector<PlanDicRow> shown;
  for (const PlanDicRow& plan : plans_)
    if (plan.isShow) shown.push_back(plan);
  return shown;
}

// Must run again whenever the base configuration changes, as both the plans and the battle take
// their comboBase from it here.
void AllianceWarViewModel::getPlanData() {
  plans_ = serverData::table(battleTables.plans).rows<PlanDicRow>();
  readPlans(data.baseConfig.comboBase);
  data.battle.comboBase = data.baseConfig.comboBase;
}

int AllianceWarViewModel::rankState(int, int, const Rank&) const { return data.isAwardClaimed ? 0 : 1; }

// Gives 1 only when an unclaimed award is within reach, else 2. The last row is taken as the
// lowest band, so the rows must be in rank order: with its lastRank at 50, "50" gives 1 and "51"
// gives 2. A rank that does not parse as a number also gives 2.
int AllianceWarViewModel::checkInRankByRankType(int, int, const Rank&) const {
  if (!data.isPlayer || data.multiAllianceAward.empty()) return 2;
  const auto rank = parseNumber(data.alliRank);
  const bool isInside = rank && *rank <= data.multiAllianceAward.back().lastRank;
  return rankState(0, 0, {}) == 1 && isInside ? 1 : 2;
}

// Decides by elimination first, then by head count against minJoinPerNum. With a minimum of 5 and
// sides of 3 and 4, a defended battle is won and an attacked one lost. Once side 0 has enough
// members the answer is won, whatever side 1 has.
allianceFight::Outcome AllianceWarViewModel::myIsWin() const {
  using allianceFight::Outcome;
  const allianceFight::Battle& battle = data.battle;
  if (data.winOrLoseState == ResultCode::attackerEliminated)
    return battle.reviewFightType == allianceFight::ReviewSide::attacked ? Outcome::ownEliminated
                                                                         : Outcome::opponentEliminated;
  const auto isShort = [&](int side) {
    return std::ssize(battle.tFightList[side].members) < battle.minJoinPerNum;
  };
  if (isShort(0))
    return battle.reviewFightType == allianceFight::ReviewSide::defended && isShort(1) ? Outcome::won
                                                                                       : Outcome::lost;
  return Outcome::won;
}

// One member on each side is enough, even below minJoinPerNum; an eliminated attacker rules it
// out.
bool AllianceWarViewModel::bothIsNormalFight(int) const {
  const auto& sides = data.battle.tFightList;
  return !sides[0].members.empty() && !sides[1].members.empty() &&
         data.winOrLoseState != ResultCode::attackerEliminated;
}

}  // namespace allianceWar
