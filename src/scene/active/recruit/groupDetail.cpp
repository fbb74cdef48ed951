/*
 * Builds the poster of one recruit group above the record list: the servants in their slots, and
 * the leader's halos in a row below. Tapping a servant opens his card, and when the card goes his
 * slot is coloured anew. Tapping a halo opens a bubble, and all icons of the row share one Bubble
 * record so that at most one is open. Everything hangs under one holder node, whose removal ends
 * the whole level.
 */
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "model/servantTexts.hpp"
#include "platform/display/text.hpp"
#include "scene/active/recruit/currencyPanels.hpp"
#include "scene/active/recruit/groupArt.hpp"
#include "tools/gMusic.hpp"

namespace recruit {
namespace {

constexpr Color specialtyColor = gColor::exact(0xFDDA85);

// Drawn in code: the layout's text of these lines lands a shade apart on the plate.
Text verticalText(const std::string& text) {
  // The width equals the font size, so each line holds one Chinese character and the text runs
  // downwards.
  return newText(text, {.size = 20, .color = specialtyColor, .width = 20, .align = Align::center});
}

std::string groupArt(int group, std::string_view file) {
  return concat("assets/image/scene2/newRecruit/", group, "/", file);
}

// Grey while he is locked; in colour, with the glow, once he serves.
void showAppearance(Prefab slot, Node picture, Node glow, int servantID) {
  const bool isLockedNow = isLocked(servantID);
  gColor::setGray(slot["gName"], isLockedNow);
  picture.setGrey(isLockedNow ? 0.8 : 0);
  glow.setVisible(!isLockedNow);
}

void buildSlot(Node detail, const CurrencyModel& model, const Slot& place, int group) {
  const Servant servant = Servant::of(place.servantID);
  const Prefab slot = detail["_gRole"].add(currencyFabs("createCreateRole")).at(place.x, place.y);
  const Node plate = slot["gName"];
  const Node specialty = slot["gName/gTxtSp"];
  specialty.add(verticalText("特长")).setAnchor(0.5, 0).at(currencyLayout().point("specialtyLabelAt"));
  const std::string name = servantModel::getSpecialtyName(servant.specialtyID);
  specialty.add(verticalText(specialtyText(name)))
      .setAnchor(0.5, 0)
      .at(currencyLayout().point("specialtyAt"));
  // Either coordinate can be overridden alone; the other then keeps the layout's value.
  plate.at(place.plateX.value_or(plate.x()), place.plateY.value_or(plate.y()));

  const Node picture =
      slot["gRole"].add(newImage(groupArt(group, concat("servant/", servant.servantID, ".png"))));
  // The picture and its mask share the servant's number and differ only in the ending, so a new
  // servant needs both files.
  picture.setMask(groupArt(group, concat("servant/", servant.servantID, ".jpg")));
  slot["gName/gImgName"].add(
      newImage(concat("assets/image/scene2/newRecruit/name/", servant.servantID, ".png")));
  // Placed from the plate's position, so this must follow the plate's move above.
  const Node glow = slot.add(gUI::createEffectSprite({.name = "recuit_nameBg", .time = 1500ms, .loop = 0}))
                        .at(plate.x() + 1, plate.y() + 7);
  // The glow was added last and would otherwise cover the name.
  plate.toFront();

  // Kept as a function because it runs twice: now, and when the servant's card closes, by which
  // time he may have been recruited. It asks for the lock anew on each run.
  const auto appearance = [slot, picture, glow, id = servant.servantID] {
    showAppearance(slot, picture, glow, id);
  };
  appearance();
  gFunc::setTap(
      picture,
      [detail, model, id = servant.servantID, group, appearance] {
        gMusic::playEffect("button");
        // The card goes beside the detail in their common holder, not inside it. The refresh is
        // tied to the detail's life, since it touches nodes of this slot.
        showServantCard(detail.parent(), model, id, group, detail.whileAlive(appearance));
      },
      picture.xScale() + 0.02);
}

// The open halo bubble and the layer that closes it.
struct Bubble {
  Node shown, shield;

