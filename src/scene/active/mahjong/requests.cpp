/*
 * Carries the mahjong event's requests and turns each reply into the view model's state. A method
 * sends its code, stores the reply's fields by name and position, and calls `done` last, so the
 * caller finds the model already up to date. Team replies fill the seats, the desk and the main
 * ranking; draws, plays and set claims change the hand, the desk and its version. The desk version
 * links these calls: a play or a claim sends the last one stored, and the answer brings the next.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"

namespace mahjong {

using team::Member;
using team::PlayerKey;

// Takes over a whole team from a join reply. `mapTeam` has to run first, as it decides whether
// there is a team at all; without one the desk, its version and the ranking stay untouched.
void MahjongViewModel::takeJoin(const Value& reply) {
  mapTeam(reply);
  if (!ownTeam.exists()) return;
  joinedUntold.set(1);
  createTime = reply["TeamInfo"][5].integer();
  chat::createTeamTime() = createTime;
  replaceRows(table.desk, reply["MyRoundReward"].rows<DeskRow>());
  // The present version is the fallback when the reply doesn't carry one.
  table.deskVer = reply["DestTopVerStr"][1].integer(table.deskVer);
  mainRank = reply["TeamRank"].rows<RankRow>();
}

// These are the codes of the team requests that the base class makes; the mahjong requests below
// name their own codes, from 310012 on.
MahjongViewModel::MahjongViewModel()
    : TeamRequests({.codes = {"310001_GC", "310002_GC", "310003_GC", "310004_GC", "310005_GC", "310006_GC",
                              "310007_GC", "310008_GC", "310009_GC", "310010_GC", "310011_GC"},
                    .remembersAbsence = true}) {
  limitNum = teamSize;
}

void MahjongViewModel::sendTeam(const char* code, const Value& fields, Fn<void(const Value&)> onAnswer,
                                RequestOptions options) {
  request(code, fields, std::move(onAnswer), std::move(options));
}

// The answer gives just the ranking and the desk version. The rest of a new team is known
// beforehand and built here: the player alone, as leader, in seat 1, at a fresh desk and with an
// empty standing.
void MahjongViewModel::founded(const Value& answer, const std::string& name) {
  mainRank = answer["TeamRank"].rows<RankRow>();
  table.deskVer = answer["info"][2].integer();
  createTime = timelib::getCurTime();
  isLeader = true;
  const Member founder{PlayerKey::own(), userModel::data().nickName, PlayerLook::own()};
  ownTeam = {founder.key, name, {founder}};
  standing = {};
  seats = {{1, {1, founder, 0}}};
  table.desk = newDesk();
  table.mySeatID = 1;
}

// An answer without a team is a normal outcome and gives false.
bool MahjongViewModel::joinedAtRandom(const Value& answer) {
  takeJoin(answer);
  return ownTeam.exists();
}

// The key is built from the row's second field and then its first. The first two parts of the look
// fall back to 1 when absent, the other two to the reader's own default.
Member MahjongViewModel::applicantFrom(const Value& row) const {
  const Value& look = row[4];
  return {{row[2].integer(), row[1].integer()},
          row[3].text(),
          {look[1].asInt(1), look[2].asInt(1), look[3].asInt(), look[4].asInt()}};
}

// The answer doesn't say outright whether the applicant got in. The new seats are stored first and
// then searched for the applicant; if the key is missing, the player is told that the team is
// full.
void MahjongViewModel::accepted(const Member& applicant, const Value& answer) {
  mapTeam({{"TeamInfo", answer["TeamInfo"]}});
  setSeats(answer["TeamMemberInfo"]);
  const bool isIn =
      std::ranges::any_of(seats, [&](const auto& seat) { return seat.second.member.key == applicant.key; });
  if (isIn) {
    gUI::toast("接受成功！");
  } else {
    gUI::showTextOption({.texts = {"队伍人数已满"}, .showType = ShowType::okOnly});
  }
}

// A member stands both in the seats and in the team's list, and has to leave both. The key is
// taken by value, so erasing the row it came from can't change it midway.
void MahjongViewModel::kicked(PlayerKey member) {
  std::erase_if(seats, [member](const auto& seat) { return seat.second.member.key == member; });
  std::erase_if(ownTeam.members, [member](const Member& row) { return row.key == member; });
  changed(Topic::team);
}

// Besides the team and the seats this clears the leader's state, the applications and the leader
// flag, which `quitted` leaves alone.
void MahjongViewModel::dismissed() {
  ownTeam = {};
  seats.clear();
  hasApplications = false;
  isLeader = false;
  changed(Topic::team);
}

void MahjongViewModel::quitted() {
  ownTeam = {};
  seats.clear();
  changed(Topic::team);
}

// The key is the one that was asked for and isn't read from the card. The first field arrives
// escaped and is decoded here.
team::TeamCard MahjongViewModel::cardFrom(PlayerKey asked, const Value& card) const {
  return {asked, numlib::unescape(card[1].text()), card[3].text(), card[2].asInt(), card[4].integer()};
}

// The contest lists no teams to choose from: a team is found by its leader's number.
void MahjongViewModel::inquire(Callback done) {
  // No request is sent, so `done` runs before this method returns.
  mRanko.clear();
  done();
}

void MahjongViewModel::reqTeamRank(Callback done) {
  request("310012_GC", {}, [this, done](const Value& reply) {
    teamRank = reply["rankInfo"].rows<RankRow>();
    const Value& mine = reply["myInfo"];
    // The score is left at 0 here; the own score is read with the rank into `myRank`.
    myRankInfo = {{mine[3].integer(), mine[2].integer()}, numlib::unescape(mine[1].text()), 0};
    myRank = Standing::from(mine[4]);
    // The table's standing follows the fresh rank only while the player has a team.
    if (ownTeam.exists()) standing = myRank;
    done();
  });
}

// Stores one draw for `showDrawResult`, which reads `drewFlower` and `drawResult` after `done`.
void MahjongViewModel::reqDrawMahjong(Callback done) {
  request("310013_GC", {}, [this, done](const Value& reply) {
    const Value& result = reply["Result"];
    drewFlower = result[1].asInt() != 0;
    // The last draw's tiles must go first, or they would be shown again with the new ones.
    drawResult.clear();
    for (const int64_t kind : result[2].integers()) drawResult.push_back(mathlib::heldTo<int>(kind));
    // The draws left are counted down here and not read from the reply, with 0 as the floor.
    drawMahjongNum = std::max(0, drawMahjongNum - 1);
    handleMahjongs(table.hand, drawResult, true);
    tNotice = reply["Notice"].rows<Notice>();
    done();
  });
}

void MahjongViewModel::reqPlayMahjong(int kind, Fn<void(bool)> done, Callback onFailed) {
  // Used for the request's fields alone and not captured, since the desk's rows may be replaced
  // before the answer arrives. A kind without a row is sent as round 0.
  const DeskRow* row = rowOf(kind);
  const Value fields{
      {"roundNum", row ? row->round : 0}, {"mahjongType", kind}, {"desktopVer", table.deskVer}};
  // `done(false)` means that the server answered but didn't accept the play; the desk is still
  // brought up to date from that reply. `onFailed` is for a request that failed.
  request("310014_GC", fields,
          [this, kind, done](const Value& reply) {
            const Value& result = reply["Result"];
            standing = Standing::from(result[4]);
            mainRank = reply["RankTop10Str"].rows<RankRow>();
            tNotice = reply["Notice"].rows<Notice>();
            const PlayReply play{result[1].asInt() == 1, result[3].integer(table.deskVer),
                                 result[2].integer(), reply["MyRoundInfo"].rows<DeskRow>()};
            table.applyPlay(kind, play);
            // An empty member list means no news, and the seats are kept.
            if (!reply["TeamMemberInfo"].empty()) setSeats(reply["TeamMemberInfo"]);
            done(play.played);
          },
          {.onFailed = onFailed});
}

// The seats, the desk and the version are renewed and the awards credited before `done`, so a
// ceremony shown from there stands over a finished state.
void MahjongViewModel::reqMahjongAward(int kind, Fn<void(const Awards&)> done) {
  request("310015_GC", {{"mahjongType", kind}, {"desktopVer", table.deskVer}},
          [this, done](const Value& reply) {
            if (!reply["TeamMemberInfo"].empty()) setSeats(reply["TeamMemberInfo"]);
            replaceRows(table.desk, reply["MyRoundInfo"].rows<DeskRow>());
            table.deskVer = reply["Result"][1].integer(table.deskVer);
            const Awards awards = Award::listFrom(reply["Result"][2]);
            userModel::award(awards);
            done(awards);
          });
}

void MahjongViewModel::reqGetAward(Fn<void(const Awards&)> done) {
  request("200502", {{"rewardType", 4}},
          [this, done](const Value& reply) {
            personGet = true;
            // Only the rank is replaced; the score in `standing` stays.
            standing.rank = reply["info"][1];
            const Awards awards = Award::listFrom(reply["reward"]);
            userModel::award(awards);
            done(awards);
          },
          {.scope = RequestScope{.rankType = activeType2}});
}

Value MahjongViewModel::missionFields() const {
  return {{"activityType", activeType1}, {"rankType", activeType2}};
}

void MahjongViewModel::reqMission() {
  request("093700", missionFields(), [this](const Value& reply) {
    missions.replaceStates(reply["taskInfo"].rows<missions::State>());
    changed(Topic::missions);
  });
}

// The draw charge is the award of kind 13 and id 3; the record keeps the rest.
void MahjongViewModel::reqMissionAward(int taskID, Fn<void(const Awards&)> done) {
  // Task 0 stands for claiming everything at once and sets `isOneKey` to 1.
  Value fields = missionFields();
  fields.merge({{"isOneKey", taskID == 0 ? 1 : 0}, {"taskID", taskID}});
  request("093701", fields, [this, done](const Value& reply) {
    missions.storeClaims(reply["taskInfo"][1].rows<missions::State>());
    const Awards merged = Award::summed(Award::listFrom(reply["taskInfo"][2]));
    Awards others;
    // Draws go to the event's counter and the rest to the player's record. If the sum holds 2
    // draws and one prop, the counter rises by 2, `others` holds the prop, and `done` still gets
    // both, so both are shown.
    for (const Award& award : merged) {
      const bool isCharge = award.kind == Award::Kind::cardDraw && award.id == 3;
      isCharge ? addDraws(award.amount) : others.push_back(award);
    }
    userModel::award(others);
    changed(Topic::team);
    done(merged);
  });
}

// The dot is lit while something can be claimed, and also until the missions have been seen in
// this run of the event: the mark holds the end time of the run it was made in.
bool MahjongViewModel::missionRed() const {
  return missions.canGetMission() > 0 || !missionsSeenFor.has() ||
         missionsSeenFor.get() != activeTimeConfig.iEnd;
}

}  // namespace mahjong
