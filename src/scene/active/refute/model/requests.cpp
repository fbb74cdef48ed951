// Every exchange of the knockout. Wrapped requests go through `Battle::send`: a -7 answer shows its text,
// drops the cached rival and, where guarded, re-enters the war.
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"
#include "scene/active/refute/rules/schedule.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"

namespace refute {
namespace {

using yamen::Code;

// The entries fill `yamen::Codes` by position, so reordering them would send one kind of duel
// request under another's code.
const yamen::Codes battleCodes{{"190009_GC", true}, {"190010_GC", true}, {"190011_GC", true},
                               {"190012_GC", true}, {"190013_GC", true}, {"190014_GC", true},
                               {"190008_GC"},       {"190015_GC", true}, {""}};
// The requests of this event that also go through `send` but have no place among the shared battle
// codes. `scopeOf` compares against them by name, so a new one that needs the activity's type has
// to be added there too.
const Code buffEnter{"190004_GC", true}, buffUp{"190005_GC", true}, userInfo{"190007_GC", true};

}  // namespace

// The shared battle code picks its commands through this. `reqRival` and `reqEnterPreFight` use it
// as well, so the table above is the one place that names them.
const yamen::Codes& RefuteViewModel::codes() const { return battleCodes; }

// The full set of common fields. The helpers below start from it and take `rankType` out where a
// request goes without it, so a field added here reaches `send`, `direct` and `unguarded` alike.
RequestScope RefuteViewModel::scope() const {
  return {.rankType = debateSmallID, .areaID = areaID, .areaType = areaType_, .isByUserID = true};
}

// The duel's requests go without the activity's type, except the duel itself.
RequestScope RefuteViewModel::scopeOf(const yamen::Code& code) const {
  // Works on a copy, so resetting `rankType` for one code leaves the scope of the next request
  // whole.
  RequestScope fields = scope();
  const std::string_view cmd = code.cmd;
  // Four codes keep `rankType`: "190012_GC" and the three of this event's own, for morale and the
  // member card. Any other code sent through `send` loses it.
  const bool isCommon =
      cmd == "190012_GC" || cmd == buffEnter.cmd || cmd == buffUp.cmd || cmd == userInfo.cmd;
  if (!isCommon) fields.rankType.reset();
  return fields;
}

// Serves the preparation and the war entry. If a refused war entry re-entered the war, it would
// ask the same thing again and could go round without end; here a refusal only drops the cached
// rival.
void RefuteViewModel::unguarded(const std::string& code, const Value& fields, Reply onReply) {
  RequestScope without = scope();
  without.rankType.reset();
  request(code, fields, std::move(onReply),
          {.isReservationRefused = true, .onRefused = [this] { onRefused(); }, .scope = without});
}

// A -7 answer shows its text and goes no further.
void RefuteViewModel::direct(const std::string& code, const Value& fields, Reply onReply, bool hasType) {
  // `scope()` returns a fresh value, so dropping the type here touches this one request.
  RequestScope fieldsOf = scope();
  if (!hasType) fieldsOf.rankType.reset();
  request(code, fields, std::move(onReply), {.isReservationRefused = true, .scope = fieldsOf});
}

// The three requests run strictly one after another, each sent from the answer to the one before.
// `enter` comes last, so the screen opens on complete data, and a refusal of the awards or the
// bracket ends the chain before it.
void RefuteViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200500", {},
          [this, enter](const Value& awards) {
            mapAwardStates(awards);
            reqBracket([this, enter](const Value& bracket) {
              // The configuration is asked for by the version number that the bracket's answer
              // carries, so it can't be sent earlier or side by side with it. This call bypasses
              // the model's own `request`, hence the explicit `keepingAlive`.
              gReq::reqConfigGC({.verNo = bracket["verNo"], .rankType = debateSmallID, .areaID = areaID},
                                keepingAlive([this, enter](const Value& configuration) {
                                  mapConfig(configuration);
                                  enter();
                                }));
            });
          },
          {.isReservationRefused = true, .scope = RequestScope{.rankType = debateSmallID}});
}

void RefuteViewModel::reqBracket(Reply done) {
  // The answer is mapped first and then handed on whole, because `reqEnter` still needs `verNo`
  // from it.
  direct("190000_GC", {}, [this, done](const Value& answer) {
    mapBracket(answer);
    done(answer);
  });
}

