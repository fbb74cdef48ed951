#pragma once

#include <map>

#include "gamelib/navigation/activityTime.hpp"
#include "util/value.hpp"

// The rules of the mahjong table: phases, the hand, and the team's desk kept in step by versions.
namespace mahjong {

constexpr int flowerKind = 8;
constexpr int deskKinds = 7;  // a new desk has a row for each kind but the flower
constexpr size_t setSize = 4;

// The table's reading of the clock, with the server's codes: the preview is the teaming, before it the table
// reads as running, and from `iEnd` it is past, even while a settlement that outlasts the claiming goes on.
// Codes 2 and 3 are never given; above 3 reads as over.
enum class Phase { running = 0, teaming = 1, settling = 4, ended = 5, past = 6 };

inline bool isOver(Phase code) { return static_cast<int>(code) > 3; }

struct PhaseState {
  Phase code = Phase::running;
  std::string label;
};
PhaseState phaseAt(const ActivityTime& time, int64_t now);

// The phase of the count-down line: over once `iEnd` has passed, whatever the settlement.
ActivityTime::Phase linePhaseAt(const ActivityTime& time, int64_t now);
std::string phaseLine(const ActivityTime& time, int64_t now);

struct DeskRow {
  int kind = 0;
  int64_t round = 0;
  int64_t unclaimed = 0;   // completed sets whose award the player has not taken
  std::vector<int> seats;  // who played this kind in the current round, in order

  static DeskRow from(const Value& row);
};

using Desk = std::map<int, DeskRow>;
using Hand = std::map<int, int64_t>;  // kind to count

Desk newDesk();
void replaceRows(Desk& desk, const std::vector<DeskRow>& rows);
void handleMahjongs(Hand& hand, const std::vector<int>& kinds, bool add);
// "发×2、白板×1"
std::string getMahjongName(const std::vector<int>& kinds);
std::string kindName(int kind);

struct PlayReply {
  bool played = false;
  int64_t version = 0;
  int64_t addScore = 0;
  std::vector<DeskRow> rows;  // the desk as the server holds it
};

// What the tile flight and the set display read.
struct PlayShow {
  int64_t oldNum = 0;
  int playIndex = 0;
  int64_t addScore = 0;
};

// Patches the own row when the version steps by one and reloads the named rows otherwise.
struct DeskState {
  Desk desk = newDesk();
  Hand hand;
  int64_t deskVer = 0;
  int mySeatID = 0;
  PlayShow show;

  void applyPlay(int kind, const PlayReply& reply);
};

}  // namespace mahjong
