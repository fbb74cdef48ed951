/*
 * Sorts outcome rows by what they affect and puts them into words. Both the one-word preview and
 * the coloured effect line go through `effectOf`, so they agree on what a row is. `outcomeRows`
 * comes earlier in the path: it flattens a list that mixes plain rows and groups, keeping their
 * order.
 */
#include "scene/active/yingtianAc/rules/outcome.hpp"

#include "model/queries.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

constexpr int prestigeID = 48, learningID = 49, actionID = 51;
constexpr int leavesKind = 13, academyKind = 14, academyPrestige = 2, academyLearning = 3;

const char* wordOf(Effect effect) {
  switch (effect) {
    case Effect::prestige: return "名誉";
    case Effect::learning: return "学识";
    case Effect::action: return "行动力";
    case Effect::resource: return "资源";
    case Effect::leaves: return "学生";
    case Effect::item: return "道具";
    case Effect::nothing: break;
  }
  return "";
}

}  // namespace

// An id has meaning only within its kind: kind 1 with id 48 and kind 14 with id 2 are both
// prestige, while kind 1 with id 2 is a plain resource.
Effect effectOf(const Award& row) {
  const int kind = static_cast<int>(row.kind);
  if (kind == 1) {
    if (row.id == prestigeID) return Effect::prestige;
    if (row.id == learningID) return Effect::learning;
    return row.id == actionID ? Effect::action : Effect::resource;
  }
  if (kind == leavesKind) return Effect::leaves;
  if (kind == academyKind) {
    if (row.id == academyPrestige) return Effect::prestige;
    return row.id == academyLearning ? Effect::learning : Effect::nothing;
  }
  return Effect::item;
}

std::vector<OutcomeRow> outcomeRows(const Value& list) {
  std::vector<OutcomeRow> rows;
  for (const Value& row : list) {
    if (row[1].isAbsent()) continue;
    // The first field tells the two forms apart: {1, 48, 5} begins with a number and is one plain
    // row, while {{1, 48, 5}, {1, 51, 2}} begins with a table and gives two grouped rows.
    if (!row[1].isTable()) {
      rows.push_back({Award::from(row), false});
      continue;
    }
    for (const Value& inner : row)
      if (inner[1].isPresent()) rows.push_back({Award::from(inner), true});
  }
  return rows;
}

std::string getAnswerText(const Awards& rows) {
  std::vector<std::string> words;
  // Rows without a word are left out, so no stray separator appears; repeats stay, so two prestige
  // rows give "名誉、名誉".
  for (const Award& row : rows)
    if (const std::string word = wordOf(effectOf(row)); !word.empty()) words.push_back(word);
  return stringUtil::join(words, "、");
}

EffectLine getAwardEffect(const Award& row, const std::string& name) {
  const bool isGain = row.amount >= 0;
  // A negative number brings its own minus sign. 0 counts as a gain and shows as a green "+0".
  const std::string amount = isGain ? concat("+", row.amount) : concat(row.amount);
  const char* color = isGain ? "6cff00" : "DF320A";
  using stringUtil::format;
  switch (effectOf(row)) {
    case Effect::prestige: return {format("名誉<text color = '{2}'>{1}</text>", amount, color)};
    case Effect::learning:
      // The name is escaped because it lands inside rich text, where characters of its own could
      // be read as tags.
      return {format("<text color = 'FFA000'>{1}</text>学识<text color = '{3}'>{2}</text>",
                     markup::escape(name), amount, color)};
    case Effect::action: return {format("行动力<text color = '{2}'>{1}</text>", amount, color)};
    case Effect::leaves: return {format("<text color = 'DF320A'>{1}离开</text>", markup::escape(name))};
    default: break;
  }
  return {format("{1}<text color = '{3}'>{2}</text>", userModel::getFormatName(row), amount, color), true};
}

}  // namespace yingtianAc
