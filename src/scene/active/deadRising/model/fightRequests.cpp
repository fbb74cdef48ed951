// The fight, the shop and the claims.
#include "data/logServerUtil.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"
#include "util/mathlib.hpp"

namespace deadRising {
namespace {

// This one id goes into the request, the reduction of the bag and the spend log, so the three name
// the same prop.
constexpr int restoreToken = 71;

}  // namespace

// Loads `fight` for viewing and gives the player nothing: the kill award is only stored here,
// while reqStartFight is what pays it out. A zombieID of zero or less goes out as 1.
void DeadRisingViewModel::reqFightView(int64_t zombieID, Callback done, Callback failed) {
  ask(
      "330013_GC", {{"npcID", zombieID > 0 ? zombieID : 1}},
      [this, done](const Value& answer) {
        qiangHuaTimes = answer["info"][1].integer();
        fight.killAward = Award::listFrom(answer["info"][2]);
        fight.takeZombie(answer["npc"]);
        fight.damageRank = answer["damageRank"].rows<DamageRow>();
        fight.servants = servantDaysFrom(answer["servant"]);
        // The userID and the area must both match; the same userID with another area is a
        // different player.
        isMyKill = fight.killer == PlayerKey{userModel::data().userID, areaType};
        done();
      },
      failed);
}

// An answer ends in done(true, none) for welfare or done(false, gain) for a fight. It calls
// request rather than ask because a refusal has its own callback here, `closed`, where ask would
// run `failed` for both.
void DeadRisingViewModel::reqStartFight(int64_t zombieID, int kind, int servantID,
                                        Fn<void(bool, DispatchGain)> done, Callback closed, Callback failed) {
  const Value fields{{"npcID", zombieID > 0 ? zombieID : 1},
                     {"servantID", servantID},
                     {"servantPower", servantModel::getFightValue(servantID)}};
  const auto fought = [this, zombieID, kind, done](const Value& answer) {
    // A welfare answer returns before `info` is read, so the fight, the scores and the defend map
    // stay as they were.
    if (answer.has("welfare")) {
      userModel::setServantAdd(answer["welfare"].rows<Leveled>());
      return done(true, DispatchGain::none);
    }
    const Value& info = answer["info"];
    fight.killAward = Award::listFrom(info[1]);
    fight.score = info[2].integer();
    fight.points = info[3].integer();
    fight.damage = info[4].integer();
    fight.takeZombie(answer["npc"]);
    fight.servants = servantDaysFrom(answer["servant"]);
    fight.damageRank = answer["damageRank"].rows<DamageRow>();
    // The answer carries what this hit earned, not a total, so it is added to the running sums.
    // reqRankList and reqActivityShop later replace those sums with the server's own figures.
    myInfo.score = mathlib::added(myInfo.score, fight.score);
    surplusIntegral = mathlib::added(surplusIntegral, fight.points);
    isMyKill = fight.killer == PlayerKey{userModel::data().userID, areaType};
    DispatchGain gain = DispatchGain::none;
    // The kill bonus comes on top of the hit's own gain: a hit worth 10 with a killScore of 50
    // raises the score by 60.
    if (isMyKill) {
      userModel::award(fight.killAward);
      const ZombieKind& row = deadViewInfo.kind(kind);
      myInfo.score = mathlib::added(myInfo.score, row.killScore);
      surplusIntegral = mathlib::added(surplusIntegral, row.killPoints);
      // Kinds count from 1 and the array from 0, so kind 1 uses slot 0. dispatchGain raises that
      // slot through its reference; a kind out of range leaves the gain at none.
      if (fight.grantsDispatch && kind >= 1 && kind <= kindCount)
        gain = dispatchGain(tHaveZombieProps[size_t(kind) - 1], deadViewInfo.other.freeCap);
    }
    // The defend map's row shows the HP that the fight left.
    for (Zombie& row : defendMap.zombies) {
      if (row.id == zombieID) row.hp = fight.hpLeft;
    }
    done(false, gain);
  };
  request("330014_GC", fields, fought,
          {.isReservationRefused = true, .onRefused = closed, .onFailed = failed});
}

void DeadRisingViewModel::reqRestoreServant(int servantID, Callback done, Callback failed) {
  ask(
      "330015_GC", {{"servantID", servantID}, {"propID", restoreToken}},
      [this, servantID, done](const Value&) {
        // The token leaves the bag before the log reads propNumber, so `held` records what remains
        // after the spending.
        userModel::reduce({Award::prop(restoreToken)});
        logServerUtil::logPropSpent({.propID = restoreToken,
                                     .propName = propModel::getPropName(restoreToken),
                                     .held = userModel::propNumber(restoreToken),
                                     .spent = 1,
                                     .way = "恢复门客"});
        // Only the flag is cleared; the rest of the row stays as the last answer gave it, until
        // servantDaysFrom builds the list again.
        for (boss::ServantDay& day : fight.servants) {
          if (day.servantID == servantID) day.spent = false;
        }
        done();
      },
      failed);
}

void DeadRisingViewModel::reqGetAward(int rankType, Fn<void(const Awards&)> done, Callback failed) {
  const bool isPersonal = rankType == 1;
  // The server's reward types differ from rankType: 1 becomes 2, and any other rankType becomes 1
  // when the camps are servers or 4 when they are alliances.
  const int rewardType = isPersonal ? 2 : isServerCamps ? 1 : 4;
  ask(
      "200502", {{"rewardType", rewardType}},
      [this, isPersonal, done](const Value& answer) {
        const Rank place = Rank::from(answer["info"][1]);
        (isPersonal ? myInfo.personal : myInfo.camp) = place;
        // Slot 1 is the personal reward and slot 0 the camp's. The mark is set only once the
        // server has answered, so a refused claim can be tried again.
        tAwardState[isPersonal ? 1 : 0] = 1;
        const Awards awards = Award::listFrom(answer["reward"]);
        userModel::award(awards);
        done(awards);
      },
      failed);
}

void DeadRisingViewModel::reqActivityShop(Callback done, Callback failed) {
  ask(
      "201701", {},
      [this, done](const Value& answer) {
        surplusIntegral = answer["info"][1].integer();
        shopCounts.take(answer);
        const ShopRow* charm = getQianghuaGift();
        // Without a charm row in the shop the count falls to 0 rather than keeping an earlier one.
        qiangHuaTimes = charm ? getBuyPropNum(charm->id) : 0;
        done();
      },
      failed);
}

// useGold is not sent to the server; it serves only the spend log. The gold left comes from the
// answer, with the present amount passed as the fallback.
void DeadRisingViewModel::reqShopBuy(int buyID, int64_t useGold, Callback done, Callback failed) {
  ask(
      "330016_GC", {{"giftID", buyID}},
      [this, buyID, useGold, done](const Value& answer) {
        const Value& info = answer["info"];
        userModel::data().gold = info[1].integer(userModel::data().gold);
        const ShopRow* charm = getQianghuaGift();
        // Only the charm has its own counter, and that takes the server's figure. The general
        // bought count below goes up by one for whichever gift was bought.
        if (charm && charm->id == buyID) qiangHuaTimes = info[3].integer();
        ++shopCounts.bought[buyID];
        userModel::award(Award::listFrom(info[2]));
        logServerUtil::logGoldSpent(useGold);
        changed();
        done();
      },
      failed);
}

void DeadRisingViewModel::reqShopOfExchange(int exchangeID, Callback done, Callback failed) {
  ask(
      "201702", {{"exchangeID", exchangeID}},
      [this, exchangeID, done](const Value& answer) {
        // The answer brings the balance after the exchange, so it replaces surplusIntegral and no
        // price is subtracted here.
        surplusIntegral = answer["info"][1].integer();
        userModel::award({Award::from(answer["info"][2])});
        ++shopCounts.exchanged[exchangeID];
        done();
      },
      failed);
}

}  // namespace deadRising
