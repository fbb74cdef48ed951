#pragma once

#include "platform/display/text.hpp"

// A box that takes typed text while it has the keyboard.
class TextField : public Handle<TextField> {
 public:
  enum class Event { began, edited, ended, submitted };

  struct Options {
    double width = 0, height = 0;
    double size = 22;
    Color color;
    Align align = Align::left;
    bool isMultiLine = false, isSecure = false, isNumeric = false, hasBackground = false;
  };

  TextField onEvent(Fn<void(Event)> listener) const;
  void takeKeyboard() const;
};

TextField newTextField(const TextField::Options& options);

// The keyboard, as the window or the driver works it.
namespace textEntry {

Node focused();
void type(std::string_view text);
// What the input method is still putting together.
void compose(std::string_view text);
void eraseLast();
void submit();
void end();

}  // namespace textEntry
