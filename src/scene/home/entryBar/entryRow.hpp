#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"
#include "util/value.hpp"

namespace entryBar {

struct ActivityType {
  int big = 0, small = 0;
};

// A row of the client table `activeEntries`. A number that is 0, or a text that is empty, does not apply.
struct EntryRow {
  std::string label, icon;
  std::optional<Point> dotAt, glowAt;
  // The switches of which one must be on.
  std::vector<std::string> gate;
  // The class that the entry needs beyond what its row can say.
  std::string kind;

  // Also the name of the view model.
  std::string scene;
  // What the model is asked with, and the scene opened with under the name `param`.
  int which = 0;
  std::string param;
  // The activity's own data, where a row stands for several.
  Value activity;

  // --- Any of these lights the dot.
  // A red-point record over the last run of a type; `isActive` as for `getRedDate`.
  std::string record;
  ActivityType run;
  bool isActive = true;
  // A record for each open run, named by this number plus its small type.
  int runRecords = 0;
  // A position in `isAddRed`.
  int redFlag = 0;
  // The server's red-dot information: for a type, or for `run` once it has started.
  ActivityType redInfo;
  bool runRedInfo = false;
  bool ownDot = false;

  // --- The tap, in the order of its steps.
  int clientPoint = 0;
  bool asksAgain = false;
  // Positions in `rankLimit` and `demonOpenOfficeLV`. A lock hides the dot, unless it is tested at the tap.
  int rankLimit = 0, officeIndex = 0;
  bool locksAtTap = false;
  int storyPack = 0;
  std::vector<std::string> tables;
  // The screen, not the tap, lowers the record's flag.
  bool keepsDot = false;
  bool refreshes = true;

  static EntryRow from(const Value& row);
};

}  // namespace entryBar
