/*
 * Reads one part of an event's story from a reply and puts student names into it. StoryPart::from
 * keeps placeholders and student ids as sent; setPlaceholder then looks the ids up in the roster
 * and builds the Cast that fills texts and speaker names.
 */
#include "scene/active/yingtianAc/model/story.hpp"

#include "util/stringUtil.hpp"

namespace yingtianAc {

SpeakerKey SpeakerKey::from(const Value& cell) {
  // The text "{1}" becomes a student's placeholder, while a number, even one sent as text, is
  // taken as an id.
  if (cell.isText() && !cell.optionalInteger()) return {cell.text()};
  return {"", cell.asInt()};
}

StoryLine StoryLine::from(const Value& row) {
  StoryLine line{row[1].asInt(ownBackground), {}, row[3].text()};
  const Value& speakers = row[2];
  // The cell holds either a list of figures or one bare figure; a table in its first place tells
  // them apart.
  if (speakers[1].isTable()) {
    line.figures = speakers.rows<Figure>();
  } else if (speakers.isTable()) {
    line.figures.push_back(Figure::from(speakers));
  }
  return line;
}

AnswerChoice AnswerChoice::from(const Value& row) {
  // An absent count stays empty instead of becoming 0, so callers can tell the two apart.
  const Value& students = row[4][1][2];
  return {row[1].asInt(), row[2][1].text(), Award::listFrom(row[2][2]), row[3].asInt(),
          students.optionalInteger() ? std::optional(students.asInt()) : std::nullopt};
}

StoryPart StoryPart::from(const Value& reply) {
  StoryPart part{reply["text"].rows<StoryLine>(),
                 reply["answer"].rows<AnswerChoice>(),
                 reply["param"].rows<Placeholder>(),
                 {}};
  for (const Value& row : reply["paramData"]) part.paramData[row[1].asInt()] = row[2].asInt();
  return part;
}

std::string Cast::fill(std::string_view text) const {
  // A number that names no student (a gap, or a placeholder of another kind) stays as it is written.
  return stringUtil::fill(text, names);
}

Cast setPlaceholder(const StoryPart& part, const Roster& roster) {
  Cast cast;
  for (const Placeholder& placeholder : part.param) {
    if (placeholder.kind != studentPlaceholder) continue;
    const auto data = part.paramData.find(placeholder.number);
    if (data == part.paramData.end()) continue;
    // The name is found even for a student who has left; the student record below is added only
    // for one still present.
    cast.names[placeholder.number] = roster.nameOf(data->second);
    if (const Student* student = roster.find(data->second))
      cast.students[concat("{", placeholder.number, "}")] = *student;
  }
  return cast;
}

std::string getNpcName(const Cast& cast, const SpeakerKey& key, const std::map<int, std::string>& trialNpc) {
  // Must be tested first: a student's key also carries the default id 0, which would otherwise be
  // looked up as a character.
  if (key.isStudent()) return cast.fill(key.placeholder);
  if (key.id == playerSpeaker) return "我";
  const auto found = trialNpc.find(key.id);
  return found == trialNpc.end() ? "" : found->second;
}

}  // namespace yingtianAc
