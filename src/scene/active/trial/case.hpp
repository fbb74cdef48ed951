#pragma once

#include <string>
#include <vector>

#include "model/award.hpp"

namespace trial {

constexpr int playerSpeaker = -1, narration = 0;

enum class Place { left = 0, centre = 1, right = 2 };

struct StoryLine {
  int background = 0;
  int speaker = narration;  // -1 the player; other negative ids show the nickname without a figure
  Place place = Place::left;
  std::string text;

  static StoryLine from(const Value& row);
};

struct Answer {
  int id = 0;
  std::string label;  // rich text
  Awards preview;     // its first entry names the tag

  static Answer from(const Value& row);
};

// A case goes on with more lines and answers, or ends with neither.
struct Case {
  std::vector<StoryLine> lines;
  std::vector<Answer> answers;

  static Case from(const Value& reply);
  bool isEmpty() const { return lines.empty() && answers.empty(); }
};

// The word in brackets beside an answer; empty without a preview.
std::string answerTag(const Answer& answer);

}  // namespace trial
