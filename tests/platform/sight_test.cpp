/*
 * Checks that a change asks for a new frame exactly when it could alter what is drawn, and that
 * what is drawn is then right. Most tests build a small tree around a clipping window and run a
 * list of steps, comparing the flag that takeChanged returns and clears with the expected one.
 * Others capture the screen and look at single pixels. The last test makes random changes and
 * compares whole captures, which covers combinations that the lists do not name.
 */
#include <cstring>

#include "platform/display/object.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "support/gameTest.hpp"
#include "util/rng.hpp"

namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0};

class Sight : public GameTest {
 protected:
  // One change with the answer it must give; the text names the step when an expectation fails.
  struct Step {
    const char* what;
    std::function<void()> change;
    bool asksForFrame;
  };

  // Each step in a turn of its own.
  static void expectFrames(std::initializer_list<Step> steps) {
    // Steps share their nodes and run in order, so each starts from what the earlier ones left;
    // moving one can change the answers after it.
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      // Drops what the set-up or the last step asked for, so that the flag read below belongs to
      // this change alone.
      display::takeChanged();
      step.change();
      EXPECT_EQ(display::takeChanged(), step.asksForFrame);
    }
  }

  // A clipping window of 300 by 200 on the screen's upper half; what it holds stands around its centre, and
  // is out of sight beyond 150 across or 100 down.
  Node window = newContainer(300, 200).at(375, 300);
};

TEST_F(Sight, AChangeAsksForAFrameOnlyWhereItCanBeSeen) {
  const Text inside = window.add(newText("甲"));
  // 300 below the centre is well past the 100 at which the window clips.
  const Text below = window.add(newText("甲")).at(0, 300);
  const Text offScreen = newText("甲").at(375, 1500);
  const Node hidden = window.add(newGroup()).hide();
  const Text inHidden = hidden.add(newText("甲"));
  const Node turned = window.add(newGroup()).setRotation(90);
  // Unturned, 130 down would be out of sight; the quarter turn makes it 130 across, which is
  // within 150.
  const Node turnedIn = turned.add(newRect(20, 20)).at(0, 130);
  const Node shrunk = window.add(newGroup()).setScale(0.25);
  // The scale brings 600 down to 150, and the box's half height to 2.5, so its top edge at 147.5
  // is still below the window's 100.
  const Node shrunkOut = shrunk.add(newRect(20, 20)).at(0, 600);
  const Node inner = window.add(newContainer(40, 40)).at(0, 300);
  const Node inInner = inner.add(newRect(20, 20));
  const Text gone = window.add(newText("甲")).at(0, 300);
  // As touch blockers are: too faint to be drawn.
  const Node faint = newGroup();
  // The place is on the screen, so only the faintness keeps this box from counting, and making it
  // plain must ask for a frame.
  const Node faintBox = faint.add(newRect(100, 100)).at(375, 900).setAlpha(0.01);
  const Node faintToo = newGroup();
  faintToo.add(newRect(100, 100)).at(375, 900).setAlpha(0.01);
  // Leaving sight counts as much as entering it, since the place left has to be drawn again. The
  // text below is first changed and moved unseen, then brought in, then taken out, so those steps
  // depend on their order.
  expectFrames({
      {"a text in the window", [&] { inside.setText("乙"); }, true},
      {"a text below the window", [&] { below.setText("乙"); }, false},
      {"its colour", [&] { below.setFillColor(red); }, false},
      {"a text below the screen", [&] { offScreen.setText("乙"); }, false},
      {"a text in a hidden group", [&] { inHidden.setText("乙"); }, false},
      {"turned into the window", [&] { turnedIn.setFillColor(red); }, true},
      {"shrunk, yet still below it", [&] { shrunkOut.setFillColor(red); }, false},
      {"in a clip that lies below it", [&] { inInner.setFillColor(red); }, false},
      {"moved while below it", [&] { below.moveBy(0, 50); }, false},
      {"a text made below it", [&] { window.add(newText("丙")).at(0, 300); }, false},
      {"a text made and gone in one turn", [&] { newText("丙").removeSelf(); }, false},
      {"removed while below it", [&] { gone.removeSelf(); }, false},
      {"changed below it, then moved in", [&] { below.setText("丁").setY(0); }, true},
      {"moved out of it", [&] { below.setY(300); }, true},
      {"the clip below it moved in", [&] { inner.setY(0); }, true},
      {"the hidden group shown", [&] { hidden.show(); }, true},
      {"a faint blocker made over the screen", [] { newRect(_W, _H).at(_MW, _MH).setAlpha(0.01); }, false},
      {"a group of faint things removed", [&] { faintToo.removeSelf(); }, false},
      {"a faint box made plain", [&] { faintBox.setAlpha(1); }, true},
      {"then its group removed", [&] { faint.removeSelf(); }, true},
      {"a text made in the window", [&] { window.add(newText("丙")); }, true},
      {"removed from the window", [&] { inside.removeSelf(); }, true},
  });
}

