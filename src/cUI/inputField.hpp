#pragma once

#include "cUI/cui.hpp"
#include "platform/input/textField.hpp"

namespace cui {

// Shows its text, or a holder while that is empty, and takes the keyboard when tapped. Read it with `text`.
class InputField : public Handle<InputField> {
 public:
  using Event = TextField::Event;

  struct Options {
    double width = 0, height = 0;
    std::string text;
    Color textColor;
    std::string holder;
    Color holderColor = Color::grey(0.5);
    Align align = Align::left;
    double size = 22;
    bool hasBackground = false, isNumeric = false, isSecure = false, isMultiText = false;
    int iCanInputeSize = 0;  // the most digits of a numeric field; 0 is any
    bool isHolderLowered = false;
    Callback onComplete;  // when editing begins
    Fn<void(Event)> inputListener;
  };

  InputField setEnable(bool isEnabled) const;
  InputField setHolder(const Shown& holder) const;
  // Hears each event after the field has handled it.
  InputField setHandlerFunction(Fn<void(Event)> handler) const;
  bool isEditing() const;
};

InputField newInputField(const InputField::Options& options);
bool isInputField(Node node);

}  // namespace cui
