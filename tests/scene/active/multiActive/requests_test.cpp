/*
 * Drives the theme's view model through its requests against the scripted server and checks both
 * sides: what was sent, and what the model and the player's data hold afterwards. Tests enter a
 * theme through the fixture, call one request, let the clock run so that the reply arrives, and
 * then read the result. Replies, grants and clock changes are set up before the request they are
 * meant to affect. Local themes and cross-server themes use different commands, so both kinds are
 * entered here.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"
#include "server/analytics.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/text.hpp"

namespace multiActive {
namespace {

constexpr int localTheme = 3, crossTheme = 1001, incense = 6101, charm = 6102;

// Logs in before each test body and offers the entry and the look-back into sent requests and
// analytics that the tests share.
class ThemeRequests : public GameTest {
 protected:
  ThemeRequests() { walk("login"); }

  // As the list and the screen do: one instance enters, the screen's own maps the answer.
  std::shared_ptr<MultiActiveViewModel> enter(int id, bool isFromList = false) {
    Value answer;
    const auto caller = std::make_shared<MultiActiveViewModel>();
    caller->reqPowerfulEnter(id, [&answer](const Value& reply) { answer = reply; });
    // The reply fills the local answer by reference, so it must have arrived before the second
    // model is given that answer as its enterData.
    walk("wait 50");
    // A fresh model shows that what the tests read was mapped from the answer and not left over
    // from the instance that asked.
    auto model = std::make_shared<MultiActiveViewModel>();
    model->reqEnter({.values = {{"activeID", id}, {"isNewMultiActive", isFromList}}, .enterData = answer},
                    [](const Value&) {});
    return model;
  }

  // Searches from the newest request backwards, so a command sent several times yields its latest
  // sending. If the command was never sent, the result is an empty Value, whose fields then fail
  // the comparisons.
  static Value lastSent(const std::string& code) {
    const auto& received = server::script().received;
    for (auto request = received.rbegin(); request != received.rend(); ++request)
      if ((*request)["cmd"] == code) return *request;
    return {};
  }

  static Value lastPropLog() {
    // Settling comes first because the search sees only the records already present when it
    // starts.
    drive::settle();
    for (auto record = server::analytics().rbegin(); record != server::analytics().rend(); ++record)
      if (record->path.ends_with("item_consume")) return record->fields;
    return {};
  }
};

TEST_F(ThemeRequests, EnteringMapsPointsCountsTiersAndTheDaysRun) {
  const auto model = enter(localTheme);
  walk("expect sent 091300 {\"activityID\": 3}");
  EXPECT_EQ(model->limitLv, 8);
  EXPECT_EQ(model->chargeMoney, 120);
  EXPECT_EQ(model->timeConfig.smallType, localTheme);
  EXPECT_EQ(model->timeConfig.pStart, 9);
  ASSERT_EQ(model->perAwardConfig.size(), 4U);
  EXPECT_EQ(model->perAwardConfig.back().max, 50);
  ASSERT_EQ(model->aliAwardConfig.size(), 3U);
  EXPECT_EQ(model->aliAwardConfig[0].slots[0], (Awards{Award::prop(6103, 10)}));
  EXPECT_TRUE(model->getIsOpen(localTheme));
  // The config is looked up by the theme's id, the same id that getIsOpen takes.
  EXPECT_EQ(model->getMultiActiveConfig(localTheme)["activityVer"], 1);
  EXPECT_EQ(model->noticeText(incense), "使用了 祈福香 为神树祈福") << "the item's name set off by spaces";
}

// A hand-over names the theme beside the answer that another screen fetched, and the screen opens on it.
TEST_F(ThemeRequests, AnOpeningWithTheAnswerAndNoRequestOpensTheTheme) {
  // Once through the list, for the theme's art.
  walk(R"walk(open active.newMultiActiveView
              wait 1000
              tap "活动时间：" 2
              wait 500
              expect scene active.multiActiveView
              back home)walk");
  Value answer;
  std::make_shared<MultiActiveViewModel>()->reqPowerfulEnter(
      localTheme, [&answer](const Value& reply) { answer = reply; });
  walk("wait 50");
  // Replaced only after the answer has been fetched and the art loaded through the list. From here
  // the source yields a null model, so the screen has to open on the activeID and enterData in the
  // arguments.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(concat("open active.multiActiveView {\"activeID\": 3, \"enterData\": ", answer.toJson(), "}\n",
              R"walk(wait 500
              expect scene active.multiActiveView
              expect text "积分兑换")walk"));
}

TEST_F(ThemeRequests, AThemeIsOpenOnlyStrictlyInsideItsRun) {
  const int64_t now = timelib::getCurTime();
  MultiActiveViewModel model;
  // Both bounds are exclusive: a run that starts at now is not open yet, and one that ends at now
  // is already closed. One second inside either bound is enough to open it.
  for (const auto& [iStart, iEnd, isOpen] : {std::tuple{now, now + 10, false},
                                             {now - 1, now + 10, true},
                                             {now - 10, now + 1, true},
                                             {now - 10, now, false}}) {
    Value table = serverData::table("activeTime");
    // The play times equal the outer times, so the run has no preview or claim span that could
    // blur which bound decided the result.
    table.slot(localTimes)
        .set("activeDetail", Value::list({Value{{"smallType", localTheme},
                                                {"iStart", iStart},
                                                {"aStart", iStart},
                                                {"aEnd", iEnd},
                                                {"iEnd", iEnd}}}));
    serverData::setTable("activeTime", table);
    EXPECT_EQ(model.getIsOpen(localTheme), isOpen) << iStart - now << " " << iEnd - now;
  }
}

TEST_F(ThemeRequests, CrossServerEntryClearsTheRechargeAndNamesTheGroup) {
  userModel::data().isOpenAreaMultiActive = Switch::on;
  const auto model = enter(crossTheme);
  walk("expect sent 201400 {\"activityID\": 1001, \"rankType\": 1001}");
  EXPECT_EQ(model->chargeMoney, 0) << "a cross-server theme has no recharge";
  EXPECT_TRUE(model->getPack.empty());
  // The group number comes with the entry and has to be kept, because the request for the target
  // further down sends it back as areaID.
  EXPECT_EQ(model->areaID, 31);
  EXPECT_EQ(model->perAwardConfig.size(), 4U);
  ASSERT_EQ(model->aliAwardConfig.size(), 3U) << "one tier per range";
  // The second index is the slot within a tier, so this reads the second slot of the second range.
  EXPECT_EQ(model->aliAwardConfig[1].slots[1], (Awards{Award::prop(charm, 6)}));

  model->reqIntoActive([] {});
  walk("wait 50");
  EXPECT_EQ(model->info.blood, 999999) << "the target of a cross-server theme never shows its strength";
  const Value sent = lastSent("240000_GC");
  EXPECT_EQ(sent["areaID"], 31);
  EXPECT_EQ(sent["userID"], userModel::data().userID);

  walk("grant [[2, 6101, 0, 2]]");
  model->reqFiveUse(incense, 2, [](const Value&) {});
  walk("wait 50");
  // The flag is 1 although two items are used: it marks a use of several at once and does not
  // carry the number.
  EXPECT_EQ(lastSent("201401")["isOneKey"], 1);
  EXPECT_EQ(lastSent("201401")["rankType"], crossTheme);
}

TEST_F(ThemeRequests, FiveAtOnceDeductsAndLogsWhatWasHeld) {
  walk("clock +3600\ngrant [[2, 6101, 0, 3]]");
  const auto model = enter(localTheme);
  Value reply;
  // Only 3 are held, so min(5, 3) asks for 3. The same number must then show up as the deduction,
  // in the log and in the points.
  model->reqFiveUse(incense, std::min<int64_t>(5, userModel::propNumber(incense)),
                    [&reply](const Value& answer) { reply = answer; });
  walk("wait 50\nexpect sent 091311 {\"propID\": 6101}");
  EXPECT_TRUE(lastSent("091311")["isOneKey"].isAbsent()) << "only the cross-server use says how many";
  EXPECT_EQ(userModel::propNumber(incense), 0);
  const Value log = lastPropLog();
  // The checks below read the last two fields, so the size is asserted first to keep both indexes
  // valid.
  ASSERT_GE(log.size(), 2);
  EXPECT_EQ(log[log.size() - 1], "万能活动");
  EXPECT_EQ(log[log.size() - 2], 3) << "the number deducted, not five";
  // Three items bring 30 points, which is 10 for each.
  EXPECT_EQ(model->surIntegral, 30);
  EXPECT_EQ(model->tReward, Award::listFrom(reply["info"][4]));
  EXPECT_FALSE(model->todoNotice.empty());
}

TEST_F(ThemeRequests, ARefusedUseChangesNothingAndLiftsTheShield) {
  walk("grant [[2, 6101, 0, 2]]");
  const auto model = enter(localTheme);
  bool isDone = false, isLifted = false;
  // The refusal is queued before the request goes out, so that it is the answer this request
  // meets.
  walk("reply 091302 {\"stat\": 0, \"msg\": \"所需道具不足\"}");
  // The first callback stands for success and the second for the end of a refusal. A refused use
  // must run only the second, since a caller that waits for either would otherwise stay blocked.
  model->reqPropAck(incense, [&] { isDone = true; }, [&] { isLifted = true; });
  walk("wait 50\nback\nwait 10");
  EXPECT_FALSE(isDone);
  EXPECT_TRUE(isLifted);
  // Items are taken off only on an accepted reply, so both are still held.
  EXPECT_EQ(userModel::propNumber(incense), 2);
}

TEST_F(ThemeRequests, PacksCountTodayAndPayInTheirCurrency) {
  const auto model = enter(localTheme);
  const auto packs = model->getActivePack();
  ASSERT_EQ(packs.size(), 4U);
  // Both balances are read before the first purchase, so each later check measures the total
  // change and also proves that the other currency stayed untouched.
  const int64_t gold = userModel::data().gold, silver = userModel::data().money;
  model->reqBuyItem(packs[0], [](const Value&) {});
  walk("wait 50");
  EXPECT_EQ(userModel::data().gold, gold - 100);
  EXPECT_EQ(model->getBuyPropNum(packs[0].packID), 1);
  model->reqBuyItem(packs[2], [](const Value&) {});
  walk("wait 50");
  EXPECT_EQ(userModel::data().money, silver - 20000) << "the silver pack cost 20000";
  EXPECT_EQ(userModel::data().gold, gold - 100);

  // The fourth pack is claimed and not paid for, and is therefore tracked by isHadGet, apart from
  // the bought counts.
  model->reqGetRechargeAward(packs[3].packID, [](const Value&) {});
  walk("wait 50");
  EXPECT_TRUE(model->isHadGet(packs[3].packID));

  walk("clock +86400");
  // The entry is not repeated after the clock moves: the count read from the same model has to
  // expire by itself when the day changes.
  EXPECT_EQ(model->getBuyPropNum(packs[0].packID), 0) << "counts start again the next day";
}

TEST_F(ThemeRequests, ExchangeSpendsPointsAndCountsForTheWholeTheme) {
  walk("clock +3600\ngrant [[2, 6103, 0, 1]]");
  const auto model = enter(localTheme);
  model->reqPropAck(6103, [] {});
  walk("wait 50");
  // One 6103 gives 100 points, exactly what the first row costs, so the exchange below ends on 0.
  EXPECT_EQ(model->surIntegral, 100);
  const auto rows = model->getActiveExchangeConfig();
  const Node screen = newGroup();
  int redraws = 0;
  // Registered after the item was used, so the points gained there do not count and a single
  // redraw belongs to the exchange alone.
  model->onChange(screen, Topic::points, [&redraws] { ++redraws; });
  model->reqExchangeItem(rows[0], [] {});
  walk("wait 50");
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(model->surIntegral, 0);
  EXPECT_EQ(model->getExchangeNum(rows[0].exchangeID), 1);
}

// Counts of a damaged entry answer hold within 0 and the top of int32, so that a buy raises them by one.
TEST_F(ThemeRequests, BoughtAndExchangedCountsOfTheAnswerHoldAsCounts) {
  const auto model = enter(localTheme);
  // Maps a second answer over the one from the entry. The largest int64 and 1e308 both end at
  // 2147483647, while -1 and the smallest int64, given as text, end at 0. The ordinary 6 passes
  // unchanged.
  model->mapEntered(Value::fromJson(R"({"info": [0, 0], "buy": [[1, 9223372036854775807], [2, -1]],
                                        "exchange": [[3, 1e308], [4, "-9223372036854775808"], [5, 6]]})"));
  EXPECT_EQ(model->getBuyPropNum(1), 2147483647);
  EXPECT_EQ(model->getBuyPropNum(2), 0);
  EXPECT_EQ(model->getExchangeNum(3), 2147483647);
  EXPECT_EQ(model->getExchangeNum(4), 0);
  EXPECT_EQ(model->getExchangeNum(5), 6);
}

TEST_F(ThemeRequests, TheOwnStandingTellsTheRankDotAndUnmarksOnlyAThemeOpenedFromTheList) {
  constexpr int themesMarkedNew = 21;
  for (const bool isFromList : {false, true}) {
    // Marked again in each round, because the round opened from the list overwrites the theme's
    // entry.
    userModel::sceneData().isAddRed.set(themesMarkedNew, Value::list({5, localTheme}));
    const auto model = enter(localTheme, isFromList);
    const Node screen = newGroup();
    int redraws = 0, done = 0;
    model->onChange(screen, Topic::rankDot, [&redraws] { ++redraws; });
    model->reqOwnStanding([&done] { ++done; });
    walk("wait 50\nexpect sent 091303 {\"activityID\": 3}");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(model->isExistRed, 0) << "nothing to claim while the theme runs";
    const Value marked = userModel::sceneData().isAddRed[themesMarkedNew];
    EXPECT_EQ(marked[1], 5);
    // The entry is overwritten with -999 and not removed, so the 5 beside it keeps its place.
    // Opened any other way, the theme stays marked.
    EXPECT_EQ(marked[2], isFromList ? -999 : localTheme);
  }
}

TEST_F(ThemeRequests, ProbabilitiesAreAskedForOnce) {
  const auto model = enter(localTheme);
  int done = 0;
  model->reqProbConfig([&done] { ++done; });
  walk("wait 50");
  // No wait follows, so done can reach 2 only if the callback runs inside the call itself, from
  // the probabilities already held.
  model->reqProbConfig([&done] { ++done; });
  EXPECT_EQ(done, 2) << "the second answers at once";
  EXPECT_EQ(model->probConfig.size(), 3);
  const auto& received = server::script().received;
  EXPECT_EQ(std::ranges::count_if(received, [](const Value& r) { return r["cmd"] == "091310"; }), 1);
}

TEST_F(ThemeRequests, AClaimMarksTheRankClaimedBeforeItsCallbackRuns) {
  walk("clock +3600\ngrant [[2, 6103, 0, 30]]");
  auto model = enter(localTheme);
  // Six rounds of five use up the 30 granted items. Each round waits for its reply, so that the
  // next one starts from the reduced stock.
  for (int k = 0; k < 6; ++k) {
    model->reqFiveUse(6103, 5, [](const Value&) {});
    walk("wait 50");
  }
  walk("phase claiming");
  // The first model was mapped while the theme was still in play, so the theme is entered again to
  // get the state of the claiming phase.
  model = enter(localTheme);
  // The player's own standing has to be loaded before the check below can find a rank to claim
  // for.
  model->reqMyInfo([] {});
  walk("wait 50");
  EXPECT_EQ(model->checkInRankByRankType(localTheme, 1), 1);
  // Starts at -1, which differs from the expected 0, so a callback that never ran cannot pass for
  // a claimed state.
  int stateInCallback = -1;
  model->reqRankAward(AwardType::personal, [&] { stateInCallback = model->rankState(localTheme, 1); });
  walk("wait 50");
  EXPECT_EQ(stateInCallback, 0);
  EXPECT_FALSE(model->tReward.empty());
  // The check moves from 1, an award waiting, to 2 once the award is claimed.
  EXPECT_EQ(model->checkInRankByRankType(localTheme, 1), 2);
}

}  // namespace
}  // namespace multiActive
