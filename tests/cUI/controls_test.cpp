/*
 * Drives the controls with simulated fingers and checks what their handlers are told. Callbacks
 * append short marks to one shared string, heard, while stroke sends a whole touch, runs two
 * frames, then returns and empties that string. An expected value such as PRL therefore fixes both
 * which handlers ran and their order. Tests that look at a control halfway through a press send
 * single phases with input::touch instead, and those that type go through walk and read heard
 * directly.
 */
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "platform/input/input.hpp"
#include "support/gameTest.hpp"

namespace {

using enum Touch::Phase;
using Status = cui::Button::Status;

class Controls : public GameTest {
 protected:
  // The callback holds a copy of the mark but a plain pointer to the fixture, so it must not run
  // after the test has ended.
  Callback note(const std::string& what) {
    return [this, what] { heard += what; };
  }

  cui::Button button() {
    return cui::newButton({.normal = "samples/button.png", .onRelease = note("R")}).at(100, 100);
  }

  // What was heard from a finger that went through these points.
  std::string stroke(const std::vector<Point>& points, Touch::Phase last = ended) {
    // The first point is sent both as began and as moved, so a stroke of one point is began, moved
    // and ended on the same spot.
    input::touch(began, points.front());
    for (const Point point : points) input::touch(moved, point);
    input::touch(last, points.back());
    drive::runFrames(2);
    // Emptying heard here keeps the marks of one stroke out of the next comparison.
    return std::exchange(heard, "");
  }

  static ScrollView listAround(Node control) {
    // A 400 by 400 list centred on (200, 200) has its corner at (0, 0), so until it scrolls a
    // control inside is touched at the same coordinates as before.
    const ScrollView list = newScrollView({.width = 400, .height = 400}).at(200, 200).setScrollHeight(2000);
    list.add(control);
    return list;
  }

