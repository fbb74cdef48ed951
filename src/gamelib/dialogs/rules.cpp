/*
 * Shows rule texts in pop-ups, either straight from a call or from a button that carries its own
 * texts. A RuleTexts list is turned into rows by stackRows, which puts a label on the left and the
 * wrapped text beside it, inside the scroll view of a prefab window. newRuleView first fills the
 * placeholders of a copy, so the caller's patterns stay usable. getTextScrollow stands apart: it
 * lays plain texts in a scroll view without a pop-up.
 */
#include "gamelib/dialogs/rules.hpp"

#include "cUI/prefab.hpp"
#include "platform/display/object.hpp"
#include "platform/input/textField.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"

namespace {

constexpr double ruleSize = 22;

class RuleButtonObject : public display::Object {
 public:
  explicit RuleButtonObject(RuleTexts texts) : texts(std::move(texts)) {}
  RuleTexts texts;
};

const char* artOf(int style) {
  switch (style) {
    case 4:
    case 10:
    case 16:
    case 17: return "assets/image/button/btn92.png";
    case 18:
    case 19: return "assets/image/scene/ring/button/btn1.png";
    case 20: return "assets/image/button/btn178.png";
    default: return "assets/image/button/btn90.png";
  }
}

// The indent of a row without a label. With earlier indents of 110 and 90, a widthRow of 1 gives
// 110, while 5 is out of range and falls back to the last one, 90. The first row has nothing to
// refer to and gets 0.
double indentOf(const RuleRow& row, const std::vector<double>& earlier) {
  if (!row.widthRow) return row.width.value_or(0);
  if (*row.widthRow >= 1 && *row.widthRow <= std::ssize(earlier)) return earlier[*row.widthRow - 1];
  return earlier.empty() ? 0 : earlier.back();
}

void stackRows(Node list, const RuleTexts& texts, double width) {
  std::vector<double> indents;
  double top = 0;
  for (const RuleRow& rule : texts) {
    const Node row = newGroup(list).setY(top);
    double indent = indentOf(rule, indents);
    // A label overrides the row's width and widthRow, since its measured width becomes the indent.
    // At a width of 550, a label 110 wide leaves 440 for the text.
    if (!rule.label.empty()) {
      indent =
          row.add(newText(rule.label, {.size = ruleSize, .color = Color::black()})).setAnchor(0, 0).width();
    }
    if (!rule.text.empty()) {
      const cui::MultiText::Options look{ruleSize, width - indent, 10, Color::black()};
      row.add(cui::newMultiText({{rule.text, rule.color}}, look)).setX(indent);
    }
    // Every row records its indent, even one without a label, so that widthRow can count rows by
    // their position in the list.
    indents.push_back(indent);
    top += row.height() + 15;
  }
}

Popup openRules(Prefab window, const RuleTexts& texts, double width) {
  const Popup popup = gUI::openPopup({.maskAlpha = 0.5, .backIndex = backIndex::rules});
  stackRows(popup.add(window)["_scrollView"], texts.empty() ? RuleTexts{{"略"}} : texts, width);
  return popup.closeWith(window["_btnClose"]);
}

// Rows count from 1, and a row outside the list is logged and skipped, leaving the other fills to
// go ahead. Any column but 1 means the text.
void apply(const RuleFill& fill, RuleTexts& texts) {
  if (fill.row < 1 || fill.row > std::ssize(texts)) return logging::error("The rules have no row ", fill.row);
  RuleRow& row = texts[fill.row - 1];
  std::string& pattern = fill.column == 1 ? row.label : row.text;
  pattern = stringUtil::fill(pattern, fill.values);
}

}  // namespace

RuleRow RuleRow::from(const Value& row) {
  const Value& label = row[1];
  RuleRow rule{.label = label.text(), .text = row[2].text(), .width = label["width"].optionalNumber()};
  if (label.has("widthRow")) rule.widthRow = label["widthRow"].asInt();
  return rule;
}

// Does nothing on a handle that holds no rule button.
void RuleButton::reSetRule(const RuleTexts& texts) const {
  if (auto* button = display::objectOf<RuleButtonObject>(*this)) button->texts = texts;
}

RuleButton gUI::createRuleBtn(int style, const RuleTexts& texts, Callback onTap) {
  constexpr int captioned = 21;
  const Node button = display::make<RuleButtonObject>(texts);
  button.insert(style == captioned ? Node(gFabsMgr("gamelib.gUIFabs").create("createRuleButton"))
                                   : newImage(artOf(style)));
  // The texts are read from the object at the tap, not captured here, so reSetRule takes effect
  // the next time the rules are opened.
  onClick(button, [object = display::objectOf<RuleButtonObject>(button), onTap] {
    textEntry::end();
    systemRules(object->texts);
    onTap();
  });
  return button.as<RuleButton>();
}

Popup gUI::systemRules(const RuleTexts& texts) {
  return openRules(gFabsMgr("gamelib.gUIFabs").create("createRules"), texts, 550);
}

Popup gUI::newRuleView(const RuleTexts& texts, const std::vector<RuleFill>& fills) {
  RuleTexts filled = texts;
  for (const RuleFill& fill : fills) apply(fill, filled);
  return openRules(gFabsMgr("common.ruleView").create("createMainView"), filled, 560);
}

Node gUI::getTextScrollow(const TextStripOptions& options) {
  const Node strip = newGroup();
  const ScrollView view = strip.add(newScrollView({.width = options.width,
                                                   .height = options.height,
                                                   .topPadding = options.top,
                                                   .bottomPadding = options.bottom,
                                                   .horizontalScrollDisabled = true}));
  double top = 0;
  for (const std::string& text : options.tTexts) {
    const TextStyle style{.size = options.size, .width = options.width - 10};
    // Each text starts 5 below the one before: after a first text 30 high, the second is at y 35.
    // The x of 5 and the width less 10 leave equal margins at both sides.
    top += view.add(newText(text, style)).setAnchor(0, 0).at(5, top).height() + 5;
  }
  return strip;
}
