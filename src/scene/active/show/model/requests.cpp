/*
 * Sends the view model's server requests and stores each answer in the model before the caller's
 * callback runs, so a page can read the fields at once. Entering is a chain: award states, then
 * the entry answer, then the configuration, which is mapped before the entry. Requests about a
 * place refresh its summary, its ranking and its entrant count together, and those that alter
 * shared state announce a topic through changed. Support gains are applied at once, while the two
 * result awards are recorded in owed.
 */
#include "data/runtimeData.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "util/mathlib.hpp"

namespace show {
namespace {

// Has the shape of a server answer, so entering before the result runs through the same callback
// as entering after it.
const Value nothingClaimed = Value::fromJson(R"({"info": [[0, 0, 0], 0]})");
// Serves as the rank answer when no rank is asked, so both ways store myShiliRank in the same
// place.
const Value firstInRank = Value::fromJson(R"({"info": [1]})");

Value goalFields(PlayerKey goal) { return {{"goalAreaType", goal.server}, {"goalUserID", goal.userID}}; }

// Rows without a place go last.
void byPlace(std::vector<ResultRow>& rows) {
  // False sorts before true, so places 0, 3, 1 come out as 1, 3, 0.
  std::ranges::sort(rows, {}, [](const ResultRow& row) { return std::pair{row.placeID <= 0, row.placeID}; });
}

}  // namespace

void ShowViewModel::send(const std::string& code, const Value& fields, Reply onReply) {
  request(code, fields, std::move(onReply));
}

void ShowViewModel::takeOpening(const SceneParams& params) {
  rankType = params.values["rankType"].asInt(rankType);
}

void ShowViewModel::reqEnter(const SceneParams& params, Reply enter) {
  // The rank type has to be taken first, because the run on the next line is looked up by it.
  takeOpening(params);
  activeTimeConfig = runOf(rankType);
  const auto onStates = [this, enter](const Value& awardStates) {
    mapAwardStates(awardStates);
    reqEnter2([enter] { enter(); });
  };
  // Before the result there is nothing to have claimed, so the request is saved and the chain goes
  // on directly.
  if (!isAfterResult()) return onStates(nothingClaimed);
  request("200500", {{"rewardType", awardCode(AwardKind::selection)}}, onStates,
          {.scope = RequestScope{.rankType = rankType}});
}

void ShowViewModel::reqEnter2(Callback done) {
  send("130000_GC", {}, [this, done](const Value& reply) {
    const gReq::ConfigQuery query{
        .verNo = reply["verNo"], .rankType = rankType, .areaID = contest::areaID(rankType)};
    // The entry answer is captured by value and waits for the configuration of the version it
    // names. It is mapped second, so that it meets the new configuration.
    gReq::reqConfigGC(query, keepingAlive([this, done, reply](const Value& record) {
                        mapConfig(record);
                        mapEntry(reply);
                        done();
                      }));
  });
}

void ShowViewModel::reqMyRank(Callback done) {
  const auto onRank = [this, done](const Value& reply) {
    myShiliRank = reply["info"][1].integer();
    done();
  };
  // When the flag needs no rank, done runs before this method returns, not after an answer.
  if (!needsRank(shiliFlag)) return onRank(firstInRank);
  request("120103", {{"rankType", 1}}, onRank, {.scope = RequestScope{}});
}

void ShowViewModel::reqEnterPlace(int placeID, Callback done) {
  send("130001_GC", {{"consortID", placeID}}, [this, placeID, done](const Value& reply) {
    // The place answer is held until the own rank is known, so the fields change together and done
    // finds both up to date.
    reqMyRank([this, placeID, done, reply] {
      showPlaceInfo = PlaceSummary::from(reply["info"]);
      showPlaceRank = reply["rank"].rows<EntrantRow>();
      pinOwnRow();
      princeNum[placeID] = showPlaceInfo.entrants;
      changed(Topic::counts);
      done();
    });
  });
}

void ShowViewModel::reqChooseChiled(int childID, int placeID, Callback done) {
  send("130002_GC", {{"childID", childID}, {"consortID", placeID}},
       [this, childID, placeID, done](const Value& reply) {
         showPlaceInfo = PlaceSummary::from(reply["info"]);
         showPlaceRank = reply["rank"].rows<EntrantRow>();
         selectedInfo.childID = childID;
         selectedInfo.placeID = placeID;
         pinOwnRow();
         princeNum[placeID] = mathlib::added(princeNum[placeID], 1);  // the count came from an answer
         // Marks the local child as taken at once, without waiting for a reload of the children. A
         // child that is not found is passed over.
         if (Child* child = userModel::child(childID)) child->status = Child::Status::consort;
         changed(Topic::dispatch);
         done();
       });
}

void ShowViewModel::reqRankList(int placeID, Callback done) {
  send("130003_GC", {{"consortID", placeID}}, [this, done](const Value& reply) {
    // Kept apart from showPlaceInfo and showPlaceRank, so looking through a ranking leaves the
    // place on show unchanged.
    myShowRankInfo = PlaceSummary::from(reply["info"]);
    showRankList = reply["rank"].rows<EntrantRow>();
    done();
  });
}

void ShowViewModel::reqSearchEnter(int placeID, Callback done) {
  send("130004_GC", {{"consortID", placeID}}, [this, done](const Value& reply) {
    otherList = reply["rank"].rows<EntrantRow>();
    otherTotalAttribute = reply["info"][1].integer();
    otherTotalSupport = reply["info"][2].integer();
    done();
  });
}

void ShowViewModel::reqSearch(PlayerKey goal, Callback done) {
  send("130005_GC", goalFields(goal), [this, done](const Value& reply) {
    messData = SupportTarget::from(reply["info"]);
    done();
  });
}

void ShowViewModel::reqSupport(const SupportOrder& order, Fn<void(const SupportResult&)> done) {
  const Value fields =
      goalFields(order.target).merge({{"propID", order.propID}, {"propCount", order.number}});
  send("130006_GC", fields, [this, order, done](const Value& reply) {
    const Value& info = reply["info"];
    // Both figures come from the answer and not from order.number, so the player's stock falls by
    // what the server counted as spent.
    const int64_t spent = info[1].integer(), score = info[2].integer();
    // The score is added locally first: 500 and a score of 40 give 540. If the answer also brings
    // a ranking, the server's totals replace these sums below.
    messData.entrant.support = mathlib::added(messData.entrant.support, score);
    messData.totalSupport = mathlib::added(messData.totalSupport, score);
    otherTotalSupport = mathlib::added(otherTotalSupport, score);
    userModel::reduce({Award::prop(order.propID, spent)});
    const Awards gained = Award::listFrom(info[3]);
    userModel::award(gained);
    // Only a support with the highest-scoring prop queues notices, one for each prop spent and
    // five at most.
    if (order.propID == config.hightPropID) {
      const PlayerData& player = userModel::data();
      const OwnNotice whole{player.userID, player.nickName, order.target.server, order.targetName, score};
      for (const OwnNotice& notice : ownNotices(whole, spent)) tNoticeSupport.push_back(notice);
    }
    if (!reply["rank"].empty()) {
      const PlaceSummary seen = PlaceSummary::from(reply["myInfo"]);
      showPlaceRank = reply["rank"].rows<EntrantRow>();
      princeNum[order.princeID] = seen.entrants;
      // The whole summary is replaced only for an order with isMyFlag. Otherwise just the two
      // totals further down are taken over, and the other fields of showPlaceInfo stay as they
      // were.
      if (order.isMyFlag) showPlaceInfo = seen;
      messData.entrant.support = seen.support;
      messData.totalSupport = seen.totalSupport;
      otherTotalSupport = seen.totalSupport;
      showPlaceInfo.totalAttribute = seen.totalAttribute;
      showPlaceInfo.totalSupport = seen.totalSupport;
      // Runs after the new rows and totals are in place; the rows it worked on before have just
      // been replaced.
      pinOwnRow();
      changed(Topic::counts);
    }
    done({spent, score, gained});
  });
}

void ShowViewModel::reqMessage(Callback done) {
  send("130007_GC", {}, [this, done](const Value& reply) {
    const PlayerData& player = userModel::data();
    myMessage = sortMyMessage(reply["info"].rows<ReceivedSupport>(),
                              {static_cast<int>(runtimeData::data().areaType), player.userID});
    // They have been read.
    leaveMsg.clear();
    changed(Topic::messages);
    done();
  });
}

void ShowViewModel::reqEnterAwardList(Callback done) {
  send("130008_GC", {}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    selectedInfo.outcome = info[1].asInt();
    // reqSupportAwardList writes this field too, so it holds the rank from whichever answer came
    // last.
    myChanceRank = info[2].integer();
    selectedInfo.outcomeKind = info[3].asInt();
    changed(Topic::outcome);
    done();
  });
}

