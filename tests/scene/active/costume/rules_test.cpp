/*
 * Checks the costume events' rules, first as plain functions, then through their view models and
 * the face change screen. Most tests replace the server's config or schedule tables before a model
 * or screen reads them, then draw and compare the player's gold, props and looks with those
 * before. Answers arrive later than requests, so a check of what a draw took or gave has to follow
 * a wait.
 */
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/costume/costumeViewModel.hpp"
#include "server/analytics.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace costume {
namespace {

std::vector<int> numbersOf(const Strip& strip) {
  std::vector<int> numbers;
  for (const FashionRow& row : strip.rows) numbers.push_back(row.number);
  return numbers;
}

// Each pair is an id and a kind, where 1 is a limited fashion and 2 a normal one.
std::vector<FashionRow> rows(std::initializer_list<std::pair<int, int>> idAndKind) {
  std::vector<FashionRow> list;
  for (const auto& [id, kind] : idAndKind) list.push_back({id, kind});
  return list;
}

TEST(CostumeRules, StripPutsNumberOneAtTheCentre) {
  struct Case {
    int count;
    std::vector<int> arranged;
  } cases[] = {{1, {1}}, {2, {2, 1}}, {4, {3, 4, 1, 2}}, {5, {4, 5, 1, 2, 3}}};
  for (const Case& each : cases) {
    std::vector<FashionRow> configured;
    for (int id = 1; id <= each.count; ++id) configured.push_back({id, 2});
    // The order is turned so that number 1 lands in the middle of the three copies. With 4
    // fashions the strip reads 3, 4, 1, 2 three times over, and place 7 of 12 holds a 1.
    const Strip strip = getClothList(configured);
    std::vector<int> expected;
    for (int copy = 0; copy < 3; ++copy)
      expected.insert(expected.end(), each.arranged.begin(), each.arranged.end());
    EXPECT_EQ(numbersOf(strip), expected) << each.count;
    // centreOf() counts places from 1, the vector from 0.
    EXPECT_EQ(strip.rows[centreOf(strip) - 1].number, 1) << each.count;
  }
}

TEST(CostumeRules, LimitedFirstByIdAndTheLastOfEachKindAsConfigured) {
  const Strip strip = getClothList(rows({{12, 1}, {7, 1}, {30, 2}, {21, 2}}));
  // An id stands on the strip three times, each time with the same number, so the map folds the
  // copies into one entry.
  std::map<int, int> numberOf;
  for (const FashionRow& row : strip.rows) numberOf[row.id] = row.number;
  EXPECT_EQ(numberOf, (std::map<int, int>{{7, 1}, {12, 2}, {21, 3}, {30, 4}}));
  // These two follow the configured order and not the numbering: 7 comes after 12 and 21 after 30,
  // so the last of each kind is here the one with the lower id.
  EXPECT_EQ(strip.spcialID, 7);
  EXPECT_EQ(strip.normalID, 21);
}

TEST(CostumeRules, FreeThenGoldOrProp) {
  const DrawPrice gold = DrawPrice::from(Value::fromJson("[1, 4, 0, 200]"));
  const DrawPrice prop = DrawPrice::from(Value::fromJson("[2, 1201, 0, 3]"));
  // The arguments are the draws used, the free draws and the price. With 0 of 1 used the draw is
  // free under either price; with 1 of 1 used the price is due, in gold or in the prop but not
  // both.
  EXPECT_EQ(drawCost(0, 1, gold).goldCost, 0);
  EXPECT_FALSE(drawCost(0, 1, prop).prop);
  EXPECT_EQ(drawCost(1, 1, gold).goldCost, 200);
  const DrawCost paid = drawCost(1, 1, prop);
  EXPECT_EQ(paid.goldCost, 0);
  EXPECT_EQ(paid.prop->id, 1201);
  EXPECT_EQ(paid.prop->amount, 3);
}

class Costume : public GameTest {
 protected:
  // Replaces the whole schedule: event 25 gets one run for each pair, begun 100 seconds ago, whose
  // play and claims end together.
  void runs(std::initializer_list<std::pair<int, int64_t>> smallTypeAndEnd) {
    Value list = Value::list();
    for (const auto& [smallType, end] : smallTypeAndEnd)
      list.push({{"smallType", smallType},
                 {"iStart", now - 100},
                 {"aStart", now - 100},
                 {"aEnd", end},
                 {"iEnd", end}});
    serverData::setTable("activeTime", Value::record().set(25, {{"activeDetail", list}}));
  }
  // The last cell of each gold record: the gold spent.
  static std::vector<Value> goldLogs() {
    drive::settle();
    std::vector<Value> spent;
    // Reads the last cell from the end, so a gold record must have at least one field.
    for (const server::LogRecord& record : server::analytics())
      if (record.path.ends_with("gold_ingot_consume")) spent.push_back(*(record.fields.end() - 1));
    return spent;
  }
  // Read once when the fixture is built. The preview test takes the time afresh after its login
  // and hides this value.
  const int64_t now = timelib::getCurTime();
};

TEST_F(Costume, OpenUpToTheLastSecondAndEachEventByItsSmallType) {
  // Small type 3 has a run that is over and one that ends this very second, which still counts as
  // open. Small type 1 has only a run that is over.
  runs({{3, now - 1}, {3, now}, {1, now - 1}});
  EXPECT_FALSE(ClothChangeViewModel().getIsOpen());  // nothing configured to draw
  serverData::setTable("changeHeadConfig", Value::fromJson("[0, 0, \"\", [], []]"));
  EXPECT_TRUE(ClothChangeViewModel().getIsOpen());
  // The config just set serves both events, so it is the schedule that keeps this one closed.
  EXPECT_FALSE(HeadChangeViewModel().getIsOpen());
  // The player's own switch bars the way although the run is open; a default Switch does not.
  userModel::data().isOpenClothChange = Switch::off;
  EXPECT_FALSE(ClothChangeViewModel().getIsNoticeGoto(1).isAllowed);
  userModel::data().isOpenClothChange = Switch();
  EXPECT_TRUE(ClothChangeViewModel().getIsNoticeGoto(1).isAllowed);
}

// In the preview, the time left is that until the end of play.
TEST_F(Costume, ThePreviewCountsToTheEndOfPlay) {
  walk("login");
  const int64_t now = timelib::getCurTime();
  const Value run{{"smallType", 1},
                  {"iStart", now - 100},
                  {"aStart", now + 50},
                  {"aEnd", now + 100},
                  {"iEnd", now + 200}};
  serverData::setTable("activeTime", Value::record().set(25, {{"activeDetail", Value::list({run})}}));
  // Play ends in 100 seconds and one passes in the wait, which leaves 1:39. Counting to the start
  // of play would show 0:49, and to the end of the claims 3:19.
  walk("open active.headChangeView\nwait 1000\nexpect text \"00:01:39\"");
}

// Shown until its claims end, the event counts down to the end of play and draws no more from its first
// second.
TEST_F(Costume, TheFaceChangeEndsWithPlay) {
  walk("login");
  const int64_t end = timelib::getCurTime() + 1;
  const Value run{
      {"smallType", 1}, {"iStart", end - 100}, {"aStart", end - 100}, {"aEnd", end}, {"iEnd", end + 100}};
  serverData::setTable("activeTime", Value::record().set(25, {{"activeDetail", Value::list({run})}}));
  // The view stays open after play because iEnd lies 100 seconds later. The draw is refused by the
  // client itself, as no request may go out.
  walk(R"(open active.headChangeView
back home
open active.headChangeView
expect text "00:00:01"
wait 1000
expect text "活动已结束"
tap _gDraw
tap "确定"
expect text "活动已结束"
expect not sent 093001
tap "确定"
expect scene home.homeView)");
}

TEST_F(Costume, EntryAnswersHoldLimitedIdsAndNoticesInSwappedPlaces) {
  serverData::setTable("changeHeadConfig",
                       Value::fromJson(R"([0, 0, "换个新面孔吧", [1, [1, 4, 0, 100], "", "", "", 0,
      [[12, 1], [7, 1], [30, 2]]], [2, [2, 1201, 0, 1], "", 0, [[501, 1501, 1], [502, 1502, 2], [503, 1503, 3]]]])"));
  ClothChangeViewModel cloth;
  // The cells are the draws used, the limited ids held and the notices. The head answer further
  // down has the notices second and the ids third, so mapping one like the other would mix them
  // up.
  cloth.mapEntered(Value::fromJson(R"({"info": [2, [7], [["沈清秋", 12]]]})"));
  EXPECT_EQ(cloth.haveUse, 2);
  EXPECT_EQ(cloth.tSpcialHaveGet, std::vector<int>{7});
  EXPECT_EQ(cloth.tNotice.at(0).lookID, 12);
  // The limited 7 and 12 take numbers 1 and 2, so the only normal fashion gets 3. Three fashions
  // in three copies make the 9 rows below.
  EXPECT_EQ(cloth.tClothInfo.at(30).number, 3);
  EXPECT_EQ(cloth.tListCloth.size(), 9u);
  EXPECT_EQ(cloth.spcialID, 7);
  // Two draws are used and one is free, so the price is due.
  EXPECT_EQ(cloth.nextDrawCost().goldCost, 100);

