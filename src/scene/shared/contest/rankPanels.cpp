/*
 * Builds the short ranking under a contest's title and redraws its summit form when newer rows
 * arrive. The two public makers pick a form by contest type, take the rows from the options or
 * else from the model, and turn them into Standings: coloured lines plus an optional own line.
 * createPanel then makes the frame, with the settlement lock and the link to the full list, and
 * show fills it. A summit panel also leaves its redraw in shared state, where followSummitList
 * finds it; createNum stands apart and draws a pair of scores.
 */
#include "scene/shared/contest/rankPanels.hpp"

#include <algorithm>

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/listLines.hpp"
#include "scene/shared/contest/rankLists.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

using rankStrip::fillList;
using rankStrip::Line;
using rankStrip::pinOwnLine;
using rankStrip::writeLine;

// How many rows each form shows at most. The last of the areaLines can be given to the own server,
// see multiAreaStandings.
constexpr size_t areaLines = 6, summitLines = 3, topLines = 10;

// Reached through state, so that followSummitList can redraw a panel it holds no reference to.
// Each new summit panel overwrites the entry, so the latest one is the one that follows.
struct NewestSummitPanel {
  Fn<void(const std::vector<RankRow>&)> redraw;
};

// What a summit panel shows besides its lines.
struct SummitRows {
  // Shared by the bindings and the redraw of one panel, hence a struct behind a shared_ptr and not
  // a captured bool, which would be frozen at its first value.
  bool isEmpty = false;
};

// What show needs to fill a panel. An own line without a twin among the lines keeps ownPlace at 0.
struct Standings {
  std::vector<Line> lines;
  std::optional<Line> own;  // pinned under the list
  int ownPlace = 0;         // of its twin among the lines
};

int64_t ownArea() { return runtimeData::data().areaType; }

// The own line is told apart by its colour alone; the cells must come in the column order of the
// line builder that show is given.
Line lineOf(std::vector<std::string> cells, bool isOwn) {
  return {std::move(cells), isOwn ? gColor::green : gColor::grayYellow};
}

// The place counts from 1 and is printed as it stands, so a caller that skips rows must pass the
// true place and not the line number.
Line areaLine(size_t place, const AreaScore& row, std::string (*format)(int64_t)) {
  return lineOf({concat(place), gFunc::getPlatString(row.area), format(row.score)}, row.area == ownArea());
}

std::string shortScore(int64_t score) { return numlib::Y(score); }

// The first rows of players or alliances.
Standings firstOf(const std::vector<RankRow>& rows, size_t count, int64_t ownID,
                  std::string (*format)(int64_t)) {
  // Fewer rows than count give fewer lines, and an empty ranking gives none.
  Standings shown;
  for (size_t i = 0; i < std::min(count, rows.size()); ++i) {
    const RankRow& row = rows[i];
    // Both the id and the server must match, so a row from another server with the same id is not
    // coloured as the own one.
    const bool isOwn = row.id == ownID && row.area == ownArea();
    shown.lines.push_back(
        lineOf({concat(i + 1), row.name, gFunc::getPlatString(row.area), format(row.score)}, isOwn));
    if (isOwn) shown.ownPlace = static_cast<int>(i + 1);
  }
  return shown;
}

// An own server further down takes the last line.
Standings multiAreaStandings(const std::vector<AreaScore>& rows) {
  // Counts from 1, and is 0 when the own server is not ranked, which lets std::max below fall back
  // to the line's own number.
  const size_t ownPlace = placeOf(ownArea(), rows);
  Standings shown;
  for (size_t line = 1; line <= std::min(areaLines, rows.size()); ++line) {
    const size_t place = line == areaLines ? std::max(line, ownPlace) : line;
    shown.lines.push_back(areaLine(place, rows[place - 1], shortScore));
  }
  return shown;
}

