/*
 * Lays out a short rule text with a tappable link to the full rules, placed by measuring the last
 * wrapped line.
 */
#include "scene/shared/contest/ruleLink.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "tools/gMusic.hpp"

Node contest::createRulesWithLink(const RuleLinkOptions& options) {
  constexpr double gap = 20;
  const Node group = newGroup();
  const auto text = group.add(cui::newMultiText({{options.text}}, {.size = 22, .width = options.width}));
  double lastLineWidth = 0;
  // A line can consist of several runs, so its width is their sum.
  for (const Text run : text.lineObject(text.lineNum())) lastLineWidth += run.width();

  const Prefab link = group.add(gFabsMgr("shared.awardTierFabs").create("createRuleLink"));
  const Node caption = link["_txtLink"];
  link["_line"].setSize(caption.width(), options.underline).setY(caption.height());
  // With a width of 540 and a caption of 100, a last line of 400 fits and the link goes to x 420,
  // level with the bottom of the text. A last line of 470 would make 570, so the link starts a new
  // line at x 0.
  const bool fits = lastLineWidth + caption.width() <= options.width;
  link.at(fits ? Point{lastLineWidth + gap, text.height() - caption.height()} : Point{0, text.height()});
  const auto showRules = [rules = options.rules] {
    gMusic::playEffect("button");
    gUI::systemRules(rules);
  };
  gFunc::setTap(link, showRules, 1);
  group.setField("link", link);
  return group;
}