  HeadChangeViewModel head;
  head.mapEntered(Value::fromJson(R"({"info": [0, [["顾长风", 502]], [501]]})"));
  EXPECT_EQ(head.tSpcialHaveGet, std::vector<int>{501});
  EXPECT_EQ(head.tNotice.at(0).lookID, 502);
  EXPECT_EQ(head.npcText, "换个新面孔吧");
  // The head of kind 3 is kept in tHeadInfo but goes into neither the limited nor the normal list,
  // which is why those hold one each.
  EXPECT_EQ(head.tHeadInfo.size(), 3u);
  EXPECT_EQ(head.tSpcialHead.size(), 1u);
  EXPECT_EQ(head.tNormalHead.size(), 1u);
  EXPECT_TRUE(head.getIsSpcialHead(501));
  EXPECT_FALSE(head.getIsSpcialHead(503));
  // Static, so it answers without an entered model, and a head counts whatever its kind.
  EXPECT_TRUE(HeadChangeViewModel::getIsHead(503));
  EXPECT_TRUE(ClothChangeViewModel::getIsCloth(7));
  EXPECT_FALSE(ClothChangeViewModel::getIsCloth(501));
}

// Draws used, free draws and the price hold as counts, so that the free draws left and the gold taken
// cannot overflow.
TEST_F(Costume, DamagedDrawCountsAndPricesHoldAsCounts) {
  serverData::setTable("changeHeadConfig", Value::fromJson(R"([0, 0, "", [-9223372036854775808,
      [1, 4, 0, 9223372036854775807], "", "", "", 0, [[12, 1]]]])"));
  ClothChangeViewModel cloth;
  cloth.mapEntered(Value::fromJson(R"({"info": [9223372036854775807, [], []]})"));
  // Each figure is held between 0 and the largest int: the lowest 64-bit free count becomes 0, the
  // highest used count and price become 2147483647.
  EXPECT_EQ(cloth.haveUse, 2147483647);
  EXPECT_EQ(cloth.freeDraws, 0);
  EXPECT_EQ(cloth.nextDrawCost().goldCost, 2147483647);
}