void RefuteViewModel::reqClickTab(int warID, Callback done) {
  direct("190001_GC", {{"roundID", warID}}, [this, done](const Value& answer) {
    // The list is replaced, not merged: `teamInfo` holds the rounds of the tab asked for last.
    teamInfo = answer["info"].rows<BracketRound>();
    done();
  });
}

void RefuteViewModel::reqFightInfo(std::optional<MatchSide> alliance, Callback done) {
  const Value fields{{"areaType", alliance ? alliance->area : areaType_},
                     {"allianceID", alliance ? alliance->allianceID : allianceList[0].id}};
  request("190002_GC", fields,
          [this, done](const Value& answer) {
            const Value& info = answer["info"];
            // Only level, power and rank are taken from the answer. The area, id and name of side
            // 1 come from `showAlliance`, so that has to name the same alliance as the one asked
            // for here.
            allianceList[0].lv = info[1].asInt();
            allianceList[0].power = info[2].integer();
            allianceList[0].rank = info[3].integer();
            roundInfo = info[4].rows<AllianceMatch>();
            // Listeners are told before `done` runs, and both find the new matches in place.
            changed(Topic::battleInfo);
            done();
          },
          {.isReservationRefused = true, .scope = RequestScope{.areaID = areaID, .isByUserID = true}});
}

void RefuteViewModel::reqPrepare(Callback done) {
  // `activeType` is sent as a field of its own because `unguarded` strips the type from the scope.
  // The round comes from `curTimeState`, which therefore has to be up to date before the call.
  const Value fields{{"activeType", debateSmallID},
                     {"roundID", curTimeState.warID},
                     {"areaType", allianceList[0].area},
                     {"allianceID", allianceList[0].id}};
  unguarded("190003_GC", fields, [this, done](const Value& answer) {
    mapBuff(answer["buff"]);
    for (size_t side = 0; side < 2; ++side) {
      // The answer counts sides from 1 and the array from 0: `info[1]` fills `allianceList[0]`,
      // `info[2]` fills `allianceList[1]`. The ids, areas and names already in the records stay as
      // they are.
      const Value& row = answer["info"][static_cast<int>(side + 1)];
      AllianceRow& record = allianceList[side];
      record.pNum = row[1].asInt();
      record.leaderName = row[2].text();
      record.figureID = row[3].asInt();
      record.officeLV = row[4].asInt();
      record.honorID = row[5].asInt();
      record.fashionID = row[6].asInt();
    }
    done();
  });
}

void RefuteViewModel::reqAliBuffEnter(Callback done) {
  send(buffEnter, {{"areaType", allianceList[0].area}}, [this, done](const Value& answer) {
    // Rows and wealth are replaced, while `canUpgrade` keeps what `mapBuff` last decided, since
    // this answer isn't read for it.
    buffData.rows = answer["info"][1].rows<MoraleStep>();
    allianceList[0].wealth = answer["info"][2].integer();
    done();
  });
}

void RefuteViewModel::reqAliBuff(int kind, Callback done) {
  send(buffUp, {{"index", kind}, {"areaType", allianceList[0].area}}, [this, done](const Value& answer) {
    // The answer brings the whole list of steps, so `moralePercent` gives the new value as soon as
    // the change is announced, with no second request.
    buffData.rows = answer["info"][1].rows<MoraleStep>();
    allianceList[0].wealth = answer["info"][2].integer();
    changed(Topic::morale);
    done();
  });
}

void RefuteViewModel::reqWarEnter(Callback done, std::optional<int> roundID) {
  // The war entry's `activeType` is left out: nothing gives it a value.
  const Value fields{{"roundID", roundID.value_or(curTimeState.warID)},
                     {"clickAreaType", allianceList[0].area},
                     {"clickAllianceID", allianceList[0].id},
                     {"SchoolFightCount", userModel::getServant60Num()}};
  unguarded("190006_GC", fields, [this, done](const Value& answer) {
    // The result decides how the rest of the answer is read: 0 is a running war with full member
    // lists, anything else a finished one with totals for each side. After a finished war the
    // member lists keep their earlier contents, and `leaderKiller` has a meaning only when the
    // result is not 0.
    tEndInfo.result = answer["result"].asInt();
    if (tEndInfo.result == 0)
      mapWarList(answer);
    else
      mapWarOver(answer);
    done();
  });
}

