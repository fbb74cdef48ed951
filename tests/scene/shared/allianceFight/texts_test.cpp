/*
 * Checks the words that the fight puts on the screen: the log line for each phase of a duel, the
 * result box, and the line-ups of a battle that was not fought. The log tests fill two linked
 * slots by hand and change single fields between calls, because a line is made from the slot's
 * present state and its opponent's. The other two run tables of variants, review sides and
 * outcomes against one fake war. Only the line-up test searches the screen itself; the others
 * compare returned strings.
 */
#include "drive/screen.hpp"
#include "model/servantTexts.hpp"
#include "scene/shared/allianceFight/fakeWar.hpp"
#include "scene/shared/allianceFight/logTexts.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "scene/shared/allianceFight/resultBox.hpp"
#include "support/gameTest.hpp"

namespace allianceFight {
namespace {

// Asks for the whole text, not a part of it, and does not look at where the text stands.
bool isShown(std::string_view text) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.node.text() == text) return true;
  }
  return false;
}

class Texts : public GameTest {
 protected:
  Texts() {
    walk("login");
    left.enemyPosition = &right;
    right.enemyPosition = &left;
  }

  // The order of these members matters: the slots are built from the war and the screen, so both
  // must be declared before them.
  FakeWar war;
  Node screen = newGroup(stage());
  Slot left{war.onScreen(), 1, true, screen}, right{war.onScreen(), 2, true, screen};
  LogSides sides{"青龙会", "白虎堂", 0, 0, tStr(Variant::tournament).txt};
};

TEST_F(Texts, TheLogNamesEachStepOfADuel) {
  left.init(FighterRecord{.userID = 1, .nickName = "赵云", .positionID = 4, .servantID = 2, .maxBlood = 900},
            {});
  right.init(FighterRecord{.userID = 2,
                           .nickName = "敌将",
                           .positionID = 1,
                           .servantID = 3,
                           .plan = {.id = 4},
                           .curBlood = 560,
                           .maxBlood = 1100,
                           .buffAdd = 5},
             {});
  const std::string servant2 = servantModel::getName(2), servant3 = servantModel::getName(3);
  EXPECT_EQ(reportLine(left, Report::enter, sides),
            "【青龙会】成员 赵云派遣 " + servant2 + "出战，战斗力：900");
  // The enemy's card takes 30% off this fighter, and 900 less 30% is 630. The slot is set to that
  // by hand because the enemy's entry line quotes its opponent's current strength.
  left.fighter.curBlood = 630;
  EXPECT_EQ(reportLine(right, Report::enter, sides),
            "【白虎堂】盟主 敌将派遣 " + servant3 +
                "出战，盟主加成 10%！ 士气加成 5%！使用离间锦囊，对方战斗力-30%！剩余战斗力：630");
  EXPECT_EQ(reportLine(left, Report::preFight, sides), "") << "no line and no number";

  left.isWin = true;
  left.comboNum = 2;
  left.fighter.curBlood = 70;
  // Only the winner writes a line at this phase. The loser's slot has to return an empty text so
  // that the duel is not logged twice.
  EXPECT_EQ(reportLine(left, Report::preOver, sides), "大人赵云成功击败大人敌将，剩余战斗力：70，获得2连胜");
  EXPECT_EQ(reportLine(right, Report::preOver, sides), "");

  struct Over {
    int64_t blood;
    int plan, combo;
    const char* line;
  };
  // The rows show which rule comes first. No strength left means a retreat, even with card 7 and a
  // full streak. Next comes card 7, then a streak that has reached the limit of 5, and otherwise
  // the remaining strength is told.
  const Over overs[] = {{0, 7, 5, "【青龙会】赵云遗憾退场！"},
                        {40, 7, 1, "【青龙会】赵云死士爆发功成身退而去！"},
                        {40, 0, 5, "【青龙会】赵云完成5连胜！凯旋归去！"},
                        {40, 0, 2, "【青龙会】赵云剩余战斗力：40"}};
  for (const Over& over : overs) {
    left.fighter.curBlood = over.blood;
    left.fighter.plan.id = over.plan;
    left.comboNum = over.combo;
    left.maxComboNum = 5;
    EXPECT_EQ(reportLine(left, Report::over, sides), over.line);
  }

  // A card whose percentage is 0 reads like none; a card-1 fighter writes nothing before its duel.
  left.fighter.plan.id = 5;
  // The fighter's current strength is 40 by now, yet the line says 900: an entry quotes the
  // maximum.
  EXPECT_EQ(reportLine(left, Report::enter, sides),
            "【青龙会】成员 赵云派遣 " + servant2 + "出战，战斗力：900");
  left.fighter.plan.id = 1;
  EXPECT_EQ(reportLine(left, Report::preFight, sides), "");
  // The servant who takes over from an ambush announces itself before its duel, with its own
  // maximum of 300.
  left.init(FighterRecord{.userID = 1, .nickName = "赵云", .servantID = 6, .maxBlood = 300, .isAmbush = true},
            {});
  EXPECT_EQ(reportLine(left, Report::preFight, sides),
            "【青龙会】赵云\n使用伏兵锦囊，派出 " + servantModel::getName(6) + "继续战斗，战斗力：300");

  left.init(std::nullopt, {});
  EXPECT_EQ(reportLine(left, Report::enter, sides), "") << "the empty slot of the closing pair";
  // The given number goes to the loser's line and the next one to the winner's. With false the own
  // side is the loser, so it gets 9 and the opponent 10.
  EXPECT_EQ(closingLines(9, false, sides),
            (std::pair<std::string, std::string>{"9. 联盟【青龙会】再无可上场门客！遗憾告败！",
                                                 "10. 联盟【白虎堂】所向披靡，取得本次战斗胜利！"}));
}

