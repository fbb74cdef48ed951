/*
 * Checks the wording that the yamen screens show and how a court picks its parent node, scene and
 * look. Notices and score lines are compared as raw text with their markup, while player names are
 * also run through the markup parser to see what a reader gets. The court tests then tie a
 * variant's look to the figures held by a model.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "support/gameTest.hpp"
#include "tools/markup.hpp"

namespace yamen {
namespace {

class YamenTexts : public GameTest {};

TEST_F(YamenTexts, NoticesPickTheirSentenceAndStreakTail) {
  using yamen::FightType;
  // The flags choose the sentence, the type adds the doubled penalty for a chase, and the streak
  // decides the tail. Streaks of 0 and 2 leave the coloured tag empty, while 3 and 7 fill it.
  struct Case {
    bool isAll, isOneKey;
    FightType type;
    int streak;
    const char* text;
  };
  const Case cases[] = {
      {false, false, FightType::arrest, 2,
       "属下门客 管仲 击败 <text color = '6cff00'>顾长风</text> 3 名门客。<text color = 'DF320A'></text>"},
      {true, true, FightType::chase, 3,
       "属下门客 管仲 一键追捕全歼 <text color = '6cff00'>顾长风</text> 3 名门客，扣分翻倍！"
       "<text color = 'DF320A'>完成了3连杀！</text>"},
      {false, false, FightType::chase, 0,
       "属下门客 管仲 追捕 <text color = '6cff00'>顾长风</text> 3 名门客，扣分翻倍！<text color = "
       "'DF320A'></text>"},
      {true, false, FightType::revenge, 7,
       "属下门客 管仲 全歼 <text color = '6cff00'>顾长风</text> 3 名门客。<text color = "
       "'DF320A'>完成了7连杀！</text>"},
  };
  for (const Case& c : cases) {
    const yamen::NoticeRow row{.beatenName = "顾长风",
                               .beaten = 3,
                               .isAllBeaten = c.isAll,
                               .streak = c.streak,
                               .fightType = c.type,
                               .isOneKey = c.isOneKey};
    EXPECT_EQ(noticeText(row, "管仲"), c.text);
  }
}

TEST_F(YamenTexts, ScoreLinesAndPlayersWordsStayAsWritten) {
  EXPECT_EQ(scoreLine(-4, true), "对战信息：衙门分数 -4(损失双倍分数)");
  EXPECT_EQ(scoreLine(-4, false), "对战信息：衙门分数 -4");
  // Zero takes a plus sign and, even when doubled, no note about a double loss.
  EXPECT_EQ(scoreLine(0, true), "对战信息：衙门分数 +0");
  // The lowest 64-bit value has no positive counterpart, so it is shown one higher, ending in 807
  // instead of 808.
  EXPECT_EQ(scoreLine(std::numeric_limits<int64_t>::min(), false), "对战信息：衙门分数 -9223372036854775807");
  // Inserted words aren't searched for placeholders again, so a {2} or {3} inside them survives.
  EXPECT_EQ(formatStr("brackets_12", {"{2}区", "{3}", "1001"}), "【{2}区】{3}（1001）");
  EXPECT_EQ(visitWord(yamen::FightType::extraArrest), "挑衅");
  EXPECT_EQ(keyFor("visitInfo_2", true), "visitInfo_2onekey");
}

TEST_F(YamenTexts, PlayersNamesNeverBecomeMarkup) {
  // Joins the text of the parsed pieces, dropping their colours: a name that had turned into
  // markup would lose its tag here and fail the comparison.
  const auto read = [](const std::string& source) {
    std::string text;
    for (const markup::Piece& piece : markup::parse(source)) text += piece.text;
    return text;
  };
  const std::string sly = "<text color = 'FF0000'>{2}</text>";
  const yamen::NoticeRow row{.beatenName = sly, .beaten = 3, .streak = 3};
  EXPECT_EQ(read(noticeText(row, sly)), "属下门客 " + sly + " 击败 " + sly + " 3 名门客。完成了3连杀！");
  EXPECT_EQ(read(formatStr("challengeInfo_6", {sly, "顾长风", 6, "7EBAE8", "DF320A"})),
            sly + "连续击杀 顾长风 6次");
  // A Rich argument is the exception that does pass as markup, so its tag disappears and only -4
  // is read.
  EXPECT_EQ(read(formatStr("createVisit_3", {markup::Rich{markup::colored("DF320A", "-4")}})),
            "-4(损失双倍分数)");
}

TEST_F(YamenTexts, ACourtFallsBackToTheStageAndOpensItsOwnScene) {
  const auto model = std::make_shared<newAreaYamen::NewAreaYamenViewModel>();
  const Node group = stage().add(newGroup());
  bool isOpened = false;
  const Court siege{
      .model = model, .gPar = group, .preFightView = [&] { isOpened = true; }, .activeType = Variant::siege};
  EXPECT_EQ(siege.parent(), group);
  siege.openPreFight();
  EXPECT_TRUE(isOpened);
  EXPECT_STREQ(look(siege.activeType).killStreakKey, "challengeInfo_12");
  group.removeSelf();
  // The parent is looked up at each call, so the same court moves to the stage when its group is
  // removed.
  EXPECT_EQ(siege.parent(), stage()) << "once its group has gone";

  const Court plain{.model = model};
  EXPECT_EQ(plain.activeType, Variant::plain);
  EXPECT_EQ(plain.parent(), stage());
  EXPECT_STREQ(look(plain.activeType).oneKeyClosedText, "活动即将结束，一键功能无法使用");

  model->data.yamenIntegral = 1260;
  const FigureLine& own = look(plain.activeType).ownFigure;
  EXPECT_EQ(figureText(own, figureValue(model.get(), own.source)), "（分数：1260）");
  // A missing model counts as 0 instead of being read.
  EXPECT_EQ(figureValue(nullptr, own.source), 0);
  EXPECT_EQ(figureText(look(Variant::debate).targetFigure, 5), "");
}

}  // namespace
}  // namespace yamen
