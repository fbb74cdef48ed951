#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/war/screens/rewardView.hpp"
#include "scene/shared/contest/listLines.hpp"

namespace war {
namespace {

constexpr rankStrip::LineStyle rankLine{"createRankLine", 70, 10, 0.95, "active.warView.rewardFabs"};

rankStrip::Line lineOf(Node view, const WarModel& model, const RankRow& row,
                       const std::vector<rankStrip::Line>& above) {
  allianceFight::MatchCardModel* cards = model.get();
  const Callback reenter = [model] { model->askToReenter(); };
  const auto openCard = [=] {
    cards->reqBattleInfo(
        {.allianceAreaType = row.area, .warType = cards->getWarType(), .allianceID = row.allianceID},
        view.whileAlive([=] {
          allianceFight::createAllianceCard(view, *cards,
                                            {.allianceID = row.allianceID,
                                             .allianceName = row.name,
                                             .areaID = row.area,
                                             .lastSceneIndex = 6,
                                             .refreshEnter = reenter});
        }));
  };
  return {.cells = {row.name, gFunc::getPlatString(row.area), concat(row.popularity), concat(row.wins)},
          .color = contest::podiumColor(above).value_or(gColor::lightWhite),
          .onTap = openCard};
}

void fillFooter(Prefab body, const WarViewModel& model, Stage stage) {
  const bool takesPart = model.data.playTou;
  if (stage == Stage::final) body["_txtRank"].setText("决赛排名：");
  body["_txtNameValue"].setText(takesPart ? model.data.isName : "所属联盟未参赛");
  body["_txtAreaValue"].setText(gFunc::getPlatString(runtimeData::data().areaType));
  body["_txtRankValue"].setText(takesPart ? stageRank(model, stage).text() : "未参赛");
  body["_txtWinsValue"].setText(takesPart ? concat(model.data.current) : "未参赛");
  constexpr const char* pairs[][2] = {{"_txtName", "_txtNameValue"},
                                      {"_txtArea", "_txtAreaValue"},
                                      {"_txtRank", "_txtRankValue"},
                                      {"_txtWins", "_txtWinsValue"}};
  for (const auto& [label, value] : pairs) {
    body[value].setX(body[label].x() + body[label].width());
    if (!takesPart) body[value].setFillColor(Color::hex(0x7C7C7D));
  }
}

void openList(Node view, const WarModel& model, Stage stage) {
  const Popup popup = gUI::openPopup({.parent = view, .maskAlpha = 0.5, .backIndex = 6});
  const CommonBox box = gNewUI::createCommonBox(5, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(gFabsMgr("active.warView.rewardFabs").create("createRankList")).as<Prefab>();
  if (stage == Stage::final)
    body.image("_imgTitle").setPicture("assets/image/scene/war/reward/listTitle2.png");
  fillFooter(body, *model, stage);
  const bool isPromotion = stage == Stage::promotion;
  const std::optional<RankRows>& finalRows = model->data.tQunXiongZBJSRank;
  const bool isAbsent =
      isPromotion ? storageData::data()["tQunXiongZBJJRank"].isAbsent() : !finalRows.has_value();
  body["_txtEmpty"].setVisible(isAbsent);
  std::vector<rankStrip::Line> lines;
  for (const RankRow& row : isPromotion ? model->promotionRanking() : finalRows.value_or(RankRows{}))
    lines.push_back(lineOf(view, model, row, lines));
  rankStrip::fillList(body.list("_list"), std::move(lines), rankLine);
}

}  // namespace

void showRankList(Node view, const WarModel& model, Stage stage) {
  if (stage == Stage::promotion) return openList(view, model, stage);
  model->reqRankList(2, view.whileAlive([view, model] { openList(view, model, Stage::final); }));
}

}  // namespace war
