/*
 * Runs whole fights through the on-screen view with a fake war and reads the outcome off the drawn
 * texts. A test first gives the war its two sides, then opens the view on the stage with doPlay,
 * and then lets a walk script pass time, tap and check. The long waits are there so that a full
 * playback reaches its result, and the short ones catch it in the middle. Together the tests cover
 * a first look, a look that skips to the result, sides that cannot fight, two cards, the territory
 * variant and an early close.
 */
#include "scene/shared/allianceFight/playback.hpp"
#include "drive/screen.hpp"
#include "scene/shared/allianceFight/fakeWar.hpp"
#include "support/gameTest.hpp"

namespace allianceFight {
namespace {

class Playback : public GameTest {
 protected:
  Playback() { walk("login"); }

  // Gives both sides ten members of rising power: 9000 to 15300 on the left and 8000 to 13850 on
  // the right, before cards and bonuses. Members 0 and 3 on the left and 2 and 5 on the right
  // carry a card. The names are parameters so that the log can be tested with long ones.
  void fightTen(const std::string& ourName = "青龙会", const std::string& theirName = "白虎堂") {
    std::vector<Member> ours, theirs;
    const char* names[] = {"赵云", "钱谦", "孙策", "李白", "周瑜", "吴用", "郑和", "王维", "冯唐", "陈平"};
    for (int64_t i = 0; i < 10; ++i) {
      ours.push_back(warMember(100 + i, names[i], 9000 + 700 * i,
                               i == 0   ? 2
                               : i == 3 ? 1
                                        : 0,
                               i == 0 ? 1 : 4));
      theirs.push_back(warMember(200 + i, std::string("敌") + names[i], 8000 + 650 * i,
                                 i == 2   ? 4
                                 : i == 5 ? 7
                                          : 0));
    }
    war.fight({warSide(11, ourName, ours), warSide(12, theirName, theirs)});
  }

  // Where the text that holds `part` lies, and the part of it that is not clipped.
  static std::pair<Bounds, Bounds> placeOf(std::string_view part) {
    for (const drive::Sight& sight : drive::sights()) {
      // The first text that contains the part wins, so a caller should pass words that occur in
      // one shown text only.
      if (sight.node.text().find(part) != std::string::npos) return {sight.node.contentBounds(), sight.seen};
    }
    // The failure is recorded here because the empty bounds returned next could satisfy a caller's
    // comparison, for instance two heights of 0 being equal.
    ADD_FAILURE() << "no text with " << part;
    return {};
  }

