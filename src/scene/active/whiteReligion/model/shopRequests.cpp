// The exchange shop, the ranking and its award: sent in every phase.
#include "model/applyAward.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"
#include "util/counts.hpp"

namespace whiteReligion {

void WhiteReligionViewModel::reqShop(Done done) {
  ask(Code::shop, {}, [this, done](const Value& reply) {
    surplusIntegral = reply["info"][1].integer();
    // The answer's list replaces the old counts; an id that it leaves out then reads as 0 through
    // getExchangeNum.
    exchange.clear();
    for (const Value& row : reply["info"][2]) exchange[row[1].asInt()] = countFrom(row[2]);
    done();
  });
}

// Books the points left and the awards before `done` runs, so the caller can redraw from current
// values. The new count is not read from the reply but raised by one here, starting from 0 for an
// id not yet in the table.
void WhiteReligionViewModel::reqShopOfExchange(int exchangeID, Fn<void(const Awards&)> done) {
  ask(Code::exchange, {{"exchangeID", exchangeID}}, [this, exchangeID, done](const Value& reply) {
    surplusIntegral = reply["info"][1].integer();
    const Awards awards = Award::listFrom(reply["info"][2]);
    userModel::award(awards);
    ++exchange[exchangeID];
    done(awards);
  });
}

void WhiteReligionViewModel::reqMyRankList(Done done, Callback failed) {
  ask(Code::rankList, {},
      [this, done](const Value& reply) {
        rankList = reply["rank"].rows<RankRow>();
        myRankList = Place::from(reply["info"]);
        // The award checks read myRank, not the ranking's own row, so both must be set together.
        myRank = myRankList.rank;
        done();
      },
      {.onFailed = std::move(failed)});
}

void WhiteReligionViewModel::reqOnceAward(Done done) {
  // Across servers the request has to name the ranking and the reward; inside one server it goes
  // out without fields.
  const Value fields = isArea() ? Value{{"rankType", int(Reach::area)}, {"rewardType", 2}} : Value::record();
  ask(Code::onceAward, fields, [this, done](const Value& reply) {
    myRank = Rank::from(reply["info"][1]);
    tReward = Award::listFrom(reply["reward"]);
    // From here on rankState answers 0, so the award is no longer offered and the dot goes out.
    isRankClaimed = true;
    userModel::award(tReward);
    done();
  });
}

void WhiteReligionViewModel::reqEnterAwardList(Done done) {
  ask(Code::awardList, {}, [this, done](const Value& reply) {
    myRank = Rank::from(reply["info"][1]);
    isRankClaimed = reply["info"][2] == 1;
    done();
  });
}

// Inside one server the claim state comes with the award list, which also refreshes myRank. Across
// servers it has a request of its own, sent for participants only.
void WhiteReligionViewModel::reqAwardDot() {
  const Done told = [this] { changed(Topic::awardState); };
  if (!isArea()) return reqEnterAwardList(told);
  if (isPlayer == 1) reqAwardState(told);
}

void WhiteReligionViewModel::reqAwardState(Done done) {
  ask(Code::awardState, {}, [this, done](const Value& reply) {
    for (const Value& row : reply["rankInfo"]) {
      // The answer can hold rows of other activities. Without a row for this one the claim state
      // stays as it was.
      if (row[1] == variant_->activeType()) isRankClaimed = row[2][2] == 1;
    }
    done();
  });
}

}  // namespace whiteReligion
