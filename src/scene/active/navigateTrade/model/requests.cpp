/*
 * Sends the view model's requests and takes the answers into its state. A req method hands over a
 * lambda that first stores the answer, then raises changed() where a topic is affected, and last
 * calls done if it has one, so done sees the new state. The own ship is held twice, in myShipInfo
 * and, if it is on the map, at the back of tMapShipInfo, so reqGoCity, reqUpShip and
 * reqTroubleInfo copy it across. Gold, props and stock are partly adjusted here instead of read
 * from the reply.
 */
#include <algorithm>

#include "data/logServerUtil.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace navigateTrade {
namespace {

Value ownerFields(PlayerKey owner) {
  return {{"goalAreaType", owner.areaType}, {"goalUserID", owner.userID}};
}

}  // namespace

DealReply DealReply::from(const Value& reply) {
  return {countFrom(reply["info"][1]), reply["dealStatus"].asInt()};
}

// A -7 that no screen takes as its own refusal still changes nothing: the server's words show, and that is
// all.
void NavigateTradeViewModel::requestGC(const std::string& code, const Value& fields, Reply onReply,
                                       RequestOptions options) {
  // Set whatever the caller passed, so a call through requestGC can't leave the flag off.
  options.isReservationRefused = true;
  request(code, fields, std::move(onReply), std::move(options));
}

void NavigateTradeViewModel::baseCall(const std::string& code, const Value& fields, Reply onReply) {
  // City trade calls add a hook that raises goodsRefused; other calls through requestGC have none
  // unless they pass their own, as reqTrouble does.
  requestGC(code, fields, std::move(onReply),
            {.isReservationRefused = true, .onRefused = [this] { changed(Topic::goodsRefused); }});
}

void NavigateTradeViewModel::reqEnter2() {
  requestGC("250000_GC", {{"isPlayer", isPlayer ? 1 : 0}}, [this](const Value& reply) {
    mapSea(reply);
    changed(Topic::sea);
  });
}

void NavigateTradeViewModel::reqNotice(bool isGold, Fn<void(const Value&)> done) {
  requestGC("250001_GC", {{"isGold", isGold ? 1 : 0}}, [this, done](const Value& reply) {
    // Ships are placed before done runs, because both callers raise Topic::ships inside it.
    randomShip(reply["mapPlayers"]);
    done(reply);
  });
}

void NavigateTradeViewModel::reqGetNotice(Callback done) {
  reqNotice(false, [this, done](const Value& reply) {
    getRefreshTime(ActivityTime::secondsFrom(reply["info"][1]));
    changed(Topic::ships);
    done();
  });
}

void NavigateTradeViewModel::reqBuyNotice(int64_t price, Callback done) {
  reqNotice(true, [this, price, done](const Value&) {
    // The reply isn't read for the gold or the count, so both are moved here, and only when the
    // answer is in.
    refreshTimes = mathlib::added(refreshTimes, 1);
    userModel::data().gold = mathlib::subtracted(userModel::data().gold, price);
    changed(Topic::ships);
    done();
  });
}

void NavigateTradeViewModel::reqActiveDetails(Fn<void(const Value&)> done) {
  requestGC("250002_GC", {}, [this, done](const Value& reply) {
    const Value& mine = reply["myRank"];
    perRank.place = Rank::from(mine[2]);
    perRank.totalFunds = mine[4].optionalNumber();
    alliRank.place = Rank::from(mine[1]);
    alliRank.totalFunds = mine[3].number();
    // When the answer lacks one of these two keys, the earlier value stays.
    if (reply.has("canReceive")) isMvpGet = reply["canReceive"][1].asInt();
    if (reply.has("firstMvp")) firstMvp = reply["firstMvp"];
    myMvpName = reply["myMVPName"][1].text();
    saveConfigSpeed(myShipInfo ? myShipInfo->level : 0);
    done(reply);
  });
}

void NavigateTradeViewModel::reqSettledDetails(Fn<void(const Value&)> done) {
  reqActiveDetails([this, done](const Value& reply) {
    changed(Topic::awards);
    done(reply);
  });
}

