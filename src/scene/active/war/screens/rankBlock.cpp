#include "scene/active/war/screens/rankBlock.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/shared/allianceFight/matchCard.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "util/text.hpp"

namespace war {
namespace {

const PrefabModule fabs{"active.warView.warViewFabs"};
constexpr const char* layout = "active.warView.warViewFabs";

rankStrip::Line lineOf(const RankRow& row, uint32_t color, Callback onTap) {
  return {{concat(row.place), row.name, gFunc::getPlatString(row.area), concat(row.popularity),
           color == out ? std::string("已淘汰") : concat(row.wins)},
          Color::hex(color),
          std::move(onTap)};
}

void openCard(Node view, const WarModel& model, const RankRow& row) {
  const allianceFight::BattleInfoArgs args{row.area, model->getWarType(), row.allianceID};
  model->reqBattleInfo(args, view.whileAlive([view, model, row] {
    allianceFight::createAllianceCard(view, *model,
                                      {.allianceID = row.allianceID,
                                       .allianceName = row.name,
                                       .areaID = row.area,
                                       .lastSceneIndex = 4,
                                       .refreshEnter = [model] { model->askToReenter(); }});
  }));
}

}  // namespace

uint32_t rowColor(int place, int64_t wins, const TimeStatus& status, int finalRoundWin) {
  uint32_t color = place <= status.count ? inContention : out;
  if ((status.status == 0 || status.status == 1) && place > status.count) color = waiting;
  if (finalRoundWin > -1 && wins < finalRoundWin) color = out;
  return color;
}

void buildRankBlock(Node block, Node view, const WarModel& model) {
  block.removeChildren();
  const WarData& data = model->data;
  const TimeStatus status = model->getTimeStatus();
  const int finalRoundWin = model->noteFinalRound(status);
  const Prefab root = block.add(fabs.create("createRankBlock")).as<Prefab>();
  const double lineHeight = fabs.number("lineHeight");

  std::vector<rankStrip::Line> lines;
  const RankRow* own = nullptr;
  uint32_t ownColor = inContention;
  for (const RankRow& row : data.enterData) {
    const uint32_t color = rowColor(row.place, row.wins, status, finalRoundWin);
    lines.push_back(lineOf(row, color, [view, model, row] { openCard(view, model, row); }));
    if (data.myAllianceInfo && row.allianceID == data.myAllianceInfo->allianceID && row.area == data.areaType)
      own = &row, ownColor = color;
  }
  rankStrip::fillList(root.list("_list"), std::move(lines),
                      {.builder = "createRankLine", .height = lineHeight, .layout = layout});

  const Prefab bar = root.piece("_own");
  if (own) {
    RankRow shown = *own;
    shown.popularity = data.myAllianceInfo->popularity, shown.wins = data.myAllianceInfo->wins;
    rankStrip::writeLine(bar, lineOf(shown, ownColor == inContention ? ownInContention : ownColor, {}));
    rankStrip::pinOwnLine(root["_gOwn"], root.list("_list").view(), own->place, {.rowHeight = lineHeight});
  } else if (data.myAllianceInfo && status.status <= 1) {
    const RankRow shown{.area = runtimeData::data().areaType,
                        .name = data.myAllianceInfo->name,
                        .popularity = data.myAllianceInfo->popularity,
                        .wins = data.myAllianceInfo->wins};
    rankStrip::Line line = lineOf(shown, waiting, {});
    line.cells[0] = concat(data.enterData.size(), "+");
    rankStrip::writeLine(bar, line);
    root["_gOwn"].show();
  }
}

}  // namespace war
