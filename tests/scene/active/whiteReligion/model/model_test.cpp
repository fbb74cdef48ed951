#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/model/whiteReligionViewModel.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace whiteReligion {
namespace {

// The model against the stand-in, or against answers the test scripts.
class WhiteReligionModel : public GameTest {
 protected:
  // Noon lies inside the daily hours, so point requests are let through unless a test moves the
  // clock; 10:00 is already too early.
  WhiteReligionModel() { walk("login\nclock 12:00"); }

  // The reach travels as the number under openType, and the model picks its campaign from it. The
  // assertion ends only this helper when it fails, so the calling test still runs on.
  void enter(Reach reach) {
    SceneParams params;
    params.values.set("openType", int(reach));
    bool entered = false;
    model->reqEnter(params, [&](const Value&) { entered = true; });
    settle();
    ASSERT_TRUE(entered);
  }
  // A script is read line by line, so the JSON passed here has to stay on one line.
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void settle() { walk("wait 50"); }
  // The last request of that code, as sent.
  static Value sent(const std::string& code) {
    // The loop runs to the end, so a later request of the same code replaces an earlier one. With
    // no match the value stays absent, which the tests use to prove that nothing was sent.
    Value found;
    for (const Value& request : server::script().received) {
      if (request["cmd"] == code) found = request;
    }
    return found;
  }
  // Stands the player on a point of the route, as the route answer would.
  void standOn(int64_t pointID, int state) {
    // The route's and the map's answers carry the same md5, and the three servant lists are empty,
    // so a test starts with no servant spent or buffed.
    answer("280101",
           concat(R"({"info": [)", pointID, ", ", state, R"(], "md5": "x", "servantInfo": [[], [], []]})"));
    answer("280121", R"({"md5": "x", "info": [[1, 1]]})");
    // This raises the call counter by one, which a test that counts calls after standing on a
    // point has to include.
    model->reqMapType(0, counted);
    settle();
  }

