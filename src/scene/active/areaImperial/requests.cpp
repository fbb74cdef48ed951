// What the dig asks of the server, and what each answer changes.
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/applyAward.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"
#include "scene/active/areaImperial/config.hpp"

namespace areaImperial {
namespace {

// The cap `reqShopBuy` puts on the charm count it takes from the answer.
constexpr int64_t mostCharms = 20;

// The number held is read at the time of the call, so callers take the prop from the user first
// and the log then tells what is left.
void logPropSpent(int propID, const char* way) {
  logServerUtil::doLog({.logType = logServerUtil::LogType::propSpent,
                        .propID = propID,
                        .propName = propModel::getPropName(propID),
                        .propCurNum = userModel::propNumber(propID),
                        .propCostNum = 1,
                        .propCostWay = way});
}

Value placeFields(Place place) { return {{"x", place.x}, {"y", place.y}}; }

// Both the ID and the area must match: the same user ID in another area is another player.
bool isOwn(int64_t userID, int64_t area) {
  return userID == userModel::data().userID && area == runtimeData::data().areaType;
}

}  // namespace

// Who is not a player asks nothing of the server: the grid is emptied and `done` runs before this
// returns, so callers can't count on it coming later. For a player the answer replaces the whole
// grid.
void AreaImperialViewModel::reqIntoImperial(Callback done, Callback onFailed) {
  if (!isPlayer()) {
    gridData.clear();
    return done();
  }
  ask(
      release_.code(grid), {},
      [this, done](const Value& answer) {
        gridData = answer["info"].rows<GridRow>();
        done();
      },
      onFailed);
}

// Adds the dug block to the local grid instead of fetching the grid again. Ask only for a place
// that has no row yet, since `isExistOpen` returns the first match and would go on showing the
// older row.
void AreaImperialViewModel::reqShovelMining(Place place, Callback done) {
  ask(release_.code(dig), placeFields(place), [this, place, done](const Value& answer) {
    const Value& info = answer["info"];
    // The values follow the field order of `GridRow`, with the taker's area last. A negative
    // content becomes 0, which is an empty block.
    gridData.push_back({place.x, place.y, std::max(info[1].asInt(), 0), info[7].integer(), info[3].text(),
                        info[8].integer()});
    // Only a field that is present and 0 means an ally dug here; an answer without it counts as
    // the player's own dig.
    wasAllyDug = info.has(2) && info[2].integer() == 0;
    status.digsLeft = info[4].integer();
    status.nextExploreTime = ActivityTime::secondsFrom(info[5]);
    status.bought = info[6].integer();
    // An ally's block cost no dig: the counter stands.
    if (!wasAllyDug) changed(Topic::digs);
    done();
  });
}

// Gold, digs left, next time and the number bought are all taken from the answer, so nothing is
// worked out from the price here.
void AreaImperialViewModel::reqBuyShovel(Callback done) {
  ask(release_.code(buyDig), {}, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    userModel::data().gold = info[4].integer();
    status.digsLeft = info[1].integer();
    status.nextExploreTime = ActivityTime::secondsFrom(info[2]);
    status.bought = info[3].integer();
    changed(Topic::digs);
    done();
  });
}

// [content, hpLeft, killerID, killerName, fighters, killerArea]
void AreaImperialViewModel::takeEnemy(const Value& enemy, Place place) {
  // Fields count from 1, so `enemy[6]` is the killer's area, the last of the six. The ID must be
  // set first, because the full HP is looked up by it in the local table.
  fight_.enemyID = std::max(enemy[1].asInt(), 0);
  fight_.hpLeft = enemy[2].integer();
  fight_.hpFull = tables().content(fight_.enemyID).maxBlood;
  fight_.killer = {enemy[3].integer(), enemy[6].integer()};
  fight_.killerName = enemy[4].text();
  fight_.fighters = enemy[5].integer();
  // Kept for `reqStartFight`, which gets no place of its own and so needs a join before it.
  fightPlace_ = place;
  // Keeps the field's block in step with the fight, without another grid request.
  markTaken(gridData, place.x, place.y, fight_.enemyID, fight_.killer.userID, fight_.killerName);
}

