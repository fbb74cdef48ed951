/*
 * Builds widget trees from named layouts and checks how they are looked up, styled, placed and
 * filled, and which errors faulty layouts log. sampleLayout supplies small builders made for one
 * rule each, while gFabsMgr opens the shipped layouts by a dotted path. A created Prefab is
 * searched by tag, and its typed getters, such as button or label, hand back the widget to be
 * examined. The later tests run the gFabInit helpers on such trees and tap the results through
 * walk.
 */
#include "boot_model/dataModules.hpp"
#include "cUI/gColor.hpp"
#include "cUI/sampleLayout.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace {

using Layouts = GameTest;
using Status = cui::Button::Status;

TEST_F(Layouts, TagsAreFoundOnTheirParentAndUnderscoresOnTheRoot) {
  const Prefab root = sampleLayout().create("createGallery", {{"title", "标题"}});
  // The f lookup sees only what sits directly on its parent, so a nested tag is not found from the
  // root. The index operator does find an underscored tag at any depth, and a path with slashes
  // walks down step by step.
  EXPECT_FALSE(root.f("_txtLeft"));
  EXPECT_FALSE(root.f("gInfo"));
  EXPECT_EQ(root["_txtLeft"], root["_box"].f("gInfo").f("_txtLeft"));
  EXPECT_EQ(root["_box/gTop/_txtTitle"].text(), "标题");

  const Prefab twins = sampleLayout().create("createTwins");
  // Two elements share this tag. A path picks the one inside g1, while the bare tag gives the
  // other.
  EXPECT_EQ(twins["g1/_txt"].text(), "甲");
  EXPECT_EQ(twins["_txt"].text(), "乙");
  EXPECT_EQ(twins["_txt"].position(), (Point{5, 6}));
}

TEST_F(Layouts, StylesRepeatsAndPatterns) {
  const Prefab root = sampleLayout().create("createGallery");
  const TextStyle style = root.label("_txtLeft").style();
  EXPECT_EQ(style.size, 30);
  EXPECT_EQ(style.color, gColor::green);
  EXPECT_EQ(style.strokeColor, Color::hex(0x4D2818));
  EXPECT_EQ(style.lineSpacing, 6);
  EXPECT_EQ(root["_btn5"].position(), (Point{375, 570}));
  EXPECT_EQ(root.button("_btn5").getText(), "按钮5");

  root.fill("_txtLeft", 3);
  // Filling starts from the layout's pattern each time, not from the text shown, so a second fill
  // replaces 3 with 2.
  EXPECT_EQ(root.fill("_txtLeft", 2).text(), "剩余次数：2");
  EXPECT_TRUE(
      root.fill("_txtRich", "</text><text size = 99>").text().starts_with("</text><text size = 99>大人"));
}

TEST_F(Layouts, FaultsAreLogged) {
  // Each builder breaks one rule and is paired with a part of the message it must log. Those that
  // refer to or hold themselves must also come to an end instead of recursing for ever.
  const std::pair<const char*, const char*> cases[] = {
      {"createMisspelt", "unknown key 'colour'"},
      {"createOrphan", "no earlier element"},
      {"createColourless", "'mauve' is no colour"},
      {"createCircular", "is like itself"},
      {"createCrowded", "is like itself"},
      {"createEndless", "holds itself"},
      {"createSwarming", "holds itself"},
      {"createNothing", "is no builder"},
      {"createFaceless", "Failed to find image 'samples/nothing.png'"}};
  for (const auto& [builder, error] : cases) {
    sampleLayout().create(builder);
    EXPECT_TRUE(drive::takeError(error)) << builder;
  }
  EXPECT_FALSE(gFabsMgr("no.such").create("createMainView"));
  // The dotted name is looked up under assets.fabs, and the message gives the full path.
  EXPECT_TRUE(drive::takeError("assets.fabs.no.such"));
  sampleLayout().create("createTwins").button("_txt");
  EXPECT_TRUE(drive::takeError("'_txt' is no button"));
}

