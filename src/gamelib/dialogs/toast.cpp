/*
 * Shows a message that fades in, waits and fades out, then removes itself. The wait starts
 * together with the fade-in, so the default second includes those 100 ms.
 */
#include "gamelib/dialogs/toast.hpp"

#include "cUI/prefab.hpp"
#include "platform/time/sequence.hpp"

Node gUI::toast(const Shown& text, Millis time, double size) {
  constexpr Millis fade = 100ms;
  const Prefab toast = frontLayer().add(gFabsMgr("gamelib.gUIFabs").create("createToast")).at(_MW, _MH);
  toast.label("_txt").setFontSize(size).setText(text);
  toast.from({.time = fade, .alpha = 0});
  Sequence(toast).wait(time).to(toast, {.time = fade, .alpha = 0}).play([toast] { toast.removeSelf(); });
  return toast;
}
