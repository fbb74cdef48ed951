// The rank list popup, the defend map's rank strip and the offline summary.
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"
#include "scene/active/deadRising/rules/listRules.hpp"
#include "scene/active/deadRising/screens/panels.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/markup.hpp"
#include "util/numlib.hpp"

namespace deadRising {
namespace {

// The own row is green and a fallen camp grey, wherever ranks are listed.
Color own() { return mapFabs().color("ownRow"); }
Color fallen() { return mapFabs().color("fallenRow"); }

// Keeps the order of the input, so the place the popup hands to a row filler, less one, is also
// the index of the siege row behind it. The filler in showRankList depends on that.
std::vector<rankPopup::Row> rowsOf(const std::vector<SiegeRankRow>& rows) {
  std::vector<rankPopup::Row> shown;
  for (const SiegeRankRow& row : rows) shown.push_back({row.name, row.key.userID, row.score, row.key.area});
  return shown;
}

// Type 1 lists players; any other value lists camps, as areas when the siege pits servers against
// each other and as alliances when not. The rows are taken from what the model holds at this
// moment, so openRankList calls this from its request's callback.
void showRankList(Siege& siege, int rankType, Fn<void(int)> onClose, Node parent) {
  const DeadRisingViewModel& model = *siege.model;
  const bool isPlayers = rankType == 1, isAreas = !isPlayers && model.isServerCamps;
  const std::vector<SiegeRankRow>& ranked = isPlayers ? model.tPersonRank : model.tOtherRank;
  rankPopup::Table table =
      rankPopup::playerTable(isAreas ? "createRankAreaRow" : "createRankRow", rowsOf(ranked), parent);
  table.emptyTag = "_txtNoPlayerTip";
  table.rowHeight = 70;
  // A camp row stands for an area or an alliance rather than a player, so the tap handler is
  // cleared for it.
  if (!isPlayers) table.onTap = {};
  // Values read as plain numbers; a fallen camp is grey.
  const auto rows = std::make_shared<std::vector<SiegeRankRow>>(ranked);
  // The old filler is copied into the capture before the field is overwritten, so the new one
  // wraps it and doesn't call itself. The rows are a shared copy, so a later change to the model's
  // lists can't shift them under an open popup. Places count from 1: place 3 reads index 2.
  table.fill = [fill = table.fill, rows, isPlayers](Prefab item, int place) {
    fill(item, place);
    const SiegeRankRow& row = (*rows)[size_t(place) - 1];
    item["_txtScore"].setText(row.score);
    // For a camp the score is its gate's hit points, so nothing left means fallen. A player's zero
    // is merely no points and keeps its colour.
    if (!isPlayers && row.score <= 0) gColor::setColorT(item, fallen());
  };
  const std::string builder = isPlayers ? "createRankPlayers"
                              : isAreas ? "createRankAreas"
                                        : "createRankAlliances";
  // The tables carry their own copy of the rows, but fillOwn holds the model by reference, so the
  // siege's model must still exist whenever the panel fills the own row.
  rankPopup::showRankPanel(
      {.parent = parent,
       .module = "active.deadRisingView.defendMapViewFabs",
       .builder = builder,
       .titles = {{"_txtTopName", isPlayers ? "玩家昵称" : "联盟昵称"},
                  {"_txtTopScore", isPlayers ? "活动分数" : "城门血量"},
                  {"_txtNoPlayerTip", "暂无排名信息"}},
       .fillOwn =
           [&model, isPlayers, isAreas](Prefab root) {
             const std::string area = gFunc::getPlatString(runtimeData::data().areaType);
             root.fill("_txtName", isPlayers ? userModel::data().nickName
                                   : isAreas ? area
                                             : model.myInfo.allianceName);
             root.fill("_txtRank", (isPlayers ? model.myInfo.personal : model.myInfo.camp).text("暂无排名"));
             root.fill("_txtScore", isPlayers ? "活动分数" : "城门血量",
                       isPlayers ? model.myInfo.score : model.myInfo.gateHP);
             root.fill("_txtArea", area);
           },
       .tables = {table},
       .onClose = [onClose, rankType] { onClose(rankType); },
       .maskAlpha = 0.7});
}

// Two tabs share one group of rows, and tab_ decides the headings, the columns and the list drawn.
// A redraw comes from the first tab selection, from the model's ranks topic or from the closing of
// the full list. The strip's root owns the object, which is why callbacks tied to that root may
// capture `this`.
class RankStrip {
 public:
  RankStrip(Siege& siege, Prefab root) : siege_(siege), root_(root) {}