  // Member initialisers run before the constructor's body, so this model exists before the script
  // logs in. A test may put a fresh model here to act as a second visit.
  std::shared_ptr<WhiteReligionViewModel> model = std::make_shared<WhiteReligionViewModel>();
  int calls = 0;
  // One callback serves every request of a test, so the counter holds the total of answered calls
  // and not those of the latest request.
  Callback counted = [this] { ++calls; };
};

TEST_F(WhiteReligionModel, TheExchangePriceRisesThroughTheBands) {
  enter(Reach::local);
  // The figures fit 100 up to four exchanges, then a factor of 1.1 for each from the fifth and 1.2
  // for each from the tenth. At 9 that is 100 × 1.1^5 = 161.05, at 10 it is 193.26, and at 20 it
  // is 1196.6, shown as 1196. Only the final price is cut down to a whole number: cutting at each
  // step would give 160 at 9.
  const std::pair<int64_t, int64_t> cases[] = {{0, 100},  {4, 100},  {5, 110},   {9, 161},
                                               {10, 193}, {19, 997}, {20, 1196}, {21, 1435}};
  for (const auto& [done, price] : cases) EXPECT_EQ(model->getNeedInt(1, done), price) << done;
  EXPECT_EQ(model->getNeedInt(99, 0), 0) << "an unknown exchange";
  model->reqShopOfExchange(4, [](const Awards&) {});
  settle();
  EXPECT_EQ(model->getExchangeNum(4), 0) << "no points yet: refused";
  // The refusal is told in a dialog, which has to be confirmed to close it.
  walk("expect text \"积分不足\"\ntap \"确定\"");
}

TEST_F(WhiteReligionModel, JoiningARouteStandsThePlayerAtItsStartAndCachesTheMap) {
  enter(Reach::local);
  // Route 0 means that no route has been joined yet.
  EXPECT_EQ(model->myRoute, 0);
  EXPECT_EQ(model->maxLevel, 19);
  EXPECT_EQ(model->getLineData().size(), 8u);
  // A separate model takes the damaged answer directly, so the fixture's own model stays usable
  // for the rest of the test. The level sent is the largest int, to which not even one could be
  // added without overflow.
  const auto damaged = std::make_shared<WhiteReligionViewModel>();
  damaged->mapEntered(Value::fromJson(R"({"level": [2147483647]})"));
  EXPECT_EQ(damaged->maxLevel, 1'000'000) << "a route length far from an int's end";
  model->reqMapType(3, counted);
  settle();
  ASSERT_EQ(calls, 1);
  walk(R"(expect sent 280121 {"teamID": 3})");
  // The start is plate 1, level 1, number 11 of the chosen route, which packs into the id
  // 300100111.
  EXPECT_EQ(model->point(), (PointID{3, 1, 1, 11}));
  EXPECT_EQ(model->map.size(), 6u);
  EXPECT_FALSE(model->mapInfo.empty());

  // The second model shares no fields with the first, so a map it shows without asking for one can
  // only come from what was stored outside the model.
  const auto again = std::make_shared<WhiteReligionViewModel>();
  model = again;
  enter(Reach::local);
  EXPECT_EQ(model->myRoute, 3);
  // The route is already known from the entry, so 0 is passed instead of choosing one.
  model->reqMapType(0, counted);
  settle();
  EXPECT_EQ(calls, 2);
  walk("expect not sent 280121");
  EXPECT_EQ(model->map.size(), 6u) << "the cached map of the same version";
}

TEST_F(WhiteReligionModel, TheEntryBarShowsEachCampaignFromItsPreviewThroughItsLastClaimingSecond) {
  for (const Reach reach : {Reach::local, Reach::area}) {
    const int type = int(reach);
    const ActivityTime time = ActivityTime::last(variantOf(reach).bigType(), type).value();
    // Both ends belong to the open span: the entry shows at iStart and still at iEnd, and is gone
    // one second to either side.
    for (const auto& [at, isOpen] : {std::pair{time.iStart - 1, false},
                                     {time.iStart, true},
                                     {time.iEnd, true},
                                     {time.iEnd + 1, false}}) {
      timelib::setCurTime(at);
      EXPECT_EQ(model->getIsOpen(type), isOpen) << type << " at " << at - time.iStart;
    }
  }
}

TEST_F(WhiteReligionModel, AJoinCountsThePlayerOnTheRouteAndEachChangeIsToldByItsTopic) {
  enter(Reach::local);
  const Node owner = stage().add(newGroup());
  // Topics are recorded in the order they are told, so the final comparison catches a missing,
  // doubled or misplaced notice. Settling after each request keeps that order fixed.
  std::vector<Topic> heard;
  for (const Topic topic : {Topic::entry, Topic::route, Topic::awardState})
    model->onChange(owner, topic, [&heard, topic] { heard.push_back(topic); });
  // The count is copied before the join, since the join itself raises it without a new entry
  // answer.
  const int members = model->getLineData().at(3).members;
  model->reqJoinRoute(3, counted);
  settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(model->myRoute, 3);
  EXPECT_EQ(model->getLineData().at(3).members, members + 1);
  model->reqEnterAgain();
  settle();
  model->reqAwardDot();
  settle();
  walk("expect sent 280122");
  EXPECT_EQ(heard, (std::vector{Topic::route, Topic::entry, Topic::awardState}));
}

// A hand-over names the campaign's type beside the entry's answer: the answer is mapped for that campaign.
TEST_F(WhiteReligionModel, AnOpeningWithoutARequestTakesTheTypeItNames) {
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  const std::string entry = R"({"bossinfo": [3001, 80000000, 38000000, [[2, 71, 0, 2]], 6, "", 0, 0],
      "info": [[1, 1337, 5], [2, 1474, 10]], "level": [19], "myinfo": [], "myrank": [0]})";
  // 412 is the type of the campaign across servers, whose entry code is 120000_GC. The answer is
  // already in hand, so that request must not go out.
  std::string opening =
      concat(R"(open active.whiteReligionView {"openType": 412, "enterData": )", entry, "}");
  // The raw string above spans two lines, and a line break inside the command would cut it in two.
  std::erase(opening, '\n');
  walk(concat(opening, R"(
          wait 300
          expect not sent 120000_GC
          expect text "大人已拥有【跨服参赛凭证】可以参与本次活动")"));
}

