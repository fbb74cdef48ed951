#pragma once

#include "cUI/prefab.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/missions/missionBook.hpp"

namespace missions {

// A press of a task's claim button, or of the one that claims all.
struct Claim {
  int taskID = 0;  // 0 for all
  Point at;        // the button's place on the canvas, for the gain's effect
  Callback done;   // once the book has changed; safe after the panel has gone
  // Floats a line at a task's own claim button, while its row is built; safe after the panel has gone.
  Fn<void(int taskID, const std::string& text)> floatAtRow;

  bool isOneKey() const { return taskID == 0; }
};

struct PanelOptions {
  Node parent;
  const Book& book;          // lives as long as the parent
  Fn<std::string()> header;  // markup: the charge that the tasks pay
  bool showsBand = true;     // under the header
  // Before the header, the two then centred on the band; without it the header keeps to the band's left.
  Fn<Node()> headerIcon;
  // A row of the activity's own, with the shared row's tags and bound names; the shared row when empty.
  Fn<Prefab()> createRow;
  std::string note;
  // Beside a recharge task the note keeps its place, and the recharge line follows it.
  bool isRechargeNoteBelow = false;
  // Writes the row's "_txtAward", or fills its "_gAward".
  Fn<void(Prefab row, const Level&)> showAward;
  Fn<void(const Claim&)> claim;  // refuses, or sends the request
  // Where the main screen's red dot learns that the panel was seen in this instance of the activity.
  const storageData::Slot<int64_t>* seenMark = nullptr;
  int64_t seenFor = 0;  // the instance's end
  Callback onClose;
};

Popup showMissionPanel(const PanelOptions& options);

// A line that rises from a claim's button.
void floatGain(Node parent, Point at, const std::string& text);

}  // namespace missions
