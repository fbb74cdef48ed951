#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"

namespace yingtianAc {

// What the main screen lends every other academy view.
struct Academy {
  Node view;  // the scene's view group: every academy group goes in here
  std::shared_ptr<YingtianAcViewModel> model;
  Prefab main;  // the main layout, whose rank strip a view redraws as it puts its result away

  // While the academy is not open, toasts why and answers true.
  bool refuses() const;
  // Offers the action-point prop; a use is announced as `Topic::info`.
  void topUp() const;
};

// A layout of the academy's own: "academyMain", "building", "student" or "event". `markup` as for
// PrefabModule::create.
Prefab createPiece(std::string_view module, std::string_view builder, const Value& with = {},
                   const Value& markup = {});

// The name of a student's identity, or "无".
std::string identityName(int identity);

// "assets/image/wives/child/minor/boy/N.png", under the mask that cuts a student's head.
// The student's picture, unmasked.
std::string studentFace(int studentID);
Node studentHead(int studentID, double scale);

}  // namespace yingtianAc
