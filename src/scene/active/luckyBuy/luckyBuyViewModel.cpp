/*
 * Holds the event's rounds, their configuration and the buyers' notices, and answers which round
 * is current, how many prizes it gives and when it is drawn. Each refresh replaces the three lists
 * through `mapAnswers`; purchases and claims are patched into them in between and announced by
 * topic. The marks for the dots live in separate storage: `saveRedData` rebuilds them from the
 * lists, and `hasPrizeWaiting` reads only them, so it is as current as the last save.
 */
#include "scene/active/luckyBuy/luckyBuyViewModel.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/runtimeData.hpp"
#include "model/applyAward.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace luckyBuy {

using userModel::luckyBuyMarks;

// A row carries no player id, so the name and the area must both match.
bool Buyer::isPlayer() const {
  return nickName == userModel::data().nickName && area == runtimeData::data().areaType;
}

Round Round::from(const Value& row) {
  Round round{row[1].asInt(), row[2].asInt(), row[3].flag(), DrawState{row[4].asInt()}, row[5].rows<Buyer>()};
  // Only the player is ranked before others; two other winners never compare as out of order.
  tablelib::bubbleSort(round.winners,
                       [](const Buyer& a, const Buyer& b) { return a.isPlayer() && !b.isPlayer(); });
  return round;
}

RoundConfig RoundConfig::from(const Value& row) {
  // The upper bound leaves room for `drawTime` to add the settlement time without overflow;
  // negative times become 0.
  const auto time = [](const Value& cell) { return std::clamp<int64_t>(cell.integer(), 0, INT64_MAX / 4); };
  return {row[1].asInt(), time(row[2]),   time(row[3]),   Award::listFrom(row[4]), row[5].asInt(),
          row[6].asInt(), row[7].asInt(), row[8].asInt(), row[9].asInt()};
}

// Each step begun beyond the threshold adds a full portion of prizes. With a threshold of 100, a
// step of 50, 3 base and 2 extra prizes, 100 participants give 3 prizes, 101 to 150 give 5, and
// 151 give 7 with a next threshold of 200. A step of 0 or less is caught before the division.
PrizeCount RoundConfig::getAwardNum(int64_t participants) const {
  if (participants == 0 || participants <= threshold || step <= 0) return {basePrizes, threshold};
  const double steps = std::ceil(static_cast<double>(participants - threshold) / step);
  return {floorToInteger(basePrizes + steps * extraPrizes), floorToInteger(threshold + steps * step)};
}

LuckyBuyViewModel::LuckyBuyViewModel() : CrossSaleModel(418, "230000_GC") {}

NoticeGoto LuckyBuyViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().isOpenLuckyBuy.isOff() && getIsOpen();
}

void LuckyBuyViewModel::mapAnswers(const Value& reply, const Value& config) {
  roundInfo = reply["info"].rows<Round>();
  tNotice = reply["notice"].rows<Buyer>();
  tConfig = config["round"].rows<RoundConfig>();
}

// Relies on `tConfig` being in order of time. With rounds of 0 to 100 and 200 to 300, the answer
// is 1 at 150 and still at 200, then 2 from 201. Once the event is past its running phase, each
// entry overwrites `lastEnded`, so the last one listed wins.
int LuckyBuyViewModel::getCurRound() const {
  using Phase = ActivityTime::Phase;
  const int64_t now = timelib::getCurTime();
  // `aStart` itself is still before play, and `aEnd` still play.
  const Phase phase = activeTimeConfig.phaseAt(now, ActivityTime::throughEachEnd);
  int lastEnded = 1;
  for (const RoundConfig& config : tConfig) {
    if (config.start < now && now <= config.end) return config.id;
    if (config.end < now || phase > Phase::running) lastEnded = config.id;
  }
  return phase <= Phase::preview ? 1 : lastEnded;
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

// Between a round's end and this time it takes no more buyers but has no result yet.
int64_t LuckyBuyViewModel::drawTime(const RoundConfig& config) const {
  return config.end + activeTimeConfig.computeTime;
}

void LuckyBuyViewModel::markBought(int roundID) {
  // The exchange makes a repeated call harmless: the participants go from 41 to 42 only the first
  // time.
  if (Round* bought = round(roundID); bought && !std::exchange(bought->isBought, true))
    ++bought->participants;
  changed(Topic::purchases);
}

void LuckyBuyViewModel::reqDraw(Callback done) {
  refresh([this, done] {
    // Listeners hear of the draws before `done` runs, so the screen has saved its marks by then.
    changed(Topic::draws);
    done();
  });
}

void LuckyBuyViewModel::reqGetAward(int roundID, Fn<void(const Awards&)> done) {
  requestCross("230001_GC", {{"roundID", roundID}}, [this, roundID, done](const Value& reply) {
    // The round is looked up when the reply comes, since a refresh in the meantime may have
    // replaced the list.
    if (Round* claimed = round(roundID)) claimed->drawState = DrawState::claimed;
    userModel::LuckyBuyMarks marks = luckyBuyMarks.get();
    if (const auto draw = marks.draws.find(roundID); draw != marks.draws.end()) {
      // Puts out the dot at once, without waiting for the next `saveRedData`. The draw time in the
      // mark is kept.
      draw->second.isPrizeWaiting = false;
      luckyBuyMarks.set(marks);
    }
    const Awards prizes = Award::listFrom(reply["info"]);
    userModel::award(prizes);
    changed(Topic::prizes);
    done(prizes);
  });
}

void LuckyBuyViewModel::saveRedData() {
  const int64_t now = timelib::getCurTime();
  userModel::LuckyBuyMarks marks{activeTimeConfig.aStart,
                                 activeTimeConfig.phase() >= ActivityTime::Phase::running};
  for (const RoundConfig& config : tConfig) {
    const Round* record = round(config.id);
    if (!record) continue;
    const bool isWon = record->drawState == DrawState::won;
    // The marks are built from nothing, so settled draws drop out. With an end of 1000 and a
    // settlement of 60, a draw is kept up to 1059, and from 1060 on only if its prize is won and
    // unclaimed.
    if (isWon || now < drawTime(config)) marks.draws[config.id] = {drawTime(config), isWon};
  }
  luckyBuyMarks.set(marks);
}

bool LuckyBuyViewModel::hasPrizeWaiting(int roundID) const {
  const userModel::LuckyBuyMarks marks = luckyBuyMarks.get();
  const auto draw = marks.draws.find(roundID);
  return draw != marks.draws.end() && draw->second.isPrizeWaiting;
}

}  // namespace luckyBuy
