/*
 * Opens a stage's rank list as a popup over the scene. The promotion list is shown at once from
 * what the model holds, while the final list is requested first and opened when the answer
 * arrives. Each row becomes a line whose tap asks for that alliance's battle info and then opens
 * its card, and a footer gives the standing of the player's own alliance.
 */
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/war/rewardView.hpp"
#include "scene/shared/contest/listLines.hpp"

namespace war {
namespace {

constexpr multiUI::LineStyle rankLine{"createRankLine", 70, 10, 0.95, "active.warView.rewardFabs"};

multiUI::Line lineOf(const RewardViewOptions& options, const AllianceRankRow& row,
                     const std::vector<multiUI::Line>& above) {
  // The tap comes after `openList` has returned and its rows are gone, so the closure holds
  // copies: these three members and, through `[=]`, the whole row.
  const Node view = options.view;
  allianceFight::MatchCardModel* cards = options.cards;
  const Callback refreshEnter = options.refreshEnter;
  const auto openCard = [=] {
    cards->reqBattleInfo(
        {.allianceAreaType = row.area, .warType = cards->getWarType(), .allianceID = row.allianceID},
        view.whileAlive([=] {
          allianceFight::createAllianceCard(view, *cards,
                                            {.allianceID = row.allianceID,
                                             .allianceName = row.name,
                                             .areaID = row.area,
                                             .lastSceneIndex = 6,
                                             .refreshEnter = refreshEnter});
        }));
  };
  // The colour is worked out from the lines above, so rows must be converted in list order;
  // without a podium colour the line is light white.
  return {.cells = {row.name, gFunc::getPlatString(row.area), concat(row.popularity), concat(row.wins)},
          .color = multiUI::podiumColor(above).value_or(gColor::lightWhite),
          .onTap = openCard};
}

void fillFooter(Prefab body, const RewardModel& model, Stage stage) {
  const bool takesPart = model.playTou();
  if (stage == Stage::final) body["_txtRank"].setText("决赛排名：");
  body["_txtNameValue"].setText(takesPart ? model.isName() : "所属联盟未参赛");
  body["_txtAreaValue"].setText(gFunc::getPlatString(runtimeData::data().areaType));
  body["_txtRankValue"].setText(takesPart ? model.stageRank(stage).text() : "未参赛");
  body["_txtWinsValue"].setText(takesPart ? concat(model.current()) : "未参赛");
  // The area is real even for an alliance that stays out, but it turns grey with the other three
  // values.
  if (takesPart) return;
  for (const char* tag : {"_txtNameValue", "_txtAreaValue", "_txtRankValue", "_txtWinsValue"})
    body[tag].setFillColor(Color::hex(0x7C7C7D));
}

void openList(const RewardViewOptions& options, Stage stage) {
  const Popup popup = gUI::openPopup({.parent = options.view, .maskAlpha = 0.5, .backIndex = 6});
  const CommonBox box = gNewUI::createCommonBox(5, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(gFabsMgr("active.warView.rewardFabs").create("createRankList")).as<Prefab>();
  if (stage == Stage::final)
    body.image("_imgTitle").setPicture("assets/image/scene/war/reward/listTitle2.png");
  fillFooter(body, *options.model, stage);
  const std::optional<std::vector<AllianceRankRow>> rows = options.model->rankRows(stage);
  // An absent list shows the text, and the loop below then runs over an empty vector.
  body["_txtEmpty"].setVisible(!rows);
  std::vector<multiUI::Line> lines;
  for (const AllianceRankRow& row : rows.value_or(std::vector<AllianceRankRow>{}))
    lines.push_back(lineOf(options, row, lines));
  multiUI::fillList(body.list("_list"), std::move(lines), rankLine);
}

}  // namespace

void showRankList(const RewardViewOptions& options, Stage stage) {
  if (stage == Stage::promotion) return openList(options, stage);
  // `options` is captured by value, as the caller's object may be gone when the answer comes.
  options.model->reqFinalRankList(options.view.whileAlive([options] { openList(options, Stage::final); }));
}

}  // namespace war
