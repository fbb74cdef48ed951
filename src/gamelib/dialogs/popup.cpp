/*
 * Implements the modal layer as a display object with a mask and, over it, a pivot at the canvas
 * centre that carries the content and takes the motions. openPopup attaches the object, cancels
 * the offsets of its ancestors and then calls open(), which takes the holds, the back key and the
 * mask's tap. Closing by button, key or mask meets in close(), which lets one request through,
 * waits for closeDelay and goes on to leave(). The Popup handle looks its object up at each call,
 * so it can outlive the pop-up.
 */
#include "gamelib/dialogs/popup.hpp"

#include "cUI/button.hpp"
#include "cUI/cui.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "platform/display/object.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace {

using Motion = PopupOptions::Motion;

class PopupObject : public display::Object {
 public:
  explicit PopupObject(const PopupOptions& options)
      : options_(options), mask_(cui::newMaskLayer(options.maskAlpha)), pivot_(newGroup().at(_MW, _MH)) {
    adopt(mask_);
    adopt(pivot_);
    // The pivot stays at the centre either way, so the motion grows from there; the negative
    // offset only brings the content's origin back to the top-left corner.
    content_ = newGroup(pivot_).at(options.isCentred ? Point{} : Point{-_MW, -_MH});
  }

  // Until content_ is made, or once it has gone, the object itself stands in for it.
  Object& content() override { return content_ ? *content_.object() : *this; }
  Node contentNode() const { return content_; }
  Node maskLayer() const { return mask_; }
  bool isClosing() const { return isClosing_; }

  void open() {
    if (options_.roof) gNewUI::coverRoof(handle(), *options_.roof);
    if (options_.isPlay) holdFlag(handle(), PlayerFlag::isPlay, *options_.isPlay != 0);
    if (options_.isServantBack) holdFlag(handle(), PlayerFlag::isServantBack, *options_.isServantBack != 0);
    // The key is taken at once, or a press during the delay would close the view beneath.
    gUI::sceneJump(handle(), options_.backIndex, [this] { closeIfArmed(options_.onBack); });
    if (options_.closesOnMaskTap) {
      // The empty callback means that onBack is not called for a tap on the mask, only for the
      // back key.
      gFunc::touchRelease(mask_.clearListeners(), [this] { closeIfArmed({}); });
      mask_.swallowTouches();
    }
    // An empty task that serves as a timer: while it is active, closeIfArmed ignores the back key
    // and the mask. A direct close(), as from closeWith, does not wait for it.
    if (options_.armDelay > 0ms) arming_ = handle().after(options_.armDelay, {});
    if (moves(Motion::popIn)) animations::popIn(pivot_);
  }

  void close(Callback then) {
    // A second request is dropped together with its `then`.
    if (std::exchange(isClosing_, true)) return;
    // A second mask over the content takes the touches during the delay and the motion.
    adopt(cui::newMaskLayer());
    if (options_.closeDelay == 0ms) return leave(then);
    handle().after(options_.closeDelay, [this, then] { leave(then); });
  }

 private:
  bool moves(Motion way) const { return options_.motion == way || options_.motion == Motion::popInAndOut; }

  void closeIfArmed(Callback then) {
    if (!arming_.isActive()) close(then);
  }

  void leave(Callback then) {
    if (!options_.closeSound.empty()) gMusic::playEffect(options_.closeSound);
    const Callback finish = [this, then] {
      remove();
      then();
      options_.onClose();
    };
    if (!moves(Motion::popOut)) return finish();
    animations::popOut(pivot_, {.onComplete = finish});
  }

  PopupOptions options_;
  Node mask_, pivot_, content_;
  Task arming_;
  bool isClosing_ = false;
};

PopupObject* popupOf(Node node) { return display::objectOf<PopupObject>(node); }

}  // namespace

Node Popup::content() const { return popupOf(*this) ? popupOf(*this)->contentNode() : Node(); }

Node Popup::mask() const { return popupOf(*this) ? popupOf(*this)->maskLayer() : Node(); }

// A pop-up that no longer exists counts as closing.
bool Popup::isClosing() const { return !popupOf(*this) || popupOf(*this)->isClosing(); }

void Popup::close(Callback then) const {
  if (PopupObject* popup = popupOf(*this)) popup->close(then);
}

Popup Popup::closeWith(Node button, Callback then) const {
  gUI::onRelease(button, [popup = *this, then] { popup.close(then); });
  return *this;
}

// The new action bypasses closeIfArmed: armDelay does not hold it back, and the pop-up stays open
// unless the action closes it.
Popup Popup::onMaskTap(Callback action, bool isClicking) const {
  gFunc::touchRelease(mask().clearListeners(), [action, isClicking] {
    if (isClicking) gMusic::playEffect("button");
    action();
  });
  mask().swallowTouches();
  return *this;
}

Popup gUI::openPopup(const PopupOptions& options) {
  const Node popup = addToGiven(options.parent, display::make<PopupObject>(options));
  // It covers the canvas wherever its parent stands. Scales are left out: the parent may be popping in.
  for (Node above = popup.parent(); above; above = above.parent()) popup.moveBy(-above.x(), -above.y());
  // Null when the given parent has gone and taken the new pop-up along; then nothing is held or
  // shown.
  if (PopupObject* object = popupOf(popup)) object->open();
  return popup.as<Popup>();
}

void gUI::onRelease(Node target, Callback action) {
  // A face tells a button from other nodes. The group made by createCommonButton is not itself a
  // button, so it gets a plain tap.
  if (const auto button = target.as<cui::Button>(); button.face()) {
    button.onRelease(action);
  } else {
    gFunc::setTap(target, action);
  }
}

void gUI::onClick(Node target, Callback action) {
  onRelease(target, [action] {
    gMusic::playEffect("button");
    action();
  });
}
