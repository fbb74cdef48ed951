/*
 * Checks how marked-up text becomes lines of coloured runs. A source string goes through the
 * markup parser, which cuts it into pieces with optional size and colour, and the layout then
 * wraps those pieces into line nodes whose children are the runs. Most tests flatten that tree
 * with outline() and compare it with an expected string, then look at single runs for colour or
 * position. The last tests cover the colour helpers and the grey effect on node trees.
 */
#include "cUI/richText.hpp"

#include "cUI/gColor.hpp"
#include "platform/display/object.hpp"
#include "support/gameTest.hpp"
#include "tools/common.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace {

using Texts = GameTest;

// Runs parted by "|" and lines by "/".
std::string outline(Node text) {
  // A line without runs joins to an empty string, so a blank line shows up as two slashes in a
  // row.
  std::vector<std::string> lines;
  for (const Node line : text.children()) {
    std::vector<std::string> runs;
    for (const Node run : line.children()) runs.push_back(run.text());
    lines.push_back(stringUtil::join(runs, "|"));
  }
  return stringUtil::join(lines, "/");
}

TEST_F(Texts, MarkupIsParsedAndWrapped) {
  // Four characters of 25 points fill a line exactly.
  const std::pair<const char*, const char*> cases[] = {
      {"一二三四五", "一二三四/五"},
      {"一二<text color = 'FF0000'>三四五</text>六", "一二|三四/五|六"},
      {"一二<text isFull = 1>三四五</text>六", "一二/三四五|六"},
      {"<text isFull = 1>一二三四五</text>", "/一二三四五"},
      {"一二<text>三\n四五六七</text>", "一二|三/四五六七"},
      {"一\n\n二", "一//二"},
      {"<text size = 120>一二</text>", "一/二"},
      {"一<text size=9></text>二", "一|二"}};
  // A run with isFull is not broken: after 一二 (50 wide) the 75 of 三四五 no longer fit, so it moves
  // down whole and leaves room for 六. At the start of a text it still moves down, leaving an empty
  // first line, and may overrun the width. A character wider than the line gets a line to itself,
  // and an empty tag adds no run.
  for (const auto& [source, lines] : cases) {
    EXPECT_EQ(outline(cui::newRichText(source, {.size = 25, .width = 100})), lines) << source;
  }
  // Tags do not nest: the inner opening tag stays as text and the first closing tag ends the run.
  // Unfinished markup at the end is kept as text too.
  EXPECT_EQ(outline(cui::newRichText("<text>a<text>b</text>c</text><text", {})), "a<text>b|c</text><text");
}

TEST_F(Texts, AttributesNeedTheirOwnQuoting) {
  const auto pieces = markup::parse(
      R"(<text size = 24 color = '6cff00'>a</text><text size='9' color="FF0000">b</text><text color='zz'>c</text>)");
  // Size counts only without quotes and colour only in single quotes with hex digits; anything
  // else leaves the field unset, and the piece keeps its text.
  ASSERT_EQ(pieces.size(), 3);
  EXPECT_EQ(pieces[0].size, 24);
  EXPECT_EQ(pieces[0].color, (Color{0.42, 1, 0}));
  EXPECT_FALSE(pieces[1].size || pieces[1].color || pieces[2].color);
}

TEST_F(Texts, StylesComeFromTheThemeAndGiveWayToTheirOwnAttributes) {
  const Node text =
      cui::newRichText(R"(<text style = 'gain'>a</text><text style="loss" size = 30>b</text>)"
                       R"(<text style = 'gain' color = '0000FF'>c</text><text style = 'nonesuch'>d</text>)",
                       {.size = 20, .color = Color::white()});
  const auto run = [&](int index) { return text.children()[0].children()[index].as<Text>().style(); };
  EXPECT_EQ(run(0).color, Color::hex(0x6CFF00));
  EXPECT_EQ(run(0).size, 20);
  EXPECT_EQ(run(1).color, Color::hex(0xDF320A));
  EXPECT_EQ(run(1).size, 30);
  EXPECT_EQ(run(2).color, Color::hex(0x0000FF));
  // An unknown style falls back to the options' colour and reports an error, which is collected
  // here.
  EXPECT_EQ(run(3).color, Color::white());
  EXPECT_TRUE(drive::takeError("no text style 'nonesuch'"));

  const std::string name = "<b>鹰</b>";
  const auto styled = cui::newRichText(markup::styled("loss", name) + "来访", {.size = 20});
  EXPECT_EQ(outline(styled), name + "|来访");
  EXPECT_EQ(styled.lines()[0].children()[0].fillColor(), Color::hex(0xDF320A));
}

