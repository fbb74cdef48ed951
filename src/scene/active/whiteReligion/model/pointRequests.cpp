// The events of the points other than fights.
#include <algorithm>
#include <ranges>

#include "gamelib/config/products.hpp"
#include "gamelib/purchase/giftPack.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"
#include "util/counts.hpp"

namespace whiteReligion {

// Ends the current point in the state the caller picks. No nodeID is sent, so gated records no
// move. The dig grid is emptied so that its cells don't linger after the point is left.
void WhiteReligionViewModel::reqGo(PointState goType, Done done) {
  gated(Code::go, {{"type", int(goType)}}, [this, goType, done](const Value&) {
    finishPoint(goType);
    gridData.isOpen = 0;
    gridData.openAward.clear();
    done();
  });
}

void WhiteReligionViewModel::reqChest(int64_t pointID, Done done) {
  gated(Code::chest, {{"nodeID", pointID}}, [this, done](const Value& reply) {
    // A total of -1 has no limit; what is left is a count all the same.
    chest = {reply["info"][1].integer(), countFrom(reply["info"][2])};
    done();
  });
}

// The key is copied before asking, so the amount taken is the one configured at the request. It is
// spent only when the reply holds awards; an empty reply leaves the key and the point's state
// alone.
void WhiteReligionViewModel::reqOpenChest(Fn<void(const Awards&)> done) {
  const Awards key = config.chest.key;
  gated(Code::openChest, {}, [this, key, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["info"]);
    userModel::award(awards);
    if (!awards.empty()) {
      finishPoint(PointState::finished);
      userModel::reduce(key);
    } else {
      chest.left = 0;  // emptied by others first
    }
    done(awards);
  });
}

void WhiteReligionViewModel::reqBuyCheatKey(Done done) {
  const Awards key = config.chest.key;
  const int64_t nodeID = myCurPoint ? myCurPoint->id : 0;
  gated(Code::buyKey, {{"nodeID", nodeID}}, [this, key, done](const Value& reply) {
    for (const Award& award : key) userModel::award({Award::prop(award.id)});
    // The server's balance replaces the local one; the price is not subtracted here.
    userModel::data().gold = reply["info"][1].integer();
    changed(Topic::holdings);
    if (done) done();
  });
}

void WhiteReligionViewModel::reqBaozdj(int64_t pointID, Done done) {
  gated(Code::cellar, {{"nodeID", pointID}}, [this, done](const Value& reply) {
    // Held to a grid's size, so that the cells left and the grid's rows are counted without overflowing.
    constexpr int mostCells = 1'000'000;
    gridData.maxNum = std::clamp(reply["info"][1].asInt(), 0, mostCells);
    gridData.openAward.clear();
    gridData.surNum = 0;
    for (const Value& row : reply["info"][2]) {
      if (row.empty()) continue;
      const CellRow cell = CellRow::from(row);
      gridData.openAward[cell.cellID] = cell;
      // surNum counts the opened cells: rows for cells 4 and 9 plus one empty row give 2.
      ++gridData.surNum;
    }
    baoZdjNotice = reply["history"].rows<DigRow>();
    std::ranges::reverse(baoZdjNotice);
    awardMuch = reply["best"].rows<WeightedProp>();
    done();
  });
}

// Digs one cell, with two outcomes. On result 1 the awards are added, the point is finished and
// the grid is cleared. On another result nothing is added; the opened cells and the history are
// replaced by the server's lists, and the result is kept in isOpen.
void WhiteReligionViewModel::reqWajue(int cellID, Fn<void(int, const CellRow&)> done, Callback failed) {
  const auto dug = [this, cellID, done](const Value& reply) {
    const int result = reply["info"][1].asInt();
    const CellRow found{cellID, Award::listFrom(reply["info"][2])};
    if (result == 1) {
      userModel::award(found.awards);
      finishPoint(PointState::finished);
      gridData.isOpen = 0;
      gridData.openAward.clear();
      ++gridData.surNum;
      return done(1, found);
    }
    gridData.isOpen = result;
    gridData.surNum = 0;
    gridData.openAward.clear();
    for (const CellRow& cell : reply["diged"].rows<CellRow>()) {
      gridData.openAward[cell.cellID] = cell;
      ++gridData.surNum;
    }
    baoZdjNotice = reply["history"].rows<DigRow>();
    std::ranges::reverse(baoZdjNotice);
    // Looked up after the refill, so it sees the server's record of this cell; without one, the
    // awards read from info are passed on instead.
    const CellRow* taken = getGridIsDrawAward(cellID);
    done(result, taken ? *taken : found);
  };
  gated(Code::dig, {{"cellID", cellID}}, dug, {.onFailed = std::move(failed)});
}