// Pins the player's own line only when there is something to rank, the player takes part and the
// first three rows do not already hold them. The rank text falls back to "10000+" when there is no
// number.
Standings summitStandings(const std::vector<RankRow>& rows, const OwnScore& own) {
  const PlayerData& player = userModel::data();
  Standings shown = firstOf(rows, summitLines, player.userID, shortScore);
  if (!rows.empty() && shown.ownPlace == 0 && player.isPlayer == participant) {
    shown.own = lineOf({own.rank.numberOr("10000+"), player.nickName, gFunc::getPlatString(ownArea()),
                        shortScore(own.score)},
                       true);
  }
  return shown;
}

Standings topAreaStandings(const std::vector<AreaScore>& rows) {
  Standings shown;
  for (size_t i = 0; i < std::min(topLines, rows.size()); ++i) {
    shown.lines.push_back(areaLine(i + 1, rows[i], fullScore));
    if (rows[i].area == ownArea()) shown.ownPlace = static_cast<int>(i + 1);
  }
  // The own server is pinned whenever it is ranked, even if it is also among the ten lines: at
  // place 4 it shows twice and ownPlace is 4, at place 12 it shows once and ownPlace stays 0.
  if (const int place = placeOf(ownArea(), rows)) shown.own = areaLine(place, rows[place - 1], fullScore);
  return shown;
}

// A player without an alliance has an id of 0 or less and gets no pinned line. The pinned rank and
// score come from own and not from the rows, so the line also appears when the alliance is outside
// the first ten.
Standings allianceStandings(const std::vector<RankRow>& rows, const ContestData::OwnAlliance& alliance,
                            const OwnScore& own) {
  Standings shown = firstOf(rows, topLines, alliance.id, fullScore);
  if (alliance.id > 0) {
    shown.own =
        lineOf({own.rank.text(), alliance.name, gFunc::getPlatString(ownArea()), fullScore(own.score)}, true);
  }
  return shown;
}

// The ranks are out of sight, and out of reach, during the settlement. `hasLink` tells whether the link to
// the full list shows.
Prefab createPanel(
    const char* builder, const RankPanelOptions& options, Callback openFullList,
    Fn<bool()> hasLink = [] { return true; }) {
  const Prefab panel =
      options.g.add(listFabs().create(builder, {{"score", scoreKindName(options.activeType)}}));
  // The contest times are read once, but the clock is read at each call, so a panel left open
  // enters and leaves the settlement by itself.
  const auto isSettling = [time = options.model->getRankActiveConfig(options.activeType)] {
    return isSettlingAt(time, timelib::getCurTime());
  };
  const Prefab ranks = panel.piece("_ranks");
  ranks.bind({{"isOpen", [isSettling] { return !isSettling(); }}, {"hasLink", std::move(hasLink)}});
  // Nothing else reports that the settlement has begun or ended, so the bindings of the ranks are
  // evaluated again each second.
  gFunc::everySecond(panel, [ranks] { ranks.update(); });
  const auto onLink = [isSettling, openFullList] {
    gMusic::playEffect("button");
    // Checked again at the tap, since the last tick may be up to a second old and the link may
    // still be in view.
    if (!isSettling()) return openFullList();
    gUI::toast("活动结算中");
  };
  gFunc::setTap(ranks["_link"], onLink, 1);
  return panel;
}

// Can be called again on the same panel: the list is refilled and the pinned line is replaced.
Prefab show(Prefab panel, const char* lineBuilder, const Standings& standings) {
  const double lineHeight = listFabs().number("shortLineHeight");
  const Prefab ranks = panel.piece("_ranks");
  fillList(ranks.list("_list"), standings.lines, {lineBuilder, lineHeight});
  const Node holder = ranks["_gOwn"];
  // Without this a redraw would stack a second own line on the first, or leave an old one behind
  // when the new standings have none.
  holder.removeChildren();
  if (standings.own) {
    const Prefab pinned = holder.add(listFabs().create(lineBuilder));
    writeLine(pinned, *standings.own);
    // Passes the place of the own line's twin in the list, 0 when it has none, and the same row
    // height that the list was filled with.
    pinOwnLine(pinned, ranks.list("_list").view(), standings.ownPlace, {.rowHeight = lineHeight});
  }
  return panel;
}

