/*
 * Fills the tournament's shared `data` from the server's answers and the configuration tables, and
 * answers the screens' questions about time from it. `mapEntry` has to come before `mapStandings`:
 * it stores the run's time and base settings, from which the race list is then built. Questions of
 * phase, race and lock go to `data.schedule`, which is handed the present time where it needs one.
 * The refresh marks and the final round are kept in `data` between calls, so their results depend
 * on what was noted earlier.
 */
#include "scene/active/war/model/warViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"

namespace war {
namespace {

constexpr int comboBase = 5;
constexpr allianceFight::WarTables battleTables{.plans = "planDic", .positions = "positionAdditionDic"};

std::optional<ActivityTime> runOfTournament() { return ActivityTime::last(crossServer, tournamentID); }

}  // namespace

// The cards are read from the same plan table that the base class is given, so both work from one
// source.
WarViewModel::WarViewModel() : BattleModel(battleTables) {
  planCards_ = serverData::table(battleTables.plans).rows<PlanCard>();
  readPlans(comboBase);
}

// No run, or a run whose row lacks `aStart`, counts as closed. The argument is ignored.
bool WarViewModel::getIsOpen(int) const {
  const auto run = runOfTournament();
  return run && run->row.has("aStart") && run->isOpen();
}

RequestScope WarViewModel::scope() const {
  return {.rankType = tournamentID, .areaID = data.areaID, .areaType = data.areaType, .isByUserID = true};
}

void WarViewModel::mapEntry(const Value& answer) {
  // When no run is found, the time already held is kept.
  const ActivityTime time = runOfTournament().value_or(data.schedule.time);
  data.schedule.time = time;
  data.areaID = serverData::table("multiAreaConfig")[tournamentID]["areaID"].integer();
  // Taken only while still 0, so a later entry does not change the player's server.
  if (data.areaType == 0) data.areaType = runtimeData::data().areaType;
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(tournamentID)) runtimeData::data().areaRankUrl = addresses.at(tournamentID);

  std::optional<Value> entry;
  // The loop does not stop at a match, so the last row for this tournament counts.
  for (const Value& row : answer["rankInfo"])
    if (row[1] == tournamentID) entry = row;
  // Without a row the voucher is 0 and both claims are false. That makes `isPlayer` false below
  // and has `voucherName` use its general word.
  data.propId = entry ? (*entry)[3].asInt() : 0;
  data.AccepThestatus = {entry && (*entry)[2][1] == 1, entry && (*entry)[2][2] == 1};
  if (data.propId == 0) logging::info("道具配置错误，道具ID为0");
  data.isPlayer = data.propId != 0 && userModel::propNumber(data.propId) >= 1;

  const Value& awards = serverData::table("warAllianceAward");
  data.qunxiongRankData = awards;
  data.perAward = awards[1]["reward1"].rows<AwardTier>();
  data.aliAward = awards[2]["reward1"].rows<AwardTier>();
  data.minJoinPerNum = 1;
  data.schedule.base = BaseConfig::from(serverData::table("warBaseConfig")[1]);
}

void WarViewModel::mapStandings(const Value& answer) {
  mapRanking(answer);
  // Built once: later answers refresh the ranking but keep the races, even if the time or base
  // settings have changed since.
  if (data.schedule.races.empty()) {
    data.schedule =
        Schedule::build(data.schedule.time, data.schedule.base, serverData::table("warConfig").rows<Race>());
  }
}

void WarViewModel::mapRanking(const Value& answer) {
  data.enterData.clear();
  for (const Value& row : answer["allianceRank"]) {
    RankRow read = RankRow::from(row);
    // The place comes from the order of the answer: the first row finds the list empty and gets 0
    // + 1 = 1.
    read.place = static_cast<int>(data.enterData.size()) + 1;
    // Equal ids from two servers overwrite each other here, and the later row stays; the index by
    // area keeps both. The move into the list comes last because both indexes copy from `read`.
    data.enterDataIndex[read.allianceID] = read;
    data.enterDataAreaIndex[{read.area, read.allianceID}] = read;
    data.enterData.push_back(std::move(read));
  }
  const OwnAlliance own = OwnAlliance::from(answer["myAllianceRank"]);
  data.isName = own.name, data.current = own.wins, data.playTou = own.takesPart;
  data.redInfo = RedInfo::from(answer["info"]);
  // -1 marks an alliance that takes part, and the award checks test for exactly that value.
  data.myAdmireID = own.takesPart ? -1 : own.allianceID;
  data.myAllianceInfo = own.takesPart ? std::optional(own) : std::nullopt;
}

