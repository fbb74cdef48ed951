// The award shapes that the stand-in server's activities share, and the ids it takes from the client.
#include <limits>

#include "server/newAreaYamen/visits.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/shared/visitCharges.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace {

using ServerShapes = GameTest;

// Gives the message of the refusal that the call throws, or an empty string when it goes through,
// so comparing with "" asserts success. Another kind of exception passes on and fails the test.
std::string refusalOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const server::Refusal& refusal) {
    return refusal.message;
  }
  return "";
}

TEST_F(ServerShapes, ATierHoldsBothOfItsBounds) {
  const Value named = Value::fromJson(R"([{"min": 1, "max": 1, "id": 1}, {"min": 2, "max": 10, "id": 2}])");
  const Value positional = Value::fromJson(R"([[1, 3, 1], [4, 4, 2]])");
  // The ids expected for each place, with an empty value where no tier holds it. Place 4 falls in
  // 2 to 10 of the named tiers and in 4 to 4 of the positional ones, so both give 2; place 10
  // still has a named tier but lies past the last positional one.
  const struct {
    int place;
    Value named, positional;
  } cases[] = {{0, {}, {}}, {1, 1, 1}, {2, 2, 1}, {4, 2, 2}, {10, 2, {}}, {11, {}, {}}};
  for (const auto& [place, id, position] : cases) {
    EXPECT_EQ(server::tierAt(named, place)["id"], id) << place;
    // 1 and 2 are the positions of the bounds in a row, counted from 1; the id follows at 3.
    EXPECT_EQ(server::tierAt(positional, place, 1, 2)[3], position) << place;
  }
}

TEST_F(ServerShapes, AClaimPaysOnceAndOnlyWhileClaiming) {
  server::Account& account = server::account("claimer");
  const int64_t now = server::now();
  // Only the third time differs: while it is 50 ahead it is too early to claim, and once it is 20
  // past the claim is open.
  const server::Times running{now - 100, now - 50, now + 50, 10, now + 100},
      claiming{now - 100, now - 50, now - 20, 10, now + 100};
  const Value reward = Value::fromJson("[[1, 4, 0, 30]]");  // 30 gold
  const int64_t gold = account.gold();
  bool isClaimed = false;
  EXPECT_EQ(refusalOf([&] { server::payOnce(account, running, isClaimed, reward, "未到领奖时间"); }),
            "未到领奖时间");
  // A claim without a reward is refused before the flag is set, so the same flag still lets the
  // next claim through.
  EXPECT_EQ(refusalOf([&] { server::payOnce(account, claiming, isClaimed, Value()); }), "大人未达到领奖条件");
  EXPECT_FALSE(isClaimed);
  EXPECT_EQ(server::payOnce(account, claiming, isClaimed, reward).size(), 1);
  EXPECT_TRUE(isClaimed);
  EXPECT_EQ(account.gold(), gold + 30);
  // The flag set by the payment above blocks this one, and the gold stays at 30 more.
  EXPECT_EQ(refusalOf([&] { server::payOnce(account, claiming, isClaimed, reward); }), "奖励已领取");
  EXPECT_EQ(account.gold(), gold + 30);
}

TEST_F(ServerShapes, ALadderPutsThePlayerAmongRivals) {
  std::vector<int64_t> ids;
  // Four places with player 7 on the second; a rival's id is 100 plus 10 for each place, so 110,
  // 130 and 140, and 120 goes to nobody.
  for (const auto& [place, userID, isOwn] : server::ladder(4, 2, 7, 100, 10)) {
    ids.push_back(userID);
    EXPECT_EQ(isOwn, place == 2);
  }
  EXPECT_EQ(ids, (std::vector<int64_t>{110, 7, 130, 140}));
  // Place 0 leaves the player off the ladder, and the step between rivals falls back to 1, so the
  // third is 103.
  const auto unranked = server::ladder(3, 0, 7, 100);
  EXPECT_TRUE(std::ranges::none_of(unranked, &server::Rung::isOwn));
  EXPECT_EQ(unranked.back().userID, 103);
}