// Against the stand-in: one free draw, then 200 gold a draw.
TEST_F(Costume, APaidDrawTakesItsGoldOnceAndARefusedOneNothing) {
  walk("login");
  server::analytics().clear();
  const auto model = std::make_shared<ClothChangeViewModel>();
  model->reqEnter({}, [](const Value&) {});
  walk("wait 10");
  // A reference, so it follows each draw, while gold below is a copy of the starting amount.
  const PlayerData& player = userModel::data();
  const int64_t gold = player.gold;
  // Asks for the price at every call, so the same lambda draws free the first time and for 200 the
  // second.
  const auto draw = [&] { model->reqRandomChange(model->nextDrawCost(), [](const Value&) {}); };
  draw();
  walk("wait 10");
  EXPECT_EQ(player.gold, gold);
  EXPECT_EQ(player.fashionID, 2979);
  draw();
  walk("wait 10");
  EXPECT_EQ(player.gold, gold - 200);
  EXPECT_EQ(player.fashionID, 821);
  // The free draw leaves no gold record, so there is one for two draws.
  ASSERT_EQ(goldLogs().size(), 1U);
  EXPECT_EQ(goldLogs().front(), 200) << "the gold that the draw took";
  // Sets the answer to the next draw, so it has to come before that draw is sent.
  walk("reply 093801 {\"stat\": 0, \"msg\": \"活动已结束\"}");
  draw();
  walk("tap \"确定\"");
  EXPECT_EQ(player.gold, gold - 200);
  // The refused draw is not counted as used either, so it cannot raise the price of the next one.
  EXPECT_EQ(model->haveUse, 2);
  EXPECT_EQ(player.fashionID, 821);

  const auto head = std::make_shared<HeadChangeViewModel>();
  head->reqEnter({}, [](const Value&) {});
  walk("wait 10");
  head->reqRandomChange(head->nextDrawCost(), [](const Value&) {});
  walk("wait 10");
  EXPECT_EQ(player.figureID, 10247);
}

