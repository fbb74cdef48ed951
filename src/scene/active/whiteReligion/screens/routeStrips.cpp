// The speed rank under the route map and the notice line over it.
#include "cUI/gColor.hpp"
#include "cUI/richText.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "tools/timelib.hpp"

namespace whiteReligion {
namespace {

using namespace std::chrono_literals;

constexpr double rowHeight = 37, listWidth = 735, listHeight = 185, bandWidth = 484, bandHeight = 40;

std::string distanceText(const WhiteReligionViewModel& model, int level) {
  const std::string boss = model.config.npcName(model.bossInfo.npcID);
  if (level >= model.maxLevel) return "正与" + boss + "交战";
  return concat("距离", boss, (int64_t{model.maxLevel} - level) * 100, "里");
}

std::string withServer(const WhiteReligionViewModel& model, const std::string& name, int64_t area) {
  return model.isArea() ? name + "（" + gFunc::getPlatString(area) + "）" : name;
}

}  // namespace

void buildSpeedRank(const Screen& screen, Prefab view) {
  const WhiteReligionViewModel& model = *screen.model;
  const Node holder = view["_gScrollViewRank"];
  holder.removeChildren();
  const std::vector<RankRow>& rows = model.mapRank.rows;
  const Prefab pinned = view.piece("_gMyRank");
  if (rows.empty()) {
    pinned.hide();
    holder.add(newText("暂无信息", {.size = 24, .color = gColor::green}));
    return;
  }
  const PlayerKey own = PlayerKey::own();
  int ownIndex = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].key == own) ownIndex = int(i) + 1;
  const cui::RowList list = holder.add(cui::newDelayTableView({.width = listWidth, .height = listHeight}));
  list.setItems(rows, {.rowHeight = rowHeight, .rowAnchor = {0, 0}},
                [&model, own](Node row, const RankRow& line, int index) {
                  const Color color = line.key == own ? gColor::green : Color::hex(0xfff9d7);
                  row.add(newText(concat(index, "."), {.size = 22, .color = color}))
                      .setAnchor(0, 0.5)
                      .at(20, rowHeight / 2);
                  row.add(newText(withServer(model, line.name, line.key.area), {.size = 22, .color = color}))
                      .setAnchor(0, 0.5)
                      .at(80, rowHeight / 2);
                  row.add(newText(distanceText(model, int(line.damage)), {.size = 22, .color = color}))
                      .setAnchor(0, 0.5)
                      .at(415, rowHeight / 2);
                });
  const std::string place = model.mapRank.ownPlace ? concat(*model.mapRank.ownPlace)
                            : model.isArea()       ? "10000+"
                                                   : "未上榜";
  pinned["_txtMyIndex"].setText(place + ".");
  pinned["_txtMyRank"].setText(withServer(model, userModel::data().nickName, own.area));
  pinned["_txtMyDis"].setText(distanceText(model, model.point().level));
  pinned.show();
  rankStrip::pinOwnLine(pinned, list.view(), ownIndex, {.rowHeight = rowHeight, .window = listHeight});
}

void runNoticeTicker(const Screen& screen, Prefab view) {
  const WhiteReligionViewModel& model = *screen.model;
  const Node band = view["_gNotice"], holder = view["_gRun"];
  holder.removeChildren();
  if (model.runNotice.empty()) return (void)band.hide();
  band.show();
  const int64_t runTime = userModel::data().whiteRunTime;
  const double seconds = runTime > 0 ? double(runTime) / 1000 : 3;
  const Node window = holder.add(newContainer(bandWidth, bandHeight));
  struct Run {
    size_t index = 0;
    int64_t since = 0;
    Node line;
  };
  const auto run = std::make_shared<Run>();
  const std::shared_ptr<WhiteReligionViewModel> owner = screen.model;
  const auto show = [window, run, owner] {
    if (run->line) run->line.removeSelf();
    std::vector<cui::MultiText::Run> runs;
    for (const markup::Piece& piece :
         owner->getNoticeText(owner->runNotice[run->index % owner->runNotice.size()]))
      runs.push_back({piece.text, piece.color});
    run->line = window.add(
        cui::newMultiText(runs, {.size = 24, .width = 2000, .defaultColor = Color::hex(0xfff9d7)}));
    run->line.at(bandWidth / 2, -12);
    run->since = timelib::getCurTime();
  };
  show();
  window.onFrame([run, show, seconds, owner](Millis) {
    if (owner->runNotice.empty()) return;
    run->line.moveBy(-25 / seconds, 0);
    if (double(timelib::getCurTime() - run->since) >= seconds) {
      ++run->index;
      show();
    }
  });
}

}  // namespace whiteReligion
