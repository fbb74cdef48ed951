#pragma once

#include "gamelib/dialogs/backKey.hpp"

struct PopupOptions {
  enum class Motion { none, popIn, popOut, popInAndOut };

  Node parent;  // the pop-up goes with it; the stage when none is given
  double maskAlpha = 0.7;
  int backIndex = backIndex::next;
  Motion motion = Motion::popInAndOut;
  bool isCentred = true;  // the content's origin is the canvas centre; otherwise its top-left corner
  bool closesOnMaskTap = false;
  Millis armDelay = 0ms;    // until the back key and the mask close it
  Millis closeDelay = 0ms;  // from the request to close until it begins
  std::string closeSound = "button";
  // Held while the pop-up exists, and put back however it goes.
  std::optional<int> roof, isPlay, isServantBack;
  Callback onClose;  // after `close`, whoever called it
  Callback onBack;   // after the back key closed it, before `onClose`
};

// A modal layer: a mask that blocks the screen, content that pops in, and a hold on the back key.
//   const Popup popup = gUI::openPopup({.parent = view()});
//   const auto root = popup.add(fabs.create("createShopView"));
//   popup.closeWith(root["_btnClose"]);
// What is added to it goes into its content. `removeSelf` takes it away at once and calls nothing.
class Popup : public Handle<Popup> {
 public:
  Node content() const;
  Node mask() const;

  // Plays the sound and the motion, removes the pop-up, then calls `then` and `onClose`. Only the first call
  // counts, and nothing in the pop-up can be touched after it.
  void close(Callback then = {}) const;
  // Releasing the button, or tapping anything else, closes the pop-up.
  Popup closeWith(Node button, Callback then = {}) const;
  // Replaces what a tap on the mask did before. It plays the click first unless told not to: a result view
  // closes in silence.
  Popup onMaskTap(Callback action, bool isClicking = true) const;
  bool isClosing() const;
};

namespace gUI {

Popup openPopup(const PopupOptions& options = {});

// The click sound and then the action, when a button is released or any other node is tapped.
void onClick(Node target, Callback action);
// The same without the sound, for an action that plays it itself.
void onRelease(Node target, Callback action);

}  // namespace gUI