// The screen may be gone before the answer: the model still pays, with the prop and not with gold.
TEST_F(Costume, ADrawPaidWithAPropTakesThePropOnceTheAnswerIsIn) {
  walk("login\ngrant [[2, 19, 0, 5]]");
  server::analytics().clear();
  serverData::setTable(
      "changeHeadConfig",
      Value::fromJson(R"([0, 0, "", [0, [2, 19, 0, 3], "", "", "", 0, [[821, 2], [841, 2]]]])"));
  auto model = std::make_shared<ClothChangeViewModel>();
  // Four draws are used and none is free, so the price of 3 props is due at once.
  model->mapEntered(Value::fromJson(R"({"info": [4, [], []]})"));
  const PlayerData& player = userModel::data();
  const int64_t gold = player.gold, props = userModel::propNumber(19);
  walk("reply 093801 {\"info\": [841, 0]}");
  model->reqRandomChange(model->nextDrawCost(), [](const Value&) {});
  EXPECT_EQ(userModel::propNumber(19), props) << "nothing before the answer";
  // Gives up the test's only hold on the model while the answer is still on its way. The pending
  // request must keep alive what the payment needs.
  model.reset();
  walk("wait 10");
  EXPECT_EQ(userModel::propNumber(19), props - 3);
  EXPECT_EQ(player.gold, gold);
  EXPECT_EQ(player.fashionID, 841);
  EXPECT_TRUE(goldLogs().empty());
}

// The drawn limited fashion's prop waits for the travel caption, which pays it once; a normal one owes
// nothing.
TEST_F(Costume, TheStripTurnsBothWaysAndADrawnLimitedFashionSettlesOnce) {
  walk("login");
  serverData::setTable(
      "changeHeadConfig",
      Value::fromJson(R"([0, 0, "", [0, 0, "", "", "", 0, [[821, 1], [841, 2], [861, 2]]]])"));
  const auto model = std::make_shared<ClothChangeViewModel>();
  model->mapEntered(Value::fromJson(R"({"info": [4, [], []]})"));
  const auto ids = [&] {
    std::vector<int> list;
    for (const FashionRow& row : model->tListCloth) list.push_back(row.id);
    return list;
  };
  const std::vector<int> before = ids();
  // The second row is read below, so the strip needs at least two.
  ASSERT_GE(before.size(), 2U);
  model->turnStrip(true);
  EXPECT_EQ(ids().back(), before.front());
  // Turning with true moves the first row to the end and the second to the front; turning with
  // false undoes it exactly.
  EXPECT_EQ(ids().front(), before[1]);
  model->turnStrip(false);
  EXPECT_EQ(ids(), before);

  const int64_t held = userModel::propNumber(821);
  walk("reply 093801 {\"info\": [821, 0]}");
  model->reqRandomChange(model->nextDrawCost(), [](const Value&) {});
  walk("wait 10");
  EXPECT_EQ(userModel::propNumber(821), held) << "owed until the caption";
  model->settleDrawn(821);
  // The first call clears the debt, so a repeated one adds neither a second prop nor a second
  // entry in tSpcialHaveGet.
  model->settleDrawn(821);
  EXPECT_EQ(userModel::propNumber(821), held + 1);
  EXPECT_EQ(std::ranges::count(model->tSpcialHaveGet, 821), 1);
  // Fashion 841 is of the normal kind, so settling it must not list it among the limited ones
  // held.
  model->settleDrawn(841);
  EXPECT_EQ(std::ranges::count(model->tSpcialHaveGet, 841), 0);
}

