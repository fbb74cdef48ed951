/*
 * Words the cost lines and the refusals of outings, classes and dispatches without changing a
 * charge or an action point itself. The refusal checks run in a fixed order and stop at the first
 * that fails; an empty optional means that the action may go. The picker's check reads a `Choice`,
 * which holds each student at most once.
 */
#include "scene/active/yingtianAc/rules/lessonRules.hpp"

#include <algorithm>

#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace yingtianAc {
namespace {

struct LessonTexts {
  const char* noneOfBoth;
  const char* noCharges;
  const char* chargesLeft;  // {1}/{2}
  const char* countDown;
};

LessonTexts textsOf(Lesson lesson) {
  if (lesson == Lesson::outing)
    return {"行动力及出游次数不足", "出游次数不足", "剩余出游数：<text color = '6CFF00'>{1}/{2}</text>",
            "出游倒计时：<text color = 'DF320A'>{1}</text>"};
  return {"行动力及开课次数不足", "开课次数不足", "剩余开课数：<text color = '6CFF00'>{1}/{2}</text>",
          "开课倒计时：<text color = 'DF320A'>{1}</text>"};
}

}  // namespace

std::optional<Refusal> lessonRefusal(Lesson lesson, int64_t charges, int64_t actionPoints) {
  const LessonTexts texts = textsOf(lesson);
  // Tested before the single shortages, or a player who lacks both would be told of the charges
  // alone.
  if (charges <= 0 && actionPoints <= 0) return Refusal{texts.noneOfBoth};
  if (charges <= 0) return Refusal{texts.noCharges};
  // Only this shortage offers the prop, which adds action points and no charges.
  if (actionPoints <= 0) return Refusal{"行动力不足", true};
  return std::nullopt;
}

std::string actionPointsLine(int64_t actionPoints) {
  return stringUtil::format("剩余行动力：<text color = '{2}'>{1}</text>", actionPoints,
                            actionPoints > 0 ? "6CFF00" : "DF320A");
}

std::string chargeLine(Lesson lesson, int64_t charges, int64_t cap, std::optional<int64_t> untilNext) {
  const LessonTexts texts = textsOf(lesson);
  if (charges > 0) return stringUtil::format(texts.chargesLeft, charges, cap);
  // Without a known time the line shows dashes, not a count-down that would read as zero.
  return stringUtil::format(texts.countDown, untilNext ? timelib::format(*untilNext) : "--:--:--");
}

Choice::Tap Choice::toggle(int studentID) {
  // Dropping comes before the limit test, so a full choice can still be changed: with limit 2 and
  // students 5 and 7 picked, a tap on 5 drops it, while a tap on 9 answers `full`.
  if (const auto found = std::ranges::find(ids_, studentID); found != ids_.end()) {
    ids_.erase(found);
    return Tap::dropped;
  }
  if (count() >= limit_) return Tap::full;
  ids_.push_back(studentID);
  return Tap::picked;
}

bool Choice::has(int studentID) const { return std::ranges::find(ids_, studentID) != ids_.end(); }

std::string Choice::joined() const {
  std::vector<std::string> texts;
  for (const int id : ids_) texts.push_back(concat(id));
  return stringUtil::join(texts, ",");
}

std::optional<Refusal> pickerRefusal(bool isOuting, int64_t outingCharges, int64_t actionPoints,
                                     const Choice& choice) {
  if (isOuting && outingCharges <= 0) return Refusal{"出游条件未满足"};
  if (isOuting && actionPoints <= 0) return Refusal{"行动力不足", true};
  if (choice.count() == 0) return Refusal{"派遣人数不足"};
  return std::nullopt;
}

}  // namespace yingtianAc
