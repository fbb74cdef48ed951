// What the event asks of the server, and what each answer changes.
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "model/applyAward.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"
#include "scene/active/areaRootDemon/rules.hpp"
#include "tools/timelib.hpp"

namespace areaRootDemon {
namespace {

constexpr int charmID = 1, restorePropID = 71;

// Both callers spend the prop first, so the number read here is the one after spending. The fixed
// 1 matches `spendProp`, which takes a single prop.
void logPropSpent(int propID, const char* way) {
  logServerUtil::logPropSpent(
      {propID, propModel::getPropName(propID), userModel::propNumber(propID), 1, way});
}

void spendProp(int propID) { userModel::reduce({Award::prop(propID)}); }

}  // namespace

// Reads the join answer and the fight answer alike. The cells go by position, so a moved cell on
// the server shifts a value here without an error.
boss::Fight fightFrom(const Value& answer) {
  const Value& npc = answer["npc"];
  const Value& info = answer["info"];
  boss::Fight fight{.enemyID = npcIDFrom(npc[2]),
                    .hpLeft = npc[3].integer(),
                    .hpFull = npc[4].integer(),
                    .killer = {0, npc[6].integer()},
                    .killerName = npc[5].text(),
                    .fightDamage = info[7].integer(),
                    .score = info[6].integer(),
                    .isMyKill = info[4].integer() == 1};
  fight.damage = answer["damage"].rows<boss::DamageRow>();
  // With no entries `killAward` stays unset. The first entry gives the score and the third the
  // prop; the second is passed over, and a list of one or two gives a score without a prop.
  if (const Awards pays = Award::listFrom(info[5]); !pays.empty()) {
    fight.killAward =
        boss::KillAward{pays[0].amount, pays.size() >= 3 ? std::optional(pays[2]) : std::nullopt};
  }
  return fight;
}

// Replaces the fight and the servants' day marks as a whole, so a mark that `reqRestore` cleared
// locally lasts until the next of these answers.
void AreaRootDemonViewModel::takeFight(const Value& answer) {
  fight_ = fightFrom(answer);
  fightIndex_ = answer["npc"][1].asInt();
  servantDays_ = answer["servant"].rows<boss::ServantDay>();
}

// In these answers `npc` is a list of rows, one a kind, while in the join and fight answers it is
// a single enemy.
void AreaRootDemonViewModel::takePool(const Value& answer) {
  notices = answer["tNotice"].rows<Notice>();
  remaining = answer["npc"].rows<Remaining>();
}

void AreaRootDemonViewModel::reqActivityShop(Callback done) {
  ask(release_.code(Op::shop), {}, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    surplusIntegral_ = info[1].integer();
    if (release_.own.shopSendsGold) userModel::data().gold = info[2].integer();
    // Where the shop sends gold, it sits in cell 2 and pushes the charms to cell 3; otherwise the
    // charms are in cell 2.
    qiangHuaTimes = charmsFrom(info[release_.own.shopSendsGold ? 3 : 2]);
    counts_.take(answer);
    done();
  });
}

void AreaRootDemonViewModel::reqShopOfExchange(int exchangeID, Callback done) {
  ask(release_.code(Op::exchange), {{"exchangeID", exchangeID}},
      [this, id = exchangeID, done](const Value& answer) {
        surplusIntegral_ = answer["info"][1].integer();
        userModel::award(Award::listFrom(answer["info"][2]));
        // Counted here because this answer brings no new counts; `counts_.take` reads them with
        // the next shop answer.
        ++counts_.exchanged[id];
        done();
      });
}

void AreaRootDemonViewModel::reqShopBuy(int buyID, int64_t useGold, Callback done) {
  ask(release_.code(Op::buy), {{"buyID", buyID}}, [this, id = buyID, useGold, done](const Value& answer) {
    const Value& info = answer["info"];
    userModel::data().gold = info[1].integer();
    // A charm is no item to award: the answer gives the new total, which replaces the old one and
    // is held within 0 to 20 by `charmsFrom`.
    if (id == charmID) {
      qiangHuaTimes = charmsFrom(info[3]);
    } else {
      userModel::award(Award::listFrom(info[2]));
    }
    // Every purchase counts here, so that a limit holds before the next shop answer.
    ++counts_.bought[id];
    // The price comes from the caller and goes to the log alone; the balance was set from the
    // answer above.
    logServerUtil::logGoldSpent(useGold);
    done();
  });
}

// For the enter and explore answers, which carry all five cells. The answers to a bought explore
// and to a chest read fewer of them by hand and leave the other fields as they were.
void AreaRootDemonViewModel::takeCounts(const Value& info) {
  exploreTime = countFrom(info[1]);
  nextExploreTime = ActivityTime::secondsFrom(info[2]);
  buyExploreTimes = countFrom(info[3]);
  allianceCurNum = info[4].integer();
  allianceMaxNum = info[5].integer();
}

void AreaRootDemonViewModel::reqEnterFight(int intoType, Callback done) {
  ask(release_.code(Op::enterFight), {{"intoType", intoType}}, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    takeCounts(info);
    lastNpcIndex = info[6].asInt();
    lastNpcID = npcIDFrom(info[7]);
    takePool(answer);
    done();
  });
}

void AreaRootDemonViewModel::reqExplore(Callback done) {
  ask(release_.code(Op::explore), {}, [this, done](const Value& answer) {
    const Value& npc = answer["npc"];
    const int kind = npc[1].asInt();
    // Any kind but 1 or 2 becomes `nothing`, so the enum holds no unlisted value whatever the
    // server sends.
    exploreInfo = {kind == 1 || kind == 2 ? Found(kind) : Found::nothing, npcIDFrom(npc[2]), npc[3].asInt()};
    takeCounts(answer["info"]);
    done();
  });
}