// The stand-in goes round the heads in turn, and a limited one comes only once.
TEST_F(Costume, TheStandInDrawsEachLimitedHeadOnce) {
  // Gold for the draws after the free ones, so that none is refused for lack of it.
  walk("login\ngrant [[1, 4, 0, 2000]]");
  const auto head = std::make_shared<HeadChangeViewModel>();
  head->reqEnter({}, [](const Value&) {});
  walk("wait 10");
  std::vector<int> drawn;
  for (int draw = 0; draw < 8; ++draw) {
    head->reqRandomChange(head->nextDrawCost(), [](const Value&) {});
    walk("wait 10");
    drawn.push_back(userModel::data().figureID);
  }
  // The first two heads do not come back. From the third draw on four others take turns, so the
  // seventh and eighth repeat the third and fourth.
  EXPECT_EQ(drawn, (std::vector<int>{10247, 10248, 10477, 10478, 10479, 10480, 10477, 10478}));
}

// The face change priced in props: three a draw, two held. The count shows red with the way to the prop, and
// a draw is refused before any request.
TEST_F(Costume, APropPriceBeyondWhatIsHeldOffersTheWayToTheProp) {
  walk("login");
  Value config = serverData::table("changeHeadConfig");
  // Slots count from 1: the fifth cell of the config belongs to the face change, and in it slot 1
  // holds the free draws and slot 2 the price. The other cells stay as the server sent them.
  Value& head = config.slot(5);
  head.set(1, 0).set(2, Value::fromJson("[2, 19, 0, 3]")).set(3, "1001").set(4, 1);
  serverData::setTable("changeHeadConfig", config);
  // Sets the number held instead of adding to it, as the difference awarded may be negative: with
  // 5 held, hold(2) awards -3.
  const auto hold = [](int64_t count) {
    userModel::award({Award::prop(19, count - userModel::getCurNumber(Award::prop(19)))});
  };
  hold(2);
  walk(R"(open active.headChangeView
back home
open active.headChangeView
expect text "精力丹："
expect text "2/3"
expect tag _btnGoto
shot face-prop-cost.png
tap _gDraw
expect text "是否花费"
tap "确定"
expect text "道具不足"
expect not sent 093001
tap _btnGoto
expect scene active.activeView)");

  // Exactly the price is enough: the way to the prop disappears at 3 of 3.
  hold(3);
  walk(R"(open active.headChangeView
expect text "3/3"
expect no tag _btnGoto)");
}

// Gives the first node in sight with this tag, or an empty one if there is none, so callers test
// the result before reading its place.
Node tagged(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) return sight.node;
  }
  return {};
}

// The last free draw makes the price due: the way to the prop comes with it, just right of the new count.
TEST_F(Costume, TheWayToThePropFollowsTheCountOnceTheFreeDrawsAreSpent) {
  walk("login");
  Value config = serverData::table("changeHeadConfig");
  // One free draw is left, so the price of 300 and the way to the prop stay hidden until it is
  // used.
  config.slot(5).set(1, 1).set(2, Value::fromJson("[2, 19, 0, 300]")).set(3, "1001").set(4, 1);
  serverData::setTable("changeHeadConfig", config);
  userModel::award({Award::prop(19, 2 - userModel::getCurNumber(Award::prop(19)))});
  walk(R"(open active.headChangeView
back home
open active.headChangeView
expect text "免费次数：1"
expect no tag _btnGoto
tap _gDraw
tap "确定"
expect sent 093001
wait 3000
tap 375 100
wait 400
expect text "2/300"
expect tag _btnGoto)");
  // Looked up after the draw, because the count's width, and with it the button's place, depends
  // on the text shown now.
  const Node line = tagged("_rtxtCost"), goTo = tagged("_btnGoto");
  ASSERT_TRUE(line && goTo);
  // x is the middle of the count, so half its width reaches the right edge and 30 is the distance
  // beyond it. A count 100 wide puts the button 80 to the right of its middle.
  EXPECT_DOUBLE_EQ(goTo.x(), line.x() + line.width() / 2 + 30);
  EXPECT_DOUBLE_EQ(goTo.y(), line.y());
}

}  // namespace
}  // namespace costume
