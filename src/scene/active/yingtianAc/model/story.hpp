#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"
#include "scene/active/yingtianAc/model/students.hpp"

// A random event's story, as the server tells it part by part.
namespace yingtianAc {

constexpr int ownBackground = 1;
constexpr int playerSpeaker = -1, narration = 0;
enum class Pose { left = 0, centre = 1, right = 2 };

// A student of the story ("{1}"), the player, narration, or a story character.
struct SpeakerKey {
  std::string placeholder;  // set for a student
  int id = narration;

  static SpeakerKey from(const Value& cell);
  bool isStudent() const { return !placeholder.empty(); }
};

struct Figure {
  SpeakerKey key;
  Pose pose = Pose::left;

  static Figure from(const Value& entry) {
    return {SpeakerKey::from(entry[1]), static_cast<Pose>(entry[2].asInt())};
  }
};

struct StoryLine {
  int background = ownBackground;  // else a downloadable picture's id
  std::vector<Figure> figures;     // the first names the line
  std::string text;                // "{1}" ... are the students' names

  static StoryLine from(const Value& row);
};

struct AnswerChoice {
  int answerID = 0;
  std::string text;
  Awards preview;
  int kind = 0;
  std::optional<int> students;  // that a dispatch asks for, where the answer says

  static AnswerChoice from(const Value& row);
  // Else the player picks students to dispatch.
  bool isDirect() const { return kind == 1 || kind == 3; }
};

struct Placeholder {
  int number = 0, kind = 0;

  static Placeholder from(const Value& row) { return {row[1].asInt(), row[2].asInt()}; }
};
constexpr int studentPlaceholder = 1;

struct StoryPart {
  std::vector<StoryLine> eventDetail;  // empty once the story has ended
  std::vector<AnswerChoice> answer;    // empty on its last part
  std::vector<Placeholder> param;
  std::map<int, int> paramData;  // placeholder number to student id

  static StoryPart from(const Value& reply);
  bool isLast() const { return answer.empty(); }
};

// The students that a part's placeholders name.
struct Cast {
  std::map<int, std::string> names;         // by placeholder number
  std::map<std::string, Student> students;  // by placeholder key, "{1}"

  // The text with the names in placeholder order.
  std::string fill(std::string_view text) const;
};
Cast setPlaceholder(const StoryPart& part, const Roster& roster);

std::string getNpcName(const Cast& cast, const SpeakerKey& key, const std::map<int, std::string>& trialNpc);

}  // namespace yingtianAc
