/*
 * Opens a popup in the scene's group, uncentred and without motion, and passes it the screen's
 * `refreshEnter` to run on closing.
 */
#include "scene/active/war/screen.hpp"

namespace war {

Popup openFullPanel(const Screen& screen, double maskAlpha) {
  return gUI::openPopup({.parent = screen.group,
                         .maskAlpha = maskAlpha,
                         .backIndex = 5,
                         .motion = PopupOptions::Motion::none,
                         .isCentred = false,
                         .onClose = screen.refreshEnter});
}

}  // namespace war
