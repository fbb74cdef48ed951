/*
 * Checks the rules by which the trading activity's model turns server answers and time records
 * into state. Entry answers go through mapSea, which sets the player's role, funds, store and
 * refresh pause, and configuration answers through mapConfiguration, which builds the day's
 * refreshes and the rule texts. The time tests write the activity's record directly or load it
 * from the table, then move the shared clock across each edge. Award tests need the role, the
 * tiers and the claimed marks in place first, because the claim checks combine them.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace navigateTrade {
namespace {

// The model is a member and so is built before SetUp logs in. What depends on the player reaches
// it later, through the mapped answers.
class TradeModel : public GameTest {
 protected:
  void SetUp() override { walk("login"); }

  // Each tier spans a single number, so a place matches only if it is listed, while a personal
  // total reaches a tier from that number upwards.
  static AwardTiers tiers(std::initializer_list<int> mins) {
    AwardTiers rows;
    for (const int min : mins) rows.push_back({.min = min, .max = min});
    return rows;
  }

  // An entry answer with this flag, funds 5000 and total funds `total`.
  static Value entry(int flag, int total = 9000) {
    // Positions in info count from 1: the sixth is the number of paid refreshes and the seventh
    // the second from which the refresh pause runs. The list in the fourth place holds goods,
    // count and price, with a zero and a negative count among them. The grade names the claimed
    // tiers by their totals.
    return Value::fromJson(
        concat(R"({"info": [)", flag, R"(, 5000, 80000, [[3, 2, 90], [5, 0, 10], [7, -1, 0], [2, 4, 100]],
        4, 2, 1000, )",
               total, R"(], "players": [], "allianceRank": [], "notice": [], "grade": [100, 200]})"));
  }

  const std::shared_ptr<NavigateTradeViewModel> model = std::make_shared<NavigateTradeViewModel>();
};

TEST_F(TradeModel, AFlagOfZeroMakesAVoucherHolderASpectator) {
  model->propID = 2779;
  // 1 is a participant and 2 a spectator. Only flag 1 together with the voucher gives 1, so the
  // flag's 0 has to be turned into 2.
  for (const auto& [flag, isPlayer] : {std::pair{1, 1}, {0, 2}, {2, 2}}) {
    model->mapSea(entry(flag));
    EXPECT_EQ(userModel::data().isPlayer, isPlayer) << flag;
  }
  userModel::data().props[2779].number = 0;
  model->mapSea(entry(1));
  EXPECT_EQ(userModel::data().isPlayer, 2) << "without the voucher";
}

TEST_F(TradeModel, ARecordWithoutDailyHoursTradesFromTenToTwentyTwo) {
  const int64_t midnight = timelib::get24Sec(), hour = timelib::hour;
  // Play covers two days on either side of midnight, so only the daily hours can close the trade
  // at the moments tested.
  serverData::setTable(
      "activeTime",
      Value::fromJson(concat(R"({"9": {"activeDetail": [{"smallType": 419, "iStart": )", midnight - 72 * hour,
                             R"(, "aStart": )", midnight - 48 * hour, R"(, "aEnd": )", midnight + 48 * hour,
                             R"(, "iEnd": )", midnight + 72 * hour, "}]}}")));
  // Mapping the award states also loads the activity's record from the table, here without daily
  // hours, so the defaults 10 and 22 are filled in.
  model->mapAwardStates(Value::fromJson(R"({"info": [[0], [0]]})"));
  EXPECT_EQ(model->activeTimeConfig.pStart, 10);
  EXPECT_EQ(model->activeTimeConfig.pEnd, 22);
  // Fourteen hours before midnight is 10:00, and the answer is the second of 22:00, two hours
  // before midnight.
  timelib::setCurTime(midnight - 14 * hour);
  EXPECT_EQ(model->isTimeActive(), midnight - 2 * hour) << "open from 10 until 22";
  timelib::setCurTime(midnight - 14 * hour - 1);
  EXPECT_EQ(model->isTimeActive(), std::nullopt);
}

TEST_F(TradeModel, TheEntryIsOpenFromThePreviewThroughTheLastSecondOfClaiming) {
  // Both edges belong to the entry: it opens at iStart, 1000, and is still open at iEnd, 9000.
  serverData::setTable("activeTime", Value::fromJson(R"({"9": {"activeDetail": [
      {"smallType": 419, "iStart": 1000, "aStart": 2000, "aEnd": 5000, "iEnd": 9000}]}})"));
  for (const auto& [at, isOpen] : {std::pair{999, false}, {1000, true}, {9000, true}, {9001, false}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getIsOpen(), isOpen) << at;
  }
  serverData::setTable("activeTime", Value::fromJson(R"({"9": {"activeDetail": [
      {"smallType": 419, "iStart": 1000, "aEnd": 5000, "iEnd": 9000}]}})"));
  EXPECT_FALSE(model->getIsOpen()) << "a record without the start of play";
}

TEST_F(TradeModel, TheAllianceAwardWaitsForTheLastSecondOfTheSettlement) {
  // The settlement ends at 5000 + 300 = 5300, and that second already counts as settled, although
  // the phase rule still counts it as settling. The state holds after claiming is over, at 9001.
  model->activeTimeConfig = {.iStart = 1000, .aStart = 2000, .aEnd = 5000, .computeTime = 300, .iEnd = 9000};
  for (const auto& [at, isSettled] :
       {std::pair{1500, false}, {5000, false}, {5299, false}, {5300, true}, {9001, true}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->hasSettled(), isSettled) << at;
  }
}

TEST_F(TradeModel, TheEndOfTheSettlementIsToldOnceAndOnlyWhileItIsAhead) {
  const int64_t now = timelib::getCurTime();
  model->activeTimeConfig = {
      .iStart = now - 100, .aStart = now - 50, .aEnd = now + 10, .computeTime = 5, .iEnd = now + 30};
  int told = 0;
  model->onSettled(stage(), [&] { ++told; });
  // The watch on the clock needs the wait to notice the new time, so the clock is set first and
  // just over a second is let pass. 13 leaves room for that before the end at 10 + 5 = 15.
  const auto at = [&](int64_t second) {
    timelib::setCurTime(now + second);
    walk("wait 1100");
    return told;
  };
  EXPECT_EQ(at(10), 0) << "the settlement begins";
  EXPECT_EQ(at(13), 0);
  EXPECT_EQ(at(15), 1) << "its end";
  EXPECT_EQ(at(31), 1) << "not again when claiming ends";
  int late = 0;
  // Registered after the settlement's end, the callback must stay silent rather than fire at once.
  model->onSettled(stage(), [&] { ++late; });
  walk("wait 1100");
  EXPECT_EQ(late, 0) << "already past";
}

// A settlement that outlasts the end of claiming still runs to its own end, and is told there.
TEST_F(TradeModel, ASettlementThatOutlastsTheClaimsIsToldAtItsOwnEnd) {
  const int64_t now = timelib::getCurTime();
  // Claiming ends at 10 but the settlement runs to 0 + 20, so neither hasSettled nor the callback
  // may take the end of claiming as a limit.
  model->activeTimeConfig = {
      .iStart = now - 100, .aStart = now - 50, .aEnd = now, .computeTime = 20, .iEnd = now + 10};
  for (const auto& [second, isSettled] :
       {std::pair{9, false}, {10, false}, {11, false}, {19, false}, {20, true}, {21, true}}) {
    timelib::setCurTime(now + second);
    EXPECT_EQ(model->hasSettled(), isSettled) << second;
  }
  // The loop above left the clock at 21, past the end. It has to go back before registering, or
  // the callback would never be told.
  timelib::setCurTime(now);
  int told = 0;
  model->onSettled(stage(), [&] { ++told; });
  const auto at = [&](int64_t second) {
    timelib::setCurTime(now + second);
    walk("wait 1100");
    return told;
  };
  EXPECT_EQ(at(11), 0) << "past the end of claiming";
  EXPECT_EQ(at(18), 0);
  EXPECT_EQ(at(20), 1) << "the settlement's end";
  EXPECT_EQ(at(30), 1) << "not again";
}

TEST_F(TradeModel, TheStoreKeepsOnlyWhatIsHeldInItsOrder) {
  model->mapSea(entry(1));
  // Goods 5 with count 0 and goods 7 with count -1 are dropped. The rest keep the answer's order,
  // 3 before 2, and are not sorted by ID.
  ASSERT_EQ(model->tMyStore.size(), 2u);
  EXPECT_EQ(model->tMyStore[0].goodsID, 3);
  EXPECT_EQ(model->tMyStore[1].goodsID, 2);
  EXPECT_DOUBLE_EQ(model->perRank.funds, 5000);
  // The pause is configured in minutes and the time kept in seconds, hence the 60.
  EXPECT_EQ(model->refreshCD, 1000 + model->tradeViewInfo.freeRefreshMinutes * 60);
}

TEST_F(TradeModel, TheNextTierToClaimIsTheFirstUnclaimed) {
  model->multiPerRankAward = tiers({100, 200, 300, 400, 500});
  // The result is a position counted from 1, while the claimed list holds the tiers' totals. With
  // 100 and 200 claimed the next is 3; with nothing left to claim it falls back to 1.
  for (const auto& [claimed, next] :
       {std::pair{std::vector<int64_t>{}, 1}, {{100, 200}, 3}, {{100, 200, 300, 400, 500}, 1}}) {
    model->isGetGrade = claimed;
    EXPECT_EQ(model->getToY(), next) << claimed.size();
  }
}

TEST_F(TradeModel, APersonalTierWaitsOnlyForAParticipantWhoReachedIt) {
  model->propID = 2779;
  model->multiPerRankAward = tiers({100, 200, 300});
  // A total of 350 reaches 100, 200 and 300, of which the entry answer marks two as claimed, so
  // one is left. 250 reaches just those two.
  model->mapSea(entry(1, 350));
  EXPECT_TRUE(model->isGetPerAward()) << "three reached, two claimed";
  model->mapSea(entry(1, 250));
  EXPECT_FALSE(model->isGetPerAward()) << "two reached, two claimed";
  model->mapSea(entry(0, 100000));
  EXPECT_FALSE(model->isGetPerAward()) << "a spectator";
}

TEST_F(TradeModel, TheAllianceAwardIsClaimableWithinTheLastPair) {
  model->propID = 2779;
  model->mapSea(entry(1));
  model->multiAllianceRankAward = tiers({1, 4});
  model->isAward = {0};
  // 1 means claimable. The 2 below stands both for an award already claimed and for an alliance
  // without a place.
  EXPECT_EQ(model->checkInRankByRankType(), 1) << "place 4 of 4";
  model->isAward = {1};
  EXPECT_EQ(model->rankState(), 0);
  EXPECT_EQ(model->checkInRankByRankType(), 2);
  // The claimed mark is cleared again so that the missing place alone decides the next result.
  model->isAward = {0};
  model->alliRank.place = Rank();
  EXPECT_EQ(model->checkInRankByRankType(), 2) << "no place";
}

TEST_F(TradeModel, TheDaysRefreshesAreKeptForOneRun) {
  const Value configuration = Value::fromJson(R"({"info": [0, 30, 0, 100, 1000, 0, 0, 180]})");
  model->activeTimeConfig = {.iStart = 500, .aEnd = timelib::getCurTime() + 86400, .pStart = 10, .pEnd = 22};
  model->mapConfiguration(configuration);
  // From 10 to 22 with a period of 180 minutes gives 10, 13, 16 and 19 o'clock. The end hour
  // itself is not a refresh, or there would be five.
  ASSERT_EQ(model->tRefreshTime.size(), 4u);
  model->isPopRefreshDue();
  // Whether the first refresh has been shown depends on the hour, so the value is recorded here
  // and compared, not presumed.
  const bool isFirstShown = model->tRefreshTime[0].isShown;

  const auto again = std::make_shared<NavigateTradeViewModel>();
  again->activeTimeConfig = model->activeTimeConfig;
  // A period of 60 would give twelve refreshes. Four show that the list stored for the run
  // starting at 500 is reused, together with its shown marks.
  again->mapConfiguration(Value::fromJson(R"({"info": [0, 30, 0, 100, 1000, 0, 0, 60]})"));
  EXPECT_EQ(again->tRefreshTime.size(), 4u) << "the stored list, not a new period";
  EXPECT_EQ(again->tRefreshTime[0].isShown, isFirstShown);

  // The start of the run tells a new run from a stored one. With a period of 0 there is no step to
  // add, so one refresh remains, at 10 * 60 = 600 minutes.
  again->activeTimeConfig.iStart = 900;
  again->mapConfiguration(Value::fromJson(R"({"info": [0, 30, 0, 100, 1000, 0, 0, 0]})"));
  ASSERT_EQ(again->tRefreshTime.size(), 1u) << "a new run; a period of 0 keeps the first";
  EXPECT_EQ(again->tRefreshTime[0].minute, 600);
}

TEST_F(TradeModel, TradingIsOpenFromTheStartHourUntilTheEndHourWithinThePlayingPeriod) {
  const int64_t midnight = timelib::getZeroTime(), hour = timelib::hour, day = 24 * hour;
  model->activeTimeConfig = {.aStart = midnight + 11 * hour,
                             .aEnd = midnight + day + 15 * hour,
                             .iEnd = midnight + 3 * day,
                             .pStart = 10,
                             .pEnd = 22};
  const struct {
    int64_t at;
    std::optional<int64_t> end;
  } cases[] = {{10 * hour, std::nullopt},  // the start hour, but before the playing period
               {11 * hour, midnight + 22 * hour},
               {22 * hour - 1, midnight + 22 * hour},
               {22 * hour, std::nullopt},
               {day + 10 * hour - 1, std::nullopt},
               {day + 10 * hour, midnight + day + 22 * hour},
               {day + 15 * hour, midnight + day + 22 * hour},  // the last second of play
               {day + 15 * hour + 1, std::nullopt}};
  for (const auto& [at, end] : cases) {
    timelib::setCurTime(midnight + at);
    EXPECT_EQ(model->isTimeActive(), end) << at;
  }
}

TEST_F(TradeModel, TheRulesNameTheHoursAndThePeriod) {
  model->activeTimeConfig = {.pStart = 10, .pEnd = 22};
  // The last number is the refresh period in minutes: 90 is written as 1.5 hours in the fourth
  // rule.
  model->mapConfiguration(Value::fromJson(R"({"info": [0, 30, 0, 100, 1000, 0, 0, 90]})"));
  ASSERT_EQ(model->tCurRule.size(), 8u);
  EXPECT_EQ(model->tCurRule[3].text,
            "地图内，所有城市的商品刷新时间为1.5小时（地图内的商品资源不与其他联盟共享）");
  EXPECT_EQ(model->tCurRule[7].text, "活动期间，每日10点-22点为活动开放时间");
  EXPECT_EQ(model->tCurRule[7].label, "8.");
}

TEST_F(TradeModel, TheTablesJoinTheClientsNamesToTheConfiguration) {
  // The ship rows come in reverse order, goods 30 has no name in the client and goods 18 has no
  // row here, so the join is tested from both sides.
  const TradeConfig config = TradeConfig::from(Value::fromJson(R"({
      "city": [[1, [8, 3]]], "goods": [[8, 180], [30, 50]], "playProp": [[2, 2786, 5, 200], [3, 2787, 10, 500]],
      "ship": [[2, 80, 3000, 40], [1, 85, 2000, 50]], "info": [0, 30, 0, 100, 1000, 0, 0, 180]})"));
  const Navigation navigation = Navigation::build(config);
  // The client's own list decides which cities exist. Those without a configured row stay in it
  // with no specialties.
  EXPECT_EQ(navigation.city.size(), 35u);
  EXPECT_EQ(navigation.cityOf(1).name, "北京");
  EXPECT_EQ(navigation.cityOf(35).name, "奥斯陆");
  EXPECT_EQ(navigation.cityOf(1).specialties, (std::vector<int>{8, 3}));
  EXPECT_TRUE(navigation.cityOf(9).specialties.empty());
  EXPECT_EQ(navigation.item(8).name, "刺绣");
  EXPECT_DOUBLE_EQ(navigation.item(8).price, 180);
  EXPECT_EQ(navigation.item(18).name, "鹿茸");
  EXPECT_EQ(navigation.item(30).name, "") << "a configured goods without a client name";
  EXPECT_EQ(navigation.item(2786).type, PlayPropType::speedUp);
  EXPECT_EQ(navigation.item(2786).name, "顺风符");
  EXPECT_EQ(config.ship(0).sailMinutes, 85) << "rows by their order key";
  EXPECT_EQ(config.ship(7).sailMinutes, 80) << "past the last row, the last";
  EXPECT_EQ(config.playProp(PlayPropType::robGoods), nullptr);
  // The fourth paid refresh costs (3 + 1) * 100 = 400. After 30 it would be 3100, which the cap
  // holds at 1000, and the largest count must reach the cap without overflowing on the way.
  EXPECT_EQ(config.paidRefreshGold(3), 400);
  EXPECT_EQ(config.paidRefreshGold(30), 1000);
  EXPECT_EQ(config.paidRefreshGold(std::numeric_limits<int64_t>::max()), 1000)
      << "a damaged count stays at the cap";
}

// The paid refreshes of a damaged answer hold as a count, so that the next one cannot overflow.
TEST_F(TradeModel, PaidRefreshesHoldAsACount) {
  Value answer = entry(1);
  // The sixth entry is the count of paid refreshes. It is held at the largest 32-bit value instead
  // of being cut to its low bits.
  answer.slot("info").set(6, Value(std::numeric_limits<int64_t>::max()));
  model->mapSea(answer);
  EXPECT_EQ(model->refreshTimes, 2147483647);
}

TEST_F(TradeModel, AnAbsurdRefreshPauseWaitsForEver) {
  // Times 60 this is about 5.4e19, beyond the 64-bit limit of about 9.2e18, so the sum must stop
  // at the limit. A wrapped value could lie in the past and allow a refresh at once.
  model->tradeViewInfo.freeRefreshMinutes = 900'719'925'474'099'330;
  model->getRefreshTime(1000);
  EXPECT_EQ(model->refreshCD, std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace navigateTrade
