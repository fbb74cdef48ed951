#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "util/value.hpp"

// {"玩法规则：", "..."}: the label's width is the text's indent.
struct RuleRow {
  std::string label;
  std::string text;
  std::optional<Color> color;  // of the text; black
  // In place of a label: an indent in points, or that of an earlier row, counted from 1.
  std::optional<double> width;
  std::optional<int> widthRow;

  // From a table's [label or {"width", "widthRow"}, text].
  static RuleRow from(const Value& row);
};

// Without rows it reads "略".
using RuleTexts = std::vector<RuleRow>;

// Fills "{1}", "{2}" ... of one row's label (column 1) or text (column 2).
struct RuleFill {
  int row = 1, column = 2;
  std::vector<Shown> values;
};

class RuleButton : public Handle<RuleButton> {
 public:
  void reSetRule(const RuleTexts& texts = {}) const;
};

namespace gUI {

// Style 21 is the new-style button with a caption.
RuleButton createRuleBtn(int style, const RuleTexts& texts = {}, Callback onTap = {});
Popup systemRules(const RuleTexts& texts);
Popup newRuleView(const RuleTexts& texts, const std::vector<RuleFill>& fills = {});

struct TextStripOptions {
  std::vector<std::string> tTexts;
  double width = 400, height = 50;
  double top = 0, bottom = 0;
  double size = 24;
};

Node getTextScrollow(const TextStripOptions& options);

}  // namespace gUI
