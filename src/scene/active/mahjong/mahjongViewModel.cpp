/*
 * Turns the answers of the mahjong team contest into the state its table shows, and decides from
 * that state what the player may do. Entry chains three requests and hands their answers to
 * mapAnswers; an opening that already holds them goes through mapEntered to the same place. The
 * row converters clamp or default some of the fields they read positionally, so later code can
 * rely on those ranges. The queries on joining, stage and rank award combine the stored limits,
 * standing and reward tiers with the phase of activeTimeConfig.
 */
#include "scene/active/mahjong/mahjongViewModel.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace mahjong {
namespace {

using team::PlayerKey;

std::vector<DeskRow> deskRows(const Value& rows) { return rows.rows<DeskRow>(); }

void joinToast(const std::string& text) { gUI::toast(text, 1s, 25); }

}  // namespace

// A missing rank becomes the placeholder text, so rank holds either a number or text; place()
// relies on that to tell ranked teams from unranked ones.
Standing Standing::from(const Value& pair) {
  return {pair[1].isPresent() ? pair[1] : Value("暂无排名"), pair[2].integer()};
}

std::optional<int> Standing::place() const {
  if (!rank.isNumber()) return std::nullopt;
  return rank.asInt();
}

// The seat number is forced into 1..teamSize, so a row with seat 0 lands on seat 1 and one with 9
// on seat 4. The tile count never goes below zero.
Seat Seat::from(const Value& row) {
  const Value& look = row[5];
  return {std::clamp(row[1].asInt(), 1, teamSize),
          {{row[3].integer(), row[2].integer()},
           row[4].text(),
           {look[1].asInt(1), look[2].asInt(1), look[3].asInt(), look[4].asInt()}},
          std::max(0, row[6].asInt())};
}

// The key is built from column 3 and then column 2, the reverse of their order in the row;
// Seat::from and the captain in mapTeam do the same.
RankRow RankRow::from(const Value& row) {
  return {{row[3].integer(), row[2].integer()}, numlib::unescape(row[1].text()), row[4].integer()};
}

Notice Notice::from(const Value& row) {
  return {row[1].integer(), numlib::unescape(row[2].text()), row[3].asInt(), row[4].asInt(),
          row[5].asInt() == 1};
}

RankReward RankReward::from(const Value& row) {
  return {row[1].asInt(), row[2].asInt(), row[3].asInt(1), Award::listFrom(row[4])};
}

SetReward SetReward::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), Award::listFrom(row[3])};
}