// Serves both the entry to a fight and its polling. A poll refreshes the enemy, the servants and
// the damage list but keeps the score and kill award of the player's last blow, which the panel
// may still need.
void AreaImperialViewModel::reqJoinFight(Place place, Callback done, bool isPoll) {
  ask(release_.code(joinFight), placeFields(place), [this, place, done, isPoll](const Value& answer) {
    // The comma puts both resets under the `if`.
    if (!isPoll) fight_.killAward.reset(), fight_.score = 0;
    takeEnemy(answer["info"], place);
    servantDays_ = answer["servant"].rows<boss::ServantDay>();
    fight_.damage = answer["rank"].rows<boss::DamageRow>();
    fight_.isMyKill = fight_.isDead() && isOwn(fight_.killer.userID, fight_.killer.area);
    done();
  });
}

// Ends in one of three replies. `welfareChanged` renews the servants' additions and leaves the
// fight as it was, `fought` comes after all fight state is updated, and `refused` comes from the
// failure callback and changes nothing here.
void AreaImperialViewModel::reqStartFight(int servantID, Fn<void(boss::FightReply)> done) {
  Value fields = placeFields(fightPlace_);
  fields.merge({{"servantID", servantID}});
  if (release_.own.hasFiefBonus) fields.merge({{"fightPower", servantModel::getFightValue(servantID)}});
  // The damage shown is the servant's power as the panel shows it, taken when the fight is asked for.
  const int64_t hurtValue = shownPower(servantID);
  ask(
      release_.code(startFight), fields,
      [this, servantID, hurtValue, done](const Value& answer) {
        // Returns before the enemy, rank or award is read, so no blow is counted for the servant.
        if (release_.own.hasFiefBonus && answer.has("welfare")) {
          userModel::setServantAdd(answer["welfare"].rows<Leveled>());
          return done(boss::FightReply::welfareChanged);
        }
        const Value& info = answer["info"];
        takeEnemy(answer["npc"], fightPlace_);
        fight_.fightDamage = hurtValue;
        fight_.score = info[1].integer();
        fight_.damage = answer["rank"].rows<boss::DamageRow>();
        // The servant's day is updated locally: a row with 2 fights becomes 3 and spent, and a
        // servant without a row gets one with a single fight, already spent.
        bool found = false;
        for (boss::ServantDay& day : servantDays_) {
          if (day.servantID != servantID) continue;
          ++day.fights;
          day.spent = found = true;
        }
        if (!found) servantDays_.push_back({servantID, 1, true});
        if (fight_.isDead()) fight_.isMyKill = isOwn(fight_.killer.userID, fight_.killer.area);
        // `info[2]` is a single award, wrapped in a list because the parser takes lists.
        const Awards pays = Award::listFrom(Value::list({info[2]}));
        fight_.killAward.reset();
        // Any earlier kill award is cleared first, so one is shown only when this answer pays
        // something. The prop comes from the answer, the bonus from the local table.
        if (!pays.empty() && info[2].has(1)) {
          fight_.killAward = boss::KillAward{
              .bonus = tables().content(fight_.enemyID).struckScore, .prop = pays.front(), .isInScore = true};
        }
        // Owed from the answer, so that a panel taken away mid-fight loses nothing.
        if (fight_.isDead() && fight_.isMyKill && !pays.empty()) owed.owe(pays);
        done(boss::FightReply::fought);
      },
      [done] { done(boss::FightReply::refused); });
}

// On success one restoring prop is taken from the user and the servant is marked as not spent. Its
// count of fights stays, so the day's total is not lost.
void AreaImperialViewModel::reqRestore(int servantID, Callback done) {
  ask(release_.code(restore), {{"servantID", servantID}, {"propID", restorePropID}},
      [this, servantID, done](const Value&) {
        userModel::reduce({Award::prop(restorePropID)});
        logPropSpent(restorePropID, "恢复门客");
        for (boss::ServantDay& day : servantDays_) {
          if (day.servantID == servantID) day.spent = false;
        }
        done();
      });
}