void NavigateTradeViewModel::reqGetPerRankList(Fn<void(const Value&)> done) {
  requestGC("250003_GC", {}, [this, done](const Value& reply) {
    perRank.place = Rank::from(reply["info"][1]);
    tPerRank = reply["list"].rows<PersonalRankRow>();
    done(reply);
  });
}

void NavigateTradeViewModel::reqGetAlliRankList(Fn<void(const Value&)> done) {
  requestGC("250004_GC", {}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    alliRank.totalFunds = info[2].number();
    alliRank.name = info[3].text();
    tMyAllianRank = info[4].rows<MemberRankRow>();
    tablelib::bubbleSort(tMyAllianRank, [](const MemberRankRow& a, const MemberRankRow& b) {
      return a.totalFunds > b.totalFunds;
    });
    tAlliRank = reply["list"].rows<AllianceRankRow>();
    done(reply);
  });
}

void NavigateTradeViewModel::reqGoCity(int cityID, Callback done) {
  citySelectID = cityID;
  requestGC("250005_GC", {{"destCityID", citySelectID}}, [this, done](const Value& reply) {
    if (myShipInfo) {
      myShipInfo->destCityID = citySelectID;
      myShipInfo->arriveTime = ActivityTime::secondsFrom(reply["info"][1]);
      myShipInfo->departTime = timelib::getCurTime();
      // The back of the list may be another player's ship, so it is overwritten only when isOwn()
      // confirms it.
      if (!tMapShipInfo.empty() && tMapShipInfo.back().owner.isOwn()) tMapShipInfo.back() = *myShipInfo;
    }
    changed(Topic::ships);
    done();
  });
}

void NavigateTradeViewModel::reqCityTrade(int cityID, Callback done) {
  citySelectID = cityID;
  baseCall("250006_GC", {{"cityID", citySelectID}}, [this, done](const Value& reply) {
    const Value& voyage = reply["info"];
    // An empty info means the ship is in the city and goodsList can be taken. Otherwise info holds
    // the voyage, done isn't called, and the player gets a dialog instead.
    if (voyage.empty()) {
      tCityGoods = reply["goodsList"].rows<MarketRow>();
      changed(Topic::goods);
      return done();
    }
    // The text says that the ship hasn't reached the target city. The listener holds its own copy
    // of voyage, since the reply may be gone by the time OK is pressed.
    gUI::showTextOption({.texts = {"大人船只未到达目标城市"},
                         .okListener = keepingAlive([this, voyage] {
                           if (myShipInfo) {
                             myShipInfo->arriveTime = ActivityTime::secondsFrom(voyage[1]);
                             myShipInfo->cityID = cityFrom(voyage[2]);
                             myShipInfo->destCityID = cityFrom(voyage[3]);
                           }
                           changed(Topic::voyage);
                         }),
                         .showType = ShowType::okOnly});
  });
}

void NavigateTradeViewModel::mappingDeal(const Value& reply) {
  // Funds, total funds and store are replaced by the server's figures, not computed from the deal.
  // Both trades and the own ship's info come through here.
  const Value& mine = reply["myInfo"];
  perRank.funds = mine[1].number();
  perRank.totalFunds = mine[2].optionalNumber();
  mappingStore(mine[3]);
}

void NavigateTradeViewModel::reqBuyGoods(int goodsID, int64_t iNum, double price,
                                         Fn<void(const DealReply&)> done) {
  const Value fields{{"cityID", citySelectID}, {"goodsID", goodsID}, {"quantity", iNum}, {"price", price}};
  baseCall("250007_GC", fields, [this, goodsID, price, done](const Value& reply) {
    const DealReply deal = DealReply::from(reply);
    mappingDeal(reply);
    // Play props go into the player's own props and are paid for in gold, so they are booked from
    // the dealt count, not iNum: 3 at a price of 20 take 60 gold. Funds and store are already
    // covered by mappingDeal.
    if (item(goodsID).isPlayProp() && deal.dealt > 0) {
      userModel::award({Award::prop(goodsID, deal.dealt)});
      int64_t& gold = userModel::data().gold;
      gold = mathlib::subtracted(gold, mathlib::wholeOf(price * static_cast<double>(deal.dealt)));
    }
    const auto row = std::ranges::find(tCityGoods, goodsID, &MarketRow::id);
    // A dealStatus of -3 empties the stock whatever was dealt. Otherwise the dealt count comes
    // off, stopping at 0: stock 5 with 7 dealt gives 0. A list without the good is left alone.
    if (row != tCityGoods.end())
      row->stock =
          deal.dealStatus == -3 ? 0 : std::max<int64_t>(mathlib::subtracted(row->stock, deal.dealt), 0);
    done(deal);
  });
}

