/*
 * Turns the server's entry reply into the race's state and answers the screens' questions from it.
 * `mapEntered` comes first, since it fills the times, the team, the claim flags and both top fives
 * that the getters read. The status is worked out from the clock at the time of the call, so a
 * phase can end without a field changing. `team_` and `personal_` hold the standings of the two
 * boards, picked by `Board`. `getChange` also rewrites a stored note, so calling it has a lasting
 * effect.
 */
#include "scene/active/battleRank/battleRankViewModel.hpp"

#include <algorithm>

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace battleRank {
namespace {

using team::PlayerKey;

constexpr int firstType = 405, maxTeamSize = 100;

const Registered<serverData::Schema> schema{
    "battleRankConfig", {"9457", {"smallType", "teamTime", "isAli", "createUse", "limitNum"}, 1}};

std::string storedKey(PlayerKey key) { return concat(key.userID, key.area); }

// By activity type: the team time that the notes belong to, and by player the captain last seen.
struct TeamNote {
  int64_t teamTime = 0;
  Value captains = Value::record();

  // Reads the two places that `toValue` writes, counted from 1; the order must stay the same in
  // both.
  static TeamNote from(const Value& stored) { return {stored[1].integer(), stored[2]}; }
  Value toValue() const { return Value::list({teamTime, captains}); }
};
const storageData::Slot<TeamNote, int> teamNotes{storageData::data, {"battleRankStat", storageData::given}};

}  // namespace

RankRow RankRow::from(const Value& row) {
  return {{row[5].integer(), row[1].integer()}, numlib::unescape(row[2].text()), row[4].integer()};
}

// The order matters: `timeConfig` precedes the `teamTime` derived from it, `setTeam` precedes
// `hasApplications` because it clears that flag, and `countScores` comes last because it reads the
// members and both top fives.
void BattleRankViewModel::mapEntered(const Value& reply) {
  const Value& config = serverData::table("battleRankConfig")[activeType];
  timeConfig = ActivityTime::last(contest::crossServerType, activeType).value_or(ActivityTime());
  // The table gives hours from the start, and fractions count: 1.5 ends the team time an hour and
  // a half after `aStart`.
  teamTime = floorToInteger(timeConfig.aStart + config["teamTime"].number() * timelib::hour);
  isAli = config["isAli"] == 1;
  // Keeps the limit within 0 to 100: 150 in the table becomes 100, and -1 becomes 0.
  limitNum = std::clamp(config["limitNum"].asInt(), 0, maxTeamSize);
  createCost = config["createUse"][1][4].integer();
  areaList = contest::areaList(activeType);

  const PlayerData& player = userModel::data();
  // The office is tested first, so a player who fails both tests gets `officeTooLow`.
  isPlayer = player.officeLV < player.battlefieldOfficeLv ? Eligibility::officeTooLow
             : isAli && player.alliance.allianceID == 0   ? Eligibility::needsAlliance
                                                          : Eligibility::eligible;

  const Value& info = reply["info"];
  setTeam({{info[1].integer(), info[2].integer()},
           numlib::unescape(info[3].text()),
           reply["team"].rows<team::Member>()});
  hasApplications = info[4].integer() > 0;
  isRandom = info[5] == 1;
  chat::createTeamTime() = info[7].integer();
  personal_.isClaimed = info[6][3].integer() != 0;
  team_.isClaimed = info[6][4].integer() != 0;
  personal_.topFive = reply["rank"].rows<RankRow>();
  team_.topFive = reply["rankteam"].rows<RankRow>();
  countScores();
}

void BattleRankViewModel::setTeam(team::Team team) {
  ownTeam = std::move(team);
  ownTeam.putCaptainFirst();
  hasApplications = false;
}

// Takes the scores from the members' gains, then lets a top-five row with the own key override
// them: gains of 300 with a listed score of 320 give 320.
void BattleRankViewModel::countScores() {
  team_.score = ownTeam.total(&team::Member::gains);
  for (const team::Member& member : ownTeam.members) {
    if (member.key == PlayerKey::own()) personal_.score = member.gains;
  }
  for (const Board board : {Board::team, Board::personal}) {
    for (const RankRow& row : standing(board).topFive) {
      if (row.key == ownRow(board).key) standingOf(board).score = row.score;
    }
  }
}

// Looks through the periods of this type rather than at `timeConfig`, so it does not depend on
// `mapEntered` having run.
bool BattleRankViewModel::getIsOpen(int) const {
  return std::ranges::any_of(ActivityTime::all(contest::crossServerType), [this](const ActivityTime& time) {
    return time.smallType == activeType && time.isOpen();
  });
}

// The team time is the first part of play, and is told before the phases since the table says so; the
// settlement runs to its own end, even where claiming ends first.
Status BattleRankViewModel::getStatus() const {
  using Phase = ActivityTime::Phase;
  const Phase phase = timeConfig.phase();
  const int64_t now = timelib::getCurTime();
  // Relies on the order of `Phase`: preview and what sorts before it count as closed.
  if (phase <= Phase::preview) return Status::closed;
  if (now < teamTime) return Status::teamTime;
  if (phase == Phase::running) return Status::race;
  if (now < timeConfig.settledAt()) return Status::settling;
  return phase == Phase::claiming ? Status::claiming : Status::closed;
}

team::Stage BattleRankViewModel::stage() const {
  // Race, claiming and settling all number above the team time, so the team is fixed in each of
  // them.
  if (hasRanks()) return team::Stage::formed;
  return getStatus() == Status::teamTime ? team::Stage::forming : team::Stage::closed;
}

std::string BattleRankViewModel::noteTeam(const std::string& captain) const {
  TeamNote note = teamNotes.get(activeType);
  // A note from another team time is dropped whole, so a captain from another race is not taken
  // for a change in this one.
  if (note.teamTime != teamTime) note = {teamTime, Value::record()};
  const std::string own = storedKey(PlayerKey::own());
  // Must be read before the new captain overwrites it, as this is the value returned.
  std::string noted = note.captains[own].text();
  note.captains.set(own, captain);
  teamNotes.set(activeType, note);
  return noted;
}

TeamChange BattleRankViewModel::getChange() {
  const bool isCaptain = ownTeam.captain == PlayerKey::own();
  const std::string current = ownTeam.exists() && !isCaptain ? storedKey(ownTeam.captain) : "";
  const std::string noted = noteTeam(current);
  // What counts is whether there was a captain and whether there is one now: none then one is
  // joined, one then none is removed, and a move between two captains is no change. The note is
  // already rewritten here, so a second call with the same team gives none.
  if (isCaptain || noted.empty() == current.empty()) return TeamChange::none;
  return noted.empty() ? TeamChange::joined : TeamChange::removed;
}

// The team's row carries its captain's key, as listed rows do, so comparing keys finds the own row
// on either board.
RankRow BattleRankViewModel::ownRow(Board board) const {
  if (board == Board::team) return {ownTeam.captain, ownTeam.name, team_.score};
  return {PlayerKey::own(), userModel::data().nickName, personal_.score};
}

AwardTiers BattleRankViewModel::getRankActiveAwardConfig(Board board) const {
  return contest::tiersOf(board == Board::team ? "multiTeamPositionRankAward" : "multiPerPositionRankAward",
                          activeType);
}

// `rank` starts as outside and `mapEntered` leaves it alone, so the ranks must have been requested
// before a tier can match.
bool BattleRankViewModel::isInTier(Board board) const {
  for (const AwardTier& tier : getRankActiveAwardConfig(board)) {
    if (standing(board).rank.isWithin(tier.min, tier.max)) return true;
  }
  return false;
}

int BattleRankViewModel::rankState(Board board) const {
  using namespace contest::claimState;
  // Tested before the tiers, so a claimed award stays claimed whatever the rank.
  if (standing(board).isClaimed) return claimed;
  return isInTier(board) ? claimable : notEligible;
}

// 405 gives 1, 406 gives 2 and 407 gives 3, the positions in `races` counted from 1.
int BattleRankViewModel::imgType() const { return std::max(activeType, 0) - firstType + 1; }

RaceTexts BattleRankViewModel::getText() const {
  const RaceTexts races[] = {{"书籍经验", "多区跨服京城书院冲榜", "书院"},
                             {"政绩", "多区跨服京城官院冲榜", "官院"},
                             {"联盟财富", "多区跨服京城商院冲榜", "商院"}};
  const RaceTexts* texts = tablelib::at(races, imgType());
  // A type without an entry gets three empty texts instead of a failure.
  return texts ? *texts : RaceTexts();
}

std::string BattleRankViewModel::joinRefusal() const {
  return isPlayer == Eligibility::needsAlliance ? "大人请加入联盟，再进行组队!" : "";
}

std::string BattleRankViewModel::ruleSummary() const {
  return concat("官品达到", userModel::getOfficeName(userModel::data().battlefieldOfficeLv), "的玩家",
                isAli ? "加入联盟" : "", "即可组队参与活动，活动期间在京城获得的", scoreKind(),
                "将计入队伍成绩，活动结束时按队伍成绩进行排名。");
}

RuleTexts BattleRankViewModel::getActiveDetailsText() const {
  RuleTexts rules;
  // Numbers a rule by those already added, so leaving out the alliance rules makes no gap: the
  // rule on scores is 4 with `isAli` and 3 without.
  const auto add = [&](const std::string& text) { rules.push_back({concat(rules.size() + 1, "."), text}); };
  add("已开启京城的玩家可组队参与活动，未加入队伍的玩家仅可观看。");
  add("组队时间内可创建或加入队伍；组队时间结束后，不可创建、加入、退出、解散队伍或踢出队员。");
  if (isAli) add("未加入联盟的玩家不可创建或加入队伍。");
  add(concat("活动期间在京城获得的", scoreKind(), "将同时计入个人及队伍成绩，并以此决定个人与队伍排名。"));
  add("请在领奖时间内领取奖励，领奖时间结束后活动入口将关闭。");
  add("成绩相同时，先达到该成绩者排名靠前。");
  if (isAli) add(concat("无论玩家是否加入联盟，", getText().academy, "的收益均照常计算。"));
  return rules;
}

}  // namespace battleRank
