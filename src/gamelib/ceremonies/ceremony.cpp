/*
 * Turns the few ceremony options into full popup options and ties the fanfare to the popup's life.
 */
#include "gamelib/ceremonies/ceremony.hpp"

#include "tools/gMusic.hpp"

Popup gUI::openCeremony(const CeremonyOptions& options) {
  // 0 stands for no fanfare, and the close handler then has no channel to stop.
  const int fanfare = options.hasFanfare ? gMusic::playEffect("up_bgm") : 0;
  PopupOptions popup{.maskAlpha = options.maskAlpha,
                     .backIndex = backIndex::none,
                     .motion = PopupOptions::Motion::none,
                     .isCentred = false,
                     .closesOnMaskTap = true,
                     .armDelay = options.armDelay,
                     .closeDelay = options.closeDelay,
                     .closeSound = "",
                     .onClose = [fanfare, onClose = options.onClose] {
                       // The fanfare ends before the caller's own handler runs.
                       if (fanfare != 0) gMusic::stopChannel(fanfare);
                       onClose();
                     }};
  if (options.takesScreen) popup.roof = popup.isServantBack = 0;
  return openPopup(popup);
}