TEST_F(WhiteReligionModel, ALinkRowServesTheTopPointOfItsOwnPlace) {
  // The rows' first fields are not their places: only the order counts.
  serverData::setTable("lineConfig", Value::fromJson(R"([{"lineID": 4, "lineDetail": [
      {"digit": 7, "next": [11]}, {"digit": 0, "next": [11, 12]}]}])"));
  // The row with digit 7 is filed under 1 and the row with digit 0 under 2, their positions
  // counted from one.
  const std::map<int, std::vector<int>> expected{{1, {11}}, {2, {11, 12}}};
  EXPECT_EQ(Config::read(variantOf(Reach::local)).links.at(4), expected);
}

TEST_F(WhiteReligionModel, PointEventsWaitForTheDailyHours) {
  enter(Reach::local);
  standOn(100100111, 1);
  // The clock moves only after the player stands on the point, because the setup itself is meant
  // to run within the hours.
  walk("clock 10:00");
  // Forgetting the setup's requests leaves only what follows for the check that nothing was sent.
  server::script().received.clear();
  model->reqChest(100100222, counted);
  settle();
  EXPECT_TRUE(sent("280112").isAbsent());
  walk(R"(expect text "当天活动未开始")");
  EXPECT_EQ(calls, 1) << "only the route's";
  // Confirming the message leads out of the activity to the home view, so the refusal also ends
  // the visit.
  walk("tap \"确定\"\nexpect scene home.homeView");
}

TEST_F(WhiteReligionModel, APointIsEnteredByItsFirstRequestAndLeftByGoingOn) {
  enter(Reach::local);
  standOn(100100111, 1);
  // The second number of info is what the chest has left. The nodeInfo pairs reveal the kinds of
  // further points by their hundreds: 601 makes point 100100331 a gain point.
  answer("280112", R"({"info": [3, 2, 0], "nodeInfo": [[100100331, 601], [100100332, 101]]})");
  model->reqChest(100100222, counted);
  settle();
  EXPECT_EQ(model->myCurPoint->id, 100100222);
  EXPECT_EQ(model->myCurPoint->state, PointState::arrived);
  EXPECT_EQ(model->typeAt(100100331), PointType::gain);
  EXPECT_EQ(model->chest.left, 2);

  // Asking again for the point the player stands on is not a new arrival, and this answer reveals
  // no further points.
  answer("280112", R"({"info": [3, 1, 0]})");
  model->reqChest(100100222, counted);
  settle();
  EXPECT_EQ(model->myCurPoint->state, PointState::arrived) << "the same point keeps its state";

  const int64_t keys = userModel::propNumber(4301);
  // An empty info means the opening did not happen, so neither the point's state nor the key count
  // may change. Prop 4301 is the key a successful opening spends.
  answer("280113", R"({"info": []})");
  model->reqOpenChest([](const Awards&) {});
  settle();
  EXPECT_EQ(model->myCurPoint->state, PointState::arrived) << "no chest left: nothing changes";
  EXPECT_EQ(userModel::propNumber(4301), keys);

  answer("280105", "{}");
  // Giving up is sent as type 2. The point then counts as passed just as a finished one would,
  // which lets the player move on.
  model->reqGo(PointState::givenUp, counted);
  settle();
  walk(R"(expect sent 280105 {"type": 2})");
  EXPECT_EQ(model->myCurPoint->state, PointState::givenUp);
  EXPECT_TRUE(model->isPassed(100100222));
}

TEST_F(WhiteReligionModel, AKillCountsAsOwnWhereverTheEnemyIsReplaced) {
  enter(Reach::local);
  standOn(100100221, 0);
  const PlayerKey own = team::PlayerKey::own();
  // The third number is the enemy's remaining health, 0 for a killed one, and the last three
  // fields are the killer's name, user id and server.
  const std::string killed = concat(R"({"info": [1001, 100, 0, [], 3, "我", )", own.userID, ", ", own.area,
                                    R"(], "damageinfo": []})");
  answer("280103", killed);
  model->reqFightView(counted);
  settle();
  EXPECT_TRUE(model->isMyKill) << "an own kill found at the fight view";

  // Each answer decides the flag anew, so the own kill found before must not linger on the next
  // enemy.
  answer("280102", R"({"info": [1002, 100, 0, [], 3, "李逍遥", 90001, 2]})");
  model->reqReadyFight(100100221, counted);
  settle();
  EXPECT_FALSE(model->isMyKill) << "a later enemy killed by another player";
  // Here the user id is the player's own and only the server differs, which shows that both parts
  // of the key are compared.
  answer("280102", concat(R"({"info": [1002, 100, 0, [], 3, "他", )", own.userID, R"(, 999]})"));
  model->reqReadyFight(100100221, counted);
  settle();
  EXPECT_FALSE(model->isMyKill) << "the same id on another server is another player";
}

