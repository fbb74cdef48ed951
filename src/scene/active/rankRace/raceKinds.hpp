#pragma once

#include <string>

#include "gamelib/dialogs/rules.hpp"

// The races within one server: between its players, or, as a rush, between its alliances. A race's kind is
// the small type of its time record and the `rankType` of its requests and awards.
namespace rankRace {

// The big type under which the races' activity times stand.
constexpr int raceBigID = 1;
constexpr int stageKind = 10, aptitudeKind = 11;

struct RaceKind {
  int id = 0;  // also the number of its row's picture
  int button = 0, buttonTip = 0;
  int pageArt = 0;      // a race's background, or a rush's title
  int headerArt = 0;    // only of a rush
  const char* column;   // over the scores of the rank list
  const char* measure;  // the same in full
};

bool isPlayerRace(int kind);
bool isRush(int kind);
// A kind that the client does not know looks like the experience rush.
const RaceKind& raceKind(int kind);

RuleTexts raceRules(int kind);

}  // namespace rankRace