TEST_F(Layouts, ElementsArePlacedByThePointsAndSidesTheyName) {
  const Prefab root = sampleLayout().create("createPlaced");
  // The container's origin is its centre; its bottom right corner is (100, 50).
  EXPECT_EQ(root["_corner"].position(), (Point{90, 45}));
  // The title spans x 250 to 350 and y 80 to 120.
  const std::pair<const char*, Point> cases[] = {
      {"_under", {300, 140}}, {"_beside", {354, 103}}, {"_over", {300, 70}}, {"_before", {218, 100}}};
  for (const auto& [tag, at] : cases) EXPECT_EQ(root[tag].position(), at) << tag;
  // A group's bounds are those of what it held before: its rect's corner is (50, 20).
  EXPECT_EQ(root["_wide"].position(), (Point{50, 20}));

  // A single build logs all five faults, so one misplaced element does not stop the ones after it.
  sampleLayout().create("createMisplaced");
  EXPECT_TRUE(drive::takeError("no earlier element is '_nobody'"));
  EXPECT_TRUE(drive::takeError("'middle' is no point of the parent"));
  EXPECT_TRUE(drive::takeError("'on' and a side both place it"));
  EXPECT_TRUE(drive::takeError("two sides place it"));
  EXPECT_TRUE(drive::takeError("'gap' needs a side"));
}

TEST_F(Layouts, CodeReadsTheNumbersAndPicturesThatTheLayoutNames) {
  EXPECT_EQ(sampleLayout().number("rowGap"), 64);
  EXPECT_EQ(sampleLayout().point("origin"), (Point{20, 30}));
  EXPECT_EQ(sampleLayout().color("dusk"), gColor::purpleGray) << "a colour's own name";
  EXPECT_EQ(sampleLayout().picture("plate"), "samples/plate.png");
  EXPECT_EQ(sampleLayout().picture("tick"), "assets/image/tick.png");
  // The picture's name holds a placeholder, which the caller's id of 3 completes.
  EXPECT_EQ(sampleLayout().picture("boss", {{"id", 3}}), "samples/bosses/boss3.png");
  EXPECT_EQ(sampleLayout().create("createPlaced").image("_plate").filePath(), "samples/plate.png");
  EXPECT_EQ(sampleLayout().color("warning"), Color::hex(0xE90203));

  EXPECT_EQ(sampleLayout().points("seats"), (std::vector<Point>{{0, 0}, {12.5, -4}}));

  EXPECT_EQ(sampleLayout().numbers("rules"), (std::vector<double>{66, 120.5}));
  // A list of pairs and a lone number are refused just like a broken list: the result is empty and
  // an error is logged.
  for (const char* broken : {"brokenRules", "seats", "rowGap"}) {
    EXPECT_TRUE(sampleLayout().numbers(broken).empty()) << broken;
    EXPECT_TRUE(drive::takeError("is no list of numbers")) << broken;
  }

  // A failed read gives a harmless value of its type along with the error: the point (0, 0), the
  // number 0, an empty path or white.
  EXPECT_EQ(sampleLayout().point("lopsided"), (Point{}));
  EXPECT_TRUE(drive::takeError("'lopsided' is no pair of numbers"));
  // One valid pair, as in origin, is still not a list of pairs.
  for (const char* broken : {"brokenSeats", "origin"}) {
    EXPECT_TRUE(sampleLayout().points(broken).empty()) << broken;
    EXPECT_TRUE(drive::takeError("is no list of pairs of numbers")) << broken;
  }
  EXPECT_EQ(sampleLayout().number("nonesuch"), 0);
  EXPECT_TRUE(drive::takeError("no 'nonesuch' in its vars"));
  EXPECT_EQ(sampleLayout().picture("nonesuch"), "");
  EXPECT_TRUE(drive::takeError("no 'nonesuch' in its pictures"));
  EXPECT_EQ(sampleLayout().color("title"), Color::white());
  EXPECT_TRUE(drive::takeError("'样本' is no colour in {\"title\":\"样本\"}"));
}

TEST_F(Layouts, MissingArtLeavesAnImageThatCanBeFilled) {
  const Image image = sampleLayout().create("createArtless").image("_img");
  EXPECT_TRUE(drive::takeError("Failed to find image"));
  // An image whose file is missing remains in the tree, so code can give it a picture later, and
  // it keeps the layout's width of 40.
  EXPECT_EQ(image.setPicture("samples/dot.png").filePath(), "samples/dot.png");
  EXPECT_EQ(image.width(), 40);
}

