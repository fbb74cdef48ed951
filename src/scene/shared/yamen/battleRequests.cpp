// The requests of a visit, as every yamen activity sends them.
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/applyAward.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "util/mathlib.hpp"

namespace yamen {
namespace {

// Gives the second line of the prop question in reqReady for the three types that have one. Any
// other type yields an empty text, so a new type that asks for a prop needs its own case here.
const char* questionOf(FightType type) {
  switch (type) {
    case FightType::revenge: return "进行复仇？";
    case FightType::challenge: return "进行挑战？";
    case FightType::chase: return "进行追捕？";
    default: return "";
  }
}

}  // namespace

// Every answer -7 is a refusal; after a guarded one the activity recovers.
void Battle::send(const Code& code, const Value& fields, Reply onReply, Callback onFailed) {
  // Stays empty for an unguarded code, so a refusal of such a request runs neither onRefused nor
  // the main view's refresh. For a guarded one the hook runs first, so the refresh sees whatever
  // state onRefused has put right.
  Callback recover;
  if (code.isGuarded)
    recover = [this] {
      onRefused();
      refreshMainView_();
    };
  request(code.cmd, fields, onReply,
          {.isReservationRefused = true, .onRefused = recover, .onFailed = onFailed, .scope = scopeOf(code)});
}

// Runs the local checks in a fixed order before anything is sent: a visit already accepted, the
// activity's own refusal, then the prop question. A check that stops the visit returns without
// calling done, which runs only once the server has accepted the visit.
void Battle::reqReady(const ReadyArgs& args, Callback done) {
  if (data.haveAccept) {
    gUI::toast("已有门客正在战斗中！");
    return;
  }
  if (const std::string refusal = refusesVisit(); !refusal.empty()) {
    gUI::toast(refusal);
    return;
  }
  // Skipping the question does not make the visit free: sendReady still takes the prop whenever
  // propOf gives one for the type.
  if (!asksForProp(args.fightType)) return sendReady(args, done);
  const int propID = propOf(args.fightType);
  gNewUI::createItemFrame({.prop = propID,
                           .text1 = "是否消耗",
                           .text2 = questionOf(args.fightType),
                           .okListener = keepingAlive([this, propID, args, done] {
                             // The count is read when the player confirms, not when the box opens,
                             // so a prop spent in between is noticed before the request goes out.
                             if (userModel::propNumber(propID) <= 0) {
                               gUI::toast(propModel::getPropName(propID) + "不足！");
                               return;
                             }
                             sendReady(args, done);
                           })});
}

void Battle::sendReady(const ReadyArgs& args, Callback done) {
  // The caller's area wins, then the one stored in data, then 0. With no area in args and 7 in
  // data, 7 is sent. The record in lastChallenge below repeats this fallback and must stay in step
  // with it.
  Value fields{{"enemyAreaType", args.enemyAreaType.value_or(data.enemyAreaType.value_or(0))},
               {"fightType", args.fightType},
               {"enemyUserID", args.enemyUserID},
               {"servantID", args.servantID}};
  if (args.isFromNotices) fields.set("noticeDate", "");
  send(codes().ready, fields, [this, args, done](const Value& answer) {
    data.myServantID = args.servantID;
    mappingMyServantModel(answer["servant"]);
    // From here reqReady turns down another visit. In these requests the flag is cleared by the
    // answer to reqOneKeyFight.
    data.haveAccept = true;
    data.fightType = args.fightType;
    const FightType type = args.fightType;
    if (type == FightType::challenge) {
      data.lastChallenge = {args.enemyUserID, args.enemyName.value_or(""),
                            args.enemyAreaType.value_or(data.enemyAreaType.value_or(0)),
                            args.enemyAllianceID};
    }
    if (type == FightType::revenge || type == FightType::challenge || type == FightType::chase)
      data.hadFightList.push_back(args.servantID);
    // The hook runs after the servant and the type are stored but before the prop is taken and the
    // pre-fight data is mapped, so an activity's override can't count on either of those yet.
    onVisitStarted(args);
    // A prop id of 0 means the type costs nothing. The reduction comes before the log entry
    // because the entry reads the count still held; swapped, it would report the count from before
    // the payment.
    if (const int propID = propOf(type)) {
      userModel::reduce({Award::prop(propID)});
      logServerUtil::logPropSpent(
          {propID, propModel::getPropName(propID), userModel::propNumber(propID), 1, propCostWay()});
    }
    // The answer to the visit already carries the pre-fight data, so the next reqEnterPreFight
    // calls done at once instead of asking the server again.
    data.isCallPreparations = true;
    mappingPreFightData(answer);
    data.enemyProtectInfo = answer["protect"].rows<ProtectDuel>();
    data.numProtect = 1;
    done();
  });
}

// Loads the pre-fight data at most once per setting of isCallPreparations. When the flag is
// already set, done runs synchronously, before this method returns, so a caller must be ready for
// that.
void Battle::reqEnterPreFight(Callback done) {
  if (data.isCallPreparations) return done();
  send(codes().preFight, {}, [this, done](const Value& answer) {
    mappingMyServantModel(answer["servant"]);
    mappingPreFightData(answer);
    data.isCallPreparations = true;
    done();
  });
}

void Battle::reqFight(int index, FightDone done) {
  const Value fields{{"index", index}, {"fightNo", data.fightInfo.myInfo.battleIndex}};
  send(codes().fight, fields, [this, index, done](const Value& answer) {
    // The bought buff counts for one duel. Setting the level back to 0 opens the buff list for
    // sale again, as its rows can be bought only at level 0.
    data.fightInfo.myInfo.buyLevel = 0;
    data.fightInfo.fightEnemyIndex = index;
    done(mappingFightData(answer));
  });
}

// Buys the buff at position index. The price in tAttr is not sent; its first entry only tells the
// log how much gold was spent, and an empty list counts as 0.
void Battle::reqBuff(int index, const std::vector<BuffPrice>& tAttr, Callback done) {
  const int64_t gold = tAttr.empty() ? 0 : tAttr.front().gold;
  send(codes().buff, {{"index", index}}, [this, index, gold, done](const Value& answer) {
    const Value& info = answer["info"];
    MyInfo& mine = data.fightInfo.myInfo;
    mine.buyLevel = index;
    // The fields are read by position, starting at 1. They are new totals, so star and gold are
    // overwritten here, whereas reqOneKeyFight receives gains and adds them.
    mine.curHP = info[1].integer();
    mine.fightAdd = info[2].number();
    mine.skillAdd = info[3].number();
    userModel::data().star = info[4].integer();
    userModel::data().gold = info[5].integer();
    if (gold != 0) logServerUtil::logGoldSpent(gold);
    done();
  });
}

void Battle::reqOneKeyFight(const OneKeyArgs& args, Callback done) {
  const Value fields{{"autoBuyBuff", args.autoBuffType}, {"fightNo", data.fightInfo.myInfo.battleIndex}};
  // Keeps the servant from args for the awards at the end, apart from data.myServantID, which the
  // answer overwrites.
  send(codes().oneKey, fields, [this, servantID = args.servantID, done](const Value& answer) {
    const Value& info = answer["info"];
    const Value& result = answer["result"];
    data.myServantID = info[1].asInt();
    data.noReadVisitNum = info[2].asInt();
    // Positions 3 and 4 may be absent, and then the earlier time and count stay as they were.
    if (info.has(3)) data.nextFightTime = ActivityTime::secondsFrom(info[3]);
    if (info.has(4)) data.fightTimes = info[4].asInt();
    OneKeyResult& oneKey = data.oneKeyFightInfo;
    // Assigning the whole result also resets the members not named here, so skillExp holds nothing
    // from an earlier run when the draws below are added to it.
    oneKey = {.num = info[5].asInt(),
              .bookExp = result[1].integer(),
              .score = result[2].integer(),
              .waterNum = result[3].integer(),
              .gold = result[4].integer()};
    addOwnScore(oneKey.score);
    userModel::data().star = mathlib::added(userModel::data().star, oneKey.waterNum);
    userModel::data().gold = mathlib::added(userModel::data().gold, oneKey.gold);
    // Servant draws are summed by amount, prop draws are counted. With a bookExp of 100, draws of
    // 30 and 20 bring it to 150, and two prop draws give a reward of 2 extra visits.
    int64_t extraVisits = 0;
    for (const Award& drawn : Award::listFrom(answer["lotteryReward"])) {
      if (drawn.kind == Award::Kind::servant && drawn.subID == servantValue::bookExp)
        oneKey.bookExp = mathlib::added(oneKey.bookExp, drawn.amount);
      if (drawn.kind == Award::Kind::servant && drawn.subID == servantValue::skillExp)
        oneKey.skillExp = mathlib::added(oneKey.skillExp, drawn.amount);
      if (drawn.kind == Award::Kind::prop) ++extraVisits;
    }
    oneKey.reward = {Award::prop(prop::extraVisit, extraVisits)};
    data.noticeInfo = noticesOf(answer["notice"]);
    data.haveAccept = false;
    // Runs when the result is complete but before it is credited. As oneKey refers to
    // data.oneKeyFightInfo, a change the hook makes there also changes what is awarded below.
    onOneKeyMapped(answer);
    userModel::award(oneKey.reward);
    userModel::award({{Award::Kind::servant, servantID, servantValue::bookExp, oneKey.bookExp}});
    userModel::award({{Award::Kind::servant, servantID, servantValue::skillExp, oneKey.skillExp}});
    done();
  });
}

// Keeps the drawn award in data.tAward before crediting it, so that done can still read what was
// won.
void Battle::reqAward(Callback done) {
  send(codes().award, {}, [this, done](const Value& answer) {
    data.tAward = Award::from(answer["reward"]);
    userModel::award({*data.tAward});
    done();
  });
}

// The charm is taken and the protection recorded only when the server has answered, so a refused
// request costs nothing. The area sent comes from protectAreaOf, while the record keeps the area
// given in args.
void Battle::reqProtect(const ProtectArgs& args, Callback done) {
  if (const std::string refusal = refusesProtect(); !refusal.empty()) {
    gUI::toast(refusal);
    return;
  }
  const Value fields{
      {"goalUserID", args.goalUserID}, {"goalAreaType", protectAreaOf(args)}, {"servantID", args.servantID}};
  send(codes().protect, fields, [this, args, done](const Value&) {
    userModel::reduce({Award::prop(prop::protectCharm)});
    data.protectInfo.push_back({args.servantID, args.goalName, args.goalAreaType});
    done();
  });
}

// Ignores the args: the request carries the area type from runtimeData, whatever area the goal was
// given.
int64_t Battle::protectAreaOf(const ProtectArgs&) const { return runtimeData::data().areaType; }

// Loads the notices and the kill ranking, handing a failure to onFailed. The notices arrive under
// "info" here, but under "notice" in the one-key answer.
void Battle::reqNoticeOr(Callback done, Callback onFailed) {
  const auto take = [this, done](const Value& answer) {
    data.noticeInfo = noticesOf(answer["info"]);
    data.killInfo = KillInfo::from(answer["canRankList"]);
    done();
  };
  send(codes().notice, {}, take, onFailed);
}

}  // namespace yamen