  void build() {
    const bool isAreas = siege_.model->isServerCamps;
    root_["_gImgRank"].add(newImage(isAreas ? "assets/image/scene2/summit/title/cn_title5.png"
                                            : "assets/newImage/common/title/cn_title46.png"));
    const PrefabModule fabs = mapFabs();
    const Node bg = root_["_imgRankBg"];
    // Both offsets are measured from the background, so they follow it if its art or place
    // changes. With a background at y 100, 300 high, and a rise of 20, the detail group lands at
    // 380.
    root_["_gShowDetailPraent"].setY(bg.y() + bg.height() - fabs.number("stripDetailRise"));
    root_["_txtRankTip"].setY(bg.y() + fabs.number("stripTipDrop"));
    // The text has to be set before the underline is made, because the line's width is read from
    // the caption.
    const Node caption = root_["_gShowDetail/_txtTip"].setText("查看完整榜单");
    root_["_gShowDetail/_txtLine"].hide();
    // The underline is drawn to the caption's width, a little past each end.
    const Point line = fabs.point("stripUnderline");
    root_["_gShowDetail"]
        .add(newRect(caption.width() + line.x, line.y))
        .setFillColor(own())
        .setAnchor(0.5, 0)
        .at(fabs.point("stripUnderlineAt"));
    // The full list is asked for afresh; once it has closed the strip redraws what it holds.
    gUI::onClick(root_["_gShowDetail"], [this] {
      // Tabs and rank types are numbered the opposite way round: tab 1, the camps, opens type 2,
      // and tab 2, the players, opens type 1.
      openRankList(siege_, tab_ == 1 ? 2 : 1, root_.whileAlive([this] { refresh(); }), siege_.view);
    });
    siege_.model->onChange(root_, Topic::ranks, [this] { refresh(); });
    root_.bind(bindings());
    gFabInit::initTabGroup({.tTabs = {root_.button("_btnArea"), root_.button("_btnPersonal")},
                            .iOpenIndex = tab_,
                            .onTabClick = [this](int tab) { select(tab); }});
  }

 private:
  // Tab 1 lists the camps, tab 2 the players; server camps have no name of their own.
  bool isCamps() const { return tab_ == 1; }
  // False just for the camps tab of a server siege. The heading and the rows must agree on this:
  // refresh moves the area heading to x 0, and fillTopCampRow hides the name and moves the area
  // text to the same x.
  bool hasNameColumn() const { return !(isCamps() && siege_.model->isServerCamps); }
  bool isEmpty() const { return siege_.model->getMainRankData(tab_).empty(); }

  // These read tab_ and the model when asked, not when bound, so refresh updates the root after
  // either has changed.
  cui::Bindings bindings() const {
    return {{"hasNameColumn", [this] { return hasNameColumn(); }},
            {"isEmpty", [this] { return isEmpty(); }},
            {"hasRows", [this] { return !isEmpty(); }}};
  }

  // tab_ is set first because the drawing and the bindings read it. The first call draws what the
  // model already holds and sends no request. Later calls ask for the ranks and leave the drawing
  // to the subscription made in build.
  void select(int tab) {
    tab_ = tab;
    siege_.model->chooseStripTab(tab);
    if (isFirst_) {
      isFirst_ = false;
      return refresh();
    }
    siege_.model->reqStripRanks({});
  }

