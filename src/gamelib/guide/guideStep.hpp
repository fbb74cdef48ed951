#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "util/value.hpp"

namespace gGuide {

// By its centre.
struct Hole {
  double x = 0, y = 0, width = 0, height = 0;

  static Hole from(const Value& row);
  double top() const { return y - height / 2; }
  double bottom() const { return y + height / 2; }
};

struct Speaker {
  std::string roleName;  // empty: nobody speaks
  std::string roleImg;   // empty: the player does
  std::optional<int> wifeID;
  std::optional<double> roleScale;
  // In the new style.
  std::string newRoleImg;
  bool isLeft = false, isFirst = false;
  std::optional<Point> posName;
};

struct Action {
  bool isDialogue = false, hasNewDialogue = false;  // neither: a spotlight
  std::vector<std::string> plain;
  std::string sound;

  Speaker speaker;
  bool doOther = false;
  std::optional<int> sceneID;

  Hole canTouchArea;
  std::optional<Hole> canNewTouchArea, canNewTouchArea2;
  std::optional<double> plainBg;
  Point finger;
  bool isCircle = false, isFight = false;
  // A picture that plays the control, for a screen that this client does not have.
  std::string standIn;

  static Action from(const Value& row);
};

struct Step {
  int id = 0;
  std::string scene;  // that hosts it; empty when a panel triggers it itself
  std::vector<Action> actions;
  std::optional<int> sceneID, newScene;
  std::optional<int> sp;  // its segment; from 1 on the step is reported
  std::optional<int> officeLV, mainMission, isHadAdultChild;

  static Step from(const Value& row);
  // The client table `guideSteps`, in play order.
  static const std::vector<Step>& all();
};

}  // namespace gGuide
