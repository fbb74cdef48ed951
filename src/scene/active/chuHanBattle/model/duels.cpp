// Where the siege's yamen duels differ from the shared ones.
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "scene/shared/yamen/tables.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"

namespace chuHanBattle {
namespace {

using yamen::FightType;

// The visits of the player's own yamen carry his own area; the rest the server's.
const yamen::Codes siegeCodes{.rival = {"320008_GC", true},
                              .preFight = {"320009_GC", true},
                              .ready = {"320010_GC", true, true},
                              .fight = {"320011_GC", true, true},
                              .buff = {"320012_GC", true, true},
                              .award = {"320013_GC", true, true},
                              .notice = {"320006_GC"},
                              .oneKey = {"320014_GC", true, true},
                              .protect = {}};

}  // namespace

const yamen::Codes& ChuHanBattleViewModel::codes() const { return siegeCodes; }

// No revenge in the siege: its kind costs nothing.
int ChuHanBattleViewModel::propOf(FightType type) const {
  return type == FightType::revenge ? 0 : Battle::propOf(type);
}

// Once a visit starts the held rival is spent, so the next reqRival has to ask the server.
void ChuHanBattleViewModel::onVisitStarted(const yamen::ReadyArgs&) { siege.isCallData.reset(); }

// Drops the rival, as he may be the cause of the refusal, and ends the victory popup's state,
// which would otherwise outlast the broken-off duel.
void ChuHanBattleViewModel::onRefused() {
  siege.isCallData.reset();
  siege.isPopSuccess = false;
}

void ChuHanBattleViewModel::reqEnterActive(Callback done) {
  request("320004_GC", {{"schoolFightCount", userModel::getServant60Num()}},
          [this, done](const Value& answer) {
            mappWarList(answer);
            done();
          });
}

// Spreads one answer over two places: duel progress and notices go to the shared yamen data,
// rankings and the player's own figures to siege. Lists are replaced rather than extended, so it
// can run on each entry.
void ChuHanBattleViewModel::mappWarList(const Value& answer) {
  const Value& info = answer["schoolInfo"];
  data.myServantID = info[1].asInt();
  data.noReadVisitNum = info[2].asInt();
  data.fightTimes = info[3].asInt();
  data.nextFightTime = ActivityTime::secondsFrom(info[4]);
  data.haveAccept = info[5].integer() == 1;
  data.fightType = yamen::fightTypeOf(info[7]);
  data.haveReceive = info[8].integer() == 1;
  // Emptied first because the loop below only appends; a second entry would otherwise list every
  // id twice.
  data.hadFightList.clear();
  for (const int64_t id : info[9].integers()) data.hadFightList.push_back(mathlib::heldTo<int>(id));
  data.lastCombo = countFrom(info[11]);
  data.noticeConditions = info[12].asInt();
  data.propTimes = info[13].asInt();
  data.isOpenOnekey = info[14].integer() == 1;
  data.oneKeyNeedVIP = userModel::data().oneKeyNeedVIP;

  data.noticeInfo = answer["firstNotice"].rows<yamen::NoticeRow>();
  data.lastChallenge = yamen::LastChallenge::from(answer["lastChallenge"]);
  siege.tServantPank = answer["npcRank"].rows<GeneralRow>();
  siege.tPersonalRank = answer["userRankInfo"].rows<PersonalRow>();

  const Value& own = answer["myRank"];
  MyData& mine = siege.tMyData;
  // The personal rank is read with unrankedText as the mark for no rank, unlike in mapState; the
  // general's rank below goes through Rank::from directly.
  mine.personalRank = rankOf(own[1][1], unrankedText);
  mine.causeHurt = own[1][2].integer();
  mine.servantRank = Rank::from(own[2][1]);
  mine.takeHurt = own[2][2].integer();
  // takeHit and failTime are not part of mapState's answer, so the own row in getGeneralTopFive
  // depends on this step for them.
  mine.takeHit = own[2][3].integer();
  mine.failTime = own[2][4].integer();
  data.tWinTimes = yamen::winTimesOf(yamen::tables().combo);
}

void ChuHanBattleViewModel::reqNotice(Callback done) {
  send(codes().notice, {}, [this, done](const Value& answer) {
    data.noticeInfo = answer["info"].rows<yamen::NoticeRow>();
    data.killInfo = yamen::KillInfo::from(answer["extraNotice"]);
    done();
  });
}

void ChuHanBattleViewModel::reqCamp(Callback done) {
  request("320007_GC", {}, [this, done](const Value& answer) {
    // Opening the camp's reports counts as reading them, so the unread count is cleared here
    // without waiting for another entry.
    data.noReadVisitNum = 0;
    siege.tMyData.takeHit = answer["info"][1].integer();
    siege.myMsg = answer["myDefend"].rows<OwnDefendRow>();
    siege.campMsg = answer["teamDefend"].rows<CampDefendRow>();
    done();
  });
}

// A rival found is held until a visit starts or a duel is refused; an answer without one is not held, so the
// next ask goes to the server again.
void ChuHanBattleViewModel::reqRival(Callback done) {
  // Serves both a fresh answer and a held one, so the enemy fields are filled the same way each
  // time and done runs even when no rival was found.
  const auto take = [this, done](const Value& answer) {
    const Value& info = answer["info"];
    siege.enemyCampID = info[1].asInt();
    data.enemyUserID = info[2].integer();
    data.enemyName = info[3].text();
    data.enemyAreaType = info[4].optionalInteger();
    // A user id of 0 is the server's way of saying that no rival is available.
    if (data.enemyUserID == 0) {
      siege.isCallData.reset();
      gUI::toast("暂时未获取对手，请稍后再试！");
    } else {
      siege.isCallData = answer;
    }
    done();
  };
  // Passes a copy because take assigns to or resets siege.isCallData, and done may start a visit
  // that clears it; a reference into the held value could change or vanish while being read.
  if (siege.isCallData) return take(Value(*siege.isCallData));
  send(codes().rival, {}, take);
}

}  // namespace chuHanBattle
