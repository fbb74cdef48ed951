/*
 * Shows a short notice about an edict in a nearly clear popup, and takes it down by itself, so
 * callers have nothing to close.
 */
#include "scene/active/country/screens/edictBanner.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/country/rules/rules.hpp"
#include "scene/active/country/screens/court.hpp"

namespace country {

void showEdictStateNotice(int kind, int edictKind) {
  // Kind 3 gets the refusal text here. Kind 1 passes through it too, and is overwritten on the
  // next line.
  std::string text = kind == 2 ? "大人已接旨" : "大人已抗旨";
  if (kind == 1) text = getText(edictKind).amount + "圣旨已颁布";
  const Popup banner =
      gUI::openPopup({.maskAlpha = 0.01, .backIndex = 0, .motion = PopupOptions::Motion::none});
  banner.add(courtPiece("createEdictBanner", {{"kind", kind}})).as<Prefab>().bind({{"notice", [text] {
                                                                                      return text;
                                                                                    }}});
  const Node content = banner.content();
  content.after(1500ms, [content] { content.to({.time = 500ms, .alpha = 0}); });
  // The fade starts at 1500ms and takes 500ms, so the popup goes just as its content turns clear.
  content.after(2000ms, [banner] { banner.removeSelf(); });
}

}  // namespace country