void NavigateTradeViewModel::reqSellGoods(int goodsID, int64_t iNum, double price,
                                          Fn<void(const DealReply&)> done) {
  const Value fields{{"cityID", citySelectID}, {"goodsID", goodsID}, {"quantity", iNum}, {"price", price}};
  baseCall("250008_GC", fields, [this, done](const Value& reply) {
    mappingDeal(reply);
    done(DealReply::from(reply));
  });
}

void NavigateTradeViewModel::reqUpShip(int64_t useGold, Callback done) {
  requestGC("250009_GC", {}, [this, useGold, done](const Value& reply) {
    const Value& info = reply["info"];
    const int level = info[2].asInt();
    saveConfigSpeed(level);
    tMyShipInfo.upgradeValue = info[3].integer();
    // The reply carries the gold that is left, so useGold isn't taken off again and serves the log
    // alone.
    userModel::data().gold = info[1].integer();
    logServerUtil::logGoldSpent(useGold);
    // Minutes the new level saves over the one below; max keeps level 0 from asking for level -1.
    // Going from 50 to 45 minutes saves 5, which brings the arrival 300 seconds nearer.
    const int64_t saved = mathlib::subtracted(tradeViewInfo.ship(std::max(level, 1) - 1).sailMinutes,
                                              tradeViewInfo.ship(level).sailMinutes);
    if (myShipInfo && myShipInfo->isSailing()) {
      // The departure is the earliest arrival allowed, so that the voyage can't get a negative
      // length.
      myShipInfo->arriveTime = std::max(
          mathlib::subtracted(myShipInfo->arriveTime, mathlib::scaled(saved, 60)), myShipInfo->departTime);
      if (!tMapShipInfo.empty() && tMapShipInfo.back().owner.isOwn()) tMapShipInfo.back() = *myShipInfo;
    }
    done();
  });
}

void NavigateTradeViewModel::reqShipInfo(PlayerKey owner, Fn<void(const ShipInfo&)> done) {
  requestGC("250010_GC", ownerFields(owner), [this, owner, done](const Value& reply) {
    const Value &info = reply["info"], &mine = reply["myInfo"];
    // Only the own ship's answer may touch the own funds; for another owner myInfo is just passed
    // on in the ShipInfo below.
    if (owner.isOwn() && mine.isPresent()) mappingDeal(reply);
    // Kept as a member too, since reqTrouble puts its new robbery at the front of it.
    defendLog = reply["defendLog"].rows<RobberyLog>();
    done({.owner = owner,
          .name = info[1].text(),
          .allianceName = info[2].text(),
          .level = info[3].asInt(),
          .funds = mine[1].number(),
          .totalFunds = mine[2].number(),
          .store = mine[3].rows<StoreRow>(),
          .defendLog = defendLog});
  });
}

void NavigateTradeViewModel::reqTroubleInfo(int propID, int64_t num) {
  requestGC("250011_GC", {{"num", num}}, [this, propID, num](const Value& reply) {
    userModel::reduce({Award::prop(propID, num)});
    if (myShipInfo) {
      myShipInfo->arriveTime = ActivityTime::secondsFrom(reply["info"][1]);
      if (!tMapShipInfo.empty() && tMapShipInfo.back().owner.isOwn()) tMapShipInfo.back() = *myShipInfo;
    }
    changed(Topic::ships);
  });
}

