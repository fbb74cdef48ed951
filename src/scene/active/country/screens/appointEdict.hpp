#pragma once

#include <optional>

#include "gamelib/portraits/playerFigure.hpp"

namespace country {

class CountryViewModel;

// Who was given which post; the look, name and server default to the player's own.
struct EdictOptions {
  std::optional<PlayerLook> tHead;
  std::optional<std::string> userName;
  std::optional<int64_t> qufu;
  int old = 0, ID = 1;
  Callback onComplete;  // once, after it has closed
};

// The full-screen proclamation of an appointment: the scroll unrolls, the seal is set, then a tap closes it.
void showAppointEdict(Node parent, CountryViewModel& model, const EdictOptions& options);

}  // namespace country
