/*
 * Shows the prologue card in a popup and types its lines, changing what a tap on the mask does
 * once they stand whole.
 */
#include "scene/active/trial/prologue.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/story/typedLines.hpp"
#include "tools/gMusic.hpp"

namespace trial {

void showPrologue(Node parent, Callback done) {
  constexpr Millis keystroke = 150ms;
  // `done` hangs on the popup's close, so what the caller builds there waits until the card is
  // gone.
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 1,
                                      .backIndex = backIndex::none,
                                      .motion = PopupOptions::Motion::none,
                                      .closeSound = "",
                                      .onClose = done});
  const Node card = popup.add(gFabsMgr("active.trialView.trialViewFabs").create("createPlotView"));
  const auto close = [popup] {
    gMusic::playEffect("button");
    popup.close();
  };
  // The callback puts `close` in place of the first tap handler, so the tap that completes the
  // text does not close the card as well.
  const Callback finish = story::typeLines(card, keystroke, [popup, close] { popup.onMaskTap(close); });
  popup.onMaskTap([=] {
    gMusic::playEffect("button");
    finish();
  });
}

}  // namespace trial
