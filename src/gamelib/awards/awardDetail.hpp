#pragma once

#include <optional>
#include <string>

#include "model/award.hpp"
#include "platform/display/node.hpp"

namespace gUI {

// The sub id of a zombie that belongs to the cross-area siege.
constexpr int zombieSiegeID = 429;

// What the player is told about an award. Lines that are empty are left out.
struct AwardDetail {
  std::string name, effect, validity, approach;

  // Nothing for a kind that has no details.
  static std::optional<AwardDetail> of(const Award& award);
};

// The pop-up of the award's kind; a dead handle for a kind without one.
Node showAwardDetail(const Award& award);

}  // namespace gUI
