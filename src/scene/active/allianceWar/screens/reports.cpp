/*
 * Shows the fight reports as a scrolling list, with a tally of them bound to the same popup. Each
 * report becomes one item: its texts and flags are bound from the own alliance's side, the
 * returned servants and cards are laid out in lines, and the background grows by the height of
 * those lines. The item is measured and stacked only after that, so the steps that change its size
 * must stay before the placing.
 */
#include <algorithm>

#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/allianceWar/model/screenPanels.hpp"
#include "scene/active/allianceWar/rules/panelRules.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace allianceWar {
namespace {

// "撤回门客：" and "返还锦囊：" each with their items, a few to a line; gives the lines' height.
double listReturns(Prefab item, const FightReport& report) {
  const PrefabModule fabs = mapFabs();
  const double lineHeight = fabs.number("returnLineHeight"), width = fabs.number("returnWidth");
  // This is used as a divisor below, so the layout's number must be at least 1.
  const auto perLine = static_cast<size_t>(fabs.number("returnsPerLine"));
  const Prefab bottom = item.piece("_bottomGroup");
  const Node servantLabel = bottom["txtTipServant"], cardLabel = bottom["txtTipBag"];
  // Both groups are indented from the servants' label, so that the cards' columns line up with the
  // servants' ones.
  const double left = servantLabel.x() + fabs.number("returnsIndent");
  int line = 0;
  const auto place = [&](const std::vector<Prefab>& items, Node label) {
    if (items.empty()) return;
    label.setY(line * lineHeight);
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0 && i % perLine == 0) ++line;
      bottom.add(items[i]).at(left + static_cast<double>(i % perLine) * width, line * lineHeight);
    }
    ++line;
  };
  std::vector<Prefab> servants, cards;
  for (const int servant : report.servantsBack)
    servants.push_back(createMapPiece("createReturnedServant", {{"name", servantModel::getName(servant)}}));
  for (const auto& [prop, count] : cardCounts(report))
    cards.push_back(
        createMapPiece("createReturnedCard", {{"name", propModel::getPropName(prop)}, {"count", count}}));
  place(servants, servantLabel);
  place(cards, cardLabel);
  return line * lineHeight;
}

cui::Bindings reportBindings(const WarModel& model, const FightReport& report) {
  const bool isAttack = isOwnAttack(report, model->ownKey());
  // The stored result is judged for the own side, so `isAttack` has to be settled before it.
  const bool isWon = isOwnWin(isAttack ? WarSide::attack : WarSide::defence, report.result);
  const AllianceKey own = isAttack ? report.attacker : report.defender;
  const AllianceKey enemy = isAttack ? report.defender : report.attacker;
  const bool hasServants = !report.servantsBack.empty(), hasCards = !cardCounts(report).empty();
  return {{"isAttack", [isAttack] { return isAttack; }},
          {"isDefence", [isAttack] { return !isAttack; }},
          {"isWon", [isWon] { return isWon; }},
          {"isLost", [isWon] { return !isWon; }},
          {"foughtAt", [report] { return timelib::formatDebugDate(report.foughtAt); }},
          {"ownName", [model, own] { return model->getAlianceInfo(own).name; }},
          {"ownServer", [own] { return gFunc::getPlatString(own.area); }},
          {"enemyName", [model, enemy] { return model->getAlianceInfo(enemy).name; }},
          {"enemyServer", [enemy] { return gFunc::getPlatString(enemy.area); }},
          {"hasServantsBack", [hasServants] { return hasServants; }},
          {"hasCardsBack", [hasCards] { return hasCards; }},
          {"hasReturns", [hasServants, hasCards] { return hasServants || hasCards; }}};
}

Prefab buildReport(Node root, const WarModel& model, const FightReport& report) {
  const WarSide kind = isOwnAttack(report, model->ownKey()) ? WarSide::attack : WarSide::defence;
  const Prefab item = createMapPiece("createFightPopItem");
  item.bind(reportBindings(model, report));
  const double grown = listReturns(item, report);
  // With nothing returned `grown` is 0 and the background keeps the height of its layout.
  item["_imgBg"].setHeight(item["_imgBg"].height() + grown);
  // The button and the resource group share this callback. It holds copies of what it needs, so it
  // does not depend on the list of reports staying as it was.
  const auto watch = [root, model, report, kind] {
    gMusic::playEffect("button");
    replay(root, model, report.fightID, kind, report.result);
  };
  gUI::onRelease(item["_btnView"], watch);
  gFunc::setTap(item["_resGroup"], watch, 0.4);
  return item;
}

// A count is picked out only where there is one; the region count as a gain or a loss.
cui::Bindings tallyBindings(const Tally& tally) {
  // The two flags of a pair are exact opposites, so one of them is true for any number. A net of
  // -2 counts as a loss, while 0 goes with the gains.
  return {{"attackWins", [tally] { return tally.attackWins; }},
          {"hasAttackWins", [tally] { return tally.attackWins > 0; }},
          {"hasNoAttackWins", [tally] { return tally.attackWins <= 0; }},
          {"defenceLosses", [tally] { return tally.defenceLosses; }},
          {"hasDefenceLosses", [tally] { return tally.defenceLosses > 0; }},
          {"hasNoDefenceLosses", [tally] { return tally.defenceLosses <= 0; }},
          {"net", [tally] { return tally.net; }},
          {"hasNetLoss", [tally] { return tally.net < 0; }},
          {"hasNoNetLoss", [tally] { return tally.net >= 0; }}};
}

}  // namespace

void openFightReports(Node root, const WarModel& model, Callback onClose) {
  // Popups are held off before the list opens, and nothing in this function allows them again.
  model->allowPopups(false);
  const Popup popup = gUI::openPopup({.parent = root,
                                      .maskAlpha = 0.7,
                                      .motion = PopupOptions::Motion::none,
                                      .closesOnMaskTap = true,
                                      .onClose = std::move(onClose)});
  const Prefab list = popup.add(createMapPiece("createFightPop"));
  const ScrollView scroll = list.scroll("_scrollView_1");
  const std::vector<FightReport>& reports = model->data.tMessage;
  const double gap = mapFabs().number("reportGap");
  double top = 0;
  for (const FightReport& report : reports) {
    const Prefab item = buildReport(root, model, report);
    // Subtracting `yMin` puts the item's upper edge at `top`, wherever its origin lies. With a
    // `yMin` of -60 and a `top` of 0 the origin goes to 60 and the edge to 0.
    scroll.add(item).at(scroll.width() / 2, top - item.localBounds().yMin);
    top += item.height() + gap;
  }
  // The height includes the gap after the last item, and is 0 when there are no reports.
  scroll.setScrollHeight(top);
  list.bind(tallyBindings(tallyOf(reports, model->ownKey())));
  model->updateRelations();
}

}  // namespace allianceWar
