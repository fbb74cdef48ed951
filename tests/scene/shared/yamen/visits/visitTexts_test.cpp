/*
 * Checks the sentences written about visits by parsing their markup back into plain text and
 * colours. The tests build a visit, set the fields that pick another wording, and compare both
 * what the player would read and the colour of a chosen piece. Wording depends on the order of the
 * cases, since several fields of one visit can be set at once.
 */
#include "scene/shared/yamen/visits/visitTexts.hpp"
#include "support/gameTest.hpp"
#include "tools/markup.hpp"

namespace yamen {
namespace {

using yamen::DefendRow, yamen::FightType;

// What the player reads, and the colour of the piece that holds `piece`.
struct Read {
  std::string text;
  // Takes the first piece that contains the words, so a short one such as "2" must not occur in an
  // earlier piece. Without a match the result is empty and equals no colour.
  std::optional<Color> colourOf(std::string_view piece) const {
    for (const markup::Piece& each : markup::parse(source))
      if (each.text.find(piece) != std::string::npos) return each.color;
    return std::nullopt;
  }
  std::string source;
};

Read read(const std::string& source) {
  std::string text;
  for (const markup::Piece& piece : markup::parse(source)) text += piece.text;
  return {text, source};
}

class VisitTexts : public GameTest {
 protected:
  static DefendRow row(FightType type, int beaten, bool isAll = false) {
    return {.name = "上官知远", .servantID = 3, .beaten = beaten, .fightType = type, .isAllBeaten = isAll};
  }
  // The visiting servant comes first and the defending one second, as the expected sentences show.
  const DefendNames names{"管仲", "戚继光"};
};

TEST_F(VisitTexts, TheFirstMatchingCaseWordsTheVisit) {
  // These four rows differ in two fields. Outcome 1 words the protected player as the one visited,
  // outcome 2 as the owner of the helping servant; isTurnedAway picks the plain refusal, and
  // without it the damage of 86400 is told.
  DefendRow turnedAway = row(FightType::revenge, 0);
  turnedAway.protectOutcome = 1;
  turnedAway.isTurnedAway = true;
  turnedAway.protectName = "谢明轩";
  DefendRow stopped = turnedAway;
  stopped.isTurnedAway = false;
  stopped.protectDamage = 86400;
  DefendRow guarded = turnedAway;
  guarded.protectOutcome = 2;
  DefendRow guardedHurt = stopped;
  guardedHurt.protectOutcome = 2;
  DefendRow oneKeyLoss = row(FightType::arrest, 0);
  oneKeyLoss.isOneKey = true;

  const std::pair<DefendRow, const char*> cases[] = {
      {turnedAway, "属下门客 管仲 前来复仇 谢明轩，被派往援助的 戚继光 拒之门外"},
      {stopped, "属下门客 管仲 前来复仇 谢明轩，被派往援助的 戚继光 拦截，受到伤害86400"},
      {guarded, "属下门客 管仲 前来复仇，被 谢明轩 门客 戚继光 拒之门外"},
      {guardedHurt, "属下门客 管仲 前来复仇，被 谢明轩 门客 戚继光 拦截，受到伤害86400"},
      {row(FightType::chase, 6, true), "属下门客 管仲 前来追捕，全歼了 我方 6名门客"},
      {oneKeyLoss, "属下门客 管仲 前来挑衅，被 我方 数落而回，一键战斗失败"},
      {row(FightType::challenge, 2), "属下门客 管仲 前来挑战，战胜了 我方 2名门客"},
      {row(FightType::extraArrest, -1), "属下门客 管仲 前来挑衅，被 我方 数落而回"},
  };
  for (const auto& [visit, expected] : cases) EXPECT_EQ(read(visitText(visit, names, 100001)).text, expected);
}

TEST_F(VisitTexts, AnAllianceMemberTakesThePlaceOfOurSide) {
  DefendRow visit = row(FightType::arrest, 2);
  // The tags belong to the name and must be read as typed, so they have to be escaped before the
  // name enters the markup.
  visit.memberName = "<b>苏清婉</b>";
  visit.memberUserID = 100001;
  const Read own = read(visitText(visit, names, 100001));
  EXPECT_EQ(own.text, "属下门客 管仲 前来挑衅，战胜了 <b>苏清婉</b> 2名门客");
  // The last argument of visitText is the reader's ID: 100001 matches the member and gets the
  // highlight, while 100002 sees the same name in the ordinary colour.
  EXPECT_EQ(own.colourOf("苏清婉"), Color::hex(0xFEE95A));
  EXPECT_EQ(own.colourOf("2"), Color::hex(0xFFF1DF));
  EXPECT_EQ(read(visitText(visit, names, 100002)).colourOf("苏清婉"), Color::hex(0xE8DDDB));
  EXPECT_EQ(read(visitText(row(FightType::arrest, 2), names, 100001)).colourOf("2"), Color::hex(0x6CFF00));
}

TEST_F(VisitTexts, AProtectorsDuelDecidesTheSignOfTheScore) {
  const auto scored = [](FightType type, int64_t change, int protect = 0, bool isTurnedAway = false) {
    DefendRow visit{
        .scoreChange = change, .fightType = type, .protectOutcome = protect, .isTurnedAway = isTurnedAway};
    return read(scoreText(visit));
  };
  const Color green = Color::hex(0x6CFF00), red = Color::hex(0xDF320A);
  // Where a protector fought, the sign follows isTurnedAway: -2 turned away reads +2, and 5 not
  // turned away reads -5. The note on double loss follows the stored change instead, so a chase of
  // -6 carries it although it reads +6.
  const std::tuple<Read, const char*, Color> cases[] = {
      {scored(FightType::arrest, 0), "对战信息：衙门分数 +0", green},
      {scored(FightType::revenge, -3), "对战信息：衙门分数 -3", red},
      {scored(FightType::chase, -4), "对战信息：衙门分数 -4(损失双倍分数)", red},
      {scored(FightType::chase, 4), "对战信息：衙门分数 +4", green},
      {scored(FightType::arrest, -2, 2, true), "对战信息：衙门分数 +2", green},
      {scored(FightType::arrest, 5, 1, false), "对战信息：衙门分数 -5", red},
      {scored(FightType::chase, -6, 1, true), "对战信息：衙门分数 +6(损失双倍分数)", green},
  };
  for (const auto& [line, text, colour] : cases) {
    EXPECT_EQ(line.text, text);
    EXPECT_EQ(line.colourOf("对战信息"), colour) << text;
  }
  // The last stand words a gain with its own key and keeps the loss wording for 0, still green.
  const auto lastStand = [](int64_t change) {
    return read(scoreText({.scoreChange = change}, "createVisit_4", "createVisit_5", "createVisit_5"));
  };
  EXPECT_EQ(lastStand(3).text, "对战信息：活动分数 +3");
  EXPECT_EQ(lastStand(-3).text, "对战信息：活动分数 -3");
  EXPECT_EQ(lastStand(0).text, "对战信息：活动分数 -0");
  EXPECT_EQ(lastStand(0).colourOf("对战信息"), green);
}

}  // namespace
}  // namespace yamen