Node createSummitPanel(const RankPanelOptions& options) {
  const std::shared_ptr<ContestModel>& model = options.model;
  // Runs when the answer to reqRankList arrives, which can be after the group is gone; whileAlive
  // ties it to the group that would take the list.
  const Callback showFullList = options.g.whileAlive([model, type = options.activeType, g = options.g] {
    createRankView(*model, type, g);
    followSummitList(*model);
  });
  const auto shown = std::make_shared<SummitRows>();
  const Prefab panel = createPanel(
      "createSummitPanel", options,
      [model, type = options.activeType, showFullList] { model->reqRankList(type, showFullList); },
      [shown] { return !shown->isEmpty; });
  // The flag is set before the updates because the bindings read it. The own score is taken from
  // the model at each call, so whoever changes it has to do so before the redraw.
  const auto redraw = [panel, model, shown](const std::vector<RankRow>& rows) {
    shown->isEmpty = rows.empty();
    show(panel, "createShortNamedLine", summitStandings(rows, model->data.myScore));
    panel.update();
    panel.piece("_ranks").update();
  };
  // The first drawing may use the caller's rows; later ones get theirs from followSummitList.
  redraw(options.rankList.value_or(model->data.rankList));
  panel.bind({{"isEmpty", [shown] { return shown->isEmpty; }}});
  // Tied to the panel, since the shared state can outlive it.
  state<NewestSummitPanel>().redraw = panel.whileAlive(redraw);
  return panel;
}

}  // namespace

Node multiPersonalRank(const RankPanelOptions& options) {
  const std::shared_ptr<ContestModel>& model = options.model;
  if (model->isNewSummit(options.activeType)) return createSummitPanel(options);
  // value_or copies the rows, so the sort below leaves the order in the model untouched. The full
  // list opens with this same sorted copy.
  AreaListOptions list{model, options.activeType, options.scoreList.value_or(model->data.score), options.g};
  tablelib::bubbleSort(list.scoreList,
                       [](const AreaScore& a, const AreaScore& b) { return a.score > b.score; });
  return show(createPanel("createMultiAreaPanel", options, [list] { allAreaRank(list); }),
              "createShortAreaLine", multiAreaStandings(list.scoreList));
}

Node multiTopRank(const RankPanelOptions& options) {
  const std::shared_ptr<ContestModel>& model = options.model;
  const ContestData& data = model->data;
  const int type = options.activeType;
  // Contests with position awards rank servers and open their full list straight from the rows at
  // hand. The others rank alliances and must first ask the server for the full list.
  if (hasPositionAwards(type)) {
    const AreaListOptions list{model, type, options.scoreList.value_or(data.score), options.g};
    return show(createPanel("createTopAreaPanel", options, [list] { newAllAreaRank(list); }),
                "createShortAreaLine", topAreaStandings(list.scoreList));
  }
  const Callback showFullList =
      options.g.whileAlive([model, type, g = options.g] { newAlliRank(model, type, g); });
  const Prefab panel = createPanel("createTopAlliancePanel", options, [model, type, showFullList] {
    model->reqGetAlliRankList(type, model->data.myAllianceInfo.id, showFullList);
  });
  return show(panel, "createShortNamedLine",
              allianceStandings(options.rankList.value_or(data.rankList), data.myAllianceInfo,
                                options.myScore.value_or(data.myScore)));
}

void followSummitList(ContestModel& model) {
  ContestData& data = model.data;
  // Has to come before the redraw, which reads myScore for the pinned line; the other way round,
  // new rows would stand over the old own score.
  data.myScore = data.tMyData;
  state<NewestSummitPanel>().redraw(data.tPlayerData);
}

void createNum(Node parent, const NumberPair& pair) {
  const auto draw = [parent](const char* field, int64_t score, Point centre) {
    const Node number =
        gUI::createNumImg({.num = shortScore(score), .imgType = 5, .xSpan = -3, .parent = parent});
    // The width of the number depends on its digits, so it is centred after it has been made.
    layout::centerInX(centre.x, {number.setY(centre.y)});
    parent.setField(field, number);
  };
  draw("gNumBlue", pair.blue, pair.blueCentre);
  draw("gNumRed", pair.red, pair.redCentre);
}

}  // namespace contest
