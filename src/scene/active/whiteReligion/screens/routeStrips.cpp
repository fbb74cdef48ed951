// The speed rank under the route map and the notice line over it.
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

// At or past maxLevel the text says the boss is being fought; below it each missing level counts
// 100, so level 47 of 50 reads 300. The widening to int64_t comes before the subtraction, which
// keeps the product from overflowing an int.
std::string distanceText(const WhiteReligionViewModel& model, int level) {
  const std::string boss = model.config.npcName(model.bossInfo.npcID);
  if (level >= model.maxLevel) return "正与" + boss + "交战";
  return concat("距离", boss, (int64_t{model.maxLevel} - level) * 100, "里");
}

std::string withServer(const WhiteReligionViewModel& model, const std::string& name, int64_t area) {
  return model.isArea() ? name + "（" + gFunc::getPlatString(area) + "）" : name;
}

}  // namespace

// The getters keep a reference to the model and read it at each evaluation, so the model must
// outlive whatever is bound to them.
cui::Bindings speedRankBindings(const WhiteReligionViewModel& model) {
  return {
      {"hasNoRanks", [&model] { return model.mapRank.rows.empty(); }},
      {"ownPlace",
       [&model] {
         // Without a place, the text depends on the campaign's kind: "10000+" across servers,
         // "未上榜" inside one.
         if (model.mapRank.ownPlace) return concat(*model.mapRank.ownPlace);
         return std::string(model.isArea() ? "10000+" : "未上榜");
       }},
      {"ownName", [&model] { return withServer(model, userModel::data().nickName, PlayerKey::own().area); }},
      {"ownDistance", [&model] { return distanceText(model, model.point().level); }},
  };
}

void buildSpeedRank(const Screen& screen, Prefab view) {
  const WhiteReligionViewModel& model = *screen.model;
  const Node holder = view["_gScrollViewRank"];
  // Clearing comes before the empty check, so a rank that has become empty leaves no old rows
  // behind.
  holder.removeChildren();
  view.update();
  const std::vector<RankRow>& rows = model.mapRank.rows;
  // Shown again at each building: while the own line is ranked, it shows only when its row is out of sight.
  const Node pinned = view["_gMyRank"].setVisible(!rows.empty());
  if (rows.empty()) return;
  const PlayerKey own = PlayerKey::own();
  // Counted from 1, with 0 left for an own key that isn't among the rows; the third row gives 3.
  int ownIndex = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].key == own) ownIndex = int(i) + 1;
  const Point size = mainFabs().point("rankSize");
  const double rowHeight = mainFabs().number("rankRow");
  const cui::RowList list = holder.add(cui::newDelayTableView({.width = size.x, .height = size.y}));
  // The row builder refers to the model, while each row's texts are made once and captured by
  // value. In this rank a row's damage carries the level that distanceText() expects.
  list.setItems(rows, {.rowHeight = rowHeight, .rowAnchor = {0, 0}},
                [&model, own](Node row, const RankRow& line, int index) {
                  const Prefab shown = row.add(createPiece("createSpeedRow"));
                  shown.bind({{"place", [index] { return index; }},
                              {"name", [name = withServer(model, line.name, line.key.area)] { return name; }},
                              {"distance", [text = distanceText(model, int(line.damage))] { return text; }},
                              {"ink", [isOwn = line.key == own] { return isOwn ? "green" : "plain"; }}});
                });
  rankStrip::pinOwnLine(pinned, list.view(), ownIndex, {.rowHeight = rowHeight, .window = size.y});
}

void runNoticeTicker(const Screen& screen, Prefab view) {
  const WhiteReligionViewModel& model = *screen.model;
  const Node band = view["_gNotice"], holder = view["_gRun"];
  holder.removeChildren();
  if (model.runNotice.empty()) return (void)band.hide();
  band.show();
  const int64_t runTime = userModel::data().whiteRunTime;
  // The stored time is in milliseconds, so 5000 gives 5 seconds; zero or a negative value falls
  // back to 3, which also keeps the division by seconds below valid.
  const double seconds = runTime > 0 ? double(runTime) / 1000 : 3;
  const Point size = mainFabs().point("tickerSize"), lineAt = mainFabs().point("tickerAt");
  const Node window = holder.add(newContainer(size.x, size.y));
  struct Run {
    size_t index = 0;
    int64_t since = 0;
    Node line;
  };
  // Shared by show() and the frame callback, which goes on running after this function has
  // returned; a local would be gone by then.
  const auto run = std::make_shared<Run>();
  const std::shared_ptr<WhiteReligionViewModel> owner = screen.model;
  // The index only grows and is wrapped here, so with 3 notices index 4 shows the second one, even
  // if the list has changed length. The list must not be empty, or the modulo divides by zero;
  // both callers check that first.
  const auto show = [window, run, owner, lineAt] {
    if (run->line) run->line.removeSelf();
    std::vector<cui::MultiText::Run> runs;
    for (const markup::Piece& piece :
         owner->getNoticeText(owner->runNotice[run->index % owner->runNotice.size()]))
      runs.push_back({piece.text, piece.color});
    run->line = window.add(
        cui::newMultiText(runs, {.size = 24, .width = 2000, .defaultColor = Color::hex(0xfff9d7)}));
    run->line.at(lineAt);
    run->since = timelib::getCurTime();
  };
  // The first line has to exist before the frame callback moves it.
  show();
  window.onFrame([run, show, seconds, owner](Millis) {
    if (owner->runNotice.empty()) return;
    // A step per frame, not per second: 5 seconds for a notice gives 5 units a frame, and a longer
    // time makes it slower.
    run->line.moveBy(-25 / seconds, 0);
    if (double(timelib::getCurTime() - run->since) >= seconds) {
      ++run->index;
      show();
    }
  });
}

}  // namespace whiteReligion
