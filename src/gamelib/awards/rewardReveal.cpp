/*
 * Reveals a list of awards in a pop-up, either as a timed ceremony or as a framed panel that is
 * laid out at once. showRewardReveal starts the music, opens the pop-up, holds the play flag as
 * asked and hands the prefab to one of the two. Both place their icons through addArea, which
 * turns to a scrolling list when the rows exceed the look's cap. Closing stops the music before
 * the caller's listener runs.
 */
#include "gamelib/awards/rewardReveal.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace gUI {
namespace {

using Frame = RevealLook::Frame;
using Hold = RevealOptions::Hold;

// The steps before the icons add up to 800 + 200 + 300 = 1300 ms. A change to any of them must be
// matched in RevealLook's default armDelay, or the assertion below stops the build.
constexpr Millis sealTime = 800ms, pause = 200ms, slideTime = 300ms,
                 revealTime = sealTime + pause + slideTime;
constexpr double ceremonyAreaTop = 600, ceremonyPanelBase = 200, ceremonyPanelRow = 122;
constexpr double framedHead = 125, ribbonDrop = 85, areaWidth = 720;
static_assert(RevealLook{}.armDelay == revealTime, "the ceremony is armed once its icons show");

// The first gap between rows has its own size. With areaFirst 100, firstDown 110 and down 120, one
// row takes 100, two take 210 and three 330.
double uncappedHeight(const RevealLook& look, int rows) {
  if (rows <= 0) return 0;
  return rows == 1 ? look.areaFirst : look.areaFirst + look.firstDown + look.down * (rows - 2);
}

// The centre of a row counted from 0, measured from the top of the area; with the same figures,
// 50, 160 and 280. It must stay in step with uncappedHeight.
double rowY(const RevealLook& look, int row) {
  return look.areaFirst / 2 + (row == 0 ? 0 : look.firstDown + look.down * (row - 1));
}

// The ceremony keeps its frames to a full last row; a framed reveal shows the awards alone.
Awards slotsOf(const RevealLook& look, Awards awards) {
  // Resizing fills up with empty awards: five awards in two rows of four become eight slots.
  if (look.frame == Frame::ceremony) awards.resize(gUI::awardRowCount(awards, look.columns) * look.columns);
  return awards;
}

// Centred on x 0; a single short row is centred as a whole.
void addIcons(Node holder, const RevealLook& look, const Awards& awards) {
  // At least one column, as the slot number is divided by it.
  const int count = static_cast<int>(awards.size()), columns = std::max(look.columns, 1);
  const bool isShortRow = count < columns && look.frame == Frame::framed;
  std::vector<Node> icons;
  for (int slot = 0; slot < count; ++slot) {
    const int row = slot / columns, column = slot % columns;
    // Three awards in five columns stand at -1, 0 and 1 times `across` when the short row is
    // centred, and otherwise at -2, -1 and 0 in the full grid.
    const double across = (column - (isShortRow ? count - 1 : columns - 1) / 2.0) * look.across;
    icons.push_back(holder.add(gUI::createIconWithNumNotTap(awards[size_t(slot)]))
                        .setScale(look.iconScale)
                        .at(across, rowY(look, row)));
  }
  if (!isShortRow || !look.centreGap) return;
  // A centreGap replaces the even steps with real widths. Scaled widths of 80 and 40 with a gap of
  // 10 make 130, so the row starts at -65 and the icons' centres land at -25 and 45.
  double width = *look.centreGap * (count - 1);
  for (const Node icon : icons) width += icon.width() * look.iconScale;
  double left = -width / 2;
  for (const Node icon : icons) {
    const double iconWidth = icon.width() * look.iconScale;
    icon.setX(left + iconWidth / 2);
    left += iconWidth + *look.centreGap;
  }
}

// The icons' area with its top at `top`: a group while they fit, a list past the cap.
void addArea(Node parent, double top, const RevealLook& look, const Awards& awards) {
  const int rows = gUI::awardRowCount(awards, look.columns);
  const double full = uncappedHeight(look, rows);
  if (full <= look.areaCap) return addIcons(parent.add(newGroup()).at(_MW, top), look, awards);
  const ScrollView area = parent.add(
      newScrollView({.width = areaWidth, .height = look.areaCap, .horizontalScrollDisabled = true}));
  area.setAnchor(0.5, 0).at(_MW, top);
  // addIcons centres on x 0, but the list is 720 wide, so the group is moved to its middle at 360.
  addIcons(area.add(newGroup()).at(areaWidth / 2, 0), look, awards);
  area.setScrollHeight(full);
}

void playCeremony(Prefab root, const RevealLook& look, const Awards& awards, const std::string& caption) {
  const int rows = gUI::awardRowCount(awards, look.columns);
  // Finds how many rows fit under the cap, but at least one, to size the panel; the list still
  // receives every award.
  int shownRows = rows;
  while (shownRows > 1 && uncappedHeight(look, shownRows) > look.areaCap) --shownRows;
  // Each animation gets `next` and so decides when the following step begins. The last step
  // captures the look, awards and caption by copy, because it runs after this function has
  // returned.
  Sequence(root)
      .await([root](Callback next) { animations::seal(root["_imgTitle"], {sealTime, next}); })
      .wait(pause)
      .await([root, shownRows](Callback next) {
        // Two visible rows make a panel 200 + 122 * 2 = 444 high.
        root["_imgPanel"].setHeight(ceremonyPanelBase + ceremonyPanelRow * shownRows).show();
        animations::slideIn(root["_imgRibbon"], {slideTime, next});
      })
      .play([root, look, awards, caption] {
        root["_txtCaption"].setText(caption);
        addArea(root["_gIcons"], ceremonyAreaTop, look, slotsOf(look, awards));
        root.add(particleDesigner::newEmitter(look.particle)).at(_MW, 480);
      });
}

void showFramed(Prefab root, const RevealLook& look, const Awards& awards, const std::string& caption) {
  const int rows = gUI::awardRowCount(awards, look.columns);
  const double area = revealAreaHeight(look, static_cast<int>(awards.size()));
  const double height = area + look.panelPad;
  const double drop = uncappedHeight(look, rows) > look.areaCap ? look.capDrop : 0;
  // Half the panel's height above _MH, moved by capDrop when the icons scroll. The title sits on
  // this line, the ribbon 85 below it and the icons 125 below it, so they move together.
  const double top = _MH - height / 2 + drop;
  root["_imgPanel"].setHeight(height).setY(top).show();
  root["_imgTitle"].setY(top);
  root["_imgRibbon"].setY(top + ribbonDrop).show();
  root["_txtCaption"].setY(top + ribbonDrop).setText(caption);
  addArea(root["_gIcons"], top + framedHead, look, awards);
  root.add(particleDesigner::newEmitter(look.particle)).at(_MW, top);
}

// A ceremony that may be closed early still holds the screen until its awards would have shown.
void holdPlay(Node popup, Hold hold, const RevealLook& look) {
  if (hold == Hold::untilClosed) return holdFlag(popup, PlayerFlag::isPlay, false);
  const Millis shown = look.frame == Frame::ceremony ? revealTime : 0ms;
  // The ceremony holds for the longer of 1300 ms and armDelay, a framed reveal for armDelay. Any
  // other hold leaves the flag alone.
  if (hold == Hold::untilReady) holdFlagFor(std::max(shown, look.armDelay), popup, PlayerFlag::isPlay, false);
}

}  // namespace

