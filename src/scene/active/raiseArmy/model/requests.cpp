// The race's requests and what their answers change.
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace raiseArmy {

// A tab that names a theme wins; otherwise a single open theme is entered directly. With none or
// several open, the list is shown without a request and `iActiveType` keeps its value, which
// `opensOnList` reads.
void RaiseArmyViewModel::reqEnter(const SceneParams& params, Reply enter) {
  int theme = 0;
  if (const std::optional<Theme> chosen = themeOfTab(params["gotoTab"].asInt())) {
    theme = chosen->smallID;
  } else {
    const std::vector<ActivityTime> open = getAllOpenActive();
    if (open.size() != 1) {
      // No answer will arrive to trigger the mapping, so it is done here before the screen opens.
      mapEntered(params.enterData);
      return enter();
    }
    theme = open.front().smallType;
  }
  // The answer is already mapped by then, so `enter` is called without it.
  reqEnterTheme(theme, [enter] { enter(); });
}

void RaiseArmyViewModel::mapEntered(const Value&) { initListData(); }

void RaiseArmyViewModel::reqEnterTheme(int smallType, Callback done) {
  // Configuration comes first: the request reads the theme and the join state, and the answer's
  // counts need the generals in place.
  initBaseConfig(smallType);
  reqEnterDetail([this, done](const Value& answer) {
    mapInit(answer);
    done();
  });
}

// Puts the theme's address into the shared runtime data before sending. A theme without an address
// of its own leaves the present one in place.
void RaiseArmyViewModel::reqEnterDetail(Reply done) {
  const auto& addresses = userModel::data().crossUrl;
  if (const auto found = addresses.find(iActiveType); found != addresses.end()) {
    runtimeData::data().areaRankUrl = found->second;
  }
  request("200000_GC", {{"canJoin", iHaveJoinProp ? 1 : 0}}, done);
}

// Leaves configuration, award states and `mvp` alone, as `initBaseConfig` does not run again. The
// answer is mapped before the topic is announced, so both the listeners and `done` read new
// values.
void RaiseArmyViewModel::reqReload(Callback done) {
  reqEnterDetail([this, done](const Value& answer) {
    mapInit(answer);
    changed(Topic::hub);
    if (done) done();
  });
}

// The own server's place is its position after ordering, not a field of the row: index 2 becomes
// rank 3. If the own server is not listed, `areaRank` and `iMyAreaPower` keep their former values.
void RaiseArmyViewModel::takeAreaRanks(const Value& rows) {
  tRankArea = rows.rows<AreaRankRow>();
  orderAreas(tRankArea);
  const int64_t own = runtimeData::data().areaType;
  for (size_t at = 0; at < tRankArea.size(); ++at) {
    if (tRankArea[at].area != own) continue;
    areaRank = Rank(int(at) + 1);
    iMyAreaPower = tRankArea[at].power;
    break;
  }
}

// For answers that may come without these fields: whatever is missing keeps its last known value.
// `isCanAttack` uses both, so callers run this before they announce or call `done`.
void RaiseArmyViewModel::takeOwnRanks(const Value& answer) {
  if (answer["myRank"].has(1)) ownRank = Rank::from(answer["myRank"][1]);
  iRankLength = answer["rankLength"][1].asInt(iRankLength);
}

// Takes the entry answer as the new truth and overwrites what recruiting and attacks had added
// locally. `iRankLength` is not among its fields; that comes through `takeOwnRanks`.
void RaiseArmyViewModel::mapInit(const Value& answer) {
  const Value& info = answer["info"];
  ownRank = Rank::from(answer["myRank"][1]);
  iMyArmyPower = answer["myRank"][2].integer();
  iIncrease = info[1].integer();
  iCurRates = info[2].integer();
  iShowMsgRed = info[3].asInt() == 1;
  firstGGMsg = answer["notice"].rows<NoticeRow>();
  // Held until `takeOverRates` fetches it and sets it back to 0.
  overRates = info[8].integer();
  // Half of the number sent, rounded down: both 50 and 51 give 25.
  attackRank = info[9].asInt() / 2;
  // Sent in seconds, kept in milliseconds: 60 becomes 60000.
  iTuiJianCD = mathlib::scaled(info[10].integer(), 1000);
  takeAreaRanks(answer["areaRank"]);
  tRankPersonal = answer["rank"].rows<PersonalRankRow>();
  orderPersonal(tRankPersonal);
  // Counts are replaced, not added. Unknown generals are dropped because they have no configured
  // power, and known ones that the answer omits keep their count.
  for (const GeneralCount& row : info[4].rows<GeneralCount>()) {
    if (const auto found = tArmy.find(row.id); found != tArmy.end()) found->second.count = row.count;
  }
  isCompleteTask = info[5].asInt() == 1;
  iCondition = info[6].integer();
}

void RaiseArmyViewModel::reqEnterCommander(Callback done) {
  request("200001_GC", {}, [this, done](const Value& answer) {
    iNextRecruitTime = ActivityTime::secondsFrom(answer["info"][1]);
    iMissionDC = answer["info"][2].asInt();
    iMissionID = answer["info"][3].asInt();
    done();
  });
}

// The answer names the mission that is current after the claim, so nothing is counted up here.
// Position 1 holds the rates, where the commander's answer has the recruit time; positions 2 and 3
// mean the same in both.
void RaiseArmyViewModel::reqGetMissionAward(Callback done) {
  // No screen offers a one-key claim.
  request("200002_GC", {{"isOneKey", 0}}, [this, done](const Value& answer) {
    iCurRates = answer["info"][1].integer();
    iMissionDC = answer["info"][2].asInt();
    iMissionID = answer["info"][3].asInt();
    done();
  });
}

// Applies the drawn generals to the army before `done` runs, so the result screen already finds
// the new counts and power.
void RaiseArmyViewModel::reqRecruit(bool isFifty, Fn<void(const std::vector<GeneralCount>&)> done) {
  request("200003_GC", {{"isOneKey", isFifty ? 1 : 0}}, [this, isFifty, done](const Value& answer) {
    iCurRates = answer["info"][2].integer();
    // The wait is counted from the local clock when the answer arrives, with a separate cooldown
    // for the fifty draw. `reqEnterCommander` later replaces it with the time that the server
    // names.
    iNextRecruitTime = timelib::getCurTime() + (isFifty ? iMultiRecruitCD : iOneRecruitCD);
    const std::vector<GeneralCount> rows = answer["info"][1].rows<GeneralCount>();
    std::vector<GeneralCount> known;
    for (const GeneralCount& row : rows) {
      const auto found = tArmy.find(row.id);
      // A general missing from the configuration is neither counted nor shown.
      if (found == tArmy.end()) continue;
      found->second.count = mathlib::added(found->second.count, row.count);
      // Must match the count above: 3 drawn generals of power 20 raise the count by 3 and the army
      // power by 60.
      iMyArmyPower = mathlib::added(iMyArmyPower, mathlib::scaled(row.count, found->second.power));
      known.push_back(row);
    }
    done(expandRecruits(known));
  });
}

void RaiseArmyViewModel::reqGetQuaryList(Callback done) {
  request("200004_GC", {}, [this, done](const Value& answer) {
    targets.clear();
    for (const TargetRow& row : answer["info"].rows<TargetRow>()) {
      // Players of the own server are no targets, so their rows are dropped before sorting.
      if (row.key.area != runtimeData::data().areaType) targets.push_back(row);
    }
    // Unranked targets go last.
    tablelib::bubbleSort(targets, [](const TargetRow& a, const TargetRow& b) {
      return a.rank.place(INT32_MAX) < b.rank.place(INT32_MAX);
    });
    // Comes before the announcement, because the redrawn targets are judged by the own rank and
    // the rank length.
    takeOwnRanks(answer);
    changed(Topic::targets);
    if (done) done();
  });
}

void RaiseArmyViewModel::reqQuary(int64_t targetAreaType, const std::string& targetUserID,
                                  Fn<void(const QueryInfo&)> done) {
  // Checked before the text is turned into a number. On either refusal `done` is never called, so
  // a caller must not wait for it.
  if (!gFunc::isCheck(targetUserID)) {
    gUI::toast("请输入正确的玩家编号");
    return;
  }
  const int64_t userID = Value(targetUserID).integer();
  // Both parts must match: the same number on another server is a different player and may be
  // queried.
  if (targetAreaType == runtimeData::data().areaType && userID == userModel::data().userID) {
    gUI::toast("无法查询自己");
    return;
  }
  request("200005_GC", {{"targetAreaType", targetAreaType}, {"targetUserID", userID}},
          [this, done](const Value& answer) {
            takeOwnRanks(answer);
            done(QueryInfo::from(answer["info"]));
          });
}

void RaiseArmyViewModel::reqEnterAttackView(
    PlayerKey target, Fn<void(const std::vector<GeneralCount>&, const EnemyInfo&)> done) {
  request("200006_GC", {{"targetAreaType", target.area}, {"targetUserID", target.userID}},
          [this, done](const Value& answer) {
            takeOwnRanks(answer);
            done(sevenRows(answer["info"]), EnemyInfo::from(answer["enemy"]));
          });
}

// The server decides the outcome; the model then books the shots it reports. `done` also runs for
// an attack that was not made, so callers have to look at `fightStat`.
void RaiseArmyViewModel::reqAttack(const AttackOrder& order, Fn<void(const AttackResult&)> done) {
  const Value fields{{"targetAreaType", order.target.area},
                     {"targetUserID", order.target.userID},
                     {"isOneKey", order.isFiveShots ? 1 : 0},
                     {"fightType", order.isSpecial ? 1 : 0},
                     {"specialGunNum", userModel::propNumber(iSpecialPaoPropID)},
                     {"canFight", order.reach == Reach::within ? 1 : 0}};
  // `isSpecial` is copied because `order` is only a reference and may be gone when the answer
  // arrives.
  request("200007_GC", fields, [this, isSpecial = order.isSpecial, done](const Value& answer) {
    AttackResult result{answer["info"].rows<Shot>(), sevenRows(answer["enemyArmy"]),
                        Rank::from(answer["enemyRank"][1]), answer["fightStat"][1].asInt()};
    // With another status no ammunition, generals or waiting time change; only the own ranks are
    // still taken over.
    if (FightStat(result.fightStat) == FightStat::made) {
      // Counted from the shots reported, not from the order: a five-shot order answered with 3
      // shots costs 3.
      const int64_t fired = int64_t(result.shots.size());
      // Special shots are paid with the prop from the player's bag, normal ones with cannons from
      // the theme's army.
      if (isSpecial) {
        userModel::reduce({Award::prop(iSpecialPaoPropID, fired)});
      } else if (const auto cannon = tArmy.find(cannonID); cannon != tArmy.end()) {
        cannon->second.count = mathlib::subtracted(cannon->second.count, fired);
      }
      // Each hit adds one general of the kind that was hit, along with its power. With 5 shots and
      // 2 hits on a general of power 30, the count rises by 2 and the army power by 60.
      for (const Shot& shot : result.shots) {
        const auto found = tArmy.find(shot.generalID);
        if (!shot.isHit || found == tArmy.end()) continue;
        found->second.count = mathlib::added(found->second.count, 1);
        iMyArmyPower = mathlib::added(iMyArmyPower, found->second.power);
      }
      iNextPaoTime = timelib::getCurTime() + iOneRecruitCD;
    }
    takeOwnRanks(answer);
    done(result);
  });
}

// Replaces both report lists. The red mark is not cleared here but by `markReportsSeen`.
void RaiseArmyViewModel::reqGetDefendMsg(Callback done) {
  request("200008_GC", {}, [this, done](const Value& answer) {
    tDefend = answer["defend"].rows<DefendRow>();
    tEnemy = answer["enemy"].rows<EnemyRow>();
    takeOwnRanks(answer);
    changed(Topic::reports);
    if (done) done();
  });
}

// Two requests in a row: `done` is handed on and runs only after the award states have arrived.
// `failed` goes to both, but the second is sent only when the first succeeds, so it runs once at
// most.
void RaiseArmyViewModel::reqEnterRankDetail(Callback done, Callback failed) {
  request("200009_GC", {},
          [this, done, failed](const Value& answer) {
            const Value& top = answer["TopInfo"];
            // Without this block the last known `mvp` stays.
            if (top.isPresent()) mvp = {top[1].integer(), top[2].integer(), top[3].text()};
            tRankPersonal = answer["rank"].rows<PersonalRankRow>();
            orderPersonal(tRankPersonal);
            takeAreaRanks(answer["areaRank"]);
            ownRank = Rank::from(answer["myRank"][1]);
            iMyArmyPower = answer["myRank"][2].integer();
            reqGetAwardState(done, failed);
          },
          {.onFailed = failed});
}

// Sent with a default scope instead of the one from `scope()`. The answer has rows for several
// themes, hence the filter by `iActiveType`; if the theme has no row, the states stay as they
// were.
void RaiseArmyViewModel::reqGetAwardState(Callback done, Callback failed) {
  request("200200", {},
          [this, done](const Value& answer) {
            for (const Value& row : answer["rankInfo"]) {
              if (row[1].asInt() != iActiveType) continue;
              // The answer lists the server's state first.
              tAwardState[0] = row[2][2].asInt() == 1;
              tAwardState[1] = row[2][1].asInt() == 1;
              tAwardState[2] = row[2][3].asInt() == 1;
            }
            done();
          },
          {.onFailed = failed, .scope = RequestScope{}});
}

// Credits the awards to the player before `done` runs, so the caller only has to show them.
void RaiseArmyViewModel::reqRankAward(AwardKind kind, Fn<void(const Awards&)> done) {
  // The claim numbers the personal and server awards the other way round.
  const int rewardType = kind == AwardKind::personal ? 2 : kind == AwardKind::area ? 1 : 3;
  request("200010_GC", {{"rewardType", rewardType}}, [this, kind, done](const Value& answer) {
    const Awards awards = Award::listFrom(answer["info"]);
    userModel::award(awards);
    // Kinds count from 1 and the array from 0: `area`, which is 2, sets index 1. This has to
    // precede the check below, where the award just claimed would otherwise still count as
    // claimable.
    tAwardState[int(kind) - 1] = true;
    // The dot goes out only when none of the three awards is left to claim. After the personal
    // award is claimed, an open join award still keeps it lit.
    if (checkInRankByRankType(0, 1) == 2 && checkInRankByRankType(0, 2) == 2 &&
        checkInRankByRankType(0, 3) == 2) {
      // The key must be spelled as in `isShowSingleRed`, or a different record would be cleared.
      RedPoint(concat("raiseArmy_", iActiveType)).setFlag(false);
      storageData::saveRedPointData();
    }
    done(awards);
  });
}

void RaiseArmyViewModel::reqNoticeBoard(Reply done) {
  request("200011_GC", {}, [this, done](const Value& answer) {
    takeOwnRanks(answer);
    done(answer);
  });
}

void RaiseArmyViewModel::reqEnterAreaRankDetail(int64_t targetAreaID,
                                                Fn<void(const std::vector<PersonalRankRow>&)> done) {
  // Does not touch the model: the rows belong to the server asked about and go only to the caller,
  // so `tRankPersonal` keeps the race's own ranking.
  request("200012_GC", {{"areaType", targetAreaID}}, [done](const Value& answer) {
    std::vector<PersonalRankRow> rows = answer["rank"].rows<PersonalRankRow>();
    orderPersonal(rows);
    done(rows);
  });
}

}  // namespace raiseArmy