void WarViewModel::askToReenter() { changed(Topic::entry); }

TimeStatus WarViewModel::getTimeStatus() const { return data.schedule.getTimeStatus(timelib::getCurTime()); }
int WarViewModel::getWarPhase() const { return data.schedule.getWarPhase(timelib::getCurTime()); }
allianceFight::WarStage WarViewModel::getWarType() const {
  return data.schedule.getWarType(timelib::getCurTime());
}
std::pair<int, int> WarViewModel::setCurWarID() const {
  return data.schedule.setCurWarID(timelib::getCurTime());
}
int WarViewModel::nextRaceAfter(int64_t time) const { return data.schedule.nextRaceAfter(time); }
RaceState WarViewModel::getSaiShiXQTime(int index) const {
  return data.schedule.getSaiShiXQTime(index, timelib::getCurTime());
}
RaceState WarViewModel::getFourCtrlTime() const {
  return data.schedule.getFourCtrlTime(timelib::getCurTime());
}

// Entry 0 is unused so that races index from 1. With 4 races, counted 2 and reached 3, races 1 and
// 2 get both marks, race 3 only the second and race 4 none.
void WarViewModel::judgeRefresh(int counted, int reached) {
  data.isRefresh.assign(data.schedule.size() + 1, {});
  for (int i = 1; i <= data.schedule.size(); ++i) data.isRefresh[i] = {i <= counted, i <= reached};
}

// The bounds check makes this do nothing before `judgeRefresh` has sized the list. The next
// `judgeRefresh` overwrites the mark.
void WarViewModel::noteLockShown(int position) {
  if (position >= 0 && position < std::ssize(data.isRefresh)) data.isRefresh[position][1] = true;
}

allianceFight::RoundTimes WarViewModel::roundTimes(int position) const {
  return data.schedule.roundTimes(position);
}

RankTip WarViewModel::getRankTip() const {
  // The `war::` qualifier is needed: the bare name would find this member instead of the free
  // function.
  return war::getRankTip(data.schedule,
                         {.warPhase = getWarPhase(),
                          .counted = setCurWarID().first,
                          .failedWarID = checkAllianceFail(),
                          .rank = data.myAllianceRank},
                         timelib::getCurTime());
}

std::string WarViewModel::voucherName() const {
  return data.propId == 0 ? "凭证" : propModel::getPropName(data.propId);
}

RuleTexts WarViewModel::getTxtRule() const {
  const PlayerData& player = userModel::data();
  return txtRule(voucherName(), data.schedule.base.finalists, player.isOpenMvpVote.isOn(),
                 player.openMvpVoteTuning.isOn());
}

bool WarViewModel::isPromotionSettling() const {
  // Both ends kept, and the settlement's own end even where it outlasts the end of claiming.
  return data.schedule.promotionStage().isSettlingAt(timelib::getCurTime(), ActivityTime::settledThroughEnd);
}

int WarViewModel::noteFinalRound(const TimeStatus& status) {
  // With 10 promotion races, index 12 gives 12 - 10 - 1 = 1, while index 10 gives -1. Below status
  // 2 the stored value is returned unchanged.
  if (status.status >= 2) data.finalRoundWin = std::max(status.index - data.schedule.auditionNum - 1, -1);
  return data.finalRoundWin;
}

RankRows WarViewModel::promotionRanking() const {
  RankRows rows = storageData::data()["tQunXiongZBJJRank"].rows<RankRow>();
  // Places are numbered anew from the stored order, replacing those read from the rows.
  for (size_t i = 0; i < rows.size(); ++i) rows[i].place = static_cast<int>(i) + 1;
  return rows;
}

}  // namespace war