TEST_F(Layouts, TheDetailWindowsScrollOnlyALongSummary) {
  for (const auto& [builder, bottom] :
       {std::pair{"createDetailView_1", -310.7}, {"createDetailView_2", -296.6}}) {
    const Prefab window = gFabsMgr("common.activeDetailViewFabs").create(builder);
    const ScrollView lines = window.scroll("cusScrollView_1");
    EXPECT_NEAR(lines.boundsInParent().yMax, bottom, 1e-9);
    // An end position of zero means the text fits and there is nowhere to scroll. Six lines
    // overflow the view, and the end then becomes negative, as content moves up.
    EXPECT_EQ(lines.endPosition(), Point{}) << builder;
    window.label("_rtxtRuleValue").setText("一\n二\n三\n四\n五\n六");
    EXPECT_LT(lines.endPosition().y, 0);
    for (int tab = 1; tab <= 4; ++tab) {
      const Point corner = window.button(concat("_gTab/btn", tab)).getBounds().pointAt({1, 0});
      // Each red mark must sit near its tab's top right corner, which is the point (1, 0) of the
      // button's bounds. The allowance is 15 points.
      EXPECT_LT(mathlib::pGetDistance(window[concat("_imgRed", tab)].localToContent(), corner), 15);
    }
  }
}

TEST_F(Layouts, ATitleBarShowsItsRuleButtonOnRequest) {
  const Prefab bar = gFabsMgr("common.activeTitle").create("createTitle").at(_MW, 0);
  // With no options the title and the rule button are hidden, and tapping close without a handler
  // does no harm.
  gFabInit::initViewTitle(bar, {});
  walk("expect no tag _btnRule\nexpect no text \"标题\"\ntap _btnClose");
  std::string heard;
  // A second call on the same bar has to bring back what the first one hid.
  gFabInit::initViewTitle(bar, {.title = "群英会",
                                .onClose = [&] { heard += "close"; },
                                .hasRule = true,
                                .onRule = [&] { heard += "rule,"; }});
  walk("expect text \"群英会\"\ntap _btnRule\ntap _btnClose");
  EXPECT_EQ(heard, "rule,close");
}

TEST_F(Layouts, SharedPiecesHaveTheirMeasures) {
  const Prefab frame = gFabsMgr("common.commonBox1166").create("createCommonBox946");
  EXPECT_EQ(frame["imgBg"].boundsInParent(), (Bounds{-352, -38, 352, 1128}));
  // These tags have no underscore, so they are found only from their direct parent, here gTop.
  EXPECT_FALSE(frame.f("imgTitleBg"));
  EXPECT_TRUE(frame["gTop"].f("imgTitleBg"));
  EXPECT_EQ(gFabsMgr("common.topView3").create("createTopView")["btnClose"].boundsInParent().xMax, 375);
  const Prefab wide = gFabsMgr("common.topView4").create("createTopView");
  EXPECT_EQ(wide["imgTopBg"].width(), 785);
  EXPECT_FALSE(wide.f("imgTitleBg"));
  const Prefab button = gFabsMgr("common.btn_red").create("createBtn");
  EXPECT_EQ(button["tip"].text(), "按钮文本");
  EXPECT_EQ(button["tip"].y(), -5);
}

// Whether a builder names a placeholder that only its caller can give.
bool needsArguments(const Value& module, const std::string& builder) {
  // Splitting at each opening brace puts a placeholder's name at the start of a piece. For "第{n}行"
  // that piece begins with "n}", giving the name n. Braces that open JSON objects are followed by
  // a quote or a closing brace, which the letter test below rejects.
  for (const std::string& piece : stringUtil::split(module[builder].toJson(), "{")) {
    const std::string name = piece.substr(0, piece.find('}'));
    // The cast is needed because std::isalpha is undefined for negative values, which the bytes of
    // Chinese text have where char is signed.
    const bool isName = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0]));
    // The names i and v, and those found in the module's vars, need nothing from the caller.
    if (isName && name != "i" && name != "v" && !module["vars"].has(name)) return true;
  }
  return false;
}