TEST_F(Sight, WhatMayMoveWithAChangeOfSizeIsWeighedToo) {
  // A text that grows rightwards from the window's left.
  const Text growing = window.add(newText("甲")).setAnchor(0, 0.5).at(-320, 0);
  // A row centred across what it holds: a box in sight and, far below, a text that grows rightwards.
  const Node row = window.add(newGroup());
  // This box is the part of the row that can be seen; it shifts whenever the row's width changes,
  // because the row is centred on all it holds.
  row.add(newRect(20, 20));
  // At 300 down the text itself is never seen, yet a wider one moves the box above. One of equal
  // width moves nothing and asks for no frame.
  const Text tail = row.add(newText("甲")).setAnchor(0, 0.5).at(0, 300);
  row.setAnchor(0.5, 0);
  // The box spans 150 to 170 down: outside a window 200 high, which ends at 100, and inside one
  // 400 high, which ends at 200.
  const Node revealed = window.add(newRect(20, 20)).at(0, 160);
  // Hidden or not, a box put into the row counts towards its width, so both putting it in and
  // taking it out move the visible one.
  const Node hiddenBox = window.add(newRect(20, 20)).at(200, 0).hide();
  expectFrames({
      {"a hidden box put into the row, which moves it", [&] { row.insert(hiddenBox); }, true},
      {"and taken out of it", [&] { hiddenBox.removeSelf(); }, true},
      {"a text that stays out of the window", [&] { growing.setText("乙"); }, false},
      {"a text that grows into it", [&] { growing.setText("甲甲甲甲甲甲甲甲甲甲"); }, true},
      {"a text of the same size in the row", [&] { tail.setText("乙"); }, false},
      {"a wider text in the row, which moves it", [&] { tail.setText("乙乙乙乙"); }, true},
      {"a window grown over what it hid", [&] { window.setSize(300, 400); }, true},
      {"what it now shows", [&] { revealed.setFillColor(red); }, true},
  });
}

TEST_F(Sight, TheWindowsOwnSightCounts) {
  // The same text is changed before and after the sight is set, so only the sight can account for
  // the different answers.
  const Text underCanvas = newText("甲").at(375, 1400);
  expectFrames({
      {"below the canvas", [&] { underCanvas.setText("乙"); }, false},
      {"a taller window", [] { display::setSight(Bounds::at(0, -100, _W, _H + 200)); }, true},
      {"below the canvas, which it shows", [&] { underCanvas.setText("丙"); }, true},
  });
}

TEST_F(Sight, ARowChangedOutOfSightIsDrawnFreshOnceScrolledIntoView) {
  const ScrollView list = newScrollView({.width = 300, .height = 200}).at(375, 300);
  // Rows here are placed from the list's top left corner, not its centre: this one covers 0 to 200
  // down and fills the view.
  list.add(newRect(300, 200)).at(150, 100).setFillColor(red);
  // Covers 600 to 800 down, so a jump to -600 puts it exactly where the first row was.
  const Node far = list.add(newRect(300, 200)).at(150, 700).setFillColor(red);
  // Draws once while the far row is still red and out of view; anything kept from this drawing
  // would show the old colour later.
  graphics::captureScreen();
  display::takeChanged();
  far.setFillColor(green);
  EXPECT_FALSE(display::takeChanged());
  list.jumpTo({0, -600});
  // Read before the next capture, so that the answer comes from the jump and not from drawing.
  EXPECT_TRUE(display::takeChanged());
  const render::Pixel shown = graphics::captureScreen().at(375, 300);
  EXPECT_EQ(std::tuple(int{shown.r}, int{shown.g}, int{shown.b}), std::tuple(0, 255, 0));
}

