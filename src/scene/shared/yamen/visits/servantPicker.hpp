#pragma once

#include <string>

#include "gamelib/dialogs/backKey.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/visits/pickerNotes.hpp"

// The list from which the player sends a servant on a challenge, a revenge or a chase, or to protect someone.
namespace yamen {

// Numbered apart from the visits they lead to.
enum class PickKind { challenge = 1, revenge = 2, chase = 3, protect = 4 };

struct PickerOptions {
  PickKind challengeType = PickKind::challenge;
  std::string enemyName;                   // chase and protect
  int64_t enemyID = 0, enemyAreaType = 0;  // protect
  PickerNotes txtType = PickerNotes::yamen;
  int curSceneLv2 = backIndex::next;
  Node parent;  // the court's group when absent
};

// Gets the chosen servant and the picker's close; the picker stays open until it is called.
using OnPick = Fn<void(int servantID, Callback close)>;

// In the court's group. A protection is sent from the picker itself.
Node optionalBox(const Court& court, const PickerOptions& options, OnPick onPick = {});

}  // namespace yamen