TEST_F(Layouts, EveryShippedLayoutBuilds) {
  for (const std::string& file : filelib::listFiles(checkout::sourcePath("assets/fabs"))) {
    // A file common/activeTitle, once its extension is cut off, becomes common.activeTitle, the
    // form gFabsMgr takes.
    const std::string path = stringUtil::replaceAll(file.substr(0, file.rfind('.')), "/", ".");
    for (const std::string& builder : gFabsMgr(path).builders()) {
      if (needsArguments(dataModules::load("assets.fabs." + path), builder)) continue;
      // Removing each tree at once keeps the stage from filling up during the loop.
      gFabsMgr(path).create(builder).removeSelf();
    }
  }
}

TEST_F(Layouts, AButtonPieceIsInitialisedOnce) {
  const Prefab piece = gFabsMgr("common.newBtn_red").create("createBtn").at(300, 300);
  int releases = 0;
  const cui::Button button =
      gFabInit::initButtonFab(piece, "领取", {.size = 28, .width = 200}).onRelease([&] { ++releases; });
  // This second call must change nothing: the size stays 28, the caption stays as it was and the
  // release handler is still attached.
  gFabInit::initButtonFab(piece, "前往");
  EXPECT_EQ(button.caption().style().size, 28);
  // A width of 200 and a height of 73 about (300, 300) start at x 200 and y 263.5.
  EXPECT_EQ(button.getBounds(), Bounds::at(200, 263.5, 200, 73));
  EXPECT_EQ(button.face(Status::over).as<Image>().filePath(), "assets/newImage/common/button/btn3_over.png");
  walk("tap \"领取\"");
  EXPECT_EQ(releases, 1);
  // The cast picks Node's own setText, which must reach the button's caption too.
  static_cast<Node>(piece).setText("已领");
  EXPECT_EQ(button.getText(), "已领");
}

TEST_F(Layouts, ATabGroupKeepsOneTabSelected) {
  const Prefab root = sampleLayout().create("createGallery");
  const std::vector tabs{root.button("_tab1"), root.button("_tab2"), root.button("_btn3")};
  std::string heard;
  const auto select = gFabInit::initTabGroup({tabs, 2, [&](int tab) { heard += concat(tab); }});
  // Draws the tabs as one character each, with X for a tab that has the pressed look, which is how
  // the selected one is marked.
  const auto shown = [&] {
    std::string looks;
    for (const cui::Button tab : tabs) looks += tab.status() == Status::over ? 'X' : '-';
    return looks;
  };
  EXPECT_EQ(shown(), "-X-");
  walk("tap _tab2\ntap _btn3");
  EXPECT_EQ(shown(), "--X");
  select(1);
  EXPECT_EQ(shown(), "X--");
  // Tab 2 is both the starting choice and the first one tapped, yet it is reported once, so
  // choosing the same tab again stays silent. The 3 comes from the tap and the 1 from calling
  // select.
  EXPECT_EQ(heard, "231");
}

TEST_F(Layouts, Gallery) {
  const Prefab root = sampleLayout().create("createGallery");
  root.fill("_txtLeft", 3);
  root.fill("_txtRich", "<张三>");
  root.list("_list").setFuncAndRow({.rowNum = 9, .rowHeight = 96, .createItemFunc = [](Node row, int index) {
                                      // Each row passes its own index as n, which is what puts
                                      // "第3行" on the third row for the check below.
                                      row.add(gFabsMgr("sample").create("createRow", {{"n", index}}));
                                    }});
  root.button("_btn6").setAvailable(false);
  // The loose controls are placed by hand around the layout, so that the picture taken at the end
  // shows them beside it, with one ring running each way.
  cui::newSlider({.width = 300, .value = 0.3}).at(230, 900);
  cui::newCircleProgress({.path = "samples/round.png", .value = 70}).at(500, 880);
  cui::newCircleProgress({.path = "samples/round.png", .value = 30, .isReversed = true}).at(620, 880);
  walk("expect text \"第3行\"\nexpect text \"请输入数量\"\nshot kit.png");
}

}  // namespace
