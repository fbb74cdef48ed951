#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/yingtianAc/yingtianAcViewModel.hpp"

namespace yingtianAc {

// What the main screen lends every other academy view.
struct Academy {
  Node view;  // the scene's view group: every academy group goes in here
  std::shared_ptr<YingtianAcViewModel> model;
  Callback refresh;   // the info strip and the event marker
  Callback rankView;  // the rank strip

  // While the academy is not open, toasts why and answers true.
  bool refuses() const;
  // Offers the action-point prop; `done` follows a use.
  void topUp(Callback done) const;
};

// A layout of the academy's own: "academyMain", "building", "student" or "event".
Prefab createPiece(std::string_view module, std::string_view builder, const Value& with = {});

// The name of a student's identity, or "无".
std::string identityName(int identity);

// "assets/image/wives/child/minor/boy/N.png", under the mask that cuts a student's head.
Node studentHead(int studentID, double scale);

}  // namespace yingtianAc