  // Rebuilds the rows from nothing. The old ones are removed first, or repeated refreshes would
  // stack rows on top of each other. With a row height of 30 the rows start at 0, 30, 60 and so
  // on; an empty list leaves the group bare and the bindings show the empty state.
  void refresh() const {
    const std::vector<SiegeRankRow> rows = siege_.model->getMainRankData(tab_);
    root_.update();
    root_["_gRow/txtRow4"].setText(isCamps() ? "城门血量" : "活动分数");
    root_["_gRow/txtRow2"].setText(isCamps() ? "联盟昵称" : "玩家昵称");
    root_["_gRow/txtRow3"].setX(hasNameColumn() ? 100 : 0);
    const Node items = root_["_gItem"];
    items.removeChildren();
    const double rowHeight = mapFabs().number("stripRowHeight");
    double y = 0;
    for (const SiegeRankRow& row : rows) {
      const Prefab item = items.add(mapFabs().create("createMainViewRankItem")).at(0, y);
      isCamps() ? fillTopCampRow(item, row) : fillTopPlayerRow(item, row);
      y += rowHeight;
    }
  }

  void fillTopCampRow(Prefab item, const SiegeRankRow& row) const {
    const DeadRisingViewModel& model = *siege_.model;
    item["_txt1"].setText(row.place.text());
    item["_txt3"].setText(gFunc::getPlatString(row.key.area));
    item["_txt4"].setText(numlib::Y(static_cast<double>(row.score)));
    // Between servers the area alone identifies the camp; between alliances the whole key has to
    // match.
    const bool isOwn = model.isServerCamps ? row.key.area == model.areaType : row.key == model.ownCamp();
    if (model.isServerCamps) {
      item["_txt2"].hide();
      item["_txt3"].setX(0);
    } else {
      item["_txt2"].setText(row.name);
    }
    if (isOwn) gColor::setColorT(item, own());
    // Coloured after the own row's green, so an own camp with no gate left ends up grey.
    if (row.score == 0) gColor::setColorT(item, fallen());
  }

  void fillTopPlayerRow(Prefab item, const SiegeRankRow& row) const {
    item["_txt1"].setText(row.place.text());
    item["_txt2"].setText(row.name);
    item["_txt3"].setText(gFunc::getPlatString(row.key.area));
    item["_txt4"].setText(row.score);
    // User ID and area must both match, so the same ID from another area isn't taken for the own
    // row.
    if (row.key == PlayerKey{userModel::data().userID, siege_.model->areaType})
      gColor::setColorT(item, own());
  }

  Siege& siege_;
  Prefab root_;
  int tab_ = 1;
  bool isFirst_ = true;
};

// The kind lines stand two a row, at most one row for each kind.
void addKindLine(Node parent, const std::string& text, size_t index, double drop = 0) {
  const PrefabModule fabs = mapFabs();
  const Point first = fabs.point("kindLineAt"), step = fabs.point("kindLineStep");
  // Even indexes go left and odd ones right. Index 3 gives column 1 and row 1, so it stands one
  // step right and one step down from the first line, plus the drop.
  parent.add(fabs.create("createKindLine", Value{{"line", text}}))
      .at(first.x + double(index % 2) * step.x, first.y + double(index / 2) * step.y + drop);
}

// build writes the totals and the waves at once, then a repeating task adds the dispatch groups
// one at a time. next_ is the group to add next and y_ the height used so far, so the two must
// advance together.
class OfflineSummary {
 public:
  OfflineSummary(Siege& siege, Popup popup, Prefab root) : siege_(siege), popup_(popup), root_(root) {}