void ShowViewModel::reqAwardList(Callback done) {
  if (!isResultListDue_) return done();
  send("130009_GC", {}, [this, done](const Value& reply) {
    std::vector<ResultRow> rows = reply["info"].rows<ResultRow>();
    byPlace(rows);
    resultList = std::move(rows);
    // The list is fetched until one answer has rows, after which done runs without a request. An
    // empty answer leaves the flag set, and the next call asks again.
    if (!resultList.empty()) isResultListDue_ = false;
    done();
  });
}

void ShowViewModel::reqSupportAwardList(Callback done) {
  send("130010_GC", {}, [this, done](const Value& reply) {
    rankListInfo = reply["rank"].rows<ChanceRankRow>();
    myChanceRank = reply["info"][1].integer();
    myChance = reply["info"][4].number();
    done();
  });
}

void ShowViewModel::reqOnceAward(Fn<void(int outcomeKind)> done) {
  request("200900", {{"rewardType", awardCode(AwardKind::selection)}},
          [this, done](const Value& reply) {
            const Value& reward = reply["reward"];
            selectedInfo.outcome = reward[1].asInt();
            tReward = Award::listFrom(reward[2]);
            // The awards are not passed to userModel::award here, unlike the gains in reqSupport;
            // tReward keeps a copy of them.
            owed.owe(tReward);
            isAward[awardCode(AwardKind::selection)] = true;
            // Has to follow the claimed flag, so that the red mark is worked out with this award
            // already taken.
            getRed();
            if (Child* child = userModel::child(selectedInfo.childID)) {
              // The new percentage must be set before countValue, which works out the child's
              // value again.
              child->princeAddPercent = reward[3].number();
              child->countValue();
            }
            done(reward[4].asInt());
          },
          {.scope = RequestScope{.rankType = rankType}});
}

void ShowViewModel::reqSupportAward(Callback done) {
  request("200901", {{"rewardType", 3}},
          [this, done](const Value& reply) {
            tReward = Award::listFrom(reply["reward"][2]);
            owed.owe(tReward);
            isAward[awardCode(AwardKind::chanceRank)] = true;
            getRed();
            done();
          },
          {.scope = RequestScope{.rankType = rankType}});
}

}  // namespace show
