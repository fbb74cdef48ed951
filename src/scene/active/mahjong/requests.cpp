#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"
#include "scene/active/mahjong/mahjongViewModel.hpp"
#include "util/numlib.hpp"

namespace mahjong {
namespace {

using team::Member;
using team::PlayerKey;

constexpr Millis queryLife = 10000ms;
constexpr int64_t randomCoolDownSeconds = 10;

Value leaderFields(PlayerKey leader) {
  return {{"teamLeader", leader.userID}, {"teamLeaderAreaType", leader.area}};
}
Value applicantFields(PlayerKey applicant) {
  return {{"requestUserID", applicant.userID}, {"requestAreaType", applicant.area}};
}
void dropApplicant(std::vector<Member>& list, PlayerKey key) {
  std::erase_if(list, [key](const Member& member) { return member.key == key; });
}

}  // namespace

void MahjongViewModel::takeJoin(const Value& reply) {
  mapTeam(reply);
  if (!ownTeam.exists()) return;
  joinedUntold.set(1);
  createTime = reply["TeamInfo"][5].integer();
  chat::createTeamTime() = createTime;
  replaceRows(table.desk, reply["MyRoundReward"].rows<DeskRow>());
  table.deskVer = reply["DestTopVerStr"][1].integer(table.deskVer);
  mainRank = reply["TeamRank"].rows<RankRow>();
}

void MahjongViewModel::reqCreateTeam(const std::string& name, bool allowsRandom, Callback done) {
  const auto accepted =
      numlib::inputLimit({.str = name, .inType = numlib::InputType::teamName, .len = limitNameLen});
  if (!accepted) return;
  const Value fields{{"teamName", numlib::escape(*accepted)}, {"canRandomJoin", allowsRandom ? 1 : 0}};
  request("310001_GC", fields, [=, this](const Value& reply) {
    PlayerData& player = userModel::data();
    mainRank = reply["TeamRank"].rows<RankRow>();
    player.gold = reply["info"][1].integer(player.gold);
    table.deskVer = reply["info"][2].integer();
    createTime = timelib::getCurTime();
    chat::createTeamTime() = createTime;
    isLeader = true;
    isRandom = allowsRandom;
    const Member founder{PlayerKey::own(), player.nickName, PlayerLook::own()};
    ownTeam = {founder.key, *accepted, {founder}};
    standing = {};
    seats = {{1, {1, founder, 0}}};
    table.desk = newDesk();
    table.mySeatID = 1;
    done();
  });
}

void MahjongViewModel::reqGetTeam(PlayerKey leader, Callback done) {
  const auto answer = [this, leader, done] {
    if (tTeamQueryCache[leader].team.exists) {
      done();
    } else {
      gUI::toast("队伍不存在");
    }
  };
  const auto held = tTeamQueryCache.find(leader);
  if (held != tTeamQueryCache.end() && appClock::now() - held->second.at < queryLife) return answer();
  request("310002_GC", leaderFields(leader), [this, leader, answer](const Value& reply) {
    const Value& info = reply["teamInfo"];
    tTeamQueryCache[leader] = {
        {numlib::unescape(info[1].text()), info[3].text(), info[2].asInt(), info[4].integer(), !info.empty()},
        appClock::now()};
    answer();
  });
}

void MahjongViewModel::reqCaptain(PlayerKey captain, Callback done) {
  reqGetTeam(captain, [this, captain, done] {
    const QueriedTeam& found = *queried(captain);
    lookedUpCard = {captain, found.name, found.leaderName, found.memberCount, found.score};
    done();
  });
}

void MahjongViewModel::reqTeamApplytwo(PlayerKey captain, const std::string&, Callback done) {
  request("310003_GC", leaderFields(captain), [this, done](const Value& reply) {
    takeJoin(reply);
    done();
  });
}

void MahjongViewModel::reqRandomApply(Callback done) {
  // Kept on the player, so that leaving and coming back does not shorten it.
  const auto none = [] { gUI::toast("暂无队伍开启随机加入"); };
  if (userModel::data().randomAllianceCoolTime > timelib::getCurTime()) return none();
  request("310004_GC", {}, [this, done, none](const Value& reply) {
    takeJoin(reply);
    if (!ownTeam.exists()) {
      userModel::data().randomAllianceCoolTime = timelib::getCurTime() + randomCoolDownSeconds;
      return none();
    }
    done();
  });
}

void MahjongViewModel::reqTeamApply(Callback done) {
  request("310005_GC", {}, [this, done](const Value& reply) {
    teamApplyData.clear();
    for (const Value& row : reply["info"]) {
      const Value& look = row[4];
      teamApplyData.push_back({{row[2].integer(), row[1].integer()},
                               row[3].text(),
                               {look[1].asInt(1), look[2].asInt(1), look[3].asInt(), look[4].asInt()}});
    }
    isRandom = reply["canRandomJoin"][1].asInt() != 0;
    done();
  });
}

void MahjongViewModel::reqY(const Member& applicant, Callback done) {
  const auto refused = [this, key = applicant.key, done] {
    dropApplicant(teamApplyData, key);
    done();
  };
  request("310006_GC", applicantFields(applicant.key),
          [this, applicant, done](const Value& reply) {
            mapTeam({{"TeamInfo", reply["TeamInfo"]}});
            dropApplicant(teamApplyData, applicant.key);
            setSeats(reply["TeamMemberInfo"]);
            const bool isIn = std::ranges::any_of(
                seats, [&](const auto& seat) { return seat.second.member.key == applicant.key; });
            if (isIn) {
              gUI::toast("接受成功！");
            } else {
              gUI::showTextOption({.texts = {"队伍人数已满"}, .showType = ShowType::okOnly});
            }
            done();
          },
          {.isReservationRefused = true, .onRefused = refused});
}

// A refusal takes off only the applicant it names: refusing all, refused, leaves the list as it was.
void MahjongViewModel::reqN(PlayerKey applicant, Callback done) {
  request("310007_GC", applicantFields(applicant),
          [this, applicant, done](const Value&) {
            applicant.userID == 0 ? teamApplyData.clear() : dropApplicant(teamApplyData, applicant);
            gUI::toast("拒绝成功！");
            done();
          },
          {.isReservationRefused = true, .onRefused = [this, applicant, done] {
             dropApplicant(teamApplyData, applicant);
             done();
           }});
}

void MahjongViewModel::reqRandom() {
  const bool next = !isRandom;
  request("310008_GC", {{"canRandomJoin", next ? 1 : 0}}, [this, next](const Value&) { isRandom = next; });
}

void MahjongViewModel::reqDismissTeam(Callback done) {
  request("310009_GC", {}, [this, done](const Value&) {
    ownTeam = {};
    seats.clear();
    hasApplications = false;
    isLeader = false;
    changed(Topic::team);
    done();
  });
}

void MahjongViewModel::reqKickTeam(PlayerKey member, Callback done) {
  // The member goes on a -7 too, as its message shows.
  const Callback remove = [this, member, done] {
    std::erase_if(seats, [member](const auto& seat) { return seat.second.member.key == member; });
    std::erase_if(ownTeam.members, [member](const Member& row) { return row.key == member; });
    changed(Topic::team);
    done();
  };
  request("310010_GC", {{"kickUserID", member.userID}, {"kickAreaType", member.area}}, remove,
          {.isReservationRefused = true, .takeRefusal = remove});
}

void MahjongViewModel::reqQuitTeam(Callback done) {
  request("310011_GC", {}, [this, done](const Value&) {
    ownTeam = {};
    seats.clear();
    changed(Topic::team);
    done();
  });
}

// The contest lists no teams to choose from: a team is found by its leader's number.
void MahjongViewModel::inquire(Callback done) {
  mRanko.clear();
  done();
}

void MahjongViewModel::reqTeamRank(Callback done) {
  request("310012_GC", {}, [this, done](const Value& reply) {
    teamRank = reply["rankInfo"].rows<RankRow>();
    const Value& mine = reply["myInfo"];
    myRankInfo = {{mine[3].integer(), mine[2].integer()}, numlib::unescape(mine[1].text()), 0};
    myRank = Standing::from(mine[4]);
    if (ownTeam.exists()) standing = myRank;
    done();
  });
}

void MahjongViewModel::reqDrawMahjong(Callback done) {
  request("310013_GC", {}, [this, done](const Value& reply) {
    const Value& result = reply["Result"];
    drewFlower = result[1].asInt() != 0;
    drawResult.clear();
    for (const int64_t kind : result[2].integers()) drawResult.push_back(static_cast<int>(kind));
    drawMahjongNum = std::max(0, drawMahjongNum - 1);
    handleMahjongs(table.hand, drawResult, true);
    tNotice = reply["Notice"].rows<Notice>();
    done();
  });
}

void MahjongViewModel::reqPlayMahjong(int kind, Fn<void(bool)> done, Callback onFailed) {
  const DeskRow* row = rowOf(kind);
  const Value fields{
      {"roundNum", row ? row->round : 0}, {"mahjongType", kind}, {"desktopVer", table.deskVer}};
  request("310014_GC", fields,
          [this, kind, done](const Value& reply) {
            const Value& result = reply["Result"];
            standing = Standing::from(result[4]);
            mainRank = reply["RankTop10Str"].rows<RankRow>();
            tNotice = reply["Notice"].rows<Notice>();
            const PlayReply play{result[1].asInt() == 1, result[3].integer(table.deskVer),
                                 result[2].integer(), reply["MyRoundInfo"].rows<DeskRow>()};
            table.applyPlay(kind, play);
            if (!reply["TeamMemberInfo"].empty()) setSeats(reply["TeamMemberInfo"]);
            done(play.played);
          },
          {.onFailed = onFailed});
}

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
  Value fields = missionFields();
  fields.merge({{"isOneKey", taskID == 0 ? 1 : 0}, {"taskID", taskID}});
  request("093701", fields, [this, done](const Value& reply) {
    missions.storeClaims(reply["taskInfo"][1].rows<missions::State>());
    const Awards merged = Award::summed(Award::listFrom(reply["taskInfo"][2]));
    Awards others;
    for (const Award& award : merged) {
      const bool isCharge = award.kind == Award::Kind::cardDraw && award.id == 3;
      isCharge ? addDraws(award.amount) : others.push_back(award);
    }
    userModel::award(others);
    changed(Topic::team);
    done(merged);
  });
}

bool MahjongViewModel::missionRed() const {
  return missions.canGetMission() > 0 || !missionsSeenFor.has() ||
         missionsSeenFor.get() != activeTimeConfig.iEnd;
}

}  // namespace mahjong
