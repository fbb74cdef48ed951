/*
 * Plays a patrol's rolled numbers on a compass popup. The pointer spins to the first step's angle,
 * then every step gets a number row and its field is lit. The end of the spin and a tap during it
 * lead to the same reveal, which also changes what the next tap does. The caller's callback runs
 * when the popup closes, or at once when there are no steps.
 */
#include "scene/active/defendCity/compass.hpp"

#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/defendCity/pieces.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "util/rng.hpp"

namespace defendCity {
namespace {

// Indexed by pips - 1, so pips must be 1 to 6. The last angle runs past a full turn: 410 points
// the same way as 50.
constexpr std::array<double, 6> angles{131, 175, 225, 315, 360, 410};

// The rows already present are counted before the new one is added, and they set its offset. For a
// third number above is 2, so the row sits two row heights down and the plate grows by one more;
// the first number leaves the plate as it is.
void addNumber(Prefab compass, int pips) {
  const Node rows = compass["_gInfo"], plate = compass["_imgInfoBg"].show();
  const int above = rows.numChildren();
  const double rowHeight = fabs().number("compassRowHeight");
  if (above > 0) plate.setHeight(plate.height() + rowHeight * rows.yScale());
  const Prefab row = rows.add(createPiece("createCompassNum")).at(0, rowHeight * above);
  const Node number = row["_gNum"].add(gUI::createNumImg({.num = pips, .imgType = 10, .isNew = true}));
  layout::center(number);
  layout::centerInX(0, fabs().number("compassWordGap"), {row["_txt1"], row["_gNum"], row["_txt2"]});
  animations::seal(number);
}

void light(Node field) {
  field.add(gUI::createEffectSprite({.name = "defendCity/compassEffect", .time = 1s, .loop = 0}))
      .setAdditive();
}

}  // namespace

void showCompass(Node parent, const std::vector<Step>& steps, Callback done) {
  if (steps.empty()) return done();
  const Popup popup = gUI::openPopup(
      {.parent = parent, .maskAlpha = 0.5, .backIndex = backIndex::none, .closeSound = "", .onClose = done});
  const Prefab compass = popup.add(createPiece("createCompassView"));
  const Node pointer = compass["_imgPointer"], spin = newGroup(compass);
  const double angle = angles.at(steps.front().pips - 1);

  const auto reveal = [=](bool isSkipped) {
    spin.removeSelf();
    pointer.setRotation(angle).cancelTweens();
    for (const Step& step : steps) {
      addNumber(compass, step.pips);
      const Node field = compass[concat("_gEffect/field", step.pips)];
      // After a full spin a repeated number finds its field already filled and adds nothing, so 3,
      // 3, 5 lights two fields once each.
      if (isSkipped || field.numChildren() == 0) light(field);
    }
    popup.onMaskTap([popup] { popup.close(); });
  };
  const int turns = static_cast<int>(rng::between(2, 5));
  // Each turn takes 300 ms. With 3 turns and pips 1 the pointer reaches 1080 in 900 ms and goes on
  // to 1211, the same direction as the plain 131 that reveal sets.
  Sequence(spin)
      .to(pointer, {.time = 300ms * turns, .rotation = 360 * turns})
      .to(pointer, {.rotation = 360 * turns + angle})
      .play([reveal] { reveal(false); });
  popup.onMaskTap([reveal] { reveal(true); });
}

}  // namespace defendCity
