#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the admire results show of a round and of the admired alliance, apart from drawing it.
namespace war {

// The admired alliance's activity rank: its own, else its place among the entered alliances, else the
// number of finalists and "+" when exactly that many entered, else "100+".
std::string admireRankText(int64_t activityRank, std::optional<int> enteredPlace, size_t enteredCount,
                           int64_t finalists);

// The scroll offset that the results open on: `claimable` is the record position of the first won and
// unclaimed round (0: none), `settled` the number of rounds with a result, `rows` the schedule's rows.
double admireScrollOffset(int claimable, int settled, int rows, double pitch = 180, double window = 720);

enum class CardButton { none, claim, replay };
// After the result time: by the record's result (1 won, -1 lost, 0 not settled) and claimed flag.
CardButton cardButtonOf(int result, bool isClaimed);

// The line of a card beyond the admired alliance's record. `firstLostKnockout` is -1 when it has lost
// no knockout round; `timeStatus` is the model's `getWarPhase`.
struct UnrevealedLine {
  std::string text;
  bool isOut = false;  // in red
};
UnrevealedLine unrevealedLine(int firstLostKnockout, const std::string& revealText, int timeStatus,
                              int64_t activityRank, int64_t finalists);

}  // namespace war
