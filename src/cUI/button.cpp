/*
 * Builds the two-faced button and serves the calls made on its handle. `newButton` makes both face
 * nodes first and hands them to a `ButtonObject`, which turns presses into status changes, hook
 * calls and the release handler. The handle methods look that object up on each call. Faces,
 * `status` and caption colours change together in `show`, which relies on `restingStyle` holding
 * the caption's look outside a press, so code that recolours the caption has to keep that field in
 * step.
 */
#include "cUI/button.hpp"

#include "cUI/control.hpp"
#include "cUI/press.hpp"
#include "util/logging.hpp"

namespace cui {
namespace {

using Status = Button::Status;

// Tint of an over face that is only a copy of the normal one, so that a press can still be seen.
constexpr Color dimmed = Color::grey(0.7);

class ButtonObject final : public TwoFaced {
 public:
  // Scales multiply what a face already has: an over face that arrives at 0.5 with `btnBgScale.x`
  // 2 and `overScale` 1.1 ends at 1.1. The caption is added after the faces, to lie above them.
  ButtonObject(const Button::Options& options, Node normal, Node over)
      : hooks(options.hooks),
        onRelease(options.onRelease),
        overColor(options.overColor),
        strokeOverColor_(options.strokeOverColor) {
    const Point scale = options.btnBgScale;
    first = handle().add(normal).setScale(normal.xScale() * scale.x, normal.yScale() * scale.y);
    second = handle().add(over).setScale(over.xScale() * scale.x * options.overScale,
                                         over.yScale() * scale.y * options.overScale);
    // An explicit tint wins, a face of its own keeps its colours under white, and a twin is
    // dimmed.
    second.setTint(options.overFillColor.value_or(options.over.isGiven() ? Color::white() : dimmed));
    if (options.text) caption = handle().add(newText(*options.text, options.textStyle));
    if (options.bounds) setHitArea(*options.bounds);
    isEnabled = options.isEnabled;
    listen();
    // Calls `show` and not `setStatus`, which would return early on normal and leave both faces
    // visible. `onStatusChange` therefore runs once during construction.
    show(options.status);
  }

  void setText(const std::string& text) override { requireCaption().setText(text); }

  // The handle may be empty: this only logs, and callers go on with what they get.
  Text requireCaption() const {
    if (!caption) logging::info("this button hadn't textObject");
    return caption;
  }

  void setStatus(Status wanted) {
    if (wanted != status) show(wanted);
  }

  void show(Status wanted) {
    // Runs before `status` is overwritten. During a press the caption may wear the over colours,
    // and saving those would make them the resting look.
    if (status == Status::normal) restingStyle = caption.style();
    status = wanted;
    showSecond(status == Status::over);
    paintCaption();
    hooks.onStatusChange(status);
  }

  void paintCaption() const {
    const bool isOver = status == Status::over;
    // Without an over colour the fill is left alone. The stroke changes only if the caption had
    // one at rest, since there would be nothing to restore.
    if (overColor) caption.setFillColor(isOver ? *overColor : restingStyle.color);
    if (strokeOverColor_ && restingStyle.strokeColor) {
      caption.setStrokeColor(isOver ? *strokeOverColor_ : *restingStyle.strokeColor);
    }
  }

  Button::Hooks hooks;
  Callback onRelease;
  Text caption;
  TextStyle restingStyle;
  std::optional<Color> overColor;
  Status status = Status::normal;

 private:
  void listen() {
    followPresses(handle(),
                  {.isDisabled = [this] { return !isEnabled; },
                   .area = [this] { return hitArea(); },
                   .onBegin = [this](const Touch& touch) { begin(touch); },
                   .onFollow = [this](const Touch& touch, bool isInside) { follow(touch, isInside); },
                   .onEnd =
                       [this](const Touch& touch, bool isInside, bool isReleased) {
                         // The look goes back first, so the release handler finds a resting button
                         // and a status it sets will last. A press that ends without a release
                         // skips the handler, while `onLoseFocus` depends on the finger being
                         // inside.
                         setStatus(Status::normal);
                         if (isReleased) onRelease();
                         if (isInside && handle()) hooks.onLoseFocus(touch);
                       }});
  }

  void begin(const Touch& touch) {
    hooks.onHover(touch);
    hooks.onPress(touch);
    hooks.onFocus(touch);
    // Comes after the three hooks, so `onStatusChange` is the last to run when a press begins.
    setStatus(Status::over);
  }

  void follow(const Touch& touch, bool isInside) {
    (isInside ? hooks.onHover : hooks.outHover)(touch);
    // The hover hooks run on each call, but `onStatusChange` runs only when the finger crosses the
    // edge, because `setStatus` ignores a repeat.
    setStatus(isInside ? Status::over : Status::normal);
  }

