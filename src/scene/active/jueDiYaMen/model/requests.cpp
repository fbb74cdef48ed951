// What the last stand asks of the server, and what each answer changes.
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/outLists.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace jueDiYaMen {

// An answer without gameOver leaves isDecided as it was. Element 1 equal to 1 means decided, and
// any other value means still running. Only the undecided case touches storage, setting the stored
// mark back to 0; the mark is not raised here.
void JueDiYaMenViewModel::takeGameOver(const Value& answer) {
  if (!answer.has("gameOver")) return;
  isDecided = answer["gameOver"][1].integer() == 1;
  if (!isDecided) storageData::juediData().set("jueDiYaMenIsGameOver", 0);
}

// A -7 answer ends the visit: its message, then home; only the contest's end is taken from it, and play
// pauses while the message shows. Every other answer first brings the elimination lists in line with its
// digests.
RequestOptions JueDiYaMenViewModel::refusingHome(Callback onFailed) {
  return {.isReservationRefused = true,
          .onRefused =
              [] {
                // Lifts the pause that takeRefusal set below; without this the flag would still be
                // false once the player is home.
                setFlag(PlayerFlag::isPlay, true);
                gFunc::gotoScene("home.homeView");
              },
          .takeRefusal =
              [this](const Value& answer) {
                takeGameOver(answer);
                setFlag(PlayerFlag::isPlay, false);
              },
          .onFailed = std::move(onFailed)};
}

// Sends in the model's usual scope. reqEnter and claim call sendAs directly because they also need
// the user ID, and claim sometimes another scope.
void JueDiYaMenViewModel::send(const yamen::Code& code, const Value& fields, Reply onReply,
                               Callback onFailed) {
  sendAs(scope(), code, fields, std::move(onReply), std::move(onFailed));
}

void JueDiYaMenViewModel::sendAs(const RequestScope& scope, const yamen::Code& code, const Value& given,
                                 Reply onReply, Callback onFailed) {
  // The first release's server numbers no bouts.
  Value fields = given;
  // This is why the fields are copied above: the caller's value stays whole while fightNo is
  // dropped for the release without a rank window.
  if (!release_.own.isRankWindowed) fields.erase("fightNo");
  if (!code.isGuarded) {
    // The plain requests show the refusal and change nothing.
    request(code.cmd, fields, onReply, {.isReservationRefused = true, .onFailed = onFailed, .scope = scope});
    return;
  }
  // Guarded path. The answer goes through takeGameOver, then afterDigests, and only then to
  // onReply, so a reply handler can rely on isDecided and the elimination lists matching the
  // answer it is given.
  RequestOptions options = refusingHome(std::move(onFailed));
  options.scope = scope;
  request(
      code.cmd, fields,
      [this, onReply](const Value& answer) {
        // Comes before afterDigests, which may have to wait for a second request; the contest's
        // end is then known during that wait too.
        takeGameOver(answer);
        afterDigests(answer, onReply);
      },
      std::move(options));
}

void JueDiYaMenViewModel::ask(Op operation, const Value& fields, Reply onReply) {
  send({release_.codes[operation], true}, fields, onReply);
}

// Unlike ask, this hands the answer straight to onReply: neither gameOver nor the digests are
// read.
void JueDiYaMenViewModel::askPlain(Op operation, const Value& fields, Reply onReply) {
  send({release_.codes[operation], false}, fields, onReply);
}

// With matching digests onReply runs at once, within this call. Otherwise it waits for the lists,
// and the lambda keeps its own copy of the answer for that time. onReply is reached only through
// the fetch's success handler.
void JueDiYaMenViewModel::afterDigests(const Value& answer, Reply onReply) {
  const outLists::Digests digests = outLists::Digests::of(answer);
  if (outLists::isCurrent(digests)) return onReply(answer);
  fetchOutLists(digests, [answer, onReply] { onReply(answer); });
}

// The lists stand under the pair that came with them, so a failed fetch leaves the old pair and lists
// together, and the next answer asks again.
void JueDiYaMenViewModel::fetchOutLists(const outLists::Digests& asked, Callback then) {
  // Calls request directly instead of sendAs, so the digests in a list answer are never compared
  // and one fetch cannot set off another.
  request(
      release_.code(weedOut), {},
      [this, asked, then](const Value& lists) {
        takeGameOver(lists);
        // The answer's own digests win, since the lists may have changed after `asked` was read;
        // `asked` serves only when the answer carries no md5.
        outLists::replace(lists.has("md5") ? outLists::Digests::of(lists) : asked, lists["outRank"],
                          lists["outRankA"]);
        then();
      },
      refusingHome());
}

// Entering takes two requests in a row: award states first, then the contest. `enter` runs only
// after both are mapped, so the scene never opens on half the data.
void JueDiYaMenViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200200", {},
          [this, enter](const Value& entry) {
            mapAwardStates(entry);
            // The two releases expect different entry fields: the rank-windowed one a count from
            // the user model, the other a fixed isPlayer of 0.
            const Value fields = release_.own.isRankWindowed
                                     ? Value{{"SchoolFightCount", userModel::getServant60Num()}}
                                     : Value{{"isPlayer", 0}};
            // Sent guarded, so mapContest runs with the elimination lists already in line with
            // this answer.
            sendAs(scope().withUserID(), {release_.codes[enter2], true}, fields,
                   [this, enter](const Value& contest) {
                     mapContest(contest);
                     enter();
                   });
          },
          {.isReservationRefused = true, .scope = RequestScope{}});
}

