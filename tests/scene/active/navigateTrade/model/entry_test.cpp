#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"

namespace navigateTrade {
namespace {

class TradeEntry : public GameTest {
 protected:
  void SetUp() override { walk("login\nawait text \"大航海\""); }

  static std::vector<std::string> sentCodes() {
    std::vector<std::string> codes;
    for (const Value& request : server::script().received) {
      const std::string code = request["cmd"].text();
      if (code.starts_with("2500") || code == "200500") codes.push_back(code);
    }
    return codes;
  }

  // The stand-in's answer to one request.
  Value ask(const std::string& code, const Value& fields) {
    Value answer;
    gNet::call(code, fields, [&answer](const Value& reply) { answer = reply; });
    walk("wait 100");
    return answer;
  }
};

TEST_F(TradeEntry, TheDetailsAreAskedForBeforeTheMapsShips) {
  server::script().received.clear();
  walk("tap \"大航海\"\nwait 1500");
  EXPECT_EQ(sentCodes(), (std::vector<std::string>{"200500", "250000_GC", "250002_GC", "250001_GC"}));
}

// The details open on entry: the map's dot keeps what the map's answer told until they close, and only then
// takes what they told, here that no tier is reached.
TEST_F(TradeEntry, TheMapsDotCatchesUpWithTheDetailsAsTheyClose) {
  walk(R"(reply 250002_GC {"myRank": [1, 1, 0, 0], "canReceive": [0], "firstMvp": [0, 0, ""]}
          tap "大航海"
          wait 1500
          expect text "活动主题：大航海"
          expect tag _imgRed
          tap "×"
          wait 400
          expect no text "活动主题：大航海"
          expect no tag _imgRed)");
}

TEST_F(TradeEntry, TheOwnShipHasBeenBoardedBeforeTheFirstVisit) {
  walk("tap \"大航海\"\nwait 1500");
  const Value own{{"goalAreaType", 1}, {"goalUserID", userModel::data().userID}};
  const Value log = ask("250010_GC", own)["defendLog"];
  ASSERT_EQ(log.size(), 2);
  EXPECT_GT(log[1][5].integer(), log[2][5].integer()) << "newest first";
  EXPECT_TRUE(log[2][4].empty()) << "a robbery that failed";
}

TEST_F(TradeEntry, AShipsRobberyLogListsTheNewestFirstAndItsFundsFallWithEachHaul) {
  // The first rival of the stand-in, of another alliance, robbed with the funds prop.
  const Value target{{"goalAreaType", 1}, {"goalUserID", 41001}};
  const Value before = ask("250010_GC", target)["myInfo"];
  Value rob = target;
  rob.set("propID", 2787);
  std::vector<double> funds;
  for (int attempt = 0; attempt < 3; ++attempt) {
    funds.push_back(ask("250012_GC", rob)["info"][1].number());
    walk("clock +1800");  // the stand-in's draw moves on, so one of three succeeds
  }
  const Value shown = ask("250010_GC", target);
  const Value& log = shown["defendLog"];
  ASSERT_EQ(log.size(), 3);
  EXPECT_GT(log[1][5].integer(), log[2][5].integer());
  EXPECT_GT(log[2][5].integer(), log[3][5].integer());
  double taken = 0;
  for (const Value& row : log) {
    for (const Value& loot : row[4]) taken += loot[1].integer() == 0 ? loot[2].number() : 0;
  }
  EXPECT_EQ(shown["myInfo"][1].number(), before[1].number() - taken);
  EXPECT_EQ(funds.back(), shown["myInfo"][1].number());
}

}  // namespace
}  // namespace navigateTrade
