/*
 * Checks the exact wording and colour markup shown for power gains, for stories that trade one
 * prop for another, and for shop offers. The text functions are called directly with small texts
 * and values, without a model or a server. Full strings are compared, so a change of size, colour
 * or punctuation fails here.
 */
#include <gtest/gtest.h>

#include "scene/active/whiteReligion/model/pointTexts.hpp"

namespace whiteReligion {
namespace {

TEST(PointTexts, AGainIsToldInTheColourOfItsSign) {
  // The sign chooses between the two sets of texts, and zero counts as a gain: it reads +0% in
  // green with the glad speech.
  const GainTexts texts{.gain = {"{1}战力{2}！", "好！"}, .loss = {"{1}战力{2}。", "唉。"}};
  struct Case {
    double buff;
    const char *glyphs, *message, *speech;
  };
  for (const auto& [buff, glyphs, message, speech] : {
           // Only the first entry names its type, which lets the compiler deduce the list's type;
           // the others are plain braces.
           Case{10, "+10p",
                "<text size = 26 color = 'FFB300' isFull = 1>管仲</text>战力"
                "<text size = 26 color = '00FF0D' isFull = 1>+10%</text>！",
                "好！"},
           {-10, "-10p",
            "<text size = 26 color = 'FFB300' isFull = 1>管仲</text>战力"
            "<text size = 26 color = 'FF0000' isFull = 1>-10%</text>。",
            "唉。"},
           {0, "+0p",
            "<text size = 26 color = 'FFB300' isFull = 1>管仲</text>战力"
            "<text size = 26 color = '00FF0D' isFull = 1>+0%</text>！",
            "好！"},
       }) {
    EXPECT_EQ(gainGlyphs(buff), glyphs) << buff;
    EXPECT_EQ(gainMessage(texts, "管仲", buff), message) << buff;
    EXPECT_EQ(texts.outcome(buff).speech, speech) << buff;
  }
}

TEST(PointTexts, AStoryNamesWhatItAsksAndOffers) {
  // Placeholder {1} takes what is asked and {2} what is offered, each as a name with its count.
  const PlotTexts texts{.talk2 = "赐我{1}，换你{2}。", .roleName = "落难书生"};
  PlotTrade trade{Award::prop(2, 1), Award::prop(71, 2), "智力丸", "出战令"};
  EXPECT_EQ(plotRequest(texts, trade),
            "赐我<text size = 24 color = '6cff00' isFull = 0>智力丸x1</text>，换你"
            "<text size = 24 color = '6cff00' isFull = 0>出战令x2</text>。");
  EXPECT_EQ(plotQuestion(texts, trade),
            "是否提供<text size = 26 color = '6cff00' isFull = 1>智力丸x1</text>给落难书生？");
  EXPECT_EQ(plotGiven(trade),
            "交出<text size = 26 color = '6cff00' isFull = 1>智力丸x1</text>获得"
            "<text size = 26 color = '6cff00' isFull = 1>出战令x2</text>");
  // The finished text is itself markup, so a name holding a tag must not reach it unaltered.
  trade.askedName = "<b>";
  EXPECT_EQ(plotGiven(trade).find("<b>"), std::string::npos) << "a name is never read as markup";
}

TEST(PointTexts, AnOfferSaysWhatItGives) {
  struct Case {
    Offer::Kind kind;
    double value;
    const char *name, *effect, *gained;
  };
  // Fractions are kept, as 12.5 shows, and a kind other than power, such as 3, is worded as a
  // restore.
  for (const auto& [kind, value, name, effect, gained] : {
           Case{Offer::Kind::power, 5, "管仲战力提升", "效果:战斗力+5%", "管仲战斗力+5%"},
           {Offer::Kind::power, 12.5, "管仲战力提升", "效果:战斗力+12.5%", "管仲战斗力+12.5%"},
           {Offer::Kind::restore, 1, "管仲额外恢复", "效果:每日恢复出战次数+1", "管仲每日恢复出战次数+1"},
           {Offer::Kind{3}, 1, "管仲额外恢复", "效果:每日恢复出战次数+1", "管仲每日恢复出战次数+1"},
       }) {
    const OfferTexts texts = OfferTexts::of({.kind = kind, .value = value}, "管仲");
    EXPECT_EQ(texts.name, name) << int(kind);
    EXPECT_EQ(texts.effect, effect) << int(kind);
    EXPECT_EQ(texts.gained, gained) << int(kind);
  }
}

}  // namespace
}  // namespace whiteReligion
