// The route, the map, the fights and the gate in front of every point event.
#include "data/logServerUtil.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/requests/propUse.hpp"
#include "model/applyAward.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"
#include "scene/shared/team/rows.hpp"
#include "util/mathlib.hpp"

namespace whiteReligion {
// Besides answering, shows the status text in a dialog when the activity isn't open; confirming it
// calls gUI::homeORmap. Callers only have to stop on false.
bool WhiteReligionViewModel::passesGate() const {
  const TimeStatus status = getTimeStatus();
  if (status.phase == Phase::open) return true;
  gUI::showTextOption(
      {.texts = {status.text}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
  return false;
}

// Sends a point request only while the activity is open. Otherwise it returns with neither onReply
// nor onFailed called, so callers can't count on an answer.
void WhiteReligionViewModel::gated(Code code, Value fields, Reply onReply, RequestOptions options) {
  if (!passesGate()) return;
  const int64_t nodeID = fields["nodeID"].integer();
  // Naming a node other than the current one means moving there: with node 12 current, a request
  // for 12 is no move and one for 13 is.
  const bool moves = fields.has("nodeID") && (!myCurPoint || myCurPoint->id != nodeID);
  ask(
      code, fields,
      [this, moves, nodeID, onReply](const Value& reply) {
        // Comes before onReply, because handlers such as the one in reqGainPiont go on to read and
        // change myCurPoint.
        if (moves) addMapInfo(nodeID, reply["nodeInfo"]);
        if (reply.has("speedRank")) mapRank = MarchRank::from(reply["speedRank"]);
        if (reply.has("notice")) runNotice = reply["notice"].rows<Notice>();
        onReply(reply);
      },
      std::move(options));
}

void WhiteReligionViewModel::reqMapType(int teamID, Done done) {
  ask(Code::route, {{"teamID", teamID}}, [this, done](const Value& reply) {
    servants.handleFight(reply["servantInfo"]);
    myCurPoint = CurrentPoint::from(reply["info"]);
    myRoute = point().route;
    for (const PointRow& row : reply["nodeInfo"].rows<PointRow>()) mapInfo[row.id] = row;
    for (const int64_t id : reply["finishnode"].integers()) moveMap.insert(id);
    mapRank = MarchRank::from(reply["speedRank"]);
    runNotice = reply["notice"].rows<Notice>();
    if (whiteReligion::isPassed(myCurPoint->state)) moveMap.insert(myCurPoint->id);
    md5 = reply["md5"].text();
    // done is handed on here, so it runs once, after the map has come.
    if (isReqMap()) return reqCurRouteMap(myRoute, done);
    done();
  });
}

void WhiteReligionViewModel::reqJoinRoute(int route, Done done) {
  reqMapType(route, [this, route, done] {
    // reqMapType has just set myRoute from the reply's point; the joined route replaces it.
    myRoute = route;
    addPer(route);
    changed(Topic::route);
    done();
  });
}

void WhiteReligionViewModel::reqCurRouteMap(int teamID, Done done) {
  ask(Code::map, {{"teamID", teamID}}, [this, done](const Value& reply) {
    md5 = reply["md5"].text();
    map = reply["info"].rows<MapPlate>();
    // Version and plates are stored as a pair, so the cached md5 belongs to the cached map.
    storeMap(variant_->mapCache, {md5, map});
    done();
  });
}

// The kill is worked out whenever the enemy is replaced, not only by the fight that made it.
void WhiteReligionViewModel::takeNpc(const Value& row) {
  npcInfo = Npc::from(row);
  isMyKill = npcInfo.hasKiller() && npcInfo.killer == team::PlayerKey::own();
  // Keeps the separate boss record in step when this enemy is the boss.
  if (npcInfo.npcID == bossInfo.npcID) bossInfo = npcInfo;
}

void WhiteReligionViewModel::reqReadyFight(int64_t pointID, Done done) {
  gated(Code::readyFight, {{"nodeID", pointID}}, [this, done](const Value& reply) {
    takeNpc(reply["info"]);
    // An empty reward leaves the earlier finishAward in place.
    if (const Awards finish = Award::listFrom(reply["finishreward"]); !finish.empty()) {
      finishAward = finish;
      userModel::award(finish);
    }
    done();
  });
}

void WhiteReligionViewModel::reqFightView(Done done) {
  gated(Code::fightView, {}, [this, done](const Value& reply) {
    takeNpc(reply["info"]);
    damageRank = reply["damageinfo"].rows<RankRow>();
    myDamage = Place::from(reply["mydamagerank"]);
    done();
  });
}

void WhiteReligionViewModel::reqStartFight(int servantID, Fn<void(bool)> done) {
  const Value fields{{"servantID", servantID}, {"power", servantModel::getFightValue(servantID)}};
  gated(Code::startFight, fields, [this, servantID, done](const Value& reply) {
    // A reply with welfare is not handled as a fight: the servants' additions are set, no servant
    // is spent, and done gets true.
    if (reply.has("welfare")) {
      userModel::setServantAdd(reply["welfare"].rows<Leveled>());
      return done(true);
    }
    takeNpc(reply["info"]);
    damageRank = reply["damageinfo"].rows<RankRow>();
    myDamage = Place::from(reply["mydamagerank"]);
    hurtValue = {reply["score"][1].integer(), reply["score"][2].integer()};
    // The servant is spared only if the blow did nothing and the enemy already has a killer.
    if (hurtValue.damage > 0 || !npcInfo.hasKiller()) servants.spend(servantID);
    surplusIntegral = mathlib::added(surplusIntegral, hurtValue.points);
    // isMyKill holds for any reply naming this player as killer, so damage above 0 is required
    // too; a blow without effect pays nothing. With 30 points from the blow and a configured
    // killAward of 100, surplusIntegral rises by 130.
    if (isMyKill && hurtValue.damage > 0) {
      // The killing blow pays here, so that closing the screen at once loses nothing.
      userModel::award(npcInfo.killAward);
      const auto npc = config.npcs.find(npcInfo.npcID);
      if (npc != config.npcs.end()) surplusIntegral = mathlib::added(surplusIntegral, npc->second.killAward);
      finishPoint(PointState::finished);
    }
    done(false);
  });
}

void WhiteReligionViewModel::reqRestoreServant(int servantID, Done done) {
  if (!isArea()) {
    // Inside one server the shared restore spends the token and logs it.
    if (passesGate())
      gReq::reqRestoreServant(servantID, restoreAttackID, restorePropID,
                              keepingAlive([this, servantID, done] {
                                servants.restore(servantID);
                                done();
                              }));
    return;
  }
  gated(Code::restore, {{"servantID", servantID}, {"propID", restorePropID}},
        [this, servantID, done](const Value&) {
          // Taken before logging, as held reports what remains: from 5 tokens, held is 4 and spent
          // is 1.
          userModel::reduce({Award::prop(restorePropID)});
          logServerUtil::logPropSpent({.propID = restorePropID,
                                       .propName = propModel::getPropName(restorePropID),
                                       .held = userModel::propNumber(restorePropID),
                                       .spent = 1,
                                       .way = "恢复门客"});
          servants.restore(servantID);
          done();
        });
}

// Does nothing without a current point. Other states change the point, but only those that count
// as passed add its id to moveMap.
void WhiteReligionViewModel::finishPoint(PointState state) {
  if (!myCurPoint) return;
  myCurPoint->state = state;
  if (whiteReligion::isPassed(state)) moveMap.insert(myCurPoint->id);
}

}  // namespace whiteReligion