TEST_F(WhiteReligionModel, AFightSpendsTheServantUnlessItHitNothingOfAKilledEnemy) {
  enter(Reach::local);
  standOn(100100221, 0);
  const int servantID = model->getServantOrder().front().servantID;
  // The enemy is already dead by another player's hand and the score is zero, so the fight had no
  // effect and the servant stays free.
  answer("280104", R"({"info": [1001, 100, 0, [], 3, "李逍遥", 90001, 2], "score": [0, 0]})");
  // Starting from true makes the callback's false visible; the later runs reuse the same variable.
  bool welfare = true;
  model->reqStartFight(servantID, [&](bool changed) { welfare = changed; });
  settle();
  EXPECT_FALSE(welfare);
  EXPECT_EQ(model->servants.state(servantID), boss::ServantState::free);

  // The score is again zero, but 50 health is left, so the fight took place and the servant is
  // spent.
  answer("280104", R"({"info": [1001, 100, 50, [], 3, "", 0, 0], "score": [0, 0]})");
  model->reqStartFight(servantID, [&](bool changed) { welfare = changed; });
  settle();
  EXPECT_EQ(model->servants.state(servantID), boss::ServantState::restorable) << "a living enemy";

  userModel::data().servantFightAdd[1] = 5;
  // A copy is taken because the next answer carries no info: the enemy shown must stay as it was,
  // while the servants' boosts are replaced.
  const Npc before = model->npcInfo;
  answer("280104", R"({"welfare": []})");
  model->reqStartFight(servantID, [&](bool changed) { welfare = changed; });
  settle();
  EXPECT_TRUE(welfare);
  EXPECT_TRUE(userModel::data().servantFightAdd.empty());
  EXPECT_EQ(model->npcInfo.hpLeft, before.hpLeft);
}

TEST_F(WhiteReligionModel, TheCellarEndsOnlyOnTheOwnFind) {
  enter(Reach::local);
  standOn(100100333, 0);
  // The leading 2 is a find that is not the player's own, so the point stays open. The two diged
  // cells set the dug count to 2, and the history is kept newest first, which puts its last row in
  // front.
  answer(
      "280116",
      R"({"info": [2, [[2, 71, 0, 1]]], "diged": [[4, [[2, 71, 0, 1]]], [5, [[2, 10, 0, 1]]]], "history": [["甲", [], 1], ["乙", [], 2]]})");
  int result = -1;
  model->reqWajue(4, [&](int r, const CellRow&) { result = r; }, {});
  settle();
  EXPECT_EQ(result, 2);
  EXPECT_EQ(model->myCurPoint->state, PointState::arrived);
  EXPECT_EQ(model->gridData.surNum, 2);
  EXPECT_EQ(model->gridData.isOpen, 2);
  ASSERT_EQ(model->baoZdjNotice.size(), 2u);
  EXPECT_EQ(model->baoZdjNotice.front().name, "乙");

  // This answer lists no dug cells, so the model adds the player's own cell itself and the count
  // goes from 2 to 3. The leading 1 marks the own find, which finishes the point.
  answer("280116", R"({"info": [1, [[2, 71, 0, 1]]]})");
  model->reqWajue(6, [&](int r, const CellRow&) { result = r; }, {});
  settle();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(model->myCurPoint->state, PointState::finished);
  EXPECT_EQ(model->gridData.surNum, 3);
}

TEST_F(WhiteReligionModel, ACellarsSizeFromTheServerIsHeldToAGrids) {
  enter(Reach::local);
  standOn(100100333, 0);
  // The size is held between 0 and 1,000,000, tried with both ends of an int, while an ordinary 30
  // passes unchanged. The dug count comes from the listed cells, one here, whatever the size says.
  for (const auto& [sent, held] : {std::pair{"2147483647", 1'000'000}, {"-2147483648", 0}, {"30", 30}}) {
    answer("280115", concat(R"({"info": [)", sent, R"(, [[4, [[2, 71, 0, 1]]]]]})"));
    model->reqBaozdj(100100333, [] {});
    settle();
    EXPECT_EQ(model->gridData.maxNum, held) << sent;
    EXPECT_EQ(model->gridData.surNum, 1);
  }
}

