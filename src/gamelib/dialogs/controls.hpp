#pragma once

#include "platform/display/node.hpp"

class Toggle : public Handle<Toggle> {
 public:
  struct Options {
    bool isON = true;
    Fn<void(bool isON)> listener;  // after each tap or drag
  };

  bool isON() const;
  // At once, and without the listener.
  Toggle setIsON(bool isON) const;
};

// A layout's tab: a group with "btn" and either "btnName" or both "imgDefault" and "imgOver". Copies are one
// tab.
class Tab {
 public:
  struct Options {
    Callback listener;
    std::string defaultColor = "color1", defaultStrokeColor = "color2";
    std::string overColor = "lightWhite", overStrokeColor = "black";
    double defaultNameY = 0, overNameY = 0;
    Callback onLoseCheck, onHover, outHover;
  };

  Tab() = default;
  Tab(Node group, const Options& options);

  Node group() const { return group_; }
  // Other tabs are not unchecked: the listener does that.
  void setChecked(bool isChecked) const;
  // Checks it and calls the listener.
  void check() const;

 private:
  Node group_;
  const Options* options_ = nullptr;  // owned by the group
};

// A bar picture that a mask cuts to a percentage.
class BarProgress : public Handle<BarProgress> {
 public:
  // Held to 0 to 100.
  BarProgress setValue(double percent) const;
  double value() const;
};

namespace gUI {

Toggle createSwitch(const Toggle::Options& options);
Tab pakTab(Node group, const Tab::Options& options);
BarProgress pakProgress(Node bar, double percent = 0);

}  // namespace gUI

namespace gNewUI {

Toggle createSwitch(const Toggle::Options& options);

}  // namespace gNewUI