void AreaRootDemonViewModel::reqBuyExploreTimes(Callback done) {
  ask(release_.code(Op::buyExplore), {}, [this, done](const Value& answer) {
    const Value& info = answer["info"];
    exploreTime = countFrom(info[1]);
    nextExploreTime = ActivityTime::secondsFrom(info[2]);
    buyExploreTimes = countFrom(info[3]);
    allianceCurNum = info[4].integer();
    takePool(answer);
    userModel::data().gold = release_.own.boughtGoldInInfo ? info[8].integer() : answer["gold"][1].integer();
    done();
  });
}

void AreaRootDemonViewModel::reqOpenCowry(int npcIndex, int propID, Callback done) {
  ask(release_.code(Op::openChest), {{"npcIndex", npcIndex}}, [this, propID, done](const Value& answer) {
    cowryAward = Award::listFrom(answer["reward"]);
    playerInfo = answer["open"][1].text();
    // An empty text means that this player opened the chest. Otherwise no key is spent and nothing
    // is awarded, yet the counts and the pool are still taken and `done` still runs, so a caller
    // must look at `playerInfo` to tell the two apart.
    const bool isOpened = playerInfo.empty();
    if (isOpened) {
      spendProp(propID);
      userModel::award(cowryAward);
    }
    const Value& info = answer["info"];
    exploreTime = countFrom(info[1]);
    nextExploreTime = ActivityTime::secondsFrom(info[2]);
    allianceCurNum = info[4].integer();
    takePool(answer);
    // Only a key that was spent is told.
    if (isOpened) logPropSpent(propID, "跨服妖后开宝箱");
    done();
  });
}

// The answer may show an enemy that is already dead; check `fight().isDead()` in `done` before the
// panel is opened.
void AreaRootDemonViewModel::reqJoinFight(int npcID, int npcIndex, Callback done) {
  const Value fields{{"npcID", npcID},
                     {"npcIndex", npcIndex},
                     {"freshTime", timelib::formatDebugDate(timelib::getCurTime())}};
  ask(release_.code(Op::joinFight), fields, [this, done](const Value& answer) {
    takeFight(answer);
    done();
  });
}

void AreaRootDemonViewModel::reqStartFight(int servantID, Fn<void(boss::FightReply)> done) {
  Value fields{{"servantID", servantID}};
  if (release_.own.hasFiefBonus) fields.merge({{"power", servantModel::getFightValue(servantID)}});
  ask(
      release_.code(Op::startFight), fields,
      [this, done](const Value& answer) {
        // This answer carries changed servant bonuses in place of a fight. `fight_`, the day marks
        // and the pool count stay untouched, and the caller learns from `welfareChanged` that no
        // blow was taken in.
        if (release_.own.hasFiefBonus && answer.has("welfare")) {
          userModel::setServantAdd(answer["welfare"].rows<Leveled>());
          return done(boss::FightReply::welfareChanged);
        }
        takeFight(answer);
        // Here the count is in cell 8, not in cell 4 as elsewhere: cell 4 of this answer is the
        // flag for an own kill.
        allianceCurNum = answer["info"][8].integer();
        // The kill's awards are in the answer whoever dealt the last blow, so they are added for
        // an own kill alone.
        if (fight_.isMyKill) userModel::award(Award::listFrom(answer["info"][5]));
        done(boss::FightReply::fought);
      },
      [done] { done(boss::FightReply::refused); });
}

void AreaRootDemonViewModel::reqRestore(int servantID, Callback done) {
  ask(release_.code(Op::restore), {{"servantID", servantID}, {"propID", restorePropID}},
      [this, servantID, done](const Value&) {
        spendProp(restorePropID);
        logPropSpent(restorePropID, "恢复门客");
        // The answer is not read, so the servant's mark is cleared here. An id that is not in the
        // list changes nothing.
        for (boss::ServantDay& day : servantDays_) {
          if (day.servantID == servantID) day.spent = false;
        }
        done();
      });
}

void AreaRootDemonViewModel::reqEnterAwardList(Callback done) {
  ask(release_.code(Op::awardList), {}, [this, done](const Value& answer) {
    myRankInfo = Standing::from(answer["myrank"]);
    myAreaInfo = Standing::from(answer["arearank"]);
    ranksTaken();
    done();
  });
}

void AreaRootDemonViewModel::reqRankList(boss::RankKind kind, Fn<void(const boss::RankList&)> done) {
  // Wraps the caller's callback so that the model holds the rows and the own place before the
  // caller hears of them.
  const auto keep = [this, done](const boss::RankList& list) {
    rankListInfo = list.rows;
    myRankListInfo = {list.ownRank, list.ownScore};
    done(list);
  };
  ask(release_.code(Op::rankList), {{"rankID", int(kind)}}, [kind, done = keep](const Value& answer) {
    done(boss::rankListFrom(answer, kind, runtimeData::data().areaType));
  });
}

void AreaRootDemonViewModel::reqAllianceEnemy(int scanType, Callback done) {
  ask(release_.code(Op::sharedIntel), {{"scanType", scanType}}, [this, done](const Value& answer) {
    // Both scan types write to the same field, so a caller that shows both must copy the rows
    // before it asks again.
    intel = answer["info"].rows<Intel>();
    done();
  });
}

}  // namespace areaRootDemon