TEST_F(WhiteReligionModel, PaidPacksMysteryBuysAndRankAwards) {
  enter(Reach::local);
  standOn(100200512, 0);
  // The answer carries no name, so the pack name checked below has to be found on the client's
  // side.
  answer("280109", R"({"info": [6102, 100, -5, 0]})");
  model->reqRmbShop(100200512, counted);
  settle();
  EXPECT_EQ(model->tRMBShopConfig.curNum, 0);
  EXPECT_EQ(model->tRMBShopConfig.name, "白莲秘宝礼包");

  answer("280108", R"({"info": [1234, 5678]})");
  // The slot is sent as level. The value of 3 is there to differ from the single restore that is
  // really added.
  model->reqMysteryBuy({.slot = 2, .servantID = 7, .kind = Offer::Kind::restore, .value = 3}, counted);
  settle();
  walk(R"(expect sent 280108 {"level": 2})");
  // The gold is set to the first number of the answer and not reckoned from a price.
  EXPECT_EQ(userModel::data().gold, 1234);
  EXPECT_EQ(model->servants.buff(7)->extraRestores, 1) << "a restore offer always adds one";

  model->myRank = Rank::outside();
  // The result is 1 when the player's place earns that award row and has not been claimed, and 2
  // otherwise. Place 3 falls in the first row and not in the second, and once claimed even the
  // first row gives 2.
  EXPECT_EQ(model->checkInRankByRankType(int(Reach::local), 1), 2);
  model->myRank = Rank(3);
  EXPECT_EQ(model->checkInRankByRankType(int(Reach::local), 1), 1);
  EXPECT_EQ(model->checkInRankByRankType(int(Reach::local), 2), 2);
  EXPECT_FALSE(model->getRed()) << "before the settlement";
  model->isRankClaimed = true;
  EXPECT_EQ(model->checkInRankByRankType(int(Reach::local), 1), 2);
  EXPECT_EQ(model->rankState(int(Reach::local), 1), 0);
}

TEST_F(WhiteReligionModel, AcrossServersCodesAndFieldsFollowTheirTable) {
  enter(Reach::area);
  EXPECT_EQ(model->isPlayer, 1) << "the mid-game account holds the voucher";
  EXPECT_EQ(sent("120000_GC")["canJoin"], 1);
  EXPECT_EQ(sent("120000_GC")["areaID"], 73);
  // Joining sends two requests, the route's and then the map's. Within one server the codes are
  // 280101 and 280121, twenty apart, but here they are 120001 and 120020, so the code must come
  // from the table and not from a sum.
  model->reqMapType(1, counted);
  settle();
  const Value route = sent("120001_GC");
  EXPECT_EQ(route["userID"], userModel::data().userID);
  EXPECT_EQ(route["areaType"], runtimeData::data().areaType);
  EXPECT_EQ(sent("120020_GC")["teamID"], 1) << "the map's code is not the route's plus twenty";
  EXPECT_TRUE(sent("280121").isAbsent());
  // Not every request changes across servers: the key purchase and the rank claim keep their plain
  // codes and go without the added player and server fields.
  model->reqBuyCheatKey(counted);
  settle();
  const Value key = sent("280114");
  EXPECT_EQ(key["nodeID"], 100100111);
  EXPECT_TRUE(key["areaID"].isAbsent());
  EXPECT_TRUE(key["userID"].isAbsent());

  answer("200501", R"({"info": [5], "reward": [[1, 4, 0, 10]]})");
  model->reqOnceAward(counted);
  settle();
  const Value claim = sent("200501");
  EXPECT_EQ(claim["rankType"], 412);
  EXPECT_EQ(claim["rewardType"], 2);
  EXPECT_TRUE(claim["areaID"].isAbsent());
  EXPECT_TRUE(model->isRankClaimed);
}

