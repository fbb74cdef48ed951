#include <algorithm>

#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/servantTexts.hpp"
#include "platform/display/text.hpp"
#include "scene/active/allianceWar/model/screenPanels.hpp"
#include "scene/active/allianceWar/rules/panelRules.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace allianceWar {
namespace {

constexpr double itemGap = 15, lineHeight = 40, itemWidth = 200;
constexpr int itemsPerLine = 3;

// "撤回门客：" and "返还锦囊：" each with their items, three to a line; gives the lines' height.
double listReturns(Prefab item, const FightReport& report) {
  const Prefab bottom = item.piece("_bottomGroup");
  const Node servantLabel = bottom["txtTipServant"], cardLabel = bottom["txtTipBag"];
  const std::map<int, int> cards = cardCounts(report);
  const double left = servantLabel.x() + 130;
  int line = 0;
  const auto place = [&](const std::vector<std::string>& items, Node label) {
    label.setVisible(!items.empty());
    if (items.empty()) return;
    label.setY(line * lineHeight);
    for (size_t i = 0; i < items.size(); ++i) {
      if (i > 0 && i % itemsPerLine == 0) ++line;
      bottom.add(cui::newRichText(items[i], {.size = 22}))
          .setAnchor(0, 0.5)
          .at(left + static_cast<double>(i % itemsPerLine) * itemWidth, line * lineHeight);
    }
    ++line;
  };
  std::vector<std::string> servants, cardTexts;
  for (const int servant : report.servantsBack) servants.push_back(servantModel::getName(servant));
  for (const auto& [prop, count] : cards)
    cardTexts.push_back(
        markup::format("{1}<text color = '6CFF00'>×{2}</text>", propModel::getPropName(prop), count));
  place(servants, servantLabel);
  place(cardTexts, cardLabel);
  bottom["imgBottom"].setVisible(line > 0);
  return line * lineHeight;
}

Prefab buildReport(Node root, const WarModel& model, const FightReport& report) {
  const bool isAttack = isOwnAttack(report, model->ownKey());
  const int kind = isAttack ? 1 : 2;
  const bool isWon = isOwnWin(kind, report.result);

  const Prefab item = createMapPiece("createFightPopItem");
  item["_AttactGroup1"].setVisible(isAttack);
  item["_AttactGroup2"].setVisible(!isAttack);
  item["_resGroup/_imgWin"].setVisible(isWon);
  item["_resGroup/_imgLose"].setVisible(!isWon);
  item.label("_txtTime").setText(timelib::formatDebugDate(report.foughtAt));
  const AllianceKey left = isAttack ? report.attacker : report.defender;
  const AllianceKey right = isAttack ? report.defender : report.attacker;
  item.label("_txtName1").setText(model->getAlianceInfo(left).name);
  item.label("_txtName2").setText(model->getAlianceInfo(right).name);
  item.fill("_txtArea1", gFunc::getPlatString(left.area));
  item.fill("_txtArea2", gFunc::getPlatString(right.area));
  const double grown = listReturns(item, report);
  item["_imgBg"].setHeight(item["_imgBg"].height() + grown);
  const auto watch = [root, model, report, kind] {
    gMusic::playEffect("button");
    replay(root, model, report.fightID, kind, report.result);
  };
  gUI::onRelease(item["_btnView"], watch);
  gFunc::setTap(item["_resGroup"], watch, 0.4);
  return item;
}

}  // namespace

void openFightReports(Node root, const WarModel& model, Callback onClose) {
  model->allowPopups(false);
  const Popup popup = gUI::openPopup({.parent = root,
                                      .maskAlpha = 0.7,
                                      .motion = PopupOptions::Motion::none,
                                      .closesOnMaskTap = true,
                                      .onClose = std::move(onClose)});
  const Prefab list = popup.add(createMapPiece("createFightPop"));
  const ScrollView scroll = list.scroll("_scrollView_1");
  const std::vector<FightReport>& reports = model->data.tMessage;
  const Tally tally = tallyOf(reports, model->ownKey());
  double top = 0;
  for (const FightReport& report : reports) {
    const Prefab item = buildReport(root, model, report);
    scroll.add(item).at(scroll.width() / 2, top - item.localBounds().yMin);
    top += item.height() + itemGap;
  }
  scroll.setScrollHeight(top);
  const auto count = [](int value, const char* on) { return value > 0 ? on : "ffffff"; };
  list.rich("_txtGroup/richTextWin")
      .format("进攻胜利<text color = '{2}'>×{1}</text>", tally.attackWins, count(tally.attackWins, "6CFF00"));
  list.rich("_txtGroup/richTextLose")
      .format("防守失败<text color = '{2}'>×{1}</text>", tally.defenceLosses,
              count(tally.defenceLosses, "DF320A"));
  list.rich("_txtGroup/richTextNum")
      .setText(concat("联盟地区数：", tally.net >= 0
                                          ? markup::format("<text color = '6CFF00'>+{1}</text>", tally.net)
                                          : markup::format("<text color = 'DF320A'>{1}</text>", tally.net)));
  model->updateRelations();
}

}  // namespace allianceWar