void WhiteReligionViewModel::reqGainPiont(int64_t pointID, Done done) {
  const Value fields{{"nodeID", pointID}, {"servantIDs", getNotExileServantsIDs()}};
  gated(Code::gain, fields, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    tGainPointConfig = {info[1].asInt(), info[2].asInt(), info[3].number(), reply["firstinfo"][1] == 1};
    // Only a point still in the arrived state gets the buff, and it then turns to buffed, so
    // asking again for the same point doesn't add it twice. gated has already recorded a move by
    // this time.
    if (myCurPoint && myCurPoint->state == PointState::arrived) {
      servants.setServantAdd(tGainPointConfig.iGainServantID, 1, tGainPointConfig.iBuff);
      myCurPoint->state = PointState::buffed;
    }
    done();
  });
}

void WhiteReligionViewModel::reqPlotPiont(int64_t pointID, Done done) {
  gated(Code::story, {{"nodeID", pointID}}, [this, done](const Value& reply) {
    tPlotPointConfig = {reply["info"][1].asInt(), reply["info"][2].asInt()};
    done();
  });
}

// Needs the plot id that reqPlotPiont stored. On consent the asked props are taken and state
// becomes 1; on refusal nothing is taken and state becomes 2. Awards in the reply are added in
// both cases.
void WhiteReligionViewModel::reqSendProvideState(bool isProvide, Fn<void(const Awards&)> done) {
  gated(Code::provide, {{"isAgree", isProvide ? 1 : 0}}, [this, isProvide, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["info"]);
    // The record changes here, so that closing the screen mid-request loses nothing.
    if (const StoryRow* story = getPoltProps(config, tPlotPointConfig.iPlotID); isProvide && story)
      userModel::reduce(story->needProp);
    userModel::award(awards);
    tPlotPointConfig.state = isProvide ? 1 : 2;
    changed(Topic::point);
    done(awards);
  });
}

void WhiteReligionViewModel::reqMysteryShop(int64_t pointID, Done done) {
  const Value fields{{"nodeID", pointID}, {"servantIDs", getNotExileServantsIDs()}};
  gated(Code::mysteryShop, fields, [this, done](const Value& reply) {
    tMysteryShopConfig = reply["info"].rows<Offer>();
    done();
  });
}

void WhiteReligionViewModel::reqMysteryBuy(const Offer& offer, Done done) {
  // The offer is copied into the handler, because the caller's reference may be gone when the
  // reply comes.
  gated(Code::mysteryBuy, {{"level", offer.slot}}, [this, offer, done](const Value& reply) {
    userModel::data().gold = reply["info"][1].integer();
    userModel::data().money = reply["info"][2].integer();
    finishPoint(PointState::finished);
    const bool isPower = offer.kind == Offer::Kind::power;
    // A power offer adds its own value, so a value of 10 adds 10; another kind adds 1.
    servants.setServantAdd(offer.servantID, int(offer.kind), isPower ? offer.value : 1);
    changed(Topic::holdings);
    done();
  });
}

void WhiteReligionViewModel::reqRmbShop(int64_t pointID, Done done) {
  gated(Code::rmbShop, {{"nodeID", pointID}}, [this, done](const Value& reply) {
    const Value& info = reply["info"];
    // Starts a fresh record, so name, items and payID keep their defaults if no pack has this
    // giftID; if several do, the last one wins.
    tRMBShopConfig = {.giftID = info[1].asInt()};
    for (const GiftPack& pack : GiftPack::ofType(variant_->giftEntry, 1)) {
      if (pack.giftID != tRMBShopConfig.giftID) continue;
      tRMBShopConfig.items = pack.giftFormat;
      tRMBShopConfig.name = pack.name;
      tRMBShopConfig.payID = pack.payID;
    }
    tRMBShopConfig.maxNum = info[2].integer();
    tRMBShopConfig.curNum = std::max<int64_t>(0, info[3].integer());
    tRMBShopConfig.state = info[4].asInt();
    // done is handed to setProductList instead of being called here, so the shop record is
    // complete before it can run.
    runtimeData::setProductList(keepingAlive(done));
  });
}

}  // namespace whiteReligion