  // showBubble calls this before it opens anything, so on the first tap both nodes are still
  // default-made.
  void close() const {
    shown.removeSelf();
    shield.removeSelf();
  }
};
using OpenBubble = std::shared_ptr<Bubble>;

void showBubble(Node detail, const OpenBubble& open, const HaloEntry& halo, const std::string& groupName,
                double iconX, double touchX) {
  open->close();
  const PrefabModule layout = currencyLayout();
  // The shield is added before the bubble, so the bubble is drawn above it.
  open->shield = cui::newMaskLayer(detail).moveBy(0, layout.number("haloShieldDrop"));
  gFunc::touchRelease(open->shield, [open] { open->close(); });

  // Mirrored it grows to the left; either way the frame's bottom stands on the line.
  const bool isMirrored = touchX > layout.number("haloMirrorFrom");
  const Node bubble = open->shown = newGroup(detail).at(iconX, layout.number("haloBubbleBottom"));
  Point centre = layout.point("haloBubbleCentre");
  // Only the centre's x changes sign and only the frame is flipped below, so the text stays
  // readable. A centre at 150 to the right of the icon moves to 150 to its left.
  if (isMirrored) centre.x = -centre.x;
  const HaloText text = haloText(halo, groupName);
  const Prefab shown =
      bubble.add(currencyFabs("createHaloBubble", {{"name", text.name},
                                                   {"effect", text.effect},
                                                   {"condition", text.condition.value_or("")},
                                                   {"hidesCondition", !text.condition}}));
  shown.at(centre)["imgFrame"].setXScale(isMirrored ? -1 : 1);
}

void buildHaloRow(Node detail, Node row, const Servant& leader, const std::string& groupName) {
  // One record for the whole row: a tap on a second icon closes the bubble of the first.
  const OpenBubble open = std::make_shared<Bubble>();
  const double haloScale = currencyLayout().number("haloScale"), haloGap = currencyLayout().number("haloGap");
  // The step leaves the scale out, so wide icons come close.
  double x = 0, right = 0;
  std::vector<Node> icons;
  for (const HaloEntry& halo : haloList(leader)) {
    const Node icon = row.add(newImage(concat("assets/image/servant/skill/", halo.iconID, ".png")))
                          .setScale(haloScale)
                          .setAnchor(0, 0.5)
                          .at(x, 0);
    // `right` is the drawn edge of the latest icon, while `x` is where the next one starts. With
    // two icons 100 wide, a scale of 0.5 and a gap of 10, they start at 0 and 110 and the row ends
    // at 160.
    right = x + icon.width() * haloScale;
    x += icon.width() + haloGap;
    icon.onTap([detail, open, icon, halo, groupName](const Touch& touch) {
      gMusic::playEffect("button");
      // The bounds are read at the tap, because the icons are still moved after this handler is
      // set.
      const Bounds bounds = icon.contentBounds();
      showBubble(detail, open, halo, groupName, (bounds.xMin + bounds.xMax) / 2, touch.position.x);
      return true;
    });
    icons.push_back(icon);
  }
  // Centres the row on its node, which can only be done once the last edge is known. In the
  // example above each icon moves 80 to the left, and the row spans -80 to 80.
  for (const Node& icon : icons) icon.moveBy(-right / 2, 0);
}

}  // namespace

void showGroupDetail(Node root, const CurrencyModel& model, int group, Callback onClose) {
  const Node holder = newGroup(root);
  // The mask comes first in the holder, so it lies under the detail built next.
  cui::newMaskLayer(holder);
  const Prefab detail = holder.add(currencyFabs("createNewDetaView"));
  detail["_gBg"].add(newImage(groupArt(group, "bg1.jpg")));
  detail["_gDown/group_1"].add(newImage(groupArt(group, "skillBg.png")));
  detail["_gTop"].add(newImage(concat("assets/newImage/scene/currencyRecruit/", group, "/cn_1.png")));

  const std::optional<GroupLayout> layout = groupLayout(group);
  const std::map<int, ServantEntry> entries = model->getActiveServant_new(group);
  if (layout) {
    for (const Slot& place : layout->slots) {
      const auto entry = entries.find(place.servantID);
      // A slot is filled only if the group's row lists its servant with an `openFlag` of 1. The
      // layout alone shows nobody.
      if (entry != entries.end() && entry->second.openFlag == 1) buildSlot(detail, model, place, group);
    }
    if (!layout->slots.empty()) {
      // The servant of the first slot stands for the group here, whether or not his own slot was
      // filled.
      buildHaloRow(detail, detail["_gDown/group_2"], Servant::of(layout->slots.front().servantID),
                   layout->name);
    }
  }
  // The caller hears of the close only after the holder is gone. The same function serves the
  // scene jump and the close button, so both ways out behave alike.
  const auto close = [holder, onClose] {
    gMusic::playEffect("button");
    holder.removeSelf();
    onClose();
  };
  gUI::sceneJump(holder, detailIndex, close);
  detail.button("_gTop/btnClose").onRelease(close);
}

}  // namespace recruit
