/*
 * Checks the rich-text lines of the war's reports, the attack notices and the defence messages
 * with their hit-point line, and the rule that tells a rival from the own alliance. The tests fill
 * a row by hand and look at the text with its tags, so spacing, commas and colour codes are held
 * fixed too. The fight type and the flags of the row choose the verb, while elimination and streak
 * choose what follows the damage.
 */
#include "scene/active/refute/screens/visitRecords.hpp"
#include "scene/active/refute/screens/warNotices.hpp"
#include "support/gameTest.hpp"

namespace refute {
namespace {

using yamen::FightType;

class RefuteReports : public GameTest {};

// The name, the 3 beaten and the damage of 1200 are the same in every row, so the expected lines
// differ by the five arguments alone.
yamen::NoticeRow report(bool allBeaten, bool oneKey, FightType type, int streak, bool eliminated) {
  return {.beatenName = "顾听澜",
          .beaten = 3,
          .isAllBeaten = allBeaten,
          .streak = streak,
          .fightType = type,
          .isOneKey = oneKey,
          .damage = 1200,
          .isEliminated = eliminated};
}

TEST_F(RefuteReports, TheActionLineFollowsWipeOutOneKeyChaseAndStreak) {
  // The red tag is written even without a streak to tell of, so such lines end in an empty pair. A
  // streak counts from 3 on: 2 leaves the tag empty.
  const std::string wrapEmpty = "<text color = 'DF320A'></text>";
  struct Case {
    yamen::NoticeRow row;
    std::string line;
  };
  // The verb is joined from parts: 一键 for one key, 追捕 for a chase, then 全歼 for a wipe-out or 击败
  // without one. The second case has all three parts. After the damage comes the elimination and
  // then the streak, with the comma outside the red tag.
  for (const Case& c : {
           Case{report(false, false, FightType::arrest, 0, false),
                "属下门客岳飞 击败 <text color = '6cff00'>顾听澜</text> 3名门客，造成1200点伤害" + wrapEmpty},
           Case{report(true, true, FightType::chase, 0, false),
                "属下门客岳飞 一键追捕全歼 <text color = '6cff00'>顾听澜</text> 3名门客，造成1200点伤害" +
                    wrapEmpty},
           // Streak 2 with the player eliminated: the suffix, no red streak.
           Case{report(false, true, FightType::challenge, 2, true),
                "属下门客岳飞 一键击败 <text color = '6cff00'>顾听澜</text> "
                "3名门客，造成1200点伤害，玩家被淘汰" +
                    wrapEmpty},
           // Streak 3 without elimination: a comma, then the red streak.
           Case{report(true, false, FightType::chase, 3, false),
                "属下门客岳飞 追捕全歼 <text color = '6cff00'>顾听澜</text> 3名门客，造成1200点伤害，"
                "<text color = 'DF320A'>完成了3连杀！</text>"},
           Case{report(true, false, FightType::revenge, 4, true),
                "属下门客岳飞 全歼 <text color = '6cff00'>顾听澜</text> 3名门客，造成1200点伤害，玩家被淘汰，"
                "<text color = 'DF320A'>完成了4连杀！</text>"},
       })
    EXPECT_EQ(reportSentence(c.row, "岳飞"), c.line);
}

TEST_F(RefuteReports, OnlyTheOwnAllianceOnTheOwnServerIsNoRival) {
  const yamen::NoticeRow own{.areaType = 1, .allianceID = 7};
  const yamen::NoticeRow elsewhere{.areaType = 2, .allianceID = 7};
  const yamen::NoticeRow enemy{.areaType = 1, .allianceID = 8};
  EXPECT_FALSE(isRival(own, 7, 1));
  // The last argument is the reader's server. Alliance 7 of server 2 is another alliance, so
  // comparing ids alone would take it for the own one.
  EXPECT_TRUE(isRival(elsewhere, 7, 1));
  EXPECT_TRUE(isRival(enemy, 7, 1));
}

TEST_F(RefuteReports, ADefenceMessageNamesThePlayerInYellowAndCountsAChaseDouble) {
  const yamen::DefendRow mine{.servantID = 1,
                              .beaten = 2,
                              .scoreChange = -3000,
                              .fightType = FightType::chase,
                              .memberName = "沈云舟",
                              .memberUserID = 100001};
  // The second argument is the reader's id: the name turns yellow when it equals memberUserID and
  // keeps the pale colour for anyone else.
  EXPECT_NE(visitSentence(mine, 100001).find("<text color = 'fee95a'>沈云舟</text>"), std::string::npos);
  EXPECT_NE(visitSentence(mine, 5).find("<text color = 'FFF1DF'>沈云舟</text>"), std::string::npos);
  // The change is printed as it stands in the row, -3000. A chase adds the note on the double loss
  // and does not multiply the number again.
  EXPECT_EQ(hpLine(mine), "<text color = 'DF320A'>对战信息：血量 -3000(损失双倍分数)</text>");

  yamen::DefendRow plain = mine;
  plain.fightType = FightType::challenge;
  EXPECT_EQ(hpLine(plain), "<text color = 'DF320A'>对战信息：血量 -3000</text>");
  // No loss turns the line from red to green, and the zero is written with a plus sign.
  plain.scoreChange = 0;
  EXPECT_EQ(hpLine(plain), "<text color = '6CFF00'>对战信息：血量 +0</text>");
  // A visit that beat nobody takes a different ending, in which the visitor is sent back with a
  // scolding.
  plain.beaten = 0;
  EXPECT_NE(visitSentence(plain, 5).find("数落而回"), std::string::npos);
}

}  // namespace
}  // namespace refute