TEST_F(WhiteReligionModel, AcrossServersTheClaimNamesTheOwnPlaceAndIsRecordedForTheAwardState) {
  enter(Reach::area);
  model->reqMapType(1, counted);
  settle();
  // Zero stands for not found yet, so the loop keeps the first soldier it meets and passes over
  // the others.
  int64_t soldier = 0;
  for (const auto& [id, row] : model->mapInfo) {
    if (row.type() == PointType::soldier && !soldier) soldier = id;
  }
  model->reqReadyFight(soldier, counted);
  settle();
  model->reqStartFight(model->getServantOrder().front().servantID, [](bool) {});
  settle();
  // The phase is moved on only after the fight, since the player needs a score to be ranked and
  // fighting belongs to the open hours.
  walk("phase claiming");
  model->reqMyRankList(counted);
  settle();
  ASSERT_TRUE(model->myRankList.rank.isNumber()) << "the fight ranked the player";
  model->reqOnceAward(counted);
  settle();
  EXPECT_FALSE(model->tReward.empty());
  EXPECT_EQ(model->myRank, model->myRankList.rank) << "the claim's own place is the list's";
  // Clearing the flag by hand makes sure that the true checked below comes from the server's
  // record and not from the claim itself.
  model->isRankClaimed = false;
  model->reqAwardState(counted);
  settle();
  EXPECT_TRUE(model->isRankClaimed);
}

TEST_F(WhiteReligionModel, NoticesAndNotableRewardsInWords) {
  enter(Reach::area);
  // A notice row holds the name, the kind, the kind's own arguments and the server. Kind 5 names a
  // servant and a power change, here a loss of 10 percent.
  const Notice gain = Notice::from(Value::fromJson(R"(["张三", 5, [1, -10], 2])"));
  const auto pieces = model->getNoticeText(gain);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(pieces[0].text.ends_with("触发意外事件，战力-10%")) << pieces[0].text;
  EXPECT_TRUE(pieces[0].text.starts_with("张三（")) << "across servers the server is named";
  // The offer's value is 7, yet the text says +1, because a restore offer adds one whatever its
  // value.
  const Notice buy = Notice::from(Value::fromJson(R"(["张三", 6, [1, 2, 7], 2])"));
  EXPECT_TRUE(model->getNoticeText(buy)[0].text.ends_with("每日恢复出战次数+1"));
  const Notice dug = Notice::from(Value::fromJson(R"(["张三", 4, [[2, 71, 0, 2]], 2])"));
  EXPECT_EQ(model->getNoticeText(dug).size(), 2u);
  // An unknown kind yields no pieces at all, so nothing is shown for it.
  EXPECT_TRUE(model->getNoticeText(Notice::from(Value::fromJson(R"(["张三", 9, [], 2])"))).empty());
  const Notice kill = Notice::from(Value::fromJson(R"(["张三", 2, [3001], 2])"));
  EXPECT_TRUE(model->getNoticeText(kill)[0].text.ends_with("携众人之力成功将白莲教 白莲教主 击杀"));

  // The second number is the weight: 12 leads with 9, and 10 precedes 11 because equal weights go
  // by the smaller prop.
  EXPECT_EQ(
      getMuchAwardName({{11, 5}, {12, 9}, {10, 5}}),
      concat(propModel::getPropName(12), "、", propModel::getPropName(10), "、", propModel::getPropName(11)));
  EXPECT_EQ(getMuchAwardName({}), "");
  // The chest's preview: the stand-in's table, heaviest first and the smaller prop among equals.
  EXPECT_EQ(getBoxAward(model->config.chestAward),
            (std::vector<WeightedProp>{{71, 50}, {2, 30}, {10, 30}, {4302, 10}}));
}

}  // namespace
}  // namespace whiteReligion