void RefuteViewModel::reqUserInfo(int64_t goalArea, int64_t goalUserID, Callback done) {
  const Value fields{
      {"areaType", allianceList[0].area}, {"clickAreaType", goalArea}, {"clickUserID", goalUserID}};
  send(userInfo, fields, [this, done](const Value& answer) {
    // The card is kept in the model because `takeMemberCard` reads its hit points from there. Call
    // that from `done`, before another card is asked for.
    tUserInfo = MemberCard::from(answer);
    done();
  });
}

void RefuteViewModel::reqRival(Callback done) {
  // Shared by the fresh and the cached answer, so both leave the same rival in `data`.
  const auto take = [this, done](const Value& answer) {
    isCallData = answer;
    data.enemyUserID = answer["info"][1].integer();
    data.enemyName = answer["info"][2].text();
    // An id of 0 means that there is no opponent. `done` still runs after the toast, so the caller
    // has to look at `data.enemyUserID` before it opens a visit.
    if (data.enemyUserID == 0) gUI::toast("无可论战对手，请稍后再尝试");
    done();
  };
  // The cache is filled by the first answer and emptied when a visit starts or a request is
  // refused; until then, asking again gives the same rival.
  if (!isCallData) return send(codes().rival, {}, take);
  // The cached rival stands; the queue still keeps the turn.
  gNet::call({.cmd = codes().rival.cmd,
              .ackFunc = keepingAlive([this, take] { take(*isCallData); }),
              .isSend = false});
}

void RefuteViewModel::reqEnterPreFight(Callback done) {
  send(codes().preFight, {}, [this, done](const Value& answer) {
    // A filled `fightInfo` describes a visit that is already over: its result and the time of the
    // next one are taken and `haveAccept` is cleared. An empty one means that the visit goes on,
    // and the servant and the opponent are mapped for the duel.
    const Value& finished = answer["fightInfo"];
    if (!finished.empty()) {
      yamen::EnemyInfo& enemy = data.fightInfo.enemyInfo;
      data.haveAccept = false;
      enemy.name = finished[1].text();
      data.nextFightTime = ActivityTime::secondsFrom(finished[3]);
      data.fightTimes = finished[4].asInt();
      enemy.deadServantNum = tallyFrom(finished[5]);
      enemy.servantNum = tallyFrom(finished[6]);
    } else {
      mappingMyServantModel(answer["servant"]);
      mappingPreFightData(answer);
    }
    // Notices are replaced only when the answer brings some, so those from the war entry stay
    // otherwise.
    if (!answer["notice"].empty()) data.noticeInfo = noticesOf(answer["notice"]);
    done();
    if (!finished.empty()) data.myServantID = finished[2].asInt();
  });
}

void RefuteViewModel::reqNotice(Callback done) {
  // Asks for the match that `chooseMatch` kept, not for the round of `curTimeState`, so reports of
  // an earlier round can be read too.
  request("190008_GC", {{"roundID", curRoundID}, {"matchID", curMatchID}},
          [this, done](const Value& answer) {
            data.noticeInfo = noticesOf(answer["info"]);
            data.killInfo = yamen::KillInfo::from(answer["canRankList"]);
            done();
          },
          {.isReservationRefused = true,
           .scope = RequestScope{.areaID = areaID, .areaType = areaType_, .isByUserID = true}});
}

// This event has no protect visits: the picker's protect kind is never opened.
void RefuteViewModel::reqProtect(const yamen::ProtectArgs&, Callback) {}

void RefuteViewModel::reqVisit(Callback done) {
  direct(
      "190016_GC", {},
      [this, done](const Value& answer) {
        // Fetching the records counts as reading them, so the unread number goes to 0. Both lists
        // are stored in the order of the answer; `getDefendListTimes` and `getEnemyListTimes` sort
        // them when they are shown.
        data.noReadVisitNum = 0;
        enemyInfo = answer["enemy"].rows<Foe>();
        defendInfo = answer["defend"].rows<DefendMessage>();
        done();
      },
      false);
}

