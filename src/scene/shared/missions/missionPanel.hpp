#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/missions/missionBook.hpp"

namespace missions {

// A press of a task's claim button, or of the one that claims all.
struct Claim {
  int taskID = 0;  // 0 for all
  Point at;        // the button's place on the canvas, for the gain's effect
  Callback done;   // once the book has changed; safe after the panel has gone

  bool isOneKey() const { return taskID == 0; }
};

struct PanelOptions {
  Node parent;
  const Book& book;          // lives as long as the parent
  Fn<std::string()> header;  // markup: the charge that the tasks pay
  std::string note;
  // Writes the row's "_txtAward", or fills its "_gAward".
  Fn<void(Prefab row, const Level&)> showAward;
  Fn<void(const Claim&)> claim;  // refuses, or sends the request
  Callback onClose;
};

Popup showMissionPanel(const PanelOptions& options);

// A line that rises from a claim's button.
void floatGain(Node parent, Point at, const std::string& text);

}  // namespace missions