  std::optional<Color> strokeOverColor_;
};

// Accepts the button itself or the root of a piece whose child "btn" is one; null for anything
// else.
ButtonObject* buttonOf(Node node) {
  auto* button = display::objectOf<ButtonObject>(node);
  return button ? button : display::objectOf<ButtonObject>(node.f("btn"));
}

// One node can't serve as both faces, so a given node is copied as a plain image of the same file
// and size. A path is simply loaded again.
Node twinOf(const Face& face) {
  if (!face.node) return face.make();
  return newImageRect(face.node.as<Image>().filePath(), face.node.width(), face.node.height());
}

}  // namespace

Node Face::make() const { return node ? node : newImage(path); }

bool isButton(Node node) { return buttonOf(node) != nullptr; }

Button newButton(const Button::Options& options) {
  const Node normal = options.normal.make();
  const Node over = options.over.isGiven() ? options.over.make() : normal ? twinOf(options.normal) : Node();
  if (normal && over) return display::make<ButtonObject>(options, normal, over).as<Button>();
  // One of the two may have loaded, and it would be left on the stage without a button.
  normal.removeSelf();
  over.removeSelf();
  return {};
}

Button Button::onRelease(Callback handler) const {
  if (auto* button = buttonOf(*this)) button->onRelease = handler;
  return *this;
}

Button Button::setHooks(const Hooks& hooks) const {
  if (auto* button = buttonOf(*this)) button->hooks = hooks;
  return *this;
}

Button Button::setEnabled(bool isEnabled) const {
  if (auto* button = buttonOf(*this)) button->isEnabled = isEnabled;
  return *this;
}

bool Button::isEnabled() const { return buttonOf(*this) && buttonOf(*this)->isEnabled; }

Button Button::setAvailable(bool isAvailable) const {
  setGrey(isAvailable ? 0 : 1);
  return setEnabled(isAvailable);
}

Button Button::setStatus(Status status) const {
  if (auto* button = buttonOf(*this)) button->setStatus(status);
  return *this;
}

Status Button::status() const { return buttonOf(*this) ? buttonOf(*this)->status : Status::normal; }
Bounds Button::getBounds() const { return buttonOf(*this) ? buttonOf(*this)->hitArea() : Bounds(); }

Button Button::setBounds(const Bounds& bounds) const {
  if (auto* button = buttonOf(*this)) button->setHitArea(bounds);
  return *this;
}

Text Button::caption() const {
  // A button piece keeps its text in "tip", so that child goes before the button's own caption.
  if (const Node tip = f("tip")) return tip.as<Text>();
  return buttonOf(*this) ? buttonOf(*this)->requireCaption() : Text();
}

Button Button::setDefaultTextColor(Color color) const {
  auto* button = buttonOf(*this);
  // While the over colour shows, the new colour is only stored; the next change to normal paints
  // it.
  const bool isOverridden = button && button->status == Status::over && button->overColor;
  if (button) button->restingStyle.color = color;
  if (!isOverridden) caption().setFillColor(color);
  return *this;
}

Button Button::setOverTextColor(Color color) const {
  if (auto* button = buttonOf(*this)) {
    // Taken only while the caption wears its resting look. In a press with an over colour already
    // set, the saved style is the right one.
    if (button->status == Status::normal || !button->overColor) button->restingStyle = caption().style();
    // Adopts a piece's "tip" text, so that later status changes recolour it too.
    button->caption = caption();
    button->overColor = color;
    button->paintCaption();
  }
  return *this;
}

Node Button::face(Status status) const {
  const auto* button = buttonOf(*this);
  return !button ? Node() : status == Status::over ? button->second : button->first;
}

Button Button::reLoad(const Art& art) const {
  auto* button = buttonOf(*this);
  if (!button) return *this;
  const bool keepsFiles = art.defaultPath.empty();
  const std::string normal = keepsFiles ? button->first.as<Image>().filePath() : art.defaultPath;
  std::string over =
      keepsFiles && art.overPath.empty() ? button->second.as<Image>().filePath() : art.overPath;
  // With only `defaultPath` "a.png", both faces use that file and the over one is dimmed below.
  // With neither path, each face keeps its own file.
  if (over.empty()) over = normal;
  const double width = art.width > 0 ? art.width : button->first.width();
  const double height = art.height > 0 ? art.height : button->first.height();
  const auto replace = [&](Node& face, const std::string& path) {
    face.removeSelf();
    face = button->handle().add(newImageRect(path, width, height)).toBack();
  };
  // Each new face goes to the back, so the over face is placed first and the normal one ends up
  // beneath it, with the caption still on top.
  replace(button->second, over);
  replace(button->first, normal);
  if (over == normal) button->second.setTint(dimmed);
  // New images are both visible until `show` picks one; `setStatus` would skip this on a button
  // already at normal.
  button->show(Status::normal);
  return *this;
}

}  // namespace cui