// Fetches without comparing digests first. If the answer brings no md5, the lists are kept under
// the pair 0 and 0, and the next guarded answer is checked against that pair.
void JueDiYaMenViewModel::reqWeedOutRank(Callback done) { fetchOutLists({"0", "0"}, done); }

// The releases name their ranking fields differently. Without a rank window, tOutLineRank and
// tEndPerson are not touched and keep what they held.
void JueDiYaMenViewModel::takeRanks(const Value& answer) {
  if (release_.own.isRankWindowed) {
    tSurvivalPserSon = survivorsOf(answer["info"], true);
    tSurvivalAlliance = alliancesOf(answer["aLiveRank"], release_.own.strengthField);
    tOutLineRank = survivorsOf(answer["outlinerank"], false);
    tEndPerson = survivorsOf(answer["outEndRank"], false);
  } else {
    tSurvivalPserSon = survivorsOf(answer["rank"], true);
    tSurvivalAlliance = alliancesOf(answer["allianceRank"], release_.own.strengthField);
  }
  getMyInfoFill();
  if (release_.own.isRankWindowed) takeOwnRank(answer["myrank"]);
}

void JueDiYaMenViewModel::reqRank(Callback done) {
  ask(rank, {}, [this, done](const Value& answer) {
    takeRanks(answer);
    done();
  });
}

void JueDiYaMenViewModel::reqVisit(Callback done) {
  ask(visit, {}, [this, done](const Value& answer) {
    // Cleared when the answer arrives, not when it is asked for, so a failed request keeps the
    // unread count.
    data.noReadVisitNum = 0;
    enemyInfo = tablelib::reverse(answer["enemy"].rows<yamen::EnemyRow>());
    defendInfo.clear();
    // Inserting at the front reverses the rows, as tablelib::reverse does for the enemies: A, B, C
    // from the server becomes C, B, A. The clear above keeps a repeated visit from doubling them.
    for (const Value& row : answer["defend"]) defendInfo.insert(defendInfo.begin(), defendOf(row));
    done();
  });
}

// The visited member stands at 12, where the yamen row keeps its protector; the second release adds his name
// and the one-key flag, the first names him from the rankings.
yamen::DefendRow JueDiYaMenViewModel::defendOf(const Value& cell) const {
  const yamen::DefendRow base = yamen::DefendRow::from(cell);
  const int64_t member = cell[12].integer();
  const bool isSecond = release_.own.isRankWindowed;
  // Cells 13 and 14 are read only for the second release. For the first, the name is looked up
  // under the player's own areaType, which takes the member to be from the same area.
  return {.name = base.name,
          .servantID = base.servantID,
          .beaten = base.beaten,
          .time = base.time,
          .scoreChange = base.scoreChange,
          .fightType = base.fightType,
          .isAllBeaten = base.isAllBeaten,
          .streak = base.streak,
          .userID = base.userID,
          .isOneKey = isSecond && cell[14] == 1,
          .memberName = isSecond ? cell[13].text() : getPersonName({ownWho().areaType, member}),
          .memberUserID = member};
}

// Sorts enemyInfo itself and returns a reference to it, so the next reqVisit changes what a caller
// still holds.
const std::vector<yamen::EnemyRow>& JueDiYaMenViewModel::getEnemyListTimes() {
  tablelib::bubbleSort(enemyInfo,
                       [](const yamen::EnemyRow& a, const yamen::EnemyRow& b) { return a.time > b.time; });
  return enemyInfo;
}

