#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What decides whether an outing, a class or a dispatch may go, and the lines that show its cost.
namespace yingtianAc {

enum class Lesson { outing = 1, lecture = 2 };

struct Refusal {
  std::string text;
  bool offersTopUp = false;  // the action-point prop is offered after the toast
};

// The first check that fails, in the order the player is told of them.
std::optional<Refusal> lessonRefusal(Lesson lesson, int64_t charges, int64_t actionPoints);

// "剩余行动力：..." in green, or in red at 0 and below.
std::string actionPointsLine(int64_t actionPoints);
// The charges left, or the count-down to the next once none is left. `untilNext` is empty when the charges
// do not regrow now.
std::string chargeLine(Lesson lesson, int64_t charges, int64_t cap, std::optional<int64_t> untilNext);

// The students picked for an outing or a dispatch, in the order they were picked.
class Choice {
 public:
  enum class Tap { picked, dropped, full };

  explicit Choice(int limit) : limit_(limit) {}
  Tap toggle(int studentID);
  bool has(int studentID) const;
  int count() const { return static_cast<int>(ids_.size()); }
  int limit() const { return limit_; }
  bool isShort() const { return count() < limit_; }
  const std::vector<int>& ids() const { return ids_; }
  // "12,5,7"
  std::string joined() const;

 private:
  int limit_ = 0;
  std::vector<int> ids_;
};

// Before the picker sends: an outing also needs a charge and an action point; either needs one student.
std::optional<Refusal> pickerRefusal(bool isOuting, int64_t outingCharges, int64_t actionPoints,
                                     const Choice& choice);

}  // namespace yingtianAc