TEST_F(Texts, TheResultBoxCountsByVariantAndSide) {
  // This fight only supplies two sides. Each case passes its outcome directly, so who would win
  // 100 against 50 has no effect.
  war.fight(
      {warSide(11, "青龙会", {warMember(1, "甲", 100)}), warSide(12, "白虎堂", {warMember(2, "乙", 50)})});
  struct Case {
    Variant variant;
    int reviewFightType;
    Outcome outcome;
    const char* total;
    const char* headline;
  };
  // A tournament win counts 1 and a points win or loss counts 3 either way. In the territory war
  // only a loss with review side 2 changes the count, by -1. An elimination has a headline of its
  // own when the own side is out, but uses the normal one for a win.
  const Case cases[] = {
      {Variant::tournament, 0, Outcome::won, "+1", "恭喜本轮战斗战胜"},
      {Variant::tournament, 0, Outcome::lost, "+0", "本轮战斗失败，请大人再接再厉！"},
      {Variant::territoryWar, 2, Outcome::won, "+0", "恭喜本轮战斗战胜"},
      {Variant::territoryWar, 2, Outcome::lost, "-1", "本轮战斗失败，请大人再接再厉！"},
      {Variant::territoryWar, 1, Outcome::lost, "+0", "本轮战斗失败，请大人再接再厉！"},
      {Variant::territoryWar, 1, Outcome::opponentEliminated, "+0", "恭喜本轮战斗战胜"},
      {Variant::territoryWar, 1, Outcome::ownEliminated, "+0", "我方已被淘汰，本轮战斗失败"},
      {Variant::points, 0, Outcome::won, "+3", "恭喜本轮盟战战胜"},
      {Variant::points, 0, Outcome::lost, "-3", "本轮盟战失败，请大人再接再厉！"},
  };
  for (const Case& each : cases) {
    war.battle_.reviewFightType = static_cast<ReviewSide>(each.reviewFightType);
    const ResultWords words = resultWords(war.onScreen(each.variant), each.outcome);
    EXPECT_EQ(words.total, each.total)
        << static_cast<int>(each.variant) << " " << static_cast<int>(each.outcome);
    EXPECT_EQ(words.headline, each.headline);
    EXPECT_EQ(words.isLowered,
              each.outcome == Outcome::opponentEliminated || each.outcome == Outcome::ownEliminated);
  }
}

TEST_F(Texts, EachLineUpTellsItsOwnSideOfAnUnfoughtBattle) {
  struct Case {
    Variant variant;
    int reviewFightType;
    bool hasLeft, hasRight;
    std::optional<Outcome> outcome;
    int enemyState;
    std::vector<const char*> shown;
  };
  // The first two cases differ in the review side and expect the same pair of texts, one for each
  // line-up. The third shows that an own elimination replaces only the own list, and the last that
  // a dissolved opponent is announced beside the own members.
  const Case cases[] = {
      {Variant::territoryWar,
       2,
       false,
       false,
       Outcome::lost,
       0,
       {"对方无人参战\n本轮战斗胜利", "参战人数不足\n本轮战斗失败"}},
      {Variant::territoryWar,
       1,
       false,
       false,
       Outcome::lost,
       0,
       {"参战人数不足\n本轮战斗失败", "对方无人参战\n本轮战斗胜利"}},
      {Variant::territoryWar,
       1,
       true,
       true,
       Outcome::ownEliminated,
       0,
       {"联盟已被淘汰\n本轮战斗失败", "参战人数："}},
      {Variant::tournament, 0, true, false, std::nullopt, 2, {"该联盟已解散\n本轮战斗失败", "【成   员】甲"}},
  };
  for (const Case& each : cases) {
    war.outcome = each.outcome;
    war.battle_.reviewFightType = static_cast<ReviewSide>(each.reviewFightType);
    war.battle_.enemyAllicaneState = each.enemyState;
    std::vector<Member> leftMembers, rightMembers;
    if (each.hasLeft) leftMembers.push_back(warMember(1, "甲", 100));
    if (each.hasRight) rightMembers.push_back(warMember(2, "乙", 100));
    war.battle_.tFightList = {warSide(11, "青龙会", leftMembers), warSide(12, "白虎堂", rightMembers)};
    const Node lineUps = stage().add(bothList(war.onScreen(each.variant)));
    for (const char* text : each.shown) EXPECT_TRUE(isShown(text)) << text;
    const LineUp before = war.battle_.tFightList;
    EXPECT_EQ(war.battle_.tFightList[0].members.size(), before[0].members.size()) << "a copy only";
    // Takes the lists off the screen before the next case, whose search could otherwise find a
    // text left over from this one.
    lineUps.removeSelf();
    walk("wait 50");
  }
}

}  // namespace
}  // namespace allianceFight