  void build() {
    const DeadRisingViewModel& model = *siege_.model;
    popup_.closeWith(root_["_btn"]);
    const SiegeMemory stored = model.memory();
    // Kinds count from 1 and the arrays from 0, so kind 3 reads index 2 of both the current counts
    // and the remembered ones.
    for (int kind = 1; kind <= kindCount; ++kind)
      root_[concat("_gUp/txt", kind)].setText(offlineTotal(model.getZombieNameByType(kind),
                                                           model.defendMap.counts.kinds[size_t(kind) - 1],
                                                           stored.tZombieNum[size_t(kind) - 1]));
    const auto& waves = model.tLeaveMsg.waves;
    // Stops after kindCount lines, the room there is for them, even if more waves are listed.
    for (size_t i = 0; i < waves.size() && i < size_t(kindCount); ++i)
      addKindLine(root_["_gMid"], concat(model.getZombieNameByType(waves[i].first), "：", waves[i].second),
                  i);
    groups_ = model.gettOffLineMsg();
    // What the player missed is told once, as it stood on coming back.
    root_.bind({{"hasNoWaves", [empty = waves.empty()] { return empty; }},
                {"hasNoDispatches", [empty = groups_.empty()] { return empty; }}});
    // One entry per tick spreads the building of a long list: 30 groups take about 300 ms. With no
    // groups no task is started.
    if (!groups_.empty()) task_ = root_.every(10ms, [this] { addEntry(); }, int(groups_.size()));
  }

 private:
  void addEntry() {
    if (next_ >= groups_.size()) return;
    const OfflineGroup& group = groups_[next_++];
    const DeadRisingViewModel& model = *siege_.model;
    const ScrollView view = root_.scroll("_tbView");
    const std::string area = gFunc::getPlatString(group.area);
    // The alliance is named just when alliances are the camps; between servers the area already
    // tells the side.
    const std::string who = model.isServerCamps ? concat(group.name, "（", area, "）")
                                                : concat(group.name, "（", area, "，", group.alliance, "）");
    // The names are escaped so that markup characters in them show as plain text.
    const Prefab entry = view.add(mapFabs().create("createLeaveMsgItem", Value{{"who", markup::escape(who)}}))
                             .at(view.width() / 2, y_);
    for (size_t i = 0; i < group.kinds.size() && i < size_t(kindCount); ++i)
      addKindLine(entry, concat(model.getZombieNameByType(group.kinds[i].first), "：", group.kinds[i].second),
                  i, mapFabs().number("kindLineDrop"));
    // The next entry starts below this one. With entries 100 high and a gap of 10 they stand at 0,
    // 110 and 220, and the scroll height grows along with them.
    y_ += entry.height() + mapFabs().number("offlineEntryGap");
    view.setScrollHeight(y_);
  }

  Siege& siege_;
  Popup popup_;
  Prefab root_;
  std::vector<OfflineGroup> groups_;
  size_t next_ = 0;
  double y_ = 0;
  Task task_;
};

}  // namespace

// An empty parent falls back to the siege's view before it is used to guard the callback. If the
// parent is gone when the answer comes, no popup is built. The siege is held by reference and must
// outlive the request.
void openRankList(Siege& siege, int rankType, Fn<void(int)> onClose, Node parent) {
  if (!parent) parent = siege.view;
  siege.model->reqRankList(rankType, parent.whileAlive([&siege, rankType, onClose, parent] {
    showRankList(siege, rankType, onClose, parent);
  }));
}

// The strip is handed to its own root, so it goes when the host's children are removed.
void buildRankStrip(Siege& siege, Node host) {
  const Prefab root = host.add(mapFabs().create("createTopRankView"));
  root.own<RankStrip>(siege, root).build();
}

void showOfflineSummary(Siege& siege) {
  const Popup popup = gUI::openPopup({.parent = siege.defendMapGroup, .maskAlpha = 0.2});
  const Prefab root = popup.add(mapFabs().create("createLeaveMsgView"));
  root.at(mapFabs().point("offlineSummaryAt"));
  root.own<OfflineSummary>(siege, popup, root).build();
}

}  // namespace deadRising
