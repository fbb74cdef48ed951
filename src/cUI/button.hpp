#pragma once

#include "cUI/cui.hpp"

namespace cui {

// A path, or a node such as a nine-slice image.
struct Face {
  Face() = default;
  Face(const char* path) : path(path) {}
  Face(std::string path) : path(std::move(path)) {}
  Face(Node node) : node(node) {}

  bool isGiven() const { return node || !path.empty(); }
  Node make() const;

  std::string path;
  Node node;
};

// A kit button, or the root of a button piece (children "btn" and "tip"): the same calls serve both.
// A drag of more than 5 points goes to the list around it.
class Button : public Handle<Button> {
 public:
  enum class Status { normal, over };

  struct Hooks {
    Fn<void(const Touch&)> onPress, onHover, outHover, onFocus, onLoseFocus;
    Fn<void(Status)> onStatusChange;
  };

  struct Options {
    Face normal;
    Face over;  // by default the normal picture, dimmed
    std::optional<Color> overFillColor;
    double overScale = 1;
    Point btnBgScale{1, 1};
    std::optional<Bounds> bounds;  // the hit area, around the button's origin
    std::optional<std::string> text;
    TextStyle textStyle{.size = 30, .color = Color::white()};
    std::optional<Color> overColor, strokeOverColor;
    Status status = Status::normal;
    bool isEnabled = true;
    Hooks hooks;
    Callback onRelease;
  };

  // Replaces the handler.
  Button onRelease(Callback handler) const;
  Button setHooks(const Hooks& hooks) const;
  // The look does not change; touches pass through a disabled button.
  Button setEnabled(bool isEnabled) const;
  bool isEnabled() const;
  // Enabled and in colour, or disabled and grey.
  Button setAvailable(bool isAvailable) const;
  Button setStatus(Status status) const;
  Status status() const;

  // On the canvas.
  Bounds getBounds() const;
  Button setBounds(const Bounds& bounds) const;

  // `setText` writes the caption.
  Text caption() const;
  std::string getText() const { return caption().text(); }
  Button setDefaultTextColor(Color color) const;
  Button setOverTextColor(Color color) const;

  Node face(Status status = Status::normal) const;
  // Plain images take the place of both faces. Without `defaultPath` the files stay; a size of 0 stays too.
  struct Art {
    std::string defaultPath, overPath;
    double width = 0, height = 0;
  };
  Button reLoad(const Art& art) const;
};

// A face that cannot be loaded is logged and gives a dead handle.
Button newButton(const Button::Options& options);
bool isButton(Node node);

class CheckBox : public Handle<CheckBox> {
 public:
  struct Options {
    Face normal, check;
    Face over;  // in place of the unchecked face while a finger is on it
    std::optional<Bounds> bounds;
    bool isChecked = false;
    bool isEnabled = true;
    Fn<void(bool isChecked)> onRelease;
  };

  bool isChecked() const;
  // Calls no handler.
  CheckBox setChecked(bool isChecked) const;
  CheckBox setEnabled(bool isEnabled) const;
  // Runs after the flip.
  CheckBox onRelease(Fn<void(bool isChecked)> handler) const;
  Bounds getBounds() const;
};

CheckBox newCheckBox(const CheckBox::Options& options);

}  // namespace cui
