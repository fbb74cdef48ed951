#pragma once

#include <string>
#include <vector>

#include "model/award.hpp"

// The rows of an event's or a claim's outcome: award entries of which some kinds carry academy values. The
// sub id names the student.
namespace yingtianAc {

enum class Effect {
  prestige,  // 1/48, 14/2
  learning,  // 1/49, 14/3: of the student
  action,    // 1/51
  resource,  // kind 1, another id: a player award
  leaves,    // 13: the student leaves
  nothing,   // 14, another id
  item,      // any other kind: a player award
};

Effect effectOf(const Award& row);
// Whether the row is one of kind 14, which the walk sums even in its plain form.
inline bool isAcademyKind(const Award& row) { return static_cast<int>(row.kind) == 14; }

// An outcome list in order; a row of the grouped form (a list of rows) is marked.
struct OutcomeRow {
  Award award;
  bool isGrouped = false;
};
std::vector<OutcomeRow> outcomeRows(const Value& list);

// The preview under an answer: one word a row, joined by "、".
std::string getAnswerText(const Awards& rows);

struct EffectLine {
  std::string text;  // rich text
  bool isAward = false;
};
// `name` is that of the student the row names.
EffectLine getAwardEffect(const Award& row, const std::string& name);

}  // namespace yingtianAc
