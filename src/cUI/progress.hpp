#pragma once

#include "cUI/cui.hpp"

namespace cui {

// Values come from formulas over answers: what is not a number counts as the lowest.
constexpr double within(double value, double low, double high) {
  return value > high ? high : value > low ? value : low;
}

// Shows a picture from its left end up to a share of its width. Centred on its origin, whatever the share.
class FillBar : public Handle<FillBar> {
 public:
  // From 0 to 1.
  FillBar setShare(double share) const;
  double share() const;
  Node picture() const;
};

// The picture becomes the bar's child; resizing the bar resizes it.
FillBar newFillBar(Node picture);

// From 0 to 100.
class Progress : public Handle<Progress> {
 public:
  struct Options {
    std::string sBgPath;
    double iBgWidth = 0;  // 0 is the picture's own
    Edges tBgEdge{10, 10, 10, 10};
    std::string sProgressPath;
    double iProgressWidth = 0;
    std::string sDotPath;
  };

  double value() const;
  Progress setValue(double value) const;
  // Empty when `whole` is not above 0.
  Progress setRatio(double part, double whole) const { return setValue(whole > 0 ? 100 * part / whole : 0); }
  // The value changes at once; the fill follows.
  Progress setAnimationValue(double value, Callback onDone = {}, Millis time = 500ms) const;
  Progress cancelTransition() const;
  Progress setProgressWidth(double width) const;
  FillBar bar() const;
  Image dot() const;
};

Progress newProgress(const Progress::Options& options);

// From 0 to 1. It starts at the centre of the screen.
class Slider : public Handle<Slider> {
 public:
  struct Options {
    std::string progressBgPath = "cUI/assets/p3_bg.png";
    std::string progressPath = "cUI/assets/p3_progress.png";
    std::string circlePath = "cUI/assets/p3_dot.png";
    double width = 480;
    bool isMove = true;
    Fn<void(double value)> listener;
    double value = 0;
    double fillInset = 0;  // from each end of the track
    std::optional<Edges> fillEdge;
    double dotInset = 10;
  };

  double value() const;
  Slider setValue(double value) const;
  // Touches pass through a dot that cannot be moved.
  Slider setMovable(bool isMove) const;
  // One more listener for every move of a drag.
  Slider setListener(Fn<void(double value)> listener) const;
  Image dot() const;
};

Slider newSlider(const Slider::Options& options = {});

// A ring or disc that fills by angle, from 0.01 to 100: the left half first, unless reversed.
class CircleProgress : public Handle<CircleProgress> {
 public:
  struct Options {
    std::string path;
    double value = 0;
    bool isReversed = false;
  };

  double value() const;
  CircleProgress setValue(double value) const;
};

CircleProgress newCircleProgress(const CircleProgress::Options& options);

}  // namespace cui