// A group wholly out of sight is not drawn; whatever a change inside it brings into sight is.
TEST_F(Sight, WhatAChangeBringsIntoSightFromAGroupOutOfItIsDrawn) {
  // The held node is made out of sight and drawn once that way; the change must then put red on
  // the point in shown.
  struct Case {
    const char* what;
    std::function<Node(Node group)> hold;  // what the group holds, out of sight; the change is then made
    std::function<void(Node held, Node group)> change;
    Point shown;
  };
  // Groups start at (375, 2000), so a node held at (0, -1500) lands on (375, 500). The widened box
  // is centred at x -125 and 800 wide reaches 275, past the point at 20. The shrunk group brings
  // (1000, -4000) to (300, -1200), which lands on (675, 800).
  const Case cases[] = {
      {"moved in",
       [](Node group) { return group.add(newRect(40, 40)); },
       [](Node held, Node) { held.at(0, -1500); },
       {375, 500}},
      {"moved in a group of its own",
       [](Node group) { return group.add(newGroup()).add(newRect(40, 40)); },
       [](Node held, Node) { held.at(0, -1500); },
       {375, 500}},
      {"shown",
       [](Node group) { return group.add(newRect(40, 40)).at(0, -1500).hide(); },
       [](Node held, Node) { held.show(); },
       {375, 500}},
      {"made plain",
       [](Node group) { return group.add(newRect(40, 40)).at(0, -1500).setAlpha(0.01); },
       [](Node held, Node) { held.setAlpha(1); },
       {375, 500}},
      {"widened",
       [](Node group) { return group.add(newRect(40, 40)).at(-500, -1500); },
       [](Node held, Node) { held.setSize(800, 40); },
       {20, 500}},
      {"its group shrunk",
       [](Node group) { return group.add(newRect(40, 40)).at(1000, -4000); },
       [](Node, Node group) { group.setScale(0.3); },
       {675, 800}},
      {"its group moved",
       [](Node group) { return group.add(newRect(40, 40)); },
       [](Node, Node group) { group.at(375, 500); },
       {375, 500}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Node group = newGroup().at(375, 2000);
    const Node held = each.hold(group).setFillColor(red);
    // Has the group drawn, or passed over, once before the change, so that whatever was concluded
    // about it then has to be given up.
    graphics::captureScreen();
    each.change(held, group);
    const render::Pixel shown = graphics::captureScreen().at(int(each.shown.x), int(each.shown.y));
    EXPECT_EQ(std::tuple(int{shown.r}, int{shown.g}, int{shown.b}), std::tuple(255, 0, 0));
    // Without this the red box would stay on the screen, and a later case that looks at the same
    // point would pass by it.
    group.removeSelf();
  }
}

TEST_F(Sight, ATextIsWeighedWhereverItsLinesRunAndWhateverHidesItsGradient) {
  // Setting the colour that the text already has still changes its look, because the gradient
  // stops showing; comparing colours alone would miss that.
  const Text graded = window.add(newText("甲", {.gradient = TextStyle::Gradient{red, green}}));
  // A box of one line's height above the window, its ten lines running down into it.
  const Text spilling = window.add(newText("甲甲甲甲甲甲甲甲甲甲", {.width = 20, .height = 20})).at(0, -160);
  // The box's top edge is at -170 and the window's at -100, so lines must run more than 70 down to
  // be seen. Going from ten lines to one asks for a frame because the old lines vanish; going from
  // one to one does not.
  expectFrames({
      {"a gradient hidden by the colour it has", [&] { graded.setFillColor(defaultTextColor); }, true},
      {"lines run on into the window", [&] { spilling.setText("乙乙乙乙乙乙乙乙乙乙"); }, true},
      {"and then fewer of them", [&] { spilling.setText("乙"); }, true},
      {"one line above the window", [&] { spilling.setText("丙"); }, false},
  });
}

TEST_F(Sight, WhatAParentDoesToWhatItHoldsIsWeighed) {
  const Node held = window.add(newRect(20, 20)).at(0, 300);
  const Node shown = window.add(newRect(20, 20));
  const Node lower = window.add(newContainer(40, 40)).at(0, 300);
  // Scale 0 leaves nothing of the group to draw, whatever it holds, until the scale is set again.
  const Node flat = window.add(newGroup()).setScale(0);
  const Node inFlat = flat.add(newRect(20, 20));
  // A tint of alpha 0 hides all that the group holds, though the box inside is itself opaque.
  const Node clear = window.add(newGroup()).setTint(red.withAlpha(0));
  const Node inClear = clear.add(newRect(20, 20));
  const Node inFront = newRect(20, 20).at(375, 300);
  const Node belowInFront = newRect(20, 20).at(375, 1500);
  // The front layer lies outside the window, so these two are judged by the screen and not by the
  // window's clip.
  frontLayer().insert(inFront);
  frontLayer().insert(belowInFront);
  // Two groups that show nothing in the window: one holds a hidden box there, the other a box below it.
  const Node group = window.add(newGroup()), other = window.add(newGroup());
  const Node inGroup = group.add(newRect(20, 20)).hide(),
             belowInOther = other.add(newRect(20, 20)).at(0, 300);
  // With the hidden box at the centre and this one 300 down, the group reaches across the window
  // while showing nothing there, so its extent alone would give the wrong answer.
  group.add(newRect(20, 20)).at(0, 300);
  const Node hidden = window.add(newGroup()).hide();
  // The looping animation gives update a new pose to set, so only the hidden parent keeps the last
  // step from asking for a frame.
  const Skeleton guard = newSkeleton("samples/moving/guard").setAnimationByName(0, "idle", true);
  hidden.insert(guard);
  expectFrames({
      {"out of a clip that hid it, onto the stage", [&] { stage().insert(held); }, true},
      {"into a clip that hides it", [&] { lower.insert(shown); }, true},
      {"in a group of scale 0", [&] { inFlat.setFillColor(red); }, false},
      {"the group of scale 0 given its size", [&] { flat.setScale(1); }, true},
      {"in a group tinted clear", [&] { inClear.setFillColor(green); }, false},
      {"the group's tint made opaque", [&] { clear.setTint(red); }, true},
      {"on the front layer", [&] { inFront.setFillColor(red); }, true},
      {"below the screen on the front layer", [&] { belowInFront.setFillColor(red); }, false},
      {"a group that shows nothing in the window", [&] { group.setGrey(1); }, false},
      {"what it holds there shown", [&] { inGroup.show(); }, true},
      {"the group moved", [&] { group.moveBy(10, 0); }, true},
      {"the other group", [&] { other.setGrey(1); }, false},
      {"what it holds moved into the window", [&] { belowInOther.setY(0); }, true},
      {"the other group moved", [&] { other.moveBy(10, 0); }, true},
      {"a figure moving in a hidden group", [&] { guard.update(100ms); }, false},
  });
}

// Random changes to a random tree, most of it out of sight: a turn that asks for no frame must look as the
// last frame drawn did.
class RandomSight : public Sight {
 protected:
  // Gives 0 to count - 1, so count must be at least 1.
  int pick(int count) { return static_cast<int>(chance.between(0, count - 1)); }
  double spot() { return static_cast<double>(chance.between(-200, 200)); }
  Color color() { return {chance.fraction(), chance.fraction(), chance.fraction()}; }

  // Removing a node also ends those inside it, so dead ones are swept out before picking. The list
  // cannot run empty, as move leaves the window alone.
  Node any() {
    std::erase_if(nodes, [](Node node) { return !node.isExist(); });
    return nodes[pick(static_cast<int>(nodes.size()))];
  }

  Node make() {
    switch (pick(6)) {
      case 0: return newRect(pick(120), pick(120)).setFillColor(color());
      case 1: {
        // One draw decides both stroke and shadow, so a text has either both or neither; they make
        // it reach past its letters.
        const std::optional<Color> edge = pick(2) ? std::optional(red) : std::nullopt;
        return newText(std::string(pick(4) * 3 + 3, 'a') + "甲", {.width = pick(2) * 40.0,
                                                                  .height = pick(3) * 15.0,
                                                                  .align = Align(pick(3)),
                                                                  .strokeColor = edge,
                                                                  .strokeWidth = 3,
                                                                  .shadowColor = edge,
                                                                  .shadowOffset = {6, 6}});
      }
      case 2: return newContainer(pick(200), pick(200));
      case 3: return newGroup().setAnchor(chance.fraction(), chance.fraction());
      case 4: return newScrollView({.width = 150, .height = 150});
      default: return newRoundedRect(60, 40, 10).setStroke(pick(5), green);
    }
  }

  // Called on a node of whatever kind any() gave. Cases 16 and 17 fall to the default, so a move
  // comes up twice as often as any other change.
  void change(Node node) {
    switch (pick(18)) {
      case 0: node.at(spot(), spot()); break;
      // One time in three the scale is exactly 0; alpha and tint below likewise have a third of
      // their draws set to nearly or fully invisible, which an even spread would seldom hit.
      case 1: node.setScale(pick(3) == 0 ? 0 : chance.fraction() * 2); break;
      case 2: node.setRotation(pick(360)); break;
      case 3: node.setAlpha(pick(3) == 0 ? 0.005 : chance.fraction()); break;
      case 4: node.setVisible(pick(2)); break;
      case 5: node.setTint(red.withAlpha(pick(3) == 0 ? 0 : 1)); break;
      case 6: node.setText(std::string(pick(6) + 1, 'b') + "乙"); break;
      case 7: node.setSize(pick(200), pick(200)); break;
      case 8: node.setAnchor(chance.fraction(), chance.fraction()); break;
      case 9: node.setFillColor(color()); break;
      case 10: node.setGrey(chance.fraction()); break;
      case 11: node.toBack(); break;
      case 12: node.as<Shape>().setStroke(pick(8), red); break;
      case 13: node.setMask("samples/mask.png").setMaskPose({.x = spot() / 5}); break;
      case 14: node.as<ScrollView>().jumpTo({spot(), spot()}); break;
      // Keeps the new node in the list so that later turns can change it, and places it within
      // about 67 of its parent's origin.
      case 15: nodes.push_back(node.add(make()).at(spot() / 3, spot() / 3)); break;
      default: move(node);
    }
  }

  // Elsewhere in the tree, onto the front layer, or away.
  void move(Node node) {
    // The window is the list's first node and holds the rest of the tree, so it is neither moved
    // nor removed.
    if (node == window) return;
    const Node into = pick(4) == 0 ? frontLayer() : any();
    if (pick(4) == 0) return node.removeSelf();
    // Putting a node into something it holds would close the tree into a loop, so such a draw
    // changes nothing.
    if (!into.isWithin(node)) into.insert(node);
  }

  // The fixed seed gives the same draws in each run, so a failing turn can be met again by its
  // number.
  rng::Generator chance{11};
  std::vector<Node> nodes{window};
};

TEST_F(RandomSight, ATurnThatAsksForNoFrameLooksAsTheLastFrameDid) {
  // Each node goes into one made earlier, so the tree grows deep as well as wide. Spots reach 200
  // either way, past the window's 150 and 100.
  for (int made = 0; made < 30; ++made) nodes.push_back(any().add(make()).at(spot(), spot()));
  render::Bitmap shown = graphics::captureScreen();
  display::takeChanged();
  int frames = 0;
  // Stops at the first failure, as later turns would only repeat the same difference.
  for (int turn = 0; turn < 250 && !HasFailure(); ++turn) {
    // Counts down to 0 inclusive, so a turn makes one to three changes.
    for (int count = pick(3); count >= 0; --count) change(any());
    // The flag is taken before the capture, and cleared again after it, so that nothing drawing
    // may set is mistaken for a change of this turn or the next.
    const bool asksForFrame = display::takeChanged();
    render::Bitmap now = graphics::captureScreen();
    display::takeChanged();
    if (asksForFrame) {
      // Replaced only when a frame was asked for. A quiet turn is thus compared with the last
      // frame a player would have seen, and small missed changes cannot slip by one turn at a
      // time.
      shown = std::move(now);
      ++frames;
    } else {
      EXPECT_EQ(
          std::memcmp(now.pixels.data(), shown.pixels.data(), now.pixels.size() * sizeof(render::Pixel)), 0)
          << "turn " << turn;
    }
  }
  // Most turns change only what cannot be seen.
  EXPECT_LT(frames, 125);
}

}  // namespace
