/*
 * Drives OfficialBanquetViewModel through listing, entering, the host's decisions, endings and
 * expulsion. The fixture logs in, sets the own server, player and allies, installs a table of
 * kinds and has the model read it before a test starts. Tests of requests script a reply with
 * walk, call the model and then wait for the answer to be applied; after that they check the
 * model's fields, the shared user data and the counts of announced topics. Players are told apart
 * by id and server together, so several cases use one id on two servers.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/officialBanquet/officialBanquetViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using namespace officialBanquet;
using chat::SeatStat;
using Topic = OfficialBanquetViewModel::Topic;

constexpr int64_t own = 3, other = 8;

// Kinds 1 and 2 of the own server, 3 and 4 open to others; kind 5 has no row.
Value config(double interval) {
  // The fourth entry is the length in minutes, 30 for each kind here, so a banquet of this table
  // ends 1800 seconds after its start.
  const auto kind = [](int id, int cross, int grade, int seats) {
    return Value::list({id, 0, concat("宴", id), 30, seats, cross, grade,
                        Value::list({Value::list({1, 4, 0, 50})}),
                        Value::list({Value::list({2, 1101, 0, 1})})});
  };
  return Value::list({10, interval,
                      Value::list({kind(1, 0, 1, 4), kind(2, 0, 2, 8), kind(3, 1, 1, 4), kind(4, 1, 3, 6)}),
                      1});
}

// [id, red, seated, expelled, host, name, kind, start, seats taken, look x4, area].
Value banquet(int64_t id, int red, int seated, int expelled, int64_t host, int kind, int64_t start,
              std::optional<int64_t> area = std::nullopt) {
  Value row = Value::list({id, red, seated, expelled, host, concat("主", id), kind, start, 0, 1, 5, 0, 0});
  // Without an area the row stays 13 entries long, and the model takes the banquet for one of the
  // own server.
  if (area) row.push(*area);
  return row;
}

Applicant applicant(int64_t userID, std::optional<int64_t> area = std::nullopt) {
  return {.userID = userID, .name = concat("客", userID), .area = area};
}

class BanquetModel : public GameTest {
 protected:
  BanquetModel() {
    walk("login");
    runtimeData::data().areaType = own;
    userModel::data().userID = 100;
    userModel::data().memberData = {{7, Value::list({7})}, {9, Value::list({9})}};
    serverData::setTable("officalBanquetConfig", config(90));
    // The table has to be in place before setConfigData, which takes the kinds from it; a test
    // that replaces the kinds calls it again.
    model = std::make_shared<OfficialBanquetViewModel>();
    model->setConfigData();
  }

  std::vector<int64_t> listedIDs() const {
    std::vector<int64_t> ids;
    for (const ListEntry& entry : model->banquetList) ids.push_back(entry.row.partyID);
    return ids;
  }
  std::vector<int64_t> applicantIDs() const {
    std::vector<int64_t> ids;
    for (const Applicant& row : model->tApplyInfo) ids.push_back(row.userID);
    return ids;
  }

  // Counts in `announced` how often each topic is announced from now on.
  void listen() {
    for (Topic topic : {Topic::desks, Topic::applicants, Topic::chat, Topic::guestCard, Topic::list,
                        Topic::expelled, Topic::entry})
      model->onChange(screen, topic, [this, topic] { ++announced[topic]; });
  }

  std::shared_ptr<OfficialBanquetViewModel> model;
  const Node screen = newGroup();
  // A topic that was not announced reads as 0, since the map adds a missing key with that value.
  std::map<Topic, int> announced;
};

TEST_F(BanquetModel, RanksKindsByServerAndGrade) {
  // Kinds for the own server stand below those open to others, and the grade orders them within:
  // kind 4 has grade 3 and still gets 4, the step right after kind 3. A kind without a row gets 0.
  for (const auto& [kindID, level] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}}) {
    model->sortEnterList(Value::list({banquet(1, 0, 0, 0, 50, kindID, 10)}));
    EXPECT_EQ(model->banquetList.at(0).kindLevel, level) << kindID;
  }
}

TEST_F(BanquetModel, ListsNoBanquetOfAKindWithoutARow) {
  // Banquet 1 carries the red mark that would put it first, and is still left out because of its
  // kind 5.
  model->mapList({{"info", Value::list({banquet(1, 1, 0, 0, 50, 5, 10), banquet(2, 0, 0, 0, 50, 1, 10)})}});
  EXPECT_EQ(listedIDs(), (std::vector<int64_t>{2}));
}

TEST_F(BanquetModel, ListsRedThenOwnThenOthersThenSeatedThenExpelled) {
  model->sortEnterList(Value::list({
      banquet(1, 0, 0, 1, 50, 1, 10),          // expelled
      banquet(2, 0, 1, 0, 50, 1, 10),          // seated
      banquet(3, 0, 0, 0, 50, 1, 10),          // another's, older
      banquet(4, 0, 0, 0, 50, 1, 20),          // another's, newer
      banquet(5, 0, 0, 0, 100, 1, 10),         // own
      banquet(6, 1, 0, 0, 50, 1, 10),          // red dot
      banquet(7, 0, 0, 0, 100, 3, 10, other),  // same id on another server: not own
      banquet(8, 0, 0, 0, 7, 1, 10),           // an ally's
      banquet(9, 0, 0, 0, 7, 1, 10, other),    // an ally's id on another server
  }));
  // The red dot leads, then the own banquet. Row 7 has the player's id on another server and comes
  // next, ahead of the ally's row 8. Of rows 4 and 3 the later start goes first, and row 9, with
  // an ally's id on another server, stands after them as any stranger's would.
  EXPECT_EQ(listedIDs(), (std::vector<int64_t>{6, 5, 7, 8, 4, 3, 9, 2, 1}));
  // Places 3 and 6 hold banquets 8 and 9. Both hosts have id 7, but the alliance mark goes to the
  // one of the own server.
  EXPECT_EQ(model->banquetList[3].allianceMark, 1);
  EXPECT_EQ(model->banquetList[6].allianceMark, 0);
}

TEST_F(BanquetModel, PutsAlliesFirstAndKeepsTheAnswersOrderWithin) {
  model->sortApplyList({applicant(1), applicant(7), applicant(2), applicant(9), applicant(9, other)});
  // The mark needs id and server together, so applicant 9 of the other server stays at the back.
  // Applicant 7 came second of five and carries arrival 4, its place counted from the end.
  EXPECT_EQ(applicantIDs(), (std::vector<int64_t>{7, 9, 1, 2, 9}));
  EXPECT_EQ(model->tApplyInfo.back().allianceMark, 0);
  EXPECT_EQ(model->tApplyInfo.front().arrival, 4);
}

TEST_F(BanquetModel, TellsSeatsFromSeatsAndExpulsions) {
  model->joinStr = {
      {.userID = 1, .area = own}, {.userID = 2, .isExpelled = true, .area = own}, {.userID = 3, .area = own}};
  model->forbbidenStr = {{own, 3}, {other, 4}};
  struct Case {
    bool isCross;
    int64_t userID, area;
    SeatStat stat;
  };
  // Without isCross a seat is found by the user id alone; with it the server has to match too, so
  // player 1 of server 8 is open. Expulsions compare the server even without isCross: player 4 is
  // barred on server 8 and open on server 3.
  for (const Case& each : std::vector<Case>{{false, 1, own, SeatStat::accepted},
                                            {false, 1, other, SeatStat::accepted},  // seats ignore the server
                                            {true, 1, other, SeatStat::open},
                                            {false, 2, own, SeatStat::barred},
                                            {false, 3, own, SeatStat::barred},  // expelled beats seated
                                            {false, 4, own, SeatStat::open},    // expulsions keep theirs
                                            {false, 4, other, SeatStat::barred},
                                            {false, 5, own, SeatStat::open}}) {
    model->isCross = each.isCross;
    EXPECT_EQ(model->setSeatStat(each.userID, each.area), each.stat) << each.userID << " " << each.area;
  }
}

TEST_F(BanquetModel, KeepsTenSearchesNewestFirst) {
  for (int64_t id = 1; id <= 11; ++id) model->setselectStorage({own, id, concat("客", id)});
  // The eleven saves leave 11 down to 2, the oldest being dropped. Saving 5 again moves it to the
  // front instead of adding a second entry, so the size stays ten and 2 is still last.
  model->setselectStorage({own, 5, "客5"});
  const std::vector<Searched> list = model->selectStorage();
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0].userID, 5);
  EXPECT_EQ(list[1].userID, 11);
  EXPECT_EQ(list.back().userID, 2);
  // Cross-server searches are kept apart from those of the own server, so none shows here.
  model->isCross = true;
  EXPECT_TRUE(model->selectStorage().empty());
}

TEST_F(BanquetModel, OpensOnlyWithASwitchAndABanquetToVisit) {
  PlayerData& player = userModel::data();
  // A missing list of parties and an empty one both keep the entry closed with the switch on, and
  // a party with both switches off does not open it either.
  for (const auto& [parties, isOn, isOpen] : {std::tuple{Value(), true, false},
                                              {Value::list(), true, false},
                                              {Value::list({1}), true, true},
                                              {Value::list({1}), false, false}}) {
    player.bigParty = parties;
    player.isOpenOfficalBanquet = isOn ? Switch::on : Switch::off;
    player.isOpenOfficalBanquetArea = Switch::off;
    EXPECT_EQ(model->getIsOpen(), isOpen);
  }
}

TEST_F(BanquetModel, WritesTheIntervalIntoAFifthRule) {
  // The unit is chosen before rounding up: 59.5 is under 60 and becomes 60 seconds, while 90 and
  // 120.5 become 2 and 3 minutes. An interval of 0 writes no fifth rule.
  for (const auto& [interval, fifth] : {std::pair<double, std::string>{90, "2分钟"},
                                        {59, "59秒"},
                                        {60, "1分钟"},
                                        {0, ""},
                                        {30.5, "31秒"},
                                        {0.5, "1秒"},
                                        {59.5, "60秒"},
                                        {120.5, "3分钟"}}) {
    serverData::setTable("officalBanquetConfig", config(interval));
    // mapList writes the rules from the table as it now stands, so no setConfigData is needed in
    // between.
    model->mapList({{"info", Value::list()}});
    ASSERT_EQ(model->tCurRule.size(), fifth.empty() ? 4u : 5u) << interval;
    if (!fifth.empty()) EXPECT_NE(model->tCurRule[4].text.find("大于" + fifth + "后"), std::string::npos);
  }
}

TEST_F(BanquetModel, ClearsTheAddressWithoutARowForItsType) {
  serverData::setTable("systemAreaConfig", Value::record());
  runtimeData::data().areaRankUrl = "http://old";
  // The banquet takes its address from key 508, so the one under 221 does not serve it. The call
  // then returns nothing and also empties areaRankUrl, which keeps the old address from being used
  // for the banquet.
  userModel::data().crossUrl = {{221, "http://contest"}};
  EXPECT_EQ(model->mappingEnterUrl(), std::nullopt);
  EXPECT_EQ(runtimeData::data().areaRankUrl, "");
  userModel::data().crossUrl[508] = "http://banquet";
  EXPECT_EQ(model->mappingEnterUrl(), "http://banquet");
  EXPECT_EQ(model->tJoinArea, (std::vector<int64_t>{own}));
  // With this row the group id and the joined servers come from the table; without it tJoinArea
  // fell back to the own server alone.
  serverData::setTable("systemAreaConfig", {{"6", {{"areaID", 61}, {"areaList", Value::list({2, 5})}}}});
  model->mappingEnterUrl();
  EXPECT_EQ(model->areaID, 61);
  EXPECT_EQ(model->tJoinArea, (std::vector<int64_t>{2, 5}));
}

TEST_F(BanquetModel, EntersAsHostOrGuestByServer) {
  const auto enter = [&](int64_t host, std::optional<int64_t> hostArea, Value seats) {
    Value info = Value::list({host, "主", 1, 10, 1, 5, 0, 0, 0, 0, 2});
    // The host's server follows the eleven entries above, and isAreaFlag is set along with it.
    // Without it the host counts as one of the own server.
    if (hostArea) info.set(12, *hostArea);
    model->mapBanquet(
        {{"isAreaFlag", hostArea.has_value()}, {"partyID", 42}, {"info", info}, {"joinStr", seats}});
  };
  enter(100, std::nullopt, Value::list());
  EXPECT_TRUE(model->isHost && model->isInRoom);
  // Host and seat both have the player's id 100, but on server 8, so neither makes the player host
  // or guest.
  enter(100, other, Value::list({Value::list({100, "我", 1, 1, 1, 5, 0, 0, other})}));
  EXPECT_FALSE(model->isHost);
  EXPECT_FALSE(model->isInRoom);  // the seat is another server's player of the same id
  enter(50, other, Value::list({Value::list({100, "我", 1, 1, 1, 5, 0, 0, own})}));
  EXPECT_TRUE(model->isInRoom);  // an expelled mark still counts as in the room
  EXPECT_EQ(userModel::data().areaBoss, other);
  // Later requests, such as reqApplyManage, send this partyID from the user data.
  EXPECT_EQ(userModel::data().partyID, 42);

  // An empty answer changes nothing: the banquet entered last stays, with its host 50.
  model->mapBanquet(Value());
  EXPECT_TRUE(model->isInRoom);
  EXPECT_EQ(model->banquetEnterInfo.hostID, 50);
}

TEST_F(BanquetModel, MapsTheListAndTheBanquetThatAnOpeningBrings) {
  const Value list{{"info", Value::list({banquet(1, 0, 0, 0, 50, 1, 10), banquet(2, 0, 0, 0, 50, 5, 10)})}};
  const Value entered{{"isAreaFlag", true},
                      {"partyID", 1},
                      {"info", Value::list({100, "主", 3, 10, 1, 5, 0, 0, 0, 0, 2, own})}};
  // The answer holds the list first and the entered banquet second. The list is filtered as in
  // mapList, so banquet 2 of kind 5 is gone, and the rules are written too: five of them, as the
  // interval is 90.
  model->mapEntered(Value::list({list, entered}));
  EXPECT_EQ(listedIDs(), (std::vector<int64_t>{1}));
  EXPECT_TRUE(model->isCross && model->isHost && model->isInRoom);
  EXPECT_EQ(model->tCurRule.size(), 5u);

  // The new list replaces the old one even when it is empty.
  model->mapEntered(Value::list({Value{{"info", Value::list()}}}));
  EXPECT_TRUE(model->banquetList.empty());
  EXPECT_TRUE(model->isHost);  // without a banquet's answer the one entered stays
}

TEST_F(BanquetModel, AsksForTheListAloneAndAnnouncesItOnceMapped) {
  listen();
  model->banquetList.clear();
  walk(R"(reply 290100 {"info": [[4, 0, 0, 0, 50, "主4", 1, 10, 0, 1, 5, 0, 0]]})");
  model->reqReload();
  // The answer is not mapped yet at this point, so whoever listens for the entry must not be told
  // to read the list.
  EXPECT_EQ(announced[Topic::entry], 0);
  walk("wait 10");
  walk(R"(expect sent 290100 {})");
  EXPECT_EQ(announced[Topic::entry], 1);
  EXPECT_EQ(listedIDs(), (std::vector<int64_t>{4}));
}

TEST_F(BanquetModel, AppliesTheDecisionsOfTheHost) {
  userModel::data().partyID = 42;
  model->joinStr = {{.userID = 1, .area = own}};
  model->sortApplyList({applicant(20), applicant(21, other), applicant(22)});
  walk(R"(reply 290105 {"info": [2]})");
  // The approved applicant leaves the list and takes a seat that keeps the server of the request,
  // 8. The 2 in the answer becomes the pending count.
  model->reqApplyManage({.dealType = Deal::agree, .targetAreaType = other, .targetUserID = 21, .index = 1},
                        {});
  walk("wait 10");
  EXPECT_EQ(applicantIDs(), (std::vector<int64_t>{20, 22}));
  ASSERT_EQ(model->joinStr.size(), 2u);
  EXPECT_EQ(model->joinStr[1].userID, 21);
  EXPECT_EQ(model->joinStr[1].area, other);
  EXPECT_EQ(model->banquetEnterInfo.pending, 2);
  walk(R"(expect sent 290105 {"partyID": 42, "dealType": 1, "targetAreaType": 8, "targetUserID": 21})");

  // From a chat notice: seated, and the applicant stays until the list is fetched again.
  walk(R"(reply 290105 {"info": [0]})");
  model->reqApplyManage(
      {.dealType = Deal::agree, .targetUserID = 20, .indexData = Guest{.userID = 20, .name = "客20"}}, {});
  walk("wait 10");
  EXPECT_EQ(model->joinStr.size(), 3u);
  EXPECT_EQ(applicantIDs(), (std::vector<int64_t>{20, 22}));

  // Expelling a seated guest keeps the seat, marked; an open one leaves the seats alone.
  for (const auto& [userID, stat] : {std::pair{1, SeatStat::accepted}, {22, SeatStat::open}}) {
    walk(R"(reply 290105 {"info": [0]})");
    model->reqApplyManage({.dealType = Deal::expel, .targetUserID = userID, .stat = stat}, {});
    walk("wait 10");
  }
  EXPECT_EQ(model->joinStr.size(), 3u);
  EXPECT_TRUE(model->joinStr[0].isExpelled);
  EXPECT_EQ(model->forbbidenStr.size(), 2u);
  EXPECT_EQ(applicantIDs(), (std::vector<int64_t>{20}));

  walk(R"(reply 290105 {"info": [0]})");
  // A target of 0 refuses the whole list: applicant 20 of the own server goes too, though the
  // request names the other one.
  model->reqApplyManage({.dealType = Deal::refuse, .targetAreaType = other, .targetUserID = 0}, {});
  walk("wait 10");
  EXPECT_TRUE(model->tApplyInfo.empty());
}

TEST_F(BanquetModel, SendsCrossServerCodesWithTheGroup) {
  userModel::data().partyID = 42;
  model->isCross = true;
  model->areaID = 6;
  // isCross switches the code to 270002_GC and adds the group, the own server and the user id to
  // the partyID. Without it the same call goes by 290103, the code the next test scripts.
  walk(R"(reply 270002_GC {"info": [[20, "客20", "", 1, 5, 0, 0, 8]], "switch": [1]})");
  model->reqApplyInfo({});
  walk("wait 10");
  walk(R"(expect sent 270002_GC {"partyID": 42, "areaID": 6, "areaType": 3, "userID": 100})");
  EXPECT_TRUE(model->isRandom);
  EXPECT_EQ(applicantIDs(), (std::vector<int64_t>{20}));
}

// Only a 0 shuts auto-approve; an answer without the switch leaves it as it was.
TEST_F(BanquetModel, AutoApproveIsOffOnlyForASwitchOfZero) {
  userModel::data().partyID = 42;
  // Where the answer has a switch, the flag starts as the opposite of what is expected, so a flag
  // left alone would fail. The text "0" counts as zero, and an empty list or record turns the flag
  // on.
  const struct {
    const char* switchField;
    bool before, after;
  } cases[] = {{R"(, "switch": [0])", true, false},
               {R"(, "switch": ["0"])", true, false},
               {R"(, "switch": [1])", false, true},
               {R"(, "switch": [2])", false, true},
               {R"(, "switch": [])", false, true},
               {R"(, "switch": {})", false, true},
               {"", false, false},
               {"", true, true}};
  for (const auto& [switchField, before, after] : cases) {
    model->isRandom = before;
    walk(concat(R"(reply 290103 {"info": [])", switchField, "}"));
    model->reqApplyInfo({});
    walk("wait 10");
    EXPECT_EQ(model->isRandom, after) << switchField << " from " << before;
  }
}

TEST_F(BanquetModel, CallsOnlyTheOutcomeThatTheAnswerNames) {
  userModel::data().partyID = 42;
  listen();
  struct Case {
    int info;
    std::string outcome;
    int chats;  // the room chat redraws after an application and after being let in
    bool isApplied;
  };
  // An answer of 0, 1 or 2 calls one of the three callbacks and 3 calls none; of the four, 0 alone
  // sets isApplied.
  for (const Case& each : std::vector<Case>{
           {0, "applied", 1, true}, {1, "seated", 0, false}, {2, "other", 1, false}, {3, "", 0, false}}) {
    std::string called;
    // Reset for each row, as the application made by the first would otherwise show in the later
    // ones. Clearing the counts leaves the listeners in place.
    model->banquetEnterInfo.isApplied = false;
    announced.clear();
    walk(concat("reply 290104 {\"info\": [", each.info, "]}"));
    model->reqApplyBanquet([&] { called = "applied"; }, [&] { called = "seated"; },
                           [&] { called = "other"; });
    walk("wait 10");
    EXPECT_EQ(called, each.outcome) << each.info;
    EXPECT_EQ(announced[Topic::chat], each.chats) << each.info;
    EXPECT_EQ(model->banquetEnterInfo.isApplied, each.isApplied) << each.info;
  }
}

TEST_F(BanquetModel, AnnouncesWhatTheHallAndTheChatRedrawOn) {
  userModel::data().partyID = 42;
  listen();
  walk(R"(reply 290105 {"info": [3]})");
  // The 3 in the answer is held as pending. The applicants are announced at once, the desks not
  // before refreshDesks, and takePending hands the number over and sets it back to 0.
  model->reqApplyManage({.dealType = Deal::refuse, .targetUserID = 0}, {});
  walk("wait 10");
  EXPECT_EQ(announced[Topic::applicants], 1);
  EXPECT_EQ(announced[Topic::desks], 0) << "the desks wait for the decision to be seen there";
  EXPECT_EQ(model->takePending(), 3);
  EXPECT_EQ(model->takePending(), 0) << "shown once";

  model->sortApplyList({applicant(20), applicant(21)});
  // Pending becomes the length of the applicant list, 2 here, with no request made.
  model->keepApplicantsPending();
  EXPECT_EQ(announced[Topic::applicants], 2);
  EXPECT_EQ(model->banquetEnterInfo.pending, 2);

  model->refreshDesks();
  model->refreshChat();
  EXPECT_EQ(announced[Topic::desks], 1);
  EXPECT_EQ(announced[Topic::chat], 1);
  model->createPlayerInfo({.userID = 7, .nickName = "客7", .allianceName = "盟"}, other);
  EXPECT_EQ(announced[Topic::guestCard], 1);
  EXPECT_EQ(model->cardGuest.userID, 7);
  EXPECT_EQ(model->cardGuest.area, other);

  walk(R"(reply 290106 {"joinStr": [], "info": []})");
  model->reqAutoJoin(true, {});
  walk("wait 10");
  EXPECT_TRUE(model->isRandom);
}

// Kind 1 lasts 30 minutes: a banquet from 1000 ends at 2800, which is its end's second already.
TEST_F(BanquetModel, EndsABanquetAtItsStartAndDuration) {
  // The end is excluded, which makes 2799 the last open second. hasEnded and clockOf have to agree
  // on it, or a banquet would be open and over in the same second.
  for (const auto& [now, hasEnded] :
       {std::pair<int64_t, bool>{999, false}, {1000, false}, {2799, false}, {2800, true}, {2801, true}}) {
    EXPECT_EQ(model->hasEnded({.kind = 1, .start = 1000}, now), hasEnded) << now;
    EXPECT_EQ(model->clockOf(1, 1000).isOpenAt(now, LastSecond::excluded), !hasEnded) << now;
  }
  // Without a row there is no length to count from the start, so even 2^40 is not past an end.
  EXPECT_FALSE(model->hasEnded({.kind = 5, .start = 1000}, int64_t{1} << 40)) << "a kind without a row";
}

// A kind's minutes may hold a fraction (half a minute ends a banquet 30 seconds after its start), and a
// damaged length holds within the activity's times.
TEST_F(BanquetModel, AKindsMinutesKeepTheirFractionAndHoldAtTheEnds) {
  // Half a minute gives 30 seconds and the text "1.5" gives 90. 1e308 and the text one above the
  // largest int64_t are held at 2^36 seconds, so that start plus length cannot overflow. -1e308 is
  // held at 0, and that banquet ends in the second it starts.
  serverData::setTable("officalBanquetConfig", Value::fromJson(R"([10, 90, [
      [1, 0, "宴1", 0.5, 4], [2, 0, "宴2", "1.5", 4], [3, 0, "宴3", 1e308, 4],
      [4, 0, "宴4", "9223372036854775808", 4], [6, 0, "宴6", -1e308, 4]], 1])"));
  model->setConfigData();
  const struct {
    int kind;
    int64_t end;  // of a banquet that starts at 1000
  } cases[] = {
      {1, 1030}, {2, 1090}, {3, 1000 + (int64_t{1} << 36)}, {4, 1000 + (int64_t{1} << 36)}, {6, 1000}};
  for (const auto& c : cases) {
    EXPECT_EQ(model->clockOf(c.kind, 1000).aEnd, c.end) << c.kind;
    EXPECT_FALSE(model->hasEnded({.kind = c.kind, .start = 1000}, c.end - 1)) << c.kind;
    EXPECT_TRUE(model->hasEnded({.kind = c.kind, .start = 1000}, c.end)) << c.kind;
  }
}

TEST_F(BanquetModel, MarksAndDropsTheBanquetsEndedInTheirOrderOfEnding) {
  listen();
  // Ending at 2800, 1900 + 2 × 1800 = 5500 and 3000.
  model->sortEnterList(Value::list({banquet(1, 0, 0, 0, 50, 1, 1000), banquet(2, 0, 0, 0, 50, 2, 1900),
                                    banquet(3, 0, 0, 0, 50, 1, 1200)}));
  EXPECT_EQ(model->nextEnd(), 2800);
  // markEnded tells whether a banquet was newly marked, and nextEnd gives the earliest end not
  // marked yet: once 2800 is marked it moves on to 3000, and with nothing left it is empty.
  EXPECT_FALSE(model->markEnded(2799));
  EXPECT_TRUE(model->markEnded(2800));
  EXPECT_FALSE(model->markEnded(2900)) << "marked once";
  EXPECT_EQ(model->nextEnd(), 3000);
  EXPECT_TRUE(model->markEnded(6000));
  EXPECT_EQ(model->nextEnd(), std::nullopt);

  timelib::setCurTime(2999);
  // The three are marked by now, but the clock stands at 2999. Banquet 1, over since 2800, goes;
  // banquet 3, with one second left until 3000, stays. Marking announces nothing, so the list
  // topic counts this call alone.
  model->dropEnded();
  EXPECT_EQ(listedIDs(), (std::vector<int64_t>{2, 3})) << "a mark alone drops nothing; the clock does";
  EXPECT_EQ(announced[Topic::list], 1);
}

TEST_F(BanquetModel, GrantsTheEntryRewardOnceOnTheAnswer) {
  const int64_t gold = userModel::data().gold;
  bool isEntered = false;
  walk(R"(reply 290101 {"info": [50, "主", 1, 10], "joinReward": [[1, 4, 0, 300]]})");
  // The 300 at the end of the joinReward row is added to the gold; a second grant would show as
  // 600. The party id 9 comes from the call, as the answer does not hold it.
  model->reqEnterBanquet(false, 9, {}, [&] { isEntered = true; });
  walk("wait 10");
  EXPECT_TRUE(isEntered);
  EXPECT_EQ(userModel::data().gold, gold + 300);
  EXPECT_EQ(model->joinReward.size(), 1u);
  EXPECT_EQ(userModel::data().partyID, 9);
}

TEST_F(BanquetModel, GoesToAListedBanquetByItsKindNamingItAndItsHostFirst) {
  model->areaID = 6;
  // Kind 3 is open to other servers and goes by 270000_GC, kind 1 by 290101. The user data is
  // checked before the wait because the visit writes party, host and server ahead of the answer,
  // so they hold even when the answer turns the player away.
  for (const auto& [kind, code] : {std::pair{3, "270000_GC"}, {1, "290101"}}) {
    walk(concat("reply ", code, R"( {"stat": -7})"));
    model->reqVisit({.partyID = 70 + kind, .hostName = "李大人", .kind = kind, .hostArea = other}, {});
    EXPECT_EQ(userModel::data().partyID, 70 + kind) << kind;
    EXPECT_EQ(userModel::data().nameBoss, "李大人");
    EXPECT_EQ(userModel::data().areaBoss, other);
    walk("wait 10");
    walk(concat("expect sent ", code, " {\"partyID\": ", 70 + kind, "}"));
    EXPECT_TRUE(isExpulsionShown(70 + kind)) << kind;
    // Closes the notice before the next kind is tried.
    walk("tap \"确定\"");
  }
}

TEST_F(BanquetModel, ExpulsionNamesTheHostOfTheNoticeAndMarksItsBanquet) {
  userModel::data().partyID = 42;
  userModel::data().nameBoss = "旧主";
  int acknowledged = 0;
  listen();
  walk(R"(reply 290101 {"stat": -7})");
  // The row passed in names banquet 77 and its host, and both replace the old name and party 42 in
  // the user data.
  model->reqEnterBanquet(false, 77, Value::list({77, "李大人", 0, other}), [&] { ++acknowledged; });
  walk("wait 10");
  EXPECT_EQ(userModel::data().nameBoss, "李大人");
  EXPECT_EQ(userModel::data().partyID, 77);
  EXPECT_TRUE(isExpulsionShown(77));
  EXPECT_FALSE(isExpulsionShown(42));
  walk("expect text \"李大人\"\ntap \"确定\"");
  // Confirming the notice does not run the callback, which is kept for an entry that succeeded.
  EXPECT_EQ(acknowledged, 0);
  EXPECT_EQ(announced[Topic::expelled], 1);
}

}  // namespace
