/*
 * Turns reply rows into the lines and answers of a case, and names the kind of award shown beside
 * an answer.
 */
#include "scene/active/trial/case.hpp"

#include <algorithm>

#include "scene/active/trial/standing.hpp"

namespace trial {

StoryLine StoryLine::from(const Value& row) {
  const Value& speaker = row[2];
  // Without a speaker id the line is narration. The place is clamped because it later indexes an
  // array of three spots.
  return {row[1].asInt(), speaker[1].asInt(narration),
          static_cast<Place>(std::clamp(speaker[2].asInt(), 0, 2)), row[3].text()};
}

Answer Answer::from(const Value& row) {
  return {row[1].asInt(), row[2][1].text(), Award::listFrom(row[2][2])};
}

Case Case::from(const Value& reply) {
  return {reply["text"].rows<StoryLine>(), reply["answer"].rows<Answer>()};
}

std::string answerTag(const Answer& answer) {
  if (answer.preview.empty()) return "";
  const Award& first = answer.preview.front();
  if (isReputation(first)) return "民望";
  return isCharge(first) ? "次数" : "道具";
}

}  // namespace trial