void RefuteViewModel::reqRankAward(Callback done) {
  direct(
      "190101_GC", {},
      [this, done](const Value& answer) {
        myAllianceRank = answer["myRank"][1].integer();
        // Both fields may be absent from the answer, and then the earlier value stands. `isMvpGet`
        // thus remains empty until the server has once said something about it.
        if (answer["canReceive"].has(1)) isMvpGet = answer["canReceive"][1].asInt();
        if (answer.has("firstMvp")) firstMvp = answer["firstMvp"];
        myMVPName = answer["myMVPName"][1].text();
        done();
      },
      false);
}

void RefuteViewModel::reqGetAlliRankList(Callback done) {
  direct("190102_GC", {{"allianceID", myRankInfo.allianceID}}, [this, done](const Value& answer) {
    allianceRank = answer["rankInfo"].rows<AllianceRankRow>();
    // Filled by position: power, then rounds won. `myAllianceRank` repeats the second number,
    // since the award requests update that field alone.
    myAllianceRankInfo = {answer["myRank"][2].integer(), answer["myRank"][3].integer()};
    myAllianceRank = myAllianceRankInfo.won;
    done();
  });
}

void RefuteViewModel::reqRankAwardDot() {
  // Cleared before the early return, so a dot from an earlier settlement can't stay on.
  hasRankAwardDot_ = false;
  if (!isSettlementOver(activeTimeConfig, timelib::getCurTime())) return;
  reqGetAlliRankList([this] {
    // Runs after `reqGetAlliRankList` has stored the new ranks. Only a state of 1 lights the dot.
    hasRankAwardDot_ = checkInRankByRankType(debateSmallID, 1) == 1;
    changed(Topic::rankAward);
  });
}

contest::VoteData RefuteViewModel::checkVoteData(const Value& reply) {
  contest::VoteData vote = contest::VoteData::from(reply);
  // Most votes first, and on a tie the earlier time. Votes of 5 at time 200, 5 at time 100 and 7
  // at time 300 come out as 7, then 5 at 100, then 5 at 200.
  tablelib::bubbleSort(vote.votes, [](const contest::Vote& a, const contest::Vote& b) {
    return a.votes != b.votes ? a.votes > b.votes : a.time < b.time;
  });
  // Entries are overwritten by user id and not cleared first, so a candidate who is missing from
  // this reply keeps the earlier entry.
  for (const contest::Vote& row : vote.votes) mvpVoteData[row.userID] = row;
  return vote;
}

void RefuteViewModel::reqAllianceVote(Voted done) {
  direct("190103_GC", {}, [this, done](const Value& answer) { done(checkVoteData(answer)); });
}

void RefuteViewModel::reqVote(int64_t mvpUserID, Voted done) {
  // The answer to a vote has the same form as the vote list, so the caller can redraw from it
  // without asking again.
  direct("190104_GC", {{"mvpUserID", mvpUserID}},
         [this, done](const Value& answer) { done(checkVoteData(answer)); });
}

void RefuteViewModel::reqDamageRank(Fn<void(const DamageRank&)> done) {
  // Nothing is stored in the model: the ranking goes straight to the caller, who has to keep it if
  // it is needed later.
  direct("190105_GC", {{"allianceID", myRankInfo.allianceID}},
         [done](const Value& answer) { done(DamageRank::from(answer)); });
}

void RefuteViewModel::reqGetAlliAward(int rewardType, Fn<void(const Awards&)> done) {
  request("201201", {{"rewardType", rewardType}},
          [this, rewardType, done](const Value& answer) {
            const Awards reward = Award::listFrom(answer["reward"]);
            userModel::award(reward);
            myAllianceRank = answer["info"][1].integer();
            // `rewardType` counts from 1 and `isAward` from 0. With `isAward` {1} and type 3 the
            // list grows to {1, 0, 0} and then becomes {1, 0, 1}. The signed size keeps a type of
            // 0 or less from resizing, and the next check keeps it from writing.
            if (std::ssize(isAward) < rewardType) isAward.resize(static_cast<size_t>(rewardType), 0);
            if (rewardType >= 1) isAward[static_cast<size_t>(rewardType - 1)] = 1;
            done(reward);
          },
          {.isReservationRefused = true, .scope = RequestScope{.rankType = debateSmallID}});
}

}  // namespace refute
