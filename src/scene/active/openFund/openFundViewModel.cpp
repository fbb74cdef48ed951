/*
 * Works out the opening fund's state from userModel::data().fundData and its missions from the
 * fundConfig table. Claims are kept as one count per line, so missions are claimed strictly in
 * order and a row's step follows from comparing its position with that count. The record is read
 * afresh on each question; the view model itself keeps only whether the fund is bought and whether
 * that happened in this visit. Both requests change this state first and call back afterwards.
 */
#include "scene/active/openFund/openFundViewModel.hpp"

#include <algorithm>
#include <limits>

#include "data/runtimeData.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/purchase/purchase.hpp"
#include "model/applyAward.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace openFund {
namespace {

constexpr int defaultPayID = 11, defaultMonths = 36, mostMissions = 10'000;

const Registered<serverData::Schema> schema{
    "fundConfig", {"9523", {"missionType", {"missionConfig", {"goal", "rewardFormat"}}}, 1}};

// The fields of fundData that hold the claimed counts: [3] for power, [4] for office.
int countPosition(Line::Kind line) { return line == Line::Kind::power ? 3 : 4; }

int claimedCount(Line::Kind line) {
  // The bounds keep next() from overflowing and its index from going negative, whatever the record
  // holds.
  return std::clamp(userModel::data().fundData[countPosition(line)].asInt(), 0, mostMissions);
}

// A time of the record, held where the screen's sums with the clock cannot overflow.
int64_t timeAt(const Value& field) {
  return std::clamp<int64_t>(field.integer(), 0, std::numeric_limits<int64_t>::max() / 2);
}

}  // namespace

// A record without a pay ID or a number of months falls back to 11 and 36.
Fund Fund::current() {
  const Value& row = userModel::data().fundData;
  // Any verified purchase writes [2] and [8], also for a player without the offer.
  return {.isOffered = row.has(1),
          .isBought = row[2] == 1,
          .buyDeadline = timeAt(row[1]),
          .closesAt = timeAt(row[5]),
          .validUntil = timeAt(row[8]),
          .buyHours = row[6].number(),
          .payID = row[7].asInt(defaultPayID),
          .months = row[9].integer(defaultMonths)};
}

// Power comes before office, which is also the order of the tabs. A line missing from the table is
// left out, so the result may be empty.
std::vector<Line> Line::all() {
  std::vector<Line> lines;
  for (const Kind kind : {Kind::power, Kind::office}) {
    const Value& row = serverData::table("fundConfig")[static_cast<int>(kind)];
    if (row.isPresent()) lines.push_back({kind, row["missionConfig"].rows<Mission>()});
  }
  return lines;
}

std::string_view Line::title() const { return kind == Kind::power ? "势力任务" : "官品任务"; }

int64_t Line::standing() const {
  return kind == Kind::power ? userModel::data().influence : userModel::data().officeLV;
}

// Counts from 1 and lies one past the last mission once all are claimed, so check it against the
// size before indexing.
int Line::next() const { return claimedCount(kind) + 1; }

bool Line::isRed() const {
  const Fund fund = Fund::current();
  // The size is tested before the index is used. With 2 of 5 claimed, next() is 3 and the goal
  // read is missions[2].
  return fund.isOffered && fund.isBought && next() <= std::ssize(missions) &&
         standing() >= missions[next() - 1].goal;
}

// With 2 claimed, positions 1 and 2 are claimed, 3 is running or claimable, and 4 onwards are
// ahead.
Line::Step Line::stepOf(int position) const {
  if (!Fund::current().isBought) return Step::toActivate;
  if (position > next()) return Step::ahead;
  if (position == next() && !isRed()) return Step::running;
  return position < next() ? Step::claimed : Step::claimable;
}

// Before the purchase the buying deadline decides. Afterwards it is the claim period, cut short by
// closesAt unless that is 0.
bool OpenFundViewModel::getIsOpen(int) const {
  const Fund fund = Fund::current();
  const int64_t now = timelib::getCurTime();
  if (!fund.isOffered) return false;
  if (!fund.isBought) return now < fund.buyDeadline;
  return now < fund.validUntil && (fund.closesAt == 0 || now < fund.closesAt);
}

bool OpenFundViewModel::isShowOutSideRed(int) const { return std::ranges::any_of(Line::all(), &Line::isRed); }

// Entering waits for the product list because the page shows the product's price.
void OpenFundViewModel::reqEnter(const SceneParams&, Reply enter) {
  isBought = Fund::current().isBought;
  runtimeData::setProductList([enter] { enter(); });
}

// `done` runs whether or not the record now shows the fund as bought, so the caller has to look at
// isBought. The purchase's own VIP notice is off, as the view plays it after its seal.
void OpenFundViewModel::reqMonthCardInfo(Fn<void(bool)> done) {
  const auto store = [this, done](const gReq::Verified& verified) {
    if (Fund::current().isBought) {
      isBought = isBoughtThisVisit = true;
      changed();
    }
    done(verified.isVipChanged);
  };
  purchase::buy({.payID = Fund::current().payID, .showsVipUp = false, .onBought = keepingAlive(store)});
}

void OpenFundViewModel::reqAward(Line::Kind line, int position, Fn<void(const Awards&)> done) {
  request("092300", {{"rewardType", line}, {"rewardLevel", position}}, [line, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["reward"]);
    userModel::award(awards);
    // Moved on before `done`, whose rebuilt rows read this count.
    userModel::data().fundData.set(countPosition(line), claimedCount(line) + 1);
    done(awards);
  });
}

void OpenFundViewModel::markVisited() const { userModel::markFundOpened(); }

// validUntil is the first moment no longer valid, so one less falls on the last valid day: an end
// at midnight before the 11th shows the 10th. In the visit of the purchase the end itself is
// shown.
int64_t OpenFundViewModel::lastDayShown() const {
  const int64_t end = Fund::current().validUntil;
  return isBoughtThisVisit ? end : end - 1;
}

}  // namespace openFund