TEST_F(Texts, WhatAPlayerWroteIsNeverMarkup) {
  const std::string name = "</text><text size = 900>{2}";
  // The name holds a closing tag and a {2}. Filling in {1} must neither end the coloured run nor
  // have that {2} replaced in turn.
  const auto text =
      cui::newRichText("", {.size = 20}).format("<text color = '{2}'>{1}</text>来访", name, "6CFF00");
  EXPECT_EQ(outline(text), name + "|来访");
  EXPECT_EQ(text.lines()[0].children()[0].fillColor(), Color::hex(0x6CFF00));

  // Appending the source in the pieces that urichstring cuts must give the same text, with the
  // colour still on the fourth run.
  const auto typed = cui::newRichText("", {.size = 20});
  for (const std::string& piece : common::urichstring(text.source())) typed.append(piece);
  EXPECT_EQ(typed.text(), text.text());
  EXPECT_EQ(typed.lines()[0].children()[3].fillColor(), Color::hex(0x6CFF00));
}

TEST_F(Texts, LinesAreAlignedAndStacked) {
  const auto text =
      cui::newRichText("一二三四\n\n五", {.size = 25, .width = 100, .align = 1, .yDis = 4}).setAnchor(0, 0);
  const double height = text.lines()[0].height();
  // The last line is 25 wide, so right alignment puts it at 100 - 25 = 75. The blank line adds no
  // height but keeps its gap, hence height + 4 + 4.
  EXPECT_EQ(text.lines()[2].contentBounds(), Bounds::at(75, height + 8, 25, height));
  EXPECT_EQ(text.cutToOneLine().text(), "一二三四...");

  const auto runs = cui::newRichText("小<text size = 50>大</text>", {.size = 25}).lines()[0].children();
  EXPECT_EQ(runs[0].contentBounds().yMax, runs[1].contentBounds().yMax);
}

TEST_F(Texts, RunsContinueOnTheSameLineUnlessWhole) {
  const cui::MultiText::Options options{.size = 25, .width = 100, .yDis = 5};
  // 效果： takes 75 of 100, so one more character fits beside it. The line break inside the second
  // run then starts a third line.
  const auto flowing = cui::newMultiText({{"效果：", gColor::orange}, {"一二\n三"}}, options);
  EXPECT_EQ(outline(flowing), "效果：|一/二/三");
  EXPECT_EQ(flowing.lineObject(1)[0].fillColor(), gColor::orange);
  EXPECT_EQ(flowing.lineObject(2)[0].contentBounds().pointAt({}),
            (Point{0, flowing.lineObject(1)[0].height() + 5}));
  EXPECT_EQ(outline(cui::newMultiText({{"效果："}, {"一二", {}, true}}, options)), "效果：/一二");
  EXPECT_EQ(cui::newMultiText({}, options).lineNum(), 1);
}

TEST_F(Texts, ColoursByNameAndByDigits) {
  // Channels are cut to two decimals, not rounded: A0 is 160 / 255 = 0.627 and gives 0.62. The
  // named colour below keeps its full fraction.
  EXPECT_EQ(gColor::hex("ffa000"), (Color{1, 0.62, 0}));
  EXPECT_EQ(gColor::h2t("DF320A"), (Color{0.87, 0.19, 0.03}));
  EXPECT_EQ(gColor::rgb(108, 255, 0), (Color{0.42, 1, 0}));
  EXPECT_EQ(gColor::h2t("green"), (Color{108 / 255.0, 1, 0}));

  const Node tree = newGroup(), leaf = newGroup(tree).add(newText("字"));
  gColor::setColorHex(tree, "000000");
  // Digits are not a colour name, so this call leaves the black that setColorHex passed down.
  gColor::setColor(leaf, "6CFF00");
  EXPECT_EQ(leaf.fillColor(), Color::black());
}

TEST_F(Texts, GreyReachesEveryLeafButNotWhatComesLater) {
  const Node card = newGroup(), slot = newGroup(card), part = newGroup(card);
  const Node leaf = part.add(newText("字"));
  // Climbs from the node to the first grey ancestor; running past the root means not grey.
  const auto isGrey = [](Node node) {
    while (node && node.object()->grey == 0) node = node.parent();
    return node.isExist();
  };
  gColor::setGray(card);
  EXPECT_TRUE(isGrey(leaf));
  // Had the effect been set on the groups, this later child would inherit it.
  EXPECT_FALSE(isGrey(slot.add(newText("印"))));
  part.setGrey(1);
  gColor::removeAllEffect(card);
  EXPECT_FALSE(isGrey(leaf));
}

}  // namespace