RequestScope MahjongViewModel::scope() const {
  return {.areaID = areaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

void MahjongViewModel::reqEnter(const SceneParams&, Reply enter) {
  // The requests must run in this order: the configuration query needs verNo from the state answer
  // and the areaID that mapCrossServer sets. This first request is given an empty scope
  // explicitly, as areaID is not yet filled in at that point.
  request("200200", {},
          [this, enter](const Value& awards) {
            mapCrossServer();
            request("310000_GC", {}, [this, enter, awards](const Value& state) {
              const gReq::ConfigQuery query{
                  .verNo = state["verNo"], .rankType = activeType2, .areaID = areaID};
              gReq::reqConfigGC(query, keepingAlive([this, enter, awards, state](const Value& configuration) {
                                  mapAnswers(awards, state, configuration);
                                  enter();
                                }));
            });
          },
          {.scope = RequestScope{}});
}

void MahjongViewModel::mapEntered(const Value& enterData) {
  mapAnswers(enterData[1], enterData[2], enterData[3]);
}

// Looks the run up afresh instead of using activeTimeConfig, so it also answers before any entry
// has been mapped. No run counts as closed.
bool MahjongViewModel::getIsOpen(int) const {
  const auto run = ActivityTime::last(activeType1, activeType2);
  return run && run->isOpen();
}

bool MahjongViewModel::refusesAsOver() const {
  if (!isOver(getActiveState().code)) return false;
  gUI::toast("活动已结束");
  return true;
}

NoticeGoto MahjongViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().isOpenMahjong.isOff() && getIsOpen();
}

void MahjongViewModel::mapAnswers(const Value& awards, const Value& state, const Value& configuration) {
  // Without a row for this activity, personGet keeps its earlier value.
  for (const Value& row : awards["rankInfo"]) {
    if (row[1] == activeType2) personGet = row[2][1] == 1;
  }
  // Repeated here because mapEntered arrives without passing through reqEnter, where the area is
  // otherwise set.
  mapCrossServer();
  mapConfiguration(configuration);
  mapTeam(state);
  drawMahjongNum = std::max(0, state["MyMahjongNum"][1].asInt());
  for (const Value& row : state["MyMahjongNum"][2]) table.hand[row[1].asInt()] = countFrom(row[2]);
  replaceRows(table.desk, deskRows(state["MyRoundReward"]));
  const Value& record = state["TeamInfo"];
  createTime = record[5].integer();
  chat::createTeamTime() = createTime;
  hasApplications = record[6] == 1;
  tNotice = state["Notice"].rows<Notice>();
  mainRank = state["TeamRank"].rows<RankRow>();
  const Value& limit = state["SystemInfo"];
  joinLimit = {limit[1].asInt(), limit[2].asInt() != 0};
  table.deskVer = limit[3].integer();
}

void MahjongViewModel::mapCrossServer() {
  const auto& addresses = userModel::data().crossUrl;
  if (addresses.contains(activeType2)) runtimeData::data().areaRankUrl = addresses.at(activeType2);
  const Value& group = serverData::table("multiAreaConfig")[activeType2];
  areaID = group["areaID"].integer();
  areaList = group["areaList"].integers();
}

void MahjongViewModel::readTimes() {
  // When no run is found the times already held stay in place, rather than falling back to empty
  // ones.
  activeTimeConfig = ActivityTime::last(activeType1, activeType2).value_or(activeTimeConfig);
}

namespace {

// The rules dialog: a heading row has no text; a numbered row is indented by two ideographic spaces.
RuleTexts contestRules() {
  const std::string indent = "\u3000\u3000";
  return {
      {"组队规则：", ""},
      {indent,
       "1."
       "活动组队期间玩家可自由组队，活动开始后玩家仍可以创建、查询、加入队伍但不能退出、解散队伍或踢出成员"},
      {"玩法规则：", ""},
      {indent, "1.玩家通过组队参与活动，队伍最少1人，最多4人"},
      {indent, "2.活动开始后，完成任务或使用道具获得摸牌次数，摸牌次数将在活动结束后清除"},
      {indent, "3.玩家通过摸牌或使用道具获得麻将牌，麻将牌将在活动结束后清除"},
      {indent,
       "4."
       "队伍中的玩家通过打出麻将牌（1人可打出多张牌），进行对碰组合，每个牌型集齐4张相同的麻将牌后，即可完成"
       "对碰，"
       "全员领取对碰奖励和1次队伍分数奖励"},
      {indent,
       "5."
       "对碰奖励可以累积，当有多轮次奖励累积时，领取奖励每次只领取一轮，领取所有奖励后，该牌组才可继续出牌 "},
      {indent, "6.集齐牌组之后才进入队伍的玩家无法领取先前集齐的奖励"},
      {indent, "7.组队日期间活动任务不进行计数，活动开始后将进行活动任务计数"}};
}

}  // namespace

void MahjongViewModel::mapConfiguration(const Value& configuration) {
  readTimes();
  tRule = contestRules();
  personAward = configuration["TeamRankReward"].rows<RankReward>();
  // Ascending order puts the lowest tier at the back, and checkInRankByRankType reads the last
  // rewarded place from there. Sections order the rows that start at the same place.
  tablelib::bubbleSort(personAward, [](const RankReward& a, const RankReward& b) {
    return a.first != b.first ? a.first < b.first : a.section < b.section;
  });
  mahjongAward = configuration["RoundReward"].rows<SetReward>();
  missions = missions::Book(configuration["TaskLevelConfig"].rows<missions::Task>());
  createCost = configuration["Config"][1].integer();
  teamNameLength = configuration["Config"][2].integer();
}

// Rebuilds the seat map and the member list together from the same rows. If two rows share a seat,
// the later one holds it in seats, while both stay in members.
void MahjongViewModel::setSeats(const Value& rows) {
  seats.clear();
  ownTeam.members.clear();
  for (const Seat& seat : rows.rows<Seat>()) {
    seats[seat.seat] = seat;
    ownTeam.members.push_back(seat.member);
    if (seat.member.key == PlayerKey::own()) table.mySeatID = seat.seat;
  }
}

// Accepts partial replies: a part that is absent leaves its state untouched.
void MahjongViewModel::mapTeam(const Value& reply) {
  if (reply.has("TeamInfo")) {
    const Value& record = reply["TeamInfo"];
    ownTeam.name = numlib::unescape(record[1].text());
    ownTeam.captain = {record[3].integer(), record[2].integer()};
    standing = Standing::from(record[4]);
    // An empty record means no team. The reset also drops the members, so it has to come before
    // setSeats, which fills them again.
    if (record.empty()) ownTeam = {};
    if (ownTeam.captain == PlayerKey::own()) isLeader = true;
  }
  if (reply.has("TeamMemberInfo")) setSeats(reply["TeamMemberInfo"]);
}

bool MahjongViewModel::isCreateTeamTime() const {
  return activeTimeConfig.phase() <= ActivityTime::Phase::preview;
}

// Returns the first reason that applies, or an empty string when joining is allowed. The office
// level counts only if rankLimit is 0: with rankLimit 50 and a qualified player, the level is not
// checked at all.
std::string MahjongViewModel::joinRefusal() const {
  if (isOver(getActiveState().code)) return "活动已结束";
  if (joinLimit.rankLimit > 0 && !joinLimit.isQualified) {
    const int vip = userModel::data().rankLimitVip;
    return vip > 0 ? stringUtil::format(phaseStrip::tStr::rankLimt_5, joinLimit.rankLimit, vip)
                   : stringUtil::format(phaseStrip::tStr::rankLimt_6, joinLimit.rankLimit);
  }
  // A missing configuration value gives level 1.
  const Value& needed = serverData::table("sutraConfig")[11][1];
  const int level = needed.asInt(1);
  if (joinLimit.rankLimit == 0 && userModel::data().officeLV < level) {
    return stringUtil::format("参与条件：官品达到{1}", userModel::getOfficeName(level));
  }
  return "";
}

bool MahjongViewModel::isCannotJoin() const {
  const std::string refusal = joinRefusal();
  if (!refusal.empty()) joinToast(refusal);
  return !refusal.empty();
}

team::Stage MahjongViewModel::stage() const {
  if (isOver(getActiveState().code)) return team::Stage::closed;
  return isCreateTeamTime() ? team::Stage::forming : team::Stage::formed;
}

// The pointer refers into table.desk, so it must not be kept across a replacement of the desk.
// Null means the kind has no row.
const DeskRow* MahjongViewModel::rowOf(int kind) const {
  const auto row = table.desk.find(kind);
  return row == table.desk.end() ? nullptr : &row->second;
}

// Gives 1 when the award is within reach and unclaimed, otherwise 2. With a last tier ending at
// 100, place 100 gives 1 and place 101 gives 2; an unranked team gives 2. The emptiness test also
// guards back().
int MahjongViewModel::checkInRankByRankType(int, int, const Rank&) const {
  const auto place = standing.place();
  if (rankState() != 1 || !place || personAward.empty()) return 2;
  return *place <= personAward.back().last ? 1 : 2;
}

bool MahjongViewModel::rankAwardWaits(int64_t now) const {
  return now >= activeTimeConfig.settledAt() && checkInRankByRankType() == 1;
}

// The sum is clamped as a 64-bit value before the cast, so it cannot wrap: 3 draws with a count of
// -5 end at 0. No change is announced here; gainDraws does that.
void MahjongViewModel::addDraws(int64_t count) {
  drawMahjongNum =
      static_cast<int>(std::clamp<int64_t>(mathlib::added(drawMahjongNum, count), 0, numlib::MaxInt));
}

void MahjongViewModel::gainTiles(int kind, int64_t count) {
  // As the draws: a count of a damaged answer holds the tiles within int.
  table.hand[kind] = std::clamp<int64_t>(mathlib::added(table.hand[kind], count), 0, numlib::MaxInt);
  changed(Topic::team);
}

void MahjongViewModel::gainDraws(int64_t count) {
  addDraws(count);
  changed(Topic::team);
}

}  // namespace mahjong
