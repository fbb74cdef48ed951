/*
 * Shows a field as two labels, one for the text and one for the holder, and lays a platform text
 * field over them only while editing. A released press opens that editor, and its events feed back
 * into the stored text. An event other than a start or an edit removes the editor, and a label
 * shows again. The handle methods look the object up first, so on a node of another kind the
 * setters change nothing.
 */
#include "cUI/inputField.hpp"

#include <cmath>

#include "cUI/press.hpp"
#include "platform/display/object.hpp"

namespace cui {
namespace {

using Event = InputField::Event;

class InputObject final : public display::Box {
 public:
  explicit InputObject(const InputField::Options& options)
      : Box({options.width, options.height}), handler(options.inputListener), options_(options) {
    isClipping = true;
    label_ = addLine("", options.textColor);
    holder = addLine(options.holder, options.holderColor);
    if (options.isHolderLowered) holder.moveBy(0, options.height / 2 - 26);
    setText(options.text);
    followPresses(handle(), {.onEnd = [this](const Touch&, bool, bool isReleased) {
                    if (isReleased) handle().after(1ms, [this] { open(); });
                  }});
  }

  // An empty field has no text of its own: what shows is the holder's.
  std::optional<std::string> text() const override {
    return text_.empty() ? std::nullopt : std::optional(text_);
  }

  // The one place that brings the stored text, editor and both labels into step. At most one label
  // shows, and neither does while an editor is open, so an editor must be added or removed before
  // this call.
  void setText(const std::string& text) override {
    text_ = text;
    editor.setText(text_);
    label_.setText(options_.isSecure ? std::string(text_.size(), '*') : text_)
        .setVisible(!editor && !text_.empty());
    holder.setVisible(!editor && text_.empty());
  }

  // Kept in the options too, so that an editor opened later gets the same colour.
  void setFillColor(Color color) override { label_.setFillColor(options_.textColor = color); }

  Fn<void(Event)> handler;
  Text holder;
  TextField editor;
  bool isEnabled = true;

 private:
  Text addLine(const std::string& text, Color color) const {
    const bool isLeft = options_.isMultiText || options_.align == Align::left;
    // The side serves as both anchor and place: in a field 200 wide, right alignment gives 1 and x
    // = 100, left gives 0 and x = -100.
    const double side = isLeft ? 0 : options_.align == Align::right ? 1 : 0.5;
    const TextStyle style{.size = options_.size,
                          .color = color,
                          .width = options_.isMultiText ? options_.width : 0,
                          .align = options_.align};
    return handle()
        .add(newText(text, style))
        .setAnchor(side, 0)
        .at((side - 0.5) * options_.width, 5 - options_.height / 2);
  }

  void open() {
    // A second press while editing must not stack another editor on the first.
    if (!isEnabled || editor) return;
    editor = handle().add(newTextField({.width = options_.width,
                                        .height = options_.height,
                                        .size = options_.size,
                                        .color = options_.textColor,
                                        .align = options_.align,
                                        .isMultiLine = options_.isMultiText,
                                        .isSecure = options_.isSecure,
                                        .isNumeric = options_.isNumeric,
                                        .hasBackground = options_.hasBackground}));
    // Fills the new editor and hides the labels, before the listener is attached.
    setText(text_);
    editor.onEvent([this](Event event) { hear(event); }).takeKeyboard();
  }

  std::string limited(const std::string& text) const {
    const int digits = options_.isNumeric ? options_.iCanInputeSize : 0;
    // With 3 digits, "1000" reaches 10^3 and becomes "999", while "999" stays. Text that is no
    // number counts as 0 and is left as it is.
    const bool isOver = digits > 0 && parseNumber(text).value_or(0) >= std::pow(10, digits);
    return isOver ? std::string(digits, '9') : text;
  }

  void hear(Event event) {
    if (event == Event::began) {
      options_.onComplete();
    } else {
      // Read before the editor may be removed below. Writing it back through `setText` also puts a
      // capped number into an editor that stays open.
      const std::string typed = limited(editor.text());
      if (event != Event::edited) editor.removeSelf();
      setText(typed);
    }
    if (handle()) handler(event);
  }

  InputField::Options options_;
  std::string text_;
  Text label_;
};

InputObject* inputOf(Node node) { return display::objectOf<InputObject>(node); }

}  // namespace

InputField newInputField(const InputField::Options& options) {
  return display::make<InputObject>(options).as<InputField>();
}

bool isInputField(Node node) { return inputOf(node) != nullptr; }
bool InputField::isEditing() const { return inputOf(*this) && inputOf(*this)->editor; }

InputField InputField::setEnable(bool isEnabled) const {
  if (auto* input = inputOf(*this)) input->isEnabled = isEnabled;
  // Clearing the flag only stops later openings, so editing under way is ended here.
  if (!isEnabled && isEditing()) textEntry::end();
  return *this;
}

InputField InputField::setHolder(const Shown& holder) const {
  if (auto* input = inputOf(*this)) input->holder.setText(holder);
  return *this;
}

InputField InputField::setHandlerFunction(Fn<void(Event)> handler) const {
  if (auto* input = inputOf(*this)) input->handler = handler;
  return *this;
}

}  // namespace cui