// Another player may have taken the chest first, so the answer names the taker. The award, the
// taker's name and the grid row are set either way, but the key is spent and the award paid only
// if the taker is this player.
void AreaImperialViewModel::reqOpenCowry(Place place, int npcID, int propID, Callback done) {
  Value fields = placeFields(place);
  fields.merge({{"rankType", 1}});
  ask(release_.code(openChest), fields, [this, place, npcID, propID, done](const Value& answer) {
    const Value& info = answer["info"];
    const Awards awards = Award::listFrom(Value::list({info[1]}));
    cowryAward = awards.empty() ? std::nullopt : std::optional(awards.front());
    palyerID = info[2].integer();
    // The area is written into the name itself, as `markTaken` sets no area on the row.
    playerInfo = info[3].text() + "(" + gFunc::getPlatString(info[4].integer()) + ")";
    opened.emplace_back(place.x, place.y);
    const bool isMine = isOwn(palyerID, info[4].integer());
    if (isMine) {
      userModel::reduce({Award::prop(propID)});
      userModel::award(awards);
    }
    markTaken(gridData, place.x, place.y, npcID, palyerID, playerInfo);
    // Only a key that was spent is told.
    if (isMine) logPropSpent(propID, "皇陵开宝箱");
    done();
  });
}

// Gold is touched only in the release whose shop answer carries it. The counts are read from the
// whole answer, not from `info`.
void AreaImperialViewModel::reqActivityShop(Callback done) {
  ask(release_.code(shop), {}, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    surplusIntegral = info[1].integer();
    if (release_.own.shopSetsGold) userModel::data().gold = info[2].integer();
    qiangHuaTimes = info[3].integer();
    counts_.take(answer);
    done();
  });
}

// The points left come from the server, while the count of exchanges is raised by one here.
void AreaImperialViewModel::reqShopOfExchange(int exchangeID, Callback done) {
  ask(release_.code(exchange), {{"exchangeID", exchangeID}}, [this, exchangeID, done](const Value& answer) {
    surplusIntegral = answer["info"][1].integer();
    userModel::award(Award::listFrom(answer["info"][2]));
    ++counts_.exchanged[exchangeID];
    done();
  });
}

// The new gold balance comes from the answer; `useGold` is the caller's figure and serves only the
// spending log.
void AreaImperialViewModel::reqShopBuy(int buyID, int64_t useGold, Callback done) {
  ask(release_.code(shopBuy), {{"buyID", buyID}}, [this, buyID, useGold, done](const Value& answer) {
    const Value& info = answer["info"];
    userModel::data().gold = info[1].integer();
    // Charms are a count and not an award: the server's number is taken over, at most 20, so 23
    // would be kept as 20. Other purchases go through the award list.
    if (buyID == charmBuyID) {
      qiangHuaTimes = std::min(info[3].integer(), mostCharms);
    } else {
      userModel::award(Award::listFrom(info[2]));
    }
    // Every purchase counts, so that a pack's limit holds before the next shop answer.
    ++counts_.bought[buyID];
    logServerUtil::logGoldSpent(useGold);
    done();
  });
}

// A server's place is its position after sorting, so `sortServers` must run before the loop: if
// the player's server stands third, its rank is 3. If it is not in the list, the alliance rank and
// area keep their former values.
void AreaImperialViewModel::reqEnterAwardList(Callback done) {
  ask(release_.code(awardList), {}, [this, done](const Value& answer) {
    myRank = Rank::from(answer["info"][1]);
    myScore = answer["info"][2].integer();
    std::vector<ServerScore> servers = answer["score"].rows<ServerScore>();
    sortServers(servers);
    for (size_t place = 1; place <= servers.size(); ++place) {
      if (servers[place - 1].area != runtimeData::data().areaType) continue;
      myAllianceRank = Rank(int(place));
      myAllianceArea = servers[place - 1].area;
    }
    ranksTaken();
    done();
  });
}

// The kind is the one shown, so only its answer makes it the model's: a refused tab keeps the list before.
void AreaImperialViewModel::reqRankList(boss::RankKind kind, Fn<void(const boss::RankList&)> done) {
  // The kind travels as `rankID`, while the field `rankType` carries the release's activity type,
  // unlike the member `rankType`, which holds the kind.
  const Value fields{{"rankID", int(kind)}, {"rankType", release_.activeType}};
  ask(release_.code(rankList), fields, [this, kind, done](const Value& answer) {
    rankType = kind;
    done(boss::rankListFrom(answer, kind, runtimeData::data().areaType));
  });
}

}  // namespace areaImperial