void NavigateTradeViewModel::reqTrouble(PlayerKey target, int robPropID, Callback onRefused,
                                        Fn<void(const RobberyResult&)> done) {
  Value fields = ownerFields(target);
  fields.set("propID", robPropID);
  // On a refusal the caller is told first, then the sea is loaded anew so that the map follows the
  // server.
  const auto reload = [this, onRefused] {
    onRefused();
    reqEnter2();
  };
  requestGC("250012_GC", fields,
            [this, robPropID, done](const Value& reply) {
              const Value& info = reply["info"];
              const RobberyResult result{info[1].number(), info[2].number(), info[3].rows<Loot>()};
              auto& props = userModel::data().props;
              // The check keeps operator[] from creating an entry for a prop that isn't there.
              if (props.contains(robPropID))
                props[robPropID].number = mathlib::subtracted(props[robPropID].number, 1);
              // Newest first: the robbery just made is entered by hand with the present time, and
              // with an empty alliance name if there is no own ship.
              defendLog.insert(defendLog.begin(), {userModel::data().nickName, PlayerKey::own().areaType,
                                                   myShipInfo ? myShipInfo->allianceName : "", result.loot,
                                                   timelib::getCurTime()});
              done(result);
            },
            {.isReservationRefused = true, .onRefused = reload});
}

void NavigateTradeViewModel::reqAllianceVote(Fn<void(const Value&)> done) {
  requestGC("250014_GC", {}, [this, done](const Value& reply) {
    if (reply.has("voteInfo")) checkVoteData(reply["voteInfo"][2]);
    done(reply);
  });
}

void NavigateTradeViewModel::reqVote(int64_t mvpUserID, Fn<void(const Value&)> done) {
  requestGC("250015_GC", {{"mvpUserID", mvpUserID}}, [this, done](const Value& reply) {
    if (reply.has("voteInfo")) checkVoteData(reply["voteInfo"][2]);
    done(reply);
  });
}

void NavigateTradeViewModel::checkVoteData(const Value& rows) {
  std::vector<MvpVote> votes = rows.rows<MvpVote>();
  // More votes first, and on a tie the earlier time: 5 votes at time 90 stand before 5 at time
  // 100.
  tablelib::bubbleSort(votes, [](const MvpVote& a, const MvpVote& b) {
    return a.votes != b.votes ? a.votes > b.votes : a.time < b.time;
  });
  // mvpVoteData is looked up by user, so the ranking itself is kept in mvpVoteOrder. Both are
  // emptied first, so that no vote from an earlier answer lingers.
  mvpVoteData.clear();
  mvpVoteOrder.clear();
  for (const MvpVote& vote : votes) {
    mvpVoteData[vote.userID] = vote;
    mvpVoteOrder.push_back(vote.userID);
  }
}

void NavigateTradeViewModel::reqGetPerAward(int grade, Fn<void(const Awards&)> done) {
  requestGC("250016_GC", {{"grade", grade}}, [this, grade, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["info"]);
    userModel::award(awards);
    isGetGrade.push_back(grade);
    changed(Topic::awards);
    done(awards);
  });
}

void NavigateTradeViewModel::reqGetAward(int rankType, Fn<void(const Awards&)> done) {
  // rankType 0 shares reward type 1. It mustn't be negative, as rewardType - 1 is an index further
  // down.
  const int rewardType = rankType == 0 ? 1 : rankType;
  request("201501", {{"rewardType", rewardType}},
          [this, rewardType, done](const Value& reply) {
            const Awards awards = Award::listFrom(reply["reward"]);
            userModel::award(awards);
            alliRank.place = Rank::from(reply["info"][1]);
            // Grown with zeros up to the slot needed: reward type 2 on an empty list gives 0, 1.
            if (std::ssize(isAward) < rewardType) isAward.resize(static_cast<size_t>(rewardType), 0);
            isAward[static_cast<size_t>(rewardType - 1)] = 1;
            changed(Topic::awards);
            done(awards);
          },
          {.scope = RequestScope{.rankType = activeType}});
}

}  // namespace navigateTrade