namespace whiteReligion {
namespace {

// The stand-in answers every kind of point the way the screens will ask.
TEST_F(WhiteReligionModel, TheStandInMarchesThroughEveryKindOfPoint) {
  enter(Reach::local);
  model->reqMapType(1, counted);
  settle();
  EXPECT_EQ(model->typeAt(100100221), PointType::soldier);

  // Both requests are made before either is settled, and the fight view's damage ranking must
  // still be filled.
  model->reqReadyFight(100100221, counted);
  model->reqFightView(counted);
  settle();
  EXPECT_EQ(model->npcInfo.npcID, 1001);
  EXPECT_GT(model->npcInfo.hpLeft, 0);
  EXPECT_FALSE(model->damageRank.empty());
  const int servantID = model->getServantOrder().front().servantID;
  model->reqStartFight(servantID, [](bool) {});
  settle();
  EXPECT_GT(model->hurtValue.damage, 0);
  EXPECT_EQ(model->servants.state(servantID), boss::ServantState::restorable);
  // The token count is read before the restore, so the check holds for any starting amount.
  const int64_t tokens = userModel::propNumber(restorePropID);
  model->reqRestoreServant(servantID, counted);
  settle();
  walk(R"(expect sent 100000 {"attackType": 8, "propID": 71})");
  EXPECT_EQ(userModel::propNumber(restorePropID), tokens - 1);
  EXPECT_EQ(model->servants.state(servantID), boss::ServantState::free);
  // Loading the route again replaces the servants' states with the server's, so a servant still
  // free here was restored there and not just in the model.
  model->reqMapType(0, counted);
  settle();
  EXPECT_EQ(model->servants.state(servantID), boss::ServantState::free) << "the server kept the restore";
  // A point has to be given up or finished before the next one is entered, which is why these
  // steps end with a call to reqGo.
  model->reqGo(PointState::givenUp, counted);
  settle();

  model->reqGainPiont(100100331, counted);
  settle();
  EXPECT_EQ(model->myCurPoint->state, PointState::buffed);
  EXPECT_NE(model->servants.buff(model->tGainPointConfig.iGainServantID), nullptr);
  EXPECT_TRUE(model->tGainPointConfig.isFirstBuff);
  // A copy is compared with the later state, since the pointer would show any change to the row
  // itself.
  const ServantBuff gained = *model->servants.buff(model->tGainPointConfig.iGainServantID);
  model->reqGainPiont(100100331, counted);
  settle();
  EXPECT_EQ(*model->servants.buff(model->tGainPointConfig.iGainServantID), gained) << "one buff a point";
  model->reqGo(PointState::finished, counted);
  settle();

  // A request that does not fit the point's kind is refused with a message, and the player can
  // still enter another point afterwards.
  model->reqBaozdj(100100442, counted);
  settle();
  walk("expect text \"据点事件不符\"\ntap \"确定\"");
  model->reqPlotPiont(100100441, counted);
  settle();
  EXPECT_EQ(model->tPlotPointConfig.state, 0);
  Awards given;
  model->reqSendProvideState(false, [&](const Awards& awards) { given = awards; });
  settle();
  EXPECT_TRUE(given.empty());
  model->reqGo(PointState::givenUp, counted);
  settle();

  model->reqRmbShop(100200511, counted);
  settle();
  walk("expect text \"据点事件不符\"\ntap \"确定\"");
  // The refused point is then entered by the request that fits it. Its id splits into route 1,
  // plate 2, level 5 and number 11.
  model->reqReadyFight(100200511, counted);
  settle();
  EXPECT_EQ(model->point(), (PointID{1, 2, 5, 11}));
  EXPECT_EQ(model->npcInfo.npcID, 2003);
  model->reqGo(PointState::givenUp, counted);
  settle();

  model->reqChest(100200622, counted);
  settle();
  EXPECT_EQ(model->chest.left, 3);
  // The chest needs a key, so one is bought first, and the opening brings the count from 1 back to
  // 0.
  model->reqBuyCheatKey(counted);
  settle();
  EXPECT_EQ(userModel::propNumber(4301), 1);
  Awards found;
  model->reqOpenChest([&](const Awards& awards) { found = awards; });
  settle();
  EXPECT_FALSE(found.empty());
  EXPECT_EQ(userModel::propNumber(4301), 0);
  EXPECT_EQ(model->myCurPoint->state, PointState::finished);

  // No reqGo is needed here, because opening the chest already finished the point before it.
  model->reqMysteryShop(100200732, counted);
  settle();
  ASSERT_EQ(model->tMysteryShopConfig.size(), 3u);
  // One purchase finishes the shop, although three offers were listed.
  model->reqMysteryBuy(model->tMysteryShopConfig[1], counted);
  settle();
  EXPECT_EQ(model->myCurPoint->state, PointState::finished);

  model->reqMyRankList(counted);
  settle();
  EXPECT_EQ(model->rankList.size(), 100u);
  // The place comes from the single fight at the start of this walk.
  EXPECT_TRUE(model->myRank.isNumber()) << "the fight scored";
  EXPECT_FALSE(model->runNotice.empty());
}

}  // namespace
}  // namespace whiteReligion
