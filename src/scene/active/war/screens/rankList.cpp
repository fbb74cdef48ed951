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

// The alliance's own lines under the list; the ranking shown does not change while the list is open.
cui::Bindings footerBindings(const WarModel& model, Stage stage, bool isAbsent) {
  const auto takesPart = [model] { return model->data.playTou; };
  const auto ifTakesPart = [takesPart](std::string value) { return takesPart() ? value : "未参赛"; };
  return {
      {"allianceName", [model, takesPart] { return takesPart() ? model->data.isName : "所属联盟未参赛"; }},
      {"area", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
      {"rank", [model, stage, ifTakesPart] { return ifTakesPart(stageRank(*model, stage).text()); }},
      {"wins", [model, ifTakesPart] { return ifTakesPart(concat(model->data.current)); }},
      {"valueTone", [takesPart] { return takesPart() ? "taking" : "absent"; }},
      {"isAbsent", [isAbsent] { return isAbsent; }}};
}

void openList(Node view, const WarModel& model, Stage stage) {
  const Popup popup = gUI::openPopup({.parent = view, .maskAlpha = 0.5, .backIndex = 6});
  const CommonBox box = gNewUI::createCommonBox(5, popup);
  popup.closeWith(box.btnClose());
  const bool isPromotion = stage == Stage::promotion;
  const Value look = {{"stage", isPromotion ? "晋级赛" : "决赛"}, {"titleNo", isPromotion ? 1 : 2}};
  const Prefab body =
      box.add(gFabsMgr("active.warView.rewardFabs").create("createRankList", look)).as<Prefab>();
  const std::optional<RankRows>& finalRows = model->data.tQunXiongZBJSRank;
  const bool isAbsent =
      isPromotion ? storageData::data()["tQunXiongZBJJRank"].isAbsent() : !finalRows.has_value();
  body.bind(footerBindings(model, stage, isAbsent));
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
