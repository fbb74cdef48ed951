/*
 * A box whose text is edited at its end, with one holder of the keyboard at a time. Calls to
 * textEntry reach whichever field is held in the Keyboard state. The field changes its text,
 * refresh() places the label and caret anew, and listeners hear about edits and about gaining or
 * losing the keyboard. Text set from outside is shown without an event.
 */
#include "platform/input/textField.hpp"

#include <algorithm>

#include "platform/display/font.hpp"
#include "platform/display/object.hpp"
#include "platform/display/shape.hpp"
#include "util/context.hpp"
#include "util/stringUtil.hpp"
#include "util/utf8.hpp"

namespace {

struct Keyboard {
  Node field;
};

class FieldObject final : public display::Box {
 public:
  explicit FieldObject(const TextField::Options& options)
      : Box({options.width, options.height}), options_(options) {
    isClipping = true;
    if (options.hasBackground) handle().add(newRect(options.width, options.height));
    // Zero turns wrapping off, so a single-line field slides sideways instead.
    const double wrapWidth = options.isMultiLine ? options.width : 0;
    label_ = handle().add(newText("", {.size = options.size, .color = options.color, .width = wrapWidth}));
    caret_ = handle().add(newRect(2, options.size)).setFillColor(options.color).hide();
    handle().swallowTouches().onTap([field = handle().as<TextField>()] {
      field.takeKeyboard();
      return true;
    });
    refresh();
  }

  std::optional<std::string> text() const override { return text_; }

  void setText(const std::string& text) override {
    text_ = text;
    refresh();
  }

  void type(std::string_view typed) {
    constexpr size_t maxBytes = 4096;
    // Typed text replaces what was being composed, which would otherwise be shown beside it.
    composing_.clear();
    for (const std::string& character : utf8::characters(typed)) {
      // The lead byte is unsigned, so characters beyond ASCII count as above the space and pass.
      // Control characters are dropped, line breaks among them, even in a multi-line field.
      const unsigned char lead = character[0];
      const bool isAllowed = options_.isNumeric ? lead >= '0' && lead <= '9' : lead >= ' ';
      // The limit is checked before a whole character is added, so none is split: at 4095 bytes,
      // one of three bytes still goes in and makes 4098.
      if (isAllowed && text_.size() < maxBytes) text_ += character;
    }
    refresh();
    report(TextField::Event::edited);
  }

  void compose(std::string_view text) {
    composing_ = text;
    refresh();
  }

  void eraseLast() {
    auto characters = utf8::characters(text_);
    // While something is being composed, the finished text is left alone.
    if (characters.empty() || !composing_.empty()) return;
    characters.pop_back();
    setText(stringUtil::join(characters, ""));
    report(TextField::Event::edited);
  }

  void setEditing(bool isEditing, TextField::Event event) {
    // The old timer goes first, so that it cannot show the caret again after editing has ended.
    blinking_.cancel();
    caret_.setVisible(isEditing);
    if (isEditing)
      blinking_ = caret_.every(500ms, [caret = caret_] { caret.setVisible(!caret.isVisible()); });
    // Unfinished composition is dropped both when editing starts and when it stops.
    compose("");
    report(event);
  }

  std::vector<Fn<void(TextField::Event)>> listeners;

 private:
  // The end of the text, where the caret is, always stays in sight.
  void refresh() {
    std::string shown = text_ + composing_;
    // One star for each code point, not each byte, so the length of the byte encoding does not
    // show.
    if (options_.isSecure) shown.assign(utf8::decode(shown).size(), '*');
    label_.setText(shown).setAnchor(0, 0);
    // The 3 leaves room for the caret, 2 wide, and the gap of 1 before it.
    const Size spare{options_.width - label_.width() - 3, options_.height - label_.height()};
    // Text too wide for the field is held at its right end, whatever the alignment: a label of 130
    // in a width of 100 gives -33, so it ends at 97.
    const double slack = spare.width < 0 || options_.align == Align::right ? 1
                         : options_.align == Align::center                 ? 0.5
                                                                           : 0;
    // Several lines start at most 5 below the top, and move up by the excess once they are taller
    // than the field.
    const Point offset = options_.isMultiLine ? Point{0, std::min(spare.height, 5.0)}
                                              : Point{spare.width * slack, spare.height / 2};
    label_.at(localBounds().pointAt({}) + offset);
    // The caret follows the last line, while the label's width is that of its widest one.
    const double lastWidth =
        font::wrap(utf8::decode(shown), options_.size, label_.style().width).back().width;
    caret_.at(label_.position() +
              Point{lastWidth + 1, label_.height() - font::lineHeight(options_.size) / 2});
  }

  void report(TextField::Event event) const {
    for (const auto& listener : std::vector(listeners)) {
      if (handle()) listener(event);
    }
  }

  TextField::Options options_;
  std::string text_, composing_;
  Text label_;
  Node caret_;
  Task blinking_;
};

FieldObject* fieldOf(Node node) { return display::objectOf<FieldObject>(node); }

void finish(TextField::Event event) {
  // The holder is cleared before the event, so a listener finds the keyboard free and may take it
  // again.
  if (auto* field = fieldOf(std::exchange(state<Keyboard>().field, {}))) field->setEditing(false, event);
}

}  // namespace

TextField TextField::onEvent(Fn<void(Event)> listener) const {
  if (auto* field = fieldOf(*this)) field->listeners.push_back(listener);
  return *this;
}

void TextField::takeKeyboard() const {
  if (textEntry::focused() == *this) return;
  // The previous field hears that it ended before this one hears that it began.
  textEntry::end();
  state<Keyboard>().field = *this;
  if (auto* field = fieldOf(*this)) field->setEditing(true, Event::began);
}

TextField newTextField(const TextField::Options& options) {
  return display::make<FieldObject>(options).as<TextField>();
}

namespace textEntry {

Node focused() { return state<Keyboard>().field; }

void type(std::string_view text) {
  if (auto* field = fieldOf(focused())) field->type(text);
}

void compose(std::string_view text) {
  if (auto* field = fieldOf(focused())) field->compose(text);
}

void eraseLast() {
  if (auto* field = fieldOf(focused())) field->eraseLast();
}

void submit() { finish(TextField::Event::submitted); }
void end() { finish(TextField::Event::ended); }

}  // namespace textEntry
