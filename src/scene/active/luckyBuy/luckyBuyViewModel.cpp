#include "scene/active/luckyBuy/luckyBuyViewModel.hpp"

#include <algorithm>
#include <cmath>

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace luckyBuy {
namespace {

// [[start, had it started], round id to [draw time, a prize waits]]
Value& redRecord() { return storageData::tUserPerData().slot("luckyBuyRed"); }

}  // namespace

bool Buyer::isPlayer() const {
  return nickName == userModel::data().nickName && area == runtimeData::data().areaType;
}

Round Round::from(const Value& row) {
  Round round{row[1].asInt(), row[2].asInt(), row[3].flag(), DrawState{row[4].asInt()}, row[5].rows<Buyer>()};
  tablelib::bubbleSort(round.winners,
                       [](const Buyer& a, const Buyer& b) { return a.isPlayer() && !b.isPlayer(); });
  return round;
}

RoundConfig RoundConfig::from(const Value& row) {
  const auto time = [](const Value& cell) { return std::clamp<int64_t>(cell.integer(), 0, INT64_MAX / 4); };
  return {row[1].asInt(), time(row[2]),   time(row[3]),   Award::listFrom(row[4]), row[5].asInt(),
          row[6].asInt(), row[7].asInt(), row[8].asInt(), row[9].asInt()};
}

PrizeCount RoundConfig::getAwardNum(int64_t participants) const {
  if (participants == 0 || participants <= threshold || step <= 0) return {basePrizes, threshold};
  const double steps = std::ceil(static_cast<double>(participants - threshold) / step);
  return {floorToInteger(basePrizes + steps * extraPrizes), floorToInteger(threshold + steps * step)};
}

LuckyBuyViewModel::LuckyBuyViewModel() : CrossSaleModel(418, "230000_GC") {}

NoticeGoto LuckyBuyViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().isOpenLuckyBuy.isOff() && getIsOpen();
}

void LuckyBuyViewModel::mappingEnter(const Value& reply) {
  roundInfo = reply["info"].rows<Round>();
  tNotice = reply["notice"].rows<Buyer>();
}

void LuckyBuyViewModel::mappingEnter2(const Value& config) { tConfig = config["round"].rows<RoundConfig>(); }

int LuckyBuyViewModel::getCurRound() const {
  const int64_t now = timelib::getCurTime();
  int lastEnded = 1;
  for (const RoundConfig& config : tConfig) {
    if (config.start < now && now <= config.end) return config.id;
    if (config.end < now || now > activeTimeConfig.aEnd) lastEnded = config.id;
  }
  return now <= activeTimeConfig.aStart ? 1 : lastEnded;
}

Round* LuckyBuyViewModel::round(int roundID) {
  const auto found = std::ranges::find(roundInfo, roundID, &Round::id);
  return found == roundInfo.end() ? nullptr : &*found;
}

const RoundConfig* LuckyBuyViewModel::config(int roundID) const {
  const auto found = std::ranges::find(tConfig, roundID, &RoundConfig::id);
  return found == tConfig.end() ? nullptr : &*found;
}

std::optional<GiftPack> LuckyBuyViewModel::packOf(const RoundConfig& config) const {
  for (const GiftPack& pack : GiftPack::ofType(11, 1)) {
    if (pack.giftID == config.giftID) return pack;
  }
  return {};
}

int64_t LuckyBuyViewModel::drawTime(const RoundConfig& config) const {
  return config.end + activeTimeConfig.computeTime;
}

void LuckyBuyViewModel::reqGetAward(int roundID, Fn<void(const Awards&)> done) {
  requestCross("230001_GC", {{"roundID", roundID}}, [this, roundID, done](const Value& reply) {
    if (Round* claimed = round(roundID)) claimed->drawState = DrawState::claimed;
    if (redRecord()[2].has(roundID)) redRecord().slot(2).slot(roundID).set(2, 0);
    const Awards prizes = Award::listFrom(reply["info"]);
    userModel::award(prizes);
    done(prizes);
  });
}

void LuckyBuyViewModel::saveRedData() {
  const int64_t now = timelib::getCurTime(), aStart = activeTimeConfig.aStart;
  Value draws = Value::record();
  for (const RoundConfig& config : tConfig) {
    const Round* record = round(config.id);
    if (!record) continue;
    const bool isWon = record->drawState == DrawState::won;
    if (isWon || now < drawTime(config)) draws.set(config.id, Value::list({drawTime(config), isWon ? 1 : 0}));
  }
  redRecord() = Value::list({Value::list({aStart, aStart <= now ? 1 : 0}), draws});
}

bool LuckyBuyViewModel::hasPrizeWaiting(int roundID) const { return redRecord()[2][roundID][2] == 1; }

}  // namespace luckyBuy