TEST_F(ServerShapes, AVisitSpendsTheDaysArrestsThenPaysForEachMore) {
  using server::yamen::FightType;
  namespace prop = server::yamen::prop;
  server::Call call{.account = server::account("visitor")};
  call.account.props = {{prop::extraVisit, 5}, {prop::ticket, 1}, {prop::chaseTicket, 1}};
  server::yamen::Contest contest;
  const auto pay = [&](FightType type, int servantID = 1) {
    return refusalOf([&] { server::yamen::payForVisit(call, contest, type, servantID); });
  };
  // Extra arrests open only once the day's normal ones are spent.
  EXPECT_EQ(pay(FightType::extraArrest), "暂不可额外出使");
  for (int arrest = 0; arrest < server::yamen::normalTimes; ++arrest) EXPECT_EQ(pay(FightType::arrest), "");
  EXPECT_EQ(pay(FightType::arrest), "今日出使次数已用完");
  for (int extra = 0; extra < server::yamen::extraTimes; ++extra) EXPECT_EQ(pay(FightType::extraArrest), "");
  EXPECT_EQ(pay(FightType::extraArrest), "暂不可额外出使");
  EXPECT_EQ(call.account.props[prop::extraVisit], 5 - server::yamen::extraTimes);
  // The challenge uses up servant 7 for the day, so the chase with 7 is refused and its ticket is
  // kept for servant 8.
  EXPECT_EQ(pay(FightType::challenge, 7), "");
  EXPECT_EQ(pay(FightType::chase, 7), "该门客今日已出使");
  EXPECT_EQ(pay(FightType::chase, 8), "");
  EXPECT_EQ(call.account.props[prop::ticket] + call.account.props[prop::chaseTicket], 0);
  EXPECT_EQ(pay(FightType::none), "出使类型有误");

  // An arrest waits until the second after the servant's rest, with the contest's own words.
  server::yamen::Contest resting{.nextFightTime = server::now()};
  const auto arrest = [&] {
    return refusalOf(
        [&] { server::yamen::payForVisit(call, resting, FightType::arrest, 1, {.cooling = "出战冷却中"}); });
  };
  EXPECT_EQ(arrest(), "出战冷却中");
  resting.nextFightTime = server::now() - 1;
  EXPECT_EQ(arrest(), "");
}

TEST_F(ServerShapes, AnyServerOrPlaceTheClientNamesIsAnswered) {
  constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  // A server's stand-in players are numbered from it; its hundreds, then each sum, hold at the ends.
  EXPECT_EQ(server::yamen::visitorOf(3, 7), 30307);
  // 300 for server 3, 30000 and the 7 make 30307. For the greatest server the sum stops at the
  // greatest id; for the least, the hundreds stop at the least number and 30007 is added to that.
  EXPECT_EQ(server::yamen::visitorOf(most, 7), most);
  EXPECT_EQ(server::yamen::visitorOf(least, 7), least + 30007);
  // Each reads the asker's server into its rivals' servers, ids or dates; the show reads a palace.
  const struct {
    const char* code;
    Value fields;
  } requests[] = {{"090000_GC", {{"rankType", 233}}},
                  {"090009_GC", {{"rankType", 233}}},
                  {"030001_GC", {{"rankType", 2}}},
                  {"100000_GC", {}},
                  {"100008_GC", {}},
                  {"280018_GC", {}},
                  {"170000_GC", {}},
                  {"130004_GC", {{"rankType", 415}, {"consortID", std::numeric_limits<int>::min()}}}};
  for (const int64_t area : {int64_t{3}, most, least}) {
    for (const auto& [code, fields] : requests) {
      Value request = fields;
      request.set("cmd", code).set("guid", concat("server", area)).set("areaType", area);
      EXPECT_EQ(server::answer(request)["stat"], 1) << code << " from server " << area;
    }
  }
  // A coalition is named before the clash, as the asker's server places it: -15 lands where 1 does.
  walk("phase preview");
  for (const int64_t area : {int64_t{1}, int64_t{-15}, least}) {
    const Value naming{
        {"cmd", "100003_GC"}, {"guid", concat("naming", area)}, {"areaType", area}, {"unionID", 2}};
    EXPECT_EQ(server::answer(naming)["stat"], 1) << area;
  }
}

}  // namespace