const std::vector<yamen::DefendRow>& JueDiYaMenViewModel::getDefendListTimes() {
  tablelib::bubbleSort(defendInfo,
                       [](const yamen::DefendRow& a, const yamen::DefendRow& b) { return a.time > b.time; });
  return defendInfo;
}

void JueDiYaMenViewModel::reqNotice(Callback done) {
  ask(notice, {}, [this, done](const Value& answer) {
    data.noticeInfo = noticesOf(answer["info"]);
    data.killInfo = yamen::KillInfo::from(answer["canRankList"]);
    // Both copies take the same parsed record, so they agree; in the rank-windowed release neither
    // is touched here.
    if (!release_.own.isRankWindowed)
      data.lastChallenge = challenger_ = yamen::LastChallenge::from(answer["lastChallenge"]);
    done();
  });
}

void JueDiYaMenViewModel::reqEnemy(int64_t goalUserID, Callback done) {
  ask(search, {{"goalUserID", goalUserID}}, [this, done](const Value& answer) {
    // The record holds the alliance id at 10 and the fashion at 11; the alliance is named from the rankings.
    const Value& record = answer["enemy"];
    yamen::SearchTarget target = yamen::SearchTarget::from(record);
    target.fashionID = record[11].asInt();
    // Looked up under the target's own areaType, so the rankings must already be loaded for the
    // name to be found.
    target.allianceName = getAllianceName({target.areaType, record[10].integer()});
    chaseInfo = target;
    done();
  });
}

void JueDiYaMenViewModel::reqGetMemberInfo(const Who& alliance, Callback done) {
  const Value fields{{"allianceAreaType", alliance.areaType}, {"allianceID", alliance.id}};
  ask(memberInfo, fields, [this, alliance, done](const Value& answer) {
    tAllianceInfo = survivorsOf(answer["info"], false);
    // Counted before the eliminated rows are appended below: 5 rows from the server and 3 from the
    // elimination lists give a count of 5 and a list of 8.
    numAllianceAlive = int(tAllianceInfo.size());
    const WeedTime weed = getWeedNumTime();
    for (PersonRow& row : tAllianceInfo) row.state = stateOf(weed.outType, row.rank);
    for (const PersonRow& row : outLists::persons()) {
      if (row.alliance() == alliance) tAllianceInfo.push_back(row);
    }
    // Runs after the states are set, so the copy in myPerRankInfo carries the right one. An
    // eliminated own row updates that copy but leaves the rank and score in rankData alone.
    for (const PersonRow& row : tAllianceInfo) {
      if (row.who() != ownWho()) continue;
      myPerRankInfo = row;
      if (row.survives()) {
        rankData.myRank = Rank(mathlib::heldTo<int>(row.rank));
        rankData.iScore = row.score;
      }
    }
    // Sorted last, because the eliminated rows were added at the end and must find their places by
    // rank.
    tablelib::bubbleSort(tAllianceInfo,
                         [](const PersonRow& a, const PersonRow& b) { return a.rank < b.rank; });
    done();
  });
}

void JueDiYaMenViewModel::claim(Op operation, bool isPerson, Callback done) {
  // The claimed mark is set only when the answer arrives, so a failed claim stays open. tReward is
  // filled before userModel::award uses it, and done runs last, when the mark and reward are both
  // in place.
  const Reply claimed = [this, isPerson, done](const Value& answer) {
    tReward = Award::listFrom(answer["reward"]);
    setFlag(PlayerFlag::isPlay, false);
    (isPerson ? awardState.isPersonClaimed : awardState.isAllianceClaimed) = true;
    userModel::award(tReward);
    done();
  };
  // The second release claims on the shared codes, which know no group of servers.
  const RequestScope scope =
      release_.own.isRankWindowed ? RequestScope{.areaType = runtimeData::data().areaType} : this->scope();
  // Sent unguarded: a refusal shows its message without sending the player home, and the
  // elimination lists are not checked.
  sendAs(scope.withUserID(), {release_.codes[operation], false}, {}, claimed);
}

void JueDiYaMenViewModel::reqPerAward(Callback done) { claim(Op::perAward, true, done); }

void JueDiYaMenViewModel::reqAllianceAward(Callback done) { claim(Op::allianceAward, false, done); }

}  // namespace jueDiYaMen