  FakeWar war;
};

TEST_F(Playback, AFirstLookPlaysEveryDuelWithItsLogThenTheResult) {
  fightTen();
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  walk(R"(wait 2500
          expect text "战斗信息"
          expect text "开始战斗..."
          expect text "青龙会"
          expect text "10/10"
          shot allianceFightPlaying.png
          wait 9000
          shot allianceFightLater.png
          wait 120000
          expect text "伤害排行")");
  walk(R"(expect text "所向披靡"
          shot allianceFightResult.png
          tap "伤害排行"
          wait 500
          expect text "获胜方"
          shot allianceFightRank.png
          tap "战败方"
          wait 300
          expect text "战败联盟："
          shot allianceFightRankLost.png)");
}

TEST_F(Playback, TheLogWrapsLongNamesWithoutOverlapAndEndsWithItsLastLineWhole) {
  fightTen("天下第一大青龙会", "江湖无双大白虎堂");
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  walk("wait 600");
  const Bounds first = placeOf("来势汹汹").first;
  const Bounds second = placeOf("毫不逊色").first;
  // A height above 40 stands for a first line broken into more than one row. Only then does the
  // gap check below prove that the second line makes room for the wrapped one.
  EXPECT_GT(first.height(), 40) << "the first line wraps";
  EXPECT_GE(second.yMin, first.yMax + 10);
  walk("wait 120000");
  // Compares the full height of the last line with its unclipped part. They agree within half a
  // unit only if the log has scrolled far enough to show the whole line.
  const auto [whole, seen] = placeOf("所向披靡");
  EXPECT_NEAR(seen.height(), whole.height(), 0.5) << "the log's window cuts the last line";
}

TEST_F(Playback, ASecondLookOpensOnTheResultAndReplaysInFull) {
  fightTen();
  // With isSkip the result and its replay button come up at once, and the opening log line must be
  // absent. Tapping replay hides the button and plays from the start, and the button returns when
  // that playback ends.
  intoFightView({.war = war.onScreen(), .isSkip = true, .group = stage()}).doPlay(0);
  walk(R"(wait 600
          expect text "战斗回放"
          expect no text "开始战斗..."
          tap "战斗回放"
          wait 3000
          expect text "开始战斗..."
          expect no text "战斗回放"
          wait 120000
          expect text "战斗回放")");
}

TEST_F(Playback, AByeShowsTheLineUpsAndAResultWithoutButtons) {
  // A bye is a second side with the id byeAllianceID, no name and no members. The own line-up is
  // still listed, but there is nothing to replay, so the replay button must be missing.
  war.fight({warSide(11, "青龙会", {warMember(1, "赵云", 500, 0, 1), warMember(2, "钱谦", 400)}),
             warSide(byeAllianceID, "", {})});
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  walk(R"(wait 600
          expect text "本轮战斗为空"
          expect text "无联盟敢来应战，本轮战斗不战而胜！"
          expect text "【盟   主】赵云"
          expect no text "战斗回放"
          shot allianceFightBye.png)");
}

TEST_F(Playback, ASideWithoutMembersLosesWithoutAFight) {
  war.fight({warSide(11, "青龙会", {}), warSide(12, "白虎堂", {warMember(5, "敌将", 800)})});
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  walk(R"(wait 600
          expect text "参战人数不足\n本轮战斗失败"
          expect text "我方无人参加，本轮战斗失败"
          expect text "+0"
          shot allianceFightEmpty.png)");
}

TEST_F(Playback, ACardEightFighterShoutsAtItsFifthWinAndAnAmbushServantTakesOver) {
  std::vector<Member> weak;
  for (int64_t i = 0; i < 7; ++i) weak.push_back(warMember(300 + i, "敌兵", 100));
  // The first fighter has 5000 against seven enemies of 100, so he stays for the whole fight and
  // the log reaches a streak of seven.
  war.fight({warSide(11, "青龙会", {warMember(1, "赵云", 5000, 8), warMember(2, "钱谦", 50, 1)}),
             warSide(12, "白虎堂", weak)});
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  walk(R"(await text "连环锦囊"
          wait 60000
          expect text "获得7连胜"
          expect text "取得本次战斗胜利")");

  // The card 1 fighter enters with 300 and falls to the enemy of 500. The servant who takes over
  // is announced with 150, half of the fallen fighter's 300.
  war.fight({warSide(11, "青龙会", {warMember(2, "钱谦", 300, 1)}),
             warSide(12, "白虎堂", {warMember(5, "敌将", 500), warMember(6, "敌兵", 50)})});
  // Closes the first playback, so that the texts awaited next can only come from the second fight.
  walk("back\nwait 300");
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  walk(R"(await text "伏兵锦囊"
          wait 30000
          expect text "继续战斗，战斗力：150")");
}

TEST_F(Playback, TheTerritoryWarCountsALostDefenceAsARegionLost) {
  // Only a defended region can be lost. With 50 against 800 the own side loses, and the count has
  // to read -1.
  war.battle_.reviewFightType = ReviewSide::defended;
  war.fight({warSide(11, "青龙会", {warMember(1, "赵云", 50)}),
             warSide(12, "白虎堂", {warMember(5, "敌将", 800)})});
  intoFightView({.war = war.onScreen(Variant::territoryWar), .isSkip = true, .group = stage()}).doPlay(0);
  walk(R"(wait 600
          expect text "领土争夺"
          expect text "联盟地区数："
          expect text "-1"
          shot allianceFightTerritory.png)");
}

TEST_F(Playback, ClosingMidClashStopsEverything) {
  fightTen();
  intoFightView({.war = war.onScreen(), .group = stage()}).doPlay(0);
  // Leaves 3.2 seconds in, while a duel is still being shown. The 20 seconds that follow give a
  // leftover timer or animation the time to bring the log or the result back.
  walk(R"(wait 3200
          back
          wait 20000
          expect no text "战斗信息"
          expect no text "伤害排行")");
}

}  // namespace
}  // namespace allianceFight
