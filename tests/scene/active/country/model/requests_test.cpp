/*
 * Runs the country model's requests against a scripted server and checks what is sent and what the
 * model makes of each answer. A test queues a reply with answer(), calls a req method, lets the
 * reply arrive with settle(), then compares the sent body, the callback counter and the state.
 * That state is spread over the model, the player record behind userModel::data() and the member
 * roster behind cachedMembers(), so a request is often checked in more than one of them. Where no
 * reply is queued, the test server answers by itself and remembers the fief between requests.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/text.hpp"

namespace country {
namespace {

// Each request answered as the test says, with what the model makes of it.
class FiefRequests : public GameTest {
 protected:
  // The model member already exists when this body runs, because default member initializers come
  // before it. The login goes before mapConfig(), and the tests then read limits such as
  // maxIssues() from model->config.
  FiefRequests() {
    walk("login");
    model->mapConfig();
  }

  // Must be called before the request it is meant for; the code is matched in full, suffix
  // included, so "020003_GC" and "020003" are different replies.
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  // Requests are answered later, not inside the call, so state and callbacks may be checked only
  // after this wait. A request that ends without asking the server is the exception: its callback
  // has run when the call returns.
  void settle() { walk("wait 50"); }
  // Sets the fief on both sides, the player record and the model, under the same id 9. The
  // assignment replaces the whole countryData, so fields not named here go back to their defaults.
  // In isLeader, 1 stands for the monarch, 2 for a member and 0 for a player without a fief.
  void becomeMonarch() {
    PlayerData& player = userModel::data();
    player.countryData = {.isLeader = 1, .countryID = 9};
    model->countryInfo.id = 9;
    model->countryInfo.name = "金国";
  }

  const std::shared_ptr<CountryViewModel> model = std::make_shared<CountryViewModel>();
  int calls = 0;
  // One counter serves both callback types, so a test that hands over two callbacks sees their
  // sum. It captures this and must not outlive the fixture.
  Callback counted = [this] { ++calls; };
  Fn<void(const Value&)> countedReply = [this](const Value&) { ++calls; };
  std::pair<int, std::string> status;
  // Keeps the last status alone; a later request overwrites it, so it has to be checked before the
  // next one.
  CountryViewModel::Status keptStatus = [this](int stat, const std::string& msg) { status = {stat, msg}; };
};

// A hand-over brings the screen's answer in place of the request, where the open type names the screen.
TEST_F(FiefRequests, AnOpeningWithTheListsAnswerAndNoRequestShowsItWithoutAsking) {
  // The first request fetches a genuine list answer, which is then handed to the screen as the
  // second element of enterData. The screen must draw both fief names from it without sending
  // 250100.
  Value answer;
  model->reqEnter2([&answer](const Value& reply) { answer = reply; }, OpenType::fiefList);
  settle();
  walk("expect sent 250100");
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(concat(R"(open active.countryView {"openType": 1, "enterData": [{}, )", answer.toJson(), "]}\n",
              R"walk(wait 500
              expect scene active.countryView
              expect not sent 250100
              expect text "我的领地"
              expect text "大清帝国")walk"));
}

TEST_F(FiefRequests, CrossServerCodesCarryTheSixFieldsAndListsOnlyTheirOwn) {
  model->areaID = 11;
  becomeMonarch();
  // The text arrives escaped: "a^2B;b" stands for "a+b", since ^2B; is the plus sign. The 12
  // before it is the member count.
  answer("020003_GC", R"({"info": [12, "a^2B;b"]})");
  model->reqCountryInfo(counted);
  settle();
  // The body is gathered from several places: areaID from the model, countryID from the monarch's
  // fief, areaType from the runtime data and userID from the player record.
  walk(concat(R"(expect sent 020003_GC {"areaID": 11, "countryID": 9, "areaType": )",
              runtimeData::data().areaType, R"(, "userID": )", userModel::data().userID, "}"));
  EXPECT_EQ(model->countryInfo.declaration, "a+b") << "unescaped";
  EXPECT_EQ(model->countryInfo.pNum, 12);

  // The list goes out under the plain code 250100, without the _GC ending that the fief's details
  // use.
  model->reqEnter2([](const Value&) {}, OpenType::fiefList);
  settle();
  walk("expect sent 250100");
}

TEST_F(FiefRequests, FoundingSendsEscapedTextsAndTakesTheProp) {
  // The player starts with a single prop 788, and founding uses it up: the count goes from 1 to 0.
  // No reply is queued, so the test server's own answer completes the founding.
  walk("expect player props.788 1");
  model->reqChangeSata("金国", "a1b2", "广纳+贤士", countedReply);
  settle();
  // The plus sign in the declaration is escaped on the way out, the reverse of what reqCountryInfo
  // does to an incoming text.
  walk(R"(expect sent 020000_GC {"countryName": "金国", "pwd": "a1b2", "declaration": "广纳^2B;贤士"})");
  EXPECT_EQ(calls, 1);
  walk("expect player props.788 0");
  EXPECT_EQ(userModel::data().countryData.isLeader, 1);
  EXPECT_EQ(model->activeType, OpenType::ownFief);
  EXPECT_EQ(model->countryInfo.leaderName, userModel::data().nickName);
  EXPECT_EQ(model->cdTime.left, model->config.maxIssues());

  model->reqChangeSata("", "a1", "言", countedReply);
  settle();
  EXPECT_EQ(calls, 1) << "an empty name sends nothing";
}

TEST_F(FiefRequests, FoundingWithTwoPropsSpendsOneAndSeatsTheAnsweredFief) {
  // Adds one prop to the one the player starts with. Founding spends one of the two, so exactly
  // one is left.
  walk("grant [[2, 788, 0, 1]]");
  // The answer gives the new fief's id and then its wealth. The id must reach the player record as
  // well as the model.
  answer("020000_GC", R"({"info": [77, 1500]})");
  model->reqChangeSata("金国", "a1b2", "言", countedReply);
  settle();
  walk("expect player props.788 1");
  EXPECT_EQ(userModel::data().countryData.countryID, 77);
  EXPECT_EQ(model->countryInfo.id, 77);
  EXPECT_EQ(model->countryInfo.wealth, 1500);
  EXPECT_EQ(model->countryInfo.pNum, 0);
  EXPECT_EQ(model->countryInfo.maxpNum, model->config.at(6)) << "the base member cap";
}

TEST_F(FiefRequests, ARefusedChangeKeepsTheOldFief) {
  userModel::data().countryData = {.isLeader = 2, .countryID = 3};
  // The refusal sits in the first value of info, 2 instead of 1, and not in a negative stat. The
  // callback therefore still runs and the result is kept in addIntegral, but the fief ids and
  // counts that follow must not move the player.
  answer("020001_GC", R"({"info": [2, 99999, 3, 10, 5, 20]})");
  model->reqChangeKing(5, countedReply);
  settle();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(userModel::data().countryData.countryID, 3);
  ASSERT_TRUE(model->addIntegral);
  EXPECT_EQ(model->addIntegral->result, 2);
  EXPECT_TRUE(model->tLastCountry.empty());
}

TEST_F(FiefRequests, AChangeMovesThePlayerAndBarsTheFiefHeLeft) {
  // Each row gives the id, the name and, in fourth place, the leader; the member count comes
  // seventh. Sorting by members puts fief 3 with 10 before fief 5 with 9, which the check on
  // fiefs[0] below relies on.
  model->mapFiefList(Value::fromJson(
      R"({"info": ["v", [[3, "乙", 0, "王", 2, [1, 2], 10], [5, "甲", 0, "李", 1, [3, 4], 9]]],
                                             "myInfo": [3]})"));
  userModel::data().countryData = {.isLeader = 2, .countryID = 3};
  // Result 1 accepts the change. Next come the time until which he is locked, then pairs of fief
  // id and new member count: the old fief 3 falls from 10 to 9 and the new fief 5 rises from 9 to
  // 10.
  answer("020001_GC",
         R"({"info": [1, 99999, 3, 9, 5, 10], "positionModifyInfo": [[1, "大司农"]], "memberStr": []})");
  model->reqChangeKing(5, countedReply);
  settle();
  EXPECT_EQ(userModel::data().countryData.countryID, 5);
  EXPECT_EQ(userModel::data().countryData.isLeader, 2);
  EXPECT_EQ(model->MyranSata.lockedUntil, 99999);
  EXPECT_EQ(model->countryInfo.name, "甲");
  EXPECT_EQ(model->countryInfo.pNum, 10);
  // This is still fief 3 with its new count. The list is updated in place and not sorted again, or
  // fief 5 with 10 members would stand here.
  EXPECT_EQ(model->fiefs[0].members, 9);
  // The time stored for fief 3 lies in the future and bars him from going back until then.
  EXPECT_GT(model->tLastCountry.at(3), timelib::getCurTime());
  EXPECT_EQ(model->officials.officialChangeName(model->config, 1), "大司农");
}

TEST_F(FiefRequests, OnlyAnAcceptedPasswordDissolves) {
  becomeMonarch();
  // A negative stat shows its message in a dialog and skips the callback, so the counter stays at
  // 0 and the fief remains. The dialog is closed before the second attempt.
  answer("020008_GC", R"({"stat": -7, "msg": "密码错误"})");
  model->reqClose("123456", countedReply);
  settle();
  walk("expect text \"密码错误\"\ntap \"确定\"");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(userModel::data().countryData.countryID, 9);

  answer("020008_GC", "{}");
  model->reqClose("a+1", countedReply);
  settle();
  // The password goes out as typed; its plus sign is not escaped, unlike the one in a declaration.
  walk(R"(expect sent 020008_GC {"pwd": "a+1"})");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(userModel::data().countryData.countryID, 0);
  EXPECT_EQ(userModel::data().countryData.isLeader, 0);
  // Without a fief the model falls back to the default realm's name, and activeType turns to the
  // list shown after a loss.
  EXPECT_EQ(model->countryInfo.name, "大清帝国");
  EXPECT_EQ(model->activeType, OpenType::fiefListAfterLoss);
}

TEST_F(FiefRequests, ARefusedListKeepsThePlayersFief) {
  userModel::data().countryData = {.isLeader = 2, .countryID = 3};
  // A refused list says nothing about the player's standing. Treating it as an empty list would
  // wrongly clear his fief, so countryID must still be 3 and the callback must not run.
  answer("250100", R"({"stat": -7, "msg": "领地榜正在结算"})");
  model->reqEnter2(countedReply, OpenType::fiefList);
  settle();
  walk("expect text \"领地榜正在结算\"\ntap \"确定\"");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(userModel::data().countryData.countryID, 3);
}

TEST_F(FiefRequests, ARefusedAppointmentOrKickIsHandedBackUnrecorded) {
  becomeMonarch();
  // The key holds the server first and the user id second, as the kick request below shows: 40
  // goes out as kickOutUserID and 2 as kickOutAreaType.
  const LookedUpPlayer member{.post = 0, .key = {2, 40}, .name = "甲"};
  answer("020020_GC", R"({"stat": -7, "msg": "该玩家不是本领地成员"})");
  model->reqOfficiallChange(member, 5, keptStatus);
  settle();
  // These requests hand a refusal to the caller's status callback as stat and message. An accepted
  // one without a stat of its own reports 1.
  EXPECT_EQ(status, (std::pair<int, std::string>{-7, "该玩家不是本领地成员"}));
  EXPECT_TRUE(model->officials.tUserInfo.empty());

  answer("020020_GC", "{}");
  model->reqOfficiallChange(member, 5, keptStatus);
  settle();
  EXPECT_EQ(status.first, 1);
  ASSERT_EQ(model->officials.tUserInfo.size(), 1u);
  EXPECT_EQ(model->officials.tUserInfo[0].post, 5);

  answer("020021_GC", R"({"stat": -7, "msg": "有官职的成员无法驱逐"})");
  model->reqOut(member.key, keptStatus);
  settle();
  EXPECT_EQ(status.first, -7);
  walk(R"(expect sent 020021_GC {"kickOutUserID": 40, "kickOutAreaType": 2})");
}

TEST_F(FiefRequests, APlayerFoundToBeNoMemberLeavesTheRosterAndTheSearchHearsIt) {
  becomeMonarch();
  // A roster row starts with the post, then the user id, the server and the name. The two players
  // share server 2 and differ in the id, so removing 40 must leave 41.
  cacheMembers({MemberRow::from(Value::fromJson(R"([0, 40, 2, "甲"])")),
                MemberRow::from(Value::fromJson(R"([0, 41, 2, "乙"])"))});
  const Node search = newGroup();
  int heard = 0;
  model->onChange(search, Topic::notMember, [&heard] { ++heard; });
  answer("020019_GC", R"({"stat": -7, "msg": "该玩家不是本领地成员"})");
  // The arguments come in the order user id, server, the reverse of a key. The refusal removes the
  // player from the roster and raises notMember for the open search.
  model->reqUserInfo(Value(40), 2, keptStatus);
  settle();
  EXPECT_EQ(status.first, -7);
  EXPECT_EQ(heard, 1);
  ASSERT_EQ(cachedMembers().size(), 1u);
  EXPECT_EQ(cachedMembers()[0].name, "乙");

  const LookedUpPlayer member{.post = 0, .key = {2, 41}, .name = "乙", .figure = Value::list({3})};
  answer("020020_GC", "{}");
  model->reqOfficiallChange(member, 5, keptStatus);
  settle();
  EXPECT_EQ(heard, 1) << "an appointment seats him";
  EXPECT_EQ(cachedMembers()[0].post, 5);
  ASSERT_EQ(model->officials.getPositionIdData(5).size(), 1u);
  EXPECT_EQ(model->officials.getPositionIdData(5)[0].name, "乙");

  answer("020020_GC", R"({"stat": -7, "msg": "该玩家不是本领地成员"})");
  model->reqOfficiallChange(member, 6, keptStatus);
  settle();
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(cachedMembers().empty());
  // He held post 5 when the appointment to post 6 was refused. The seat to clear is the one he
  // had, not the one asked for.
  EXPECT_TRUE(model->officials.getPositionIdData(5).empty()) << "his seat empties";
}

TEST_F(FiefRequests, ARenamedPostKeepsItsNewName) {
  becomeMonarch();
  const Node page = newGroup();
  model->onChange(page, Topic::postRenamed, counted);
  // The answer carries no name, so the one recorded must come from the request itself.
  answer("020017_GC", "{}");
  model->reqRename(5, "司马", countedReply);
  settle();
  EXPECT_EQ(calls, 2) << "heard, then answered";
  EXPECT_EQ(model->officials.officialChangeName(model->config, 5), "司马");
}

TEST_F(FiefRequests, AMembersAnswerLeavesHisBoardAndOnlyAnAcceptedOneIsTold) {
  userModel::data().countryData = {.isLeader = 2, .countryID = 3};
  const int64_t later = timelib::getCurTime() + 600;
  // A row holds the kind, the tribute, the end time and the text. Both ends lie ten minutes ahead,
  // so neither edict runs out by itself during the test.
  model->tCivilian.rows = {{1, 500, later, ""}, {2, 300, later, ""}};
  const Node board = newGroup();
  int redraws = 0, answered = 0;
  model->onChange(board, Topic::memberEdicts, [&redraws] { ++redraws; });
  model->onChange(board, Topic::edictAnswered, [&answered] { ++answered; });
  answer("020012_GC", R"({"stat": -7, "msg": "该圣旨已结束"})");
  // The second argument is the member's choice, 1 to pay and 2 to refuse. Both callbacks are the
  // same counter, and a total of 1 shows that a server refusal runs one of them and not both.
  model->reqAcceptReject(1, 1, counted, counted);
  settle();
  walk("tap \"确定\"");
  EXPECT_EQ(calls, 1) << "the refusal's follow-up";
  EXPECT_EQ(redraws + answered, 0);
  EXPECT_EQ(model->tCivilian.rows[0].endTime, later);

  answer("020012_GC", R"({"info": [100]})");
  // Choosing 2 is the member's own refusal, which the server accepts. It counts as an answer, so
  // the board is redrawn and edictAnswered is raised as well.
  model->reqAcceptReject(1, 2, counted, {});
  settle();
  EXPECT_EQ((std::pair{redraws, answered}), (std::pair{1, 1}));
  EXPECT_FALSE(model->closeIsNoAffair()) << "the other edict still runs";
  // Running out redraws the board but does not raise edictAnswered, which is why the second number
  // stays at 1.
  model->expireEdict(2);
  EXPECT_EQ((std::pair{redraws, answered}), (std::pair{2, 1})) << "run out, not answered";
  EXPECT_TRUE(model->closeIsNoAffair());
}

TEST_F(FiefRequests, ASettledEdictTellsWhetherRefusersWereJudged) {
  becomeMonarch();
  const Node court = newGroup();
  int heard = 0;
  model->onChange(court, Topic::edictSettled, [&heard] { ++heard; });
  // The answer gives the member count and then the wealth, and both replace the model's values.
  answer("020010_GC", R"({"info": [12, 3400]})");
  model->reqAffairEndSelect(1, edictAcknowledged, counted);
  settle();
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(model->wasJudged);
  EXPECT_EQ(model->countryInfo.wealth, 3400);
  answer("020010_GC", R"({"info": [11, 3500]})");
  // A choice of 3, unlike edictAcknowledged, passes judgement on those who refused, and wasJudged
  // tells the listeners which of the two it was.
  model->reqAffairEndSelect(2, 3, counted);
  settle();
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(model->wasJudged);
  EXPECT_EQ(model->countryInfo.pNum, 11);
}

TEST_F(FiefRequests, AMemberPageShowsItsOwnRowsWhileTheSearchKeepsItsRoster) {
  becomeMonarch();
  answer("020018_GC", R"({"info": [[0, 7, 1, "甲", 10, 20]]})");
  model->reqOfficiallEntrance(countedReply);
  settle();
  // The total of 201 members is one more than a page of 200 holds, so getSortSection() offers two
  // pages although just two rows came.
  answer("020014_GC_N", R"({"info": [[0, 8, 1, "乙", 10, 20], [0, 9, 1, "丙", 1, 2]], "country": [201]})");
  model->reqMember(2, counted);
  settle();
  ASSERT_EQ(model->memberFuncData.size(), 2u);
  EXPECT_EQ(model->memberFuncData[0].name, "乙");
  EXPECT_EQ(cachedMembers().size(), 1u) << "fetched under a minute ago";
  EXPECT_EQ(model->getSortSection().size(), 2u);

  // The cached roster is kept for a minute. After 61 seconds the next member answer replaces it
  // too, where the request before it filled memberFuncData alone.
  walk("clock +61");
  answer("020014_GC_N", R"({"info": [[0, 8, 1, "乙", 10, 20]], "country": [1]})");
  model->reqMember(1, counted);
  settle();
  EXPECT_EQ(cachedMembers()[0].name, "乙");
}

TEST_F(FiefRequests, UnchangedTextsAreNotSentAsTheyStand) {
  becomeMonarch();
  model->countryInfo.declaration = "旧言";
  // An unchanged declaration needs no request, so its callback runs inside the call, before any
  // settle(). An unchanged name is met with a message instead.
  model->reqChangeInfo("旧言", counted);
  EXPECT_EQ(calls, 1) << "at once";
  walk("expect not sent 020005_GC");
  model->reqChangeName("金国", counted);
  settle();
  walk("expect text \"请输入不同的领地名称\"\nexpect not sent 020004_GC");

  // The counter reads: 2 issues left, no regain due, 2 at most, 12 hours for each.
  model->cdTime = {2, 0, 2, 12};
  // The answer gives the edict's end and then the time of issue. The regain is due one period
  // after that: 100 + 12 * 3600 = 43300. The default text goes out as an empty string.
  answer("020011_GC", R"({"info": [5000, 100]})");
  model->reqIssueAffair(1, 1000, model->config.declarationTxt, counted);
  settle();
  walk(R"(expect sent 020011_GC {"eventType": 1, "num": 1000, "eventTxt": ""})");
  EXPECT_EQ(model->cdTime.left, 1);
  EXPECT_EQ(model->cdTime.regainAt, 100 + 12 * 3600);
  EXPECT_EQ(model->eventInfo.at(1).endTime, 5000);
  EXPECT_EQ(model->perWealth[0], 1000);

  // A configured period past any time holds the regain at the end of time.
  model->cdTime = {2, 0, 2, double(std::numeric_limits<int64_t>::max() / 1000)};
  answer("020011_GC", R"({"info": [5000, 100]})");
  model->reqIssueAffair(1, 1000, model->config.declarationTxt, counted);
  settle();
  EXPECT_EQ(model->cdTime.regainAt, std::numeric_limits<int64_t>::max());
}

TEST_F(FiefRequests, RefusingAnEdictLeavesTheStock) {
  userModel::data().food = 700;
  // The 100 is the stock after payment. It must be ignored when the edict is refused, so 700
  // stays, and taken over when it is paid.
  answer("020012_GC", R"({"info": [100]})");
  model->reqAcceptReject(1, 2, counted, {});
  settle();
  EXPECT_EQ(userModel::data().food, 700);
  answer("020012_GC", R"({"info": [100]})");
  model->reqAcceptReject(1, 1, counted, {});
  settle();
  EXPECT_EQ(userModel::data().food, 100);
}

TEST_F(FiefRequests, AnEmptyPageAsksForNoFurtherPage) {
  becomeMonarch();
  // A first value of 1 means the edict still runs and rows follow. The last row's time, 29, is
  // remembered and goes out as lastTime with the next page.
  answer("020009_GC", R"({"info": [1, 3, [[7, "甲", 1, 30], [8, "乙", 1, 29]]]})");
  model->reqEventSingle(1, 1, counted, {});
  settle();
  EXPECT_EQ(model->eventSinglePage.nextPage, 2);
  answer("020009_GC", R"({"info": [1, 3, [[7, "甲", 1, 30]]]})");
  model->reqEventSingle(1, 2, counted, {});
  settle();
  walk(R"(expect sent 020009_GC {"lastTime": 29})");
  EXPECT_TRUE(model->eventSinglePage.rows.empty()) << "listed before";
  answer("020009_GC", R"({"info": [1, 3, []]})");
  model->reqEventSingle(1, 3, counted, {});
  settle();
  EXPECT_FALSE(model->eventSinglePage.hasMore());

  // A first value of 2 brings the closing figures instead of rows and runs the last callback. The
  // total of 4 is three page answers and this one.
  answer("020009_GC", R"({"info": [2, 30, 6, 900]})");
  model->reqEventSingle(1, 1, {}, counted);
  settle();
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(model->tAffairEndInfo.wealth, 900);
}

TEST_F(FiefRequests, WelfareKindsMissingFromAnAnswerKeepTheirLevels) {
  becomeMonarch();
  model->countryInfo.activeInfoKV = {{1, 2}, {2, 3}};
  // The answer names kind 2 alone. It must be merged into the known levels, not replace them, or
  // kind 1 would fall from 2 to 0. A kind that was never named reads as level 0.
  answer("020006_GC", R"({"info": [[2, 4]]})");
  model->reqActiveInfo(counted);
  settle();
  EXPECT_EQ(model->countryInfo.levelOf(1), 2);
  EXPECT_EQ(model->countryInfo.levelOf(2), 4);
  EXPECT_EQ(model->countryInfo.levelOf(3), 0);
}

TEST_F(FiefRequests, ANewDeclarationIsFetchedAgainWithTheList) {
  const auto listed = [this] {
    model->reqEnter2([](const Value&) {}, OpenType::fiefList);
    settle();
    return model->declarationOf(userModel::data().countryData.countryID);
  };
  model->reqChangeSata("金国", "a1b2", "旧言", countedReply);
  settle();
  EXPECT_EQ(listed(), "旧言");
  // The set of fiefs stays the same, so a cache that looked at their ids alone would go on showing
  // the old text. The change has to make the next list fetch declarations again.
  model->reqChangeInfo("新言", counted);
  settle();
  EXPECT_EQ(listed(), "新言") << "the same fiefs under a new declaration";
}

TEST_F(FiefRequests, TheTickerTellsOfJoiningAndExpulsion) {
  model->reqChangeSata("金国", "a1b2", "言", countedReply);
  settle();
  model->reqNotice(counted);
  settle();
  ASSERT_FALSE(model->noticeInfo.empty());
  EXPECT_EQ(model->noticeInfo[0].kind, 1);
  EXPECT_FALSE(model->noticeInfo[0].time.empty());
  model->reqMember(1, counted);
  settle();
  // A copy, so that the row can still be compared after the kick and the following requests have
  // changed the model's lists.
  const MemberRow expelled = model->memberFuncData.at(5);
  model->reqOut(expelled.key, keptStatus);
  settle();
  model->reqNotice(counted);
  settle();
  EXPECT_EQ(model->noticeInfo.back().kind, 3);
  EXPECT_EQ(model->noticeInfo.back().name, expelled.name);
}

TEST_F(FiefRequests, AnIssueComesBackAfterItsHours) {
  model->reqChangeSata("金国", "a1b2", "言", countedReply);
  settle();
  // One edict of each kind uses up the two issues, so the count read back from the server is 0.
  for (const int kind : {1, 2}) {
    model->reqIssueAffair(kind, 1000, "交粮", counted);
    settle();
  }
  const auto issuesLeft = [this] {
    model->reqEnter2([](const Value&) {}, OpenType::ownFief);
    settle();
    return model->cdTime.left;
  };
  EXPECT_EQ(issuesLeft(), 0);
  // One full period and five seconds pass. That brings back one issue, not both.
  walk(concat("clock +", model->config.hoursPerIssue() * 3600 + 5));
  EXPECT_EQ(issuesLeft(), 1);
}

TEST_F(FiefRequests, TheHomeEntryOpensByStanding) {
  userModel::data().countryData = {.isLeader = 2, .countryID = 3};
  // The second part names the monarch and the fief, the third lists edicts as kind, amount, end
  // and escaped text. With an edict open, a member is taken straight to the edict board, without
  // asking for the fief list or his own fief's page.
  answer("250101", R"({"info": [[1], ["王", 1, "北燕"], [[1, 500, 99999999999, "a^2B;"]]]})");
  bool isEntered = false;
  model->reqEnter({}, [&](const Value&) { isEntered = true; });
  settle();
  EXPECT_TRUE(isEntered);
  EXPECT_EQ(model->activeType, OpenType::memberEdicts);
  walk("expect not sent 250100\nexpect not sent 020002_GC");
  EXPECT_EQ(storageData::data()["isExistCountryInfo"].asInt(), 1);
  ASSERT_EQ(model->tCivilian.rows.size(), 1u);
  EXPECT_EQ(model->tCivilian.rows[0].text, "a+");
  EXPECT_EQ(model->countryInfo.name, "北燕");
}

}  // namespace
}  // namespace country