double revealAreaHeight(const RevealLook& look, int awards) {
  // The row count takes a list, so one of empty awards stands in for the number; a negative number
  // counts as 0.
  const Awards slots(static_cast<size_t>(std::max(awards, 0)));
  return std::min(uncappedHeight(look, gUI::awardRowCount(slots, look.columns)), look.areaCap);
}

Popup showRewardReveal(const Awards& awards, const RevealOptions& options) {
  // Returns before any sound or flag is touched; onClose is not called in this case.
  if (awards.empty()) return {};
  const RevealLook& look = options.look;
  const int channel = gMusic::playEffect("up_bgm");
  const bool isDialog = look.frame == Frame::framed && look.isDismissedLikeADialog;
  using Motion = PopupOptions::Motion;
  const Popup popup = gUI::openPopup(
      {.parent = options.parent,
       .backIndex = options.backIndex,
       .motion = isDialog                      ? Motion::popInAndOut
                 : look.frame == Frame::framed ? Motion::popIn
                                               : Motion::none,
       .isCentred = false,
       .closesOnMaskTap = true,
       .armDelay = look.armDelay,
       .closeDelay = 100ms,
       .closeSound = isDialog ? "button" : "",
       .onClose = [channel, onClose = options.onClose, resumes = options.holdsPlay == Hold::untilClosed] {
         gMusic::stopChannel(channel);
         // Set back before the caller's listener, so whatever that starts already finds the flag
         // true.
         if (resumes) setFlag(PlayerFlag::isPlay, true);
         onClose();
       }});
  // The hold is tied to the pop-up, which must therefore be open first.
  holdPlay(popup, options.holdsPlay, look);
  const Prefab root = popup.add(gFabsMgr("shared.awardTierFabs").create("createReveal"));
  if (look.frame == Frame::framed) {
    showFramed(root, look, awards, options.caption);
  } else {
    playCeremony(root, look, awards, options.caption);
  }
  return popup;
}

}  // namespace gUI