  std::string heard;
};

TEST_F(Controls, AButtonFiresOnlyOnAReleaseInside) {
  // This rect is made before the button and so lies under it. It answers only to began, which
  // makes "under" appear exactly when the button lets a touch through.
  newRect(750, 750).onTouch(
      [this](const Touch& touch) { return touch.phase == began && (heard += "under", true); });
  const cui::Button control = button().setHooks({.onPress = note("P"), .onLoseFocus = note("L")});
  EXPECT_EQ(stroke({{100, 100}}), "PRL");
  // Lifting outside gives neither a release nor a loss of focus, while coming back in before
  // lifting, as in the next stroke, counts as a full press.
  EXPECT_EQ(stroke({{100, 100}, {300, 100}}), "P");
  EXPECT_EQ(stroke({{100, 100}, {300, 100}, {183, 100}}), "PRL");
  EXPECT_EQ(stroke({{100, 100}}, cancelled), "PL");
  // The bounds are relative to the button's centre at (100, 100). They reach 150 sideways and 10
  // up and down, so x 240 is inside and y 130 is outside.
  control.setBounds(Bounds::centred({300, 20}));
  EXPECT_EQ(stroke({{240, 100}}), "PRL");
  EXPECT_EQ(stroke({{100, 130}}), "under");
  // A disabled button does not swallow the touch; it goes on to the rect beneath.
  control.setEnabled(false);
  EXPECT_EQ(stroke({{100, 100}}), "under");
}

TEST_F(Controls, AButtonLooksPressedWhileTheFingerIsOnIt) {
  const Color red{1, 0, 0}, blue{0, 0, 1};
  const auto control = cui::newButton({.normal = "samples/button.png", .text = "好", .overColor = red});
  input::touch(began, {});
  EXPECT_TRUE(control.face(Status::over).isVisible());
  EXPECT_FALSE(control.face().isVisible());
  // A new default colour set during a press must not replace the pressed colour; it shows once the
  // finger has left.
  control.setDefaultTextColor(blue);
  EXPECT_EQ(control.caption().fillColor(), red);
  input::touch(moved, {300, 0});
  EXPECT_TRUE(control.face().isVisible());
  EXPECT_EQ(control.caption().fillColor(), blue);
}

TEST_F(Controls, AHandlerMayRemoveItsOwnButton) {
  const cui::Button control = button();
  // The handler owns a copy of the handle, and the button has to survive its own removal in the
  // middle of handling a release.
  control.onRelease([control] { control.removeSelf(); });
  stroke({{100, 100}});
  EXPECT_FALSE(control);
  EXPECT_FALSE(cui::newButton({.normal = "nothing.png"}));
  EXPECT_TRUE(drive::takeError("Failed to find image 'nothing.png'"));
}

TEST_F(Controls, ADragOfSixPointsGoesToTheList) {
  const cui::Button control = button();
  const ScrollView list = listAround(control);
  EXPECT_EQ(stroke({{100, 100}, {100, 95}}), "R");
  // Five points of travel still leave a press; at six the list takes the finger over, the button
  // hears no release and goes back to its normal look.
  EXPECT_EQ(stroke({{100, 100}, {100, 94}, {100, 80}}), "");
  EXPECT_LT(list.getContentPosition().y, 0);
  EXPECT_EQ(control.status(), Status::normal);
}

TEST_F(Controls, ACheckBoxFlipsBeforeItsHandler) {
  const auto box =
      cui::newCheckBox({.normal = "samples/ring.png", .check = "samples/tick.png", .isChecked = true});
  box.onRelease([this](bool isChecked) { heard += isChecked ? "on" : "off"; });
  // The box starts checked, so hearing "off" shows that the state had changed before the handler
  // ran. The stroke that leaves the box must not flip it, or the third would say "off" again.
  EXPECT_EQ(stroke({{0, 0}}), "off");
  EXPECT_EQ(stroke({{0, 0}, {90, 0}}), "");
  EXPECT_EQ(stroke({{0, 0}}), "on");
  box.setEnabled(false);
  EXPECT_EQ(stroke({{0, 0}}), "");
}

TEST_F(Controls, ACheckBoxMayHaveAPressedFace) {
  const Node normal = newImage("samples/ring.png"), pressed = newImage("samples/round.png");
  const auto box = cui::newCheckBox({.normal = normal, .check = "samples/tick.png", .over = pressed});
  input::touch(began, {0, 0});
  EXPECT_TRUE(pressed.isVisible() && !normal.isVisible());
  input::touch(moved, {300, 0});
  EXPECT_TRUE(normal.isVisible() && !pressed.isVisible());
  // The finger was last seen outside, yet the release point itself decides, so the box becomes
  // checked and both unchecked faces are hidden.
  input::touch(ended, {0, 0});
  EXPECT_TRUE(box.isChecked());
  EXPECT_FALSE(normal.isVisible() || pressed.isVisible());
}

TEST_F(Controls, ATapKeepsItsUnpressedHitArea) {
  const Node tile = newRect(100, 100).at(100, 100);
  gFunc::setTap(tile, note("first"));
  gFunc::setTap(tile, note("second"));
  // Pressing shrinks the tile to 0.8, which puts its edge at 140 instead of 150. A release at 149
  // still has to count, so the hit area is that of the unpressed tile.
  input::touch(began, {149, 100});
  EXPECT_DOUBLE_EQ(tile.xScale(), 0.8);
  input::touch(ended, {149, 100});
  // The single "first" comes from the release above, as no frame has passed before this stroke.
  // The handler given second is never heard.
  EXPECT_EQ(stroke({{100, 100}}), "first") << "a second tap within 10 ms is ignored";
  EXPECT_EQ(stroke({{100, 100}, {200, 100}}), "");
  EXPECT_EQ(tile.xScale(), 1);

  listAround(tile);
  // A tap tolerates ten points of travel inside a list, against five for a button; the stroke of
  // eleven points below is lost to the list.
  EXPECT_EQ(stroke({{100, 100}, {100, 90}}), "first");
  gFunc::setTapEnabled(tile, false);
  EXPECT_EQ(stroke({{100, 100}}), "");
  gFunc::setTapEnabled(tile, true);
  EXPECT_EQ(stroke({{100, 100}, {100, 89}}), "");
  EXPECT_EQ(tile.xScale(), 1);
}

TEST_F(Controls, AReleaseTakesTheMaskAwayWhereverItIs) {
  const Node card = newGroup();
  card.add(newRect(100, 100));
  gFunc::touchRelease(card, note("R"));
  for (const auto& [x, expected] : {std::pair{0.0, "R"}, {200.0, ""}}) {
    // Each release removes the mask, so the loop has to put a new one in for the next case.
    card.insertWithTag("_mask", newRect(100, 100));
    EXPECT_EQ(stroke({{0, 0}, {x, 0}}), expected);
    EXPECT_FALSE(card.f("_mask"));
  }
}

TEST_F(Controls, ANumberFieldHoldsItsDigits) {
  const auto field =
      cui::newInputField(
          {.width = 200, .height = 40, .holder = "数量", .isNumeric = true, .iCanInputeSize = 3})
          .at(200, 200);
  field.setHandlerFunction([&, this] { heard += field.text() + ";"; });
  // The finger lifts 100 points below the field, so editing does not begin and the handler stays
  // silent.
  EXPECT_EQ(stroke({{200, 200}, {200, 300}}), "");
  walk("tap \"数量\"\ntype \"12\"\ntype \"34\"\nsubmit\nexpect no text \"数量\"");
  // The handler runs when editing starts with empty text, after each typing and on submit. Typing
  // 34 after 12 would make 1234, which three digits cannot hold, so the field settles on 999.
  EXPECT_EQ(heard, ";12;999;999;");
  // Emptying the text brings the holder back, which the next tap needs in order to find the field.
  field.setText("").setEnable(false);
  walk("tap \"数量\"");
  EXPECT_FALSE(field.isEditing());
}

TEST_F(Controls, ASecureFieldShowsAStarForEachByte) {
  const auto field = cui::newInputField({.width = 200, .height = 40, .isSecure = true}).at(200, 200);
  walk("tap 200 200\ntype \"口令\"\nsubmit");
  EXPECT_EQ(field.text(), "口令");
  // Each of the two characters takes three bytes in UTF-8, hence six stars; the field's own text
  // stays readable to code.
  EXPECT_EQ(field.children().front().text(), "******");
}

TEST_F(Controls, ABarFollowsItsLatestValue) {
  const auto bar = cui::newProgress(
      {.sProgressPath = "samples/bar.png", .iProgressWidth = 200, .sDotPath = "samples/dot.png"});
  EXPECT_EQ(bar.setValue(150).value(), 100);
  // The bar is 200 wide about its centre, so -100 is the left end: a value that is not a number
  // counts as empty.
  EXPECT_EQ(bar.setValue(NAN).dot().x(), -100);
  bar.setAnimationValue(20, note("slow"), 2s).setAnimationValue(80, note("fast"), 1s);
  // The value is that of the latest call at once; only the picture lags behind. Halfway through
  // the one second it has covered half of 0 to 80, a share of 0.4.
  EXPECT_EQ(bar.value(), 80);
  drive::wait(500ms);
  EXPECT_NEAR(bar.bar().share(), 0.4, 0.02);
  drive::wait(2s);
  // The overtaken animation still reports when its own two seconds are up, after the faster one.
  EXPECT_EQ(heard, "fastslow");
  // At 80 of 100 on a width of 400, the dot stands at 320 - 200 = 120.
  EXPECT_DOUBLE_EQ(bar.setProgressWidth(400).dot().x(), 120);
}

TEST_F(Controls, ASliderIsDraggedByItsDot) {
  const auto slider = cui::newSlider({.listener = note("m"), .value = 0.5});
  EXPECT_EQ(stroke({{_MW + 5, _MH}, {_MW + 120, 0}}), "mm");
  // The dot follows the finger's travel, not its position: 115 points add 0.25, so the whole track
  // is 460 long and the dot stops 230 from the centre. The change in y has no effect.
  EXPECT_DOUBLE_EQ(slider.value(), 0.75);
  stroke({{_MW + 115, _MH}, {750, _MH}});
  EXPECT_EQ(slider.dot().x(), 230);
  // The second slider stands in the same place, so the first has to go before the last stroke.
  slider.removeSelf();
  cui::newSlider({.isMove = false, .listener = note("m"), .value = 0.5});
  EXPECT_EQ(stroke({{_MW, _MH}, {0, _MH}}), "");
}

TEST_F(Controls, ARingFillsOneHalfAfterTheOther) {
  const auto ring = cui::newCircleProgress({.path = "samples/round.png"});
  EXPECT_EQ(ring.value(), 0.01);
  const std::vector<Node> halves = ring.setValue(75).children();
  EXPECT_EQ(halves[0].maskPose().rotation, 180);
  // 75 of 100 is 270 degrees. The first half stops at its full 180 and the second carries on to
  // 270.
  EXPECT_EQ(halves[1].maskPose().rotation, 270);
}

}  // namespace
