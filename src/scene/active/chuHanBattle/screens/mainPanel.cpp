/*
 * Builds the main screen's panel: the two camps side by side, the numbered list of generals, and
 * the dates, phase and joining pass. The texts are bound to the model and follow it, while each
 * camp's list of servers is written once, when its panel is made. The two camp panels fold and
 * unfold together through callbacks that both receive. The general list is filled anew from
 * getMainViewRank whenever the state, the generals or the camps change.
 */
#include "scene/active/chuHanBattle/screens/mainPanel.hpp"

#include <algorithm>

#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/chuHanBattle/rules/phaseText.hpp"
#include "scene/active/chuHanBattle/rules/stored.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

constexpr int rowsPerStep = 2;
constexpr Millis headStep = 16ms;

PrefabModule fabs() { return gFabsMgr("active.chuHanBattleView.OtherViewFabs"); }

std::string joined(const std::vector<std::string>& parts) { return stringUtil::join(parts, "、"); }

// The label and the camp's servers merged into ranges, cut to one line of `width` at `size`.
std::string areaSummary(const char* label, const std::vector<int64_t>& areas, double width, double size,
                        const char* cut) {
  const std::string all = label + joined(numlib::quSortConnact(areas));
  const common::WrappedText wrapped = common::uWidthTwo(all, width, size);
  // A text that fits on one line is returned whole. Otherwise only the first line is kept and the
  // cut mark is added after the measuring, so it takes room beyond the given width.
  return wrapped.lines.size() > 1 ? wrapped.lines.front() + cut : all;
}

// One camp's panel; the own camp's list begins with the own server.
class CampPanel {
 public:
  // root_ comes from create, which already reads model_ and isOwn_, so those two must stay
  // declared before it.
  CampPanel(Node slot, ChuHanBattleViewModel& model, bool isOwn)
      : model_(model), isOwn_(isOwn), root_(slot.add(create())) {
    bindToModel(model, root_,
                {{"fieldName", [this] { return model_.getFieldNameByFieldID(campID()); }},
                 {"survivors",
                  [this] { return static_cast<int64_t>(model_.getSurvivalNumByFieldID(campID()).size()); }},
                 {"hasWon", [this] {
                    return model_.siege.isActiveOver && model_.siege.tWinFieldData.campID == campID();
                  }}});
    animations::breathingScale(root_["_imgTouch"]);
    animations::breathingScale(root_["_imgTouchHide"]);
    const PrefabModule layout = fabs();
    const Node list = root_["_txtAllArea"];
    // There are just two fold heights: a list taller than tallAreaList gets the tall one. The
    // scrolling window is the fold less an inset, while the scroll height is that of the whole
    // list, so whatever does not fit can be scrolled to.
    foldHeight_ = layout.number(list.height() > layout.number("tallAreaList") ? "tallFold" : "shortFold");
    root_.scroll("_cusScrollView")
        .setSize(layout.number("areaListWidth"), foldHeight_ - layout.number("foldListInset"));
    root_.scroll("_cusScrollView").setScrollHeight(list.height());
    root_["_imgTouchHide"].setY(root_["_gShowPanel"].y() + foldHeight_);
    root_["_gShowPanel"].setMask("assets/newImage/common/other/mask.png");
    closeAtOnce();
  }

  void open() const {
    const Node panel = root_["_gShowPanel"].show();
    root_["_txtArea"].hide();
    root_["_imgTouch"].hide();
    // The mask is placed by its middle, so its lower edge lies maskHalf_ below its y. With a
    // foldTop_ of 20, a half of 300 and a fold of 200, y runs from -280 to -100 and the edge from
    // 20 to 200.
    panel.setMaskPose({.y = foldTop_ - maskHalf_});
    // The folding button appears only when the movement has ended, so a fold cannot be started
    // halfway through the opening.
    panel.to({.time = 400ms, .maskY = foldHeight_ - maskHalf_, .onComplete = root_.whileAlive([this] {
                root_["_imgTouchHide"].show();
              })});
  }

  void close() const {
    // The button goes first, so that a second tap cannot start another fold. The summary and the
    // unfolding button come back through closeAtOnce when the mask has run up.
    root_["_imgTouchHide"].hide();
    root_["_gShowPanel"].to({.time = 300ms,
                             .maskY = foldTop_ - maskHalf_,
                             .onComplete = root_.whileAlive([this] { closeAtOnce(); })});
  }

  void onFold(Callback openBoth, Callback closeBoth) const {
    gUI::onClick(root_["_imgTouch"], openBoth);
    gUI::onClick(root_["_imgTouchHide"], closeBoth);
  }

 private:
  // Looked up at each use, so the bound name, survivors and winner's mark follow a change of camps
  // in the model.
  int campID() const { return isOwn_ ? model_.siege.tMyData.campID : model_.siege.iEnemyFieldID; }

  std::string fullList(const std::vector<int64_t>& areas) const {
    std::vector<std::string> labels;
    const int64_t own = runtimeData::data().areaType;
    for (const int64_t area : areas) {
      // The own server is left out here and put in front below, accented: with own server 3 and
      // areas 1, 3, 5 the order becomes 3, 1, 5. The other camp's list keeps its order.
      if (!isOwn_ || area != own) labels.push_back(gFunc::getPlatString(area));
    }
    if (!isOwn_) return joined(labels);
    const std::string mine = markup::format("<text style = 'accent'>{1}</text>", gFunc::getPlatString(own));
    return labels.empty() ? mine : mine + "、" + joined(labels);
  }

  void closeAtOnce() const {
    root_["_gShowPanel"].hide();
    root_["_imgTouchHide"].hide();
    root_["_imgTouch"].show();
    root_["_txtArea"].show();
    // Back to the top, so that the next opening does not begin where the last one was scrolled to.
    root_.scroll("_cusScrollView").jumpTo({0, 0});
  }

  Prefab create() const {
    // Runs while root_ is being initialised, before foldTop_, maskHalf_ and foldHeight_ have their
    // values, so none of these may be used here.
    const std::vector<int64_t> areas = model_.getAreaByFieldID(campID());
    return fabs().create("createVsItem",
                         {{"side", isOwn_ ? "own" : "enemy"},
                          {"areaSummary", areaSummary("参与区服：", areas, fabs().number("areaSummaryWidth"),
                                                      fabs().number("areaSummaryFont"), "...")}},
                         {{"allAreas", fullList(areas)}});
  }

  const ChuHanBattleViewModel& model_;
  const bool isOwn_;
  const Prefab root_;
  // The mask's lower edge is what moves; it is tall enough to cover the longest list above it.
  const double foldTop_ = fabs().number("foldTop"), maskHalf_ = fabs().number("foldMaskHalf");
  // Set in the constructor's body, because it depends on the height of the finished list.
  double foldHeight_ = 0;
};

struct RowLook {
  const char* background;
  const char* ink;
};

RowLook lookOf(const MainEntry& entry, const ChuHanBattleViewModel& model) {
  const bool isOwnCamp = entry.row.campID == model.siege.tMyData.campID;
  const char* camp = isOwnCamp ? "rowMine" : "rowEnemy";
  // Danger and elimination come before ownership: the player's own general is orange only while he
  // is in neither state. An eliminated general also loses his camp's background.
  switch (entry.kind) {
    case EntryKind::atRisk: return {camp, "red"};
    case EntryKind::eliminated: return {"rowOut", "gray"};
    default: return {camp, model.isOwnRow(entry.row.userID, entry.row.areaType) ? "orange" : "lightWhite"};
  }
}

// A line row keeps the general's lines hidden and blank.
Value rowRecord(const MainEntry& entry, const ChuHanBattleViewModel& model, int number) {
  // A line is not an eliminated entry, so isIn is true for it as well; the row's parts need isRow
  // to stay hidden.
  const bool isLine = entry.kind == EntryKind::line, isOut = entry.kind == EntryKind::eliminated;
  const GeneralRow& row = entry.row;
  const RowLook look = lookOf(entry, model);
  return Value{{"isLine", isLine},
               {"isRow", !isLine},
               {"line", isLine ? entry.lineText : ""},
               {"back", isLine ? "" : fabs().picture(look.background)},
               {"ink", look.ink},
               {"number", number},
               {"name", row.name},
               {"area", isLine ? "" : gFunc::getPlatString(row.areaType)},
               {"camp", isLine ? "" : model.getFieldNameByFieldID(row.campID)},
               {"hits", row.takeHit},
               {"hurt", row.takeHurt},
               {"isOut", isOut},
               {"isIn", !isOut}};
}

Prefab createRow(const MainEntry& entry, const ChuHanBattleViewModel& model, int number, int slotIndex) {
  const Prefab item = fabs().create("createMainItem", rowRecord(entry, model, number));
  // A line has neither a portrait nor a player to open, so it is finished here.
  if (entry.kind == EntryKind::line) return item;
  const GeneralRow& row = entry.row;
  // A portrait is a whole figure cut down: one a frame keeps the list's first frame light.
  const Node head = item["_gHead"];
  // The wait grows with the position: slot 5 gets its portrait after 80 ms. The look is captured
  // by value, since the entry need not exist any more by then.
  head.after(headStep * slotIndex, [head, look = row.look] {
    head.add(userModel::createHead(look)).setScale(fabs().number("headScale"));
  });
  gFunc::setTap(
      item["_gInSide"],
      [key = row.key()] {
        gMusic::playEffect("button");
        gUI::playerInfo({.userID = key.userID, .area = key.areaType});
      },
      fabs().number("rowTapScale"));
  return item;
}

// Rows are built as they come into sight; the line takes no number.
void fillGeneralList(cui::RowList list, const Model& model) {
  // The numbers are fixed before any row is built, because a row built later cannot tell how many
  // lines stand above it. General, general, line, general gives 1, 2, 0, 3.
  std::vector<std::pair<MainEntry, int>> rows;
  int number = 1;
  for (const MainEntry& entry : model->getMainViewRank()) {
    const bool isLine = entry.kind == EntryKind::line;
    rows.emplace_back(entry, isLine ? 0 : number);
    if (!isLine) ++number;
  }
  list.clearGroup();
  const PrefabModule layout = fabs();
  // The builder holds the shared model and not a reference, as it goes on making rows while the
  // list is scrolled.
  list.setItems(rows,
                {.rowHeight = layout.number("generalRowHeight") + layout.number("generalRowGap"),
                 .delayRow = rowsPerStep},
                [model](Node slot, const std::pair<MainEntry, int>& row, int index) {
                  slot.add(createRow(row.first, *model, row.second, index));
                });
}

// What lets the player join: a general's certificate, or else the voucher he has or lacks.
std::string joinPass(const SiegeData& siege) {
  return propModel::getPropName(siege.iJoinState == JoinState::general ? siege.generalCertificate
                                                                       : siege.participantVoucher);
}

// The phases before the rounds and after them have no word: the last one shown stays.
std::optional<std::string> phaseWord(const std::optional<PhaseResult>& phase) {
  // A missing result counts as the preview and so has no word either.
  switch (phase ? phase->phase : Phase::preview) {
    case Phase::running: return "对战期";
    case Phase::claiming: return "领奖期";
    case Phase::settling: return "结算期";
    default: return std::nullopt;
  }
}

}  // namespace

Prefab createMainPanel(const Model& model, Callback enter) {
  const Prefab root = fabs().create("createMainView");
  gUI::onClick(root.button("_btnGo"), enter);
  // Both panels are owned by root, which also carries the nodes that are tapped, so the callbacks
  // below may hold them by reference.
  auto& ownPanel = root.own<CampPanel>(root["_gVSLeft"], *model, true);
  auto& enemyPanel = root.own<CampPanel>(root["_gVSRight"], *model, false);
  const Callback openBoth = [&ownPanel, &enemyPanel] {
    ownPanel.open();
    enemyPanel.open();
  };
  const Callback closeBoth = [&ownPanel, &enemyPanel] {
    ownPanel.close();
    enemyPanel.close();
  };
  ownPanel.onFold(openBoth, closeBoth);
  enemyPanel.onFold(openBoth, closeBoth);
  // With no close of the main screen recorded yet, the server lists open by themselves; later
  // visits begin with them folded.
  if (stored().iExitTime == 0) openBoth();

  bindToModel(*model, root,
              {{"dates", [model] { return playDates(model->siege.tCurActiveConfig); }},
               {"canJoin", [model] { return model->siege.iJoinState != JoinState::none; }},
               {"cannotJoin", [model] { return model->siege.iJoinState == JoinState::none; }},
               {"joinPass", [model] { return joinPass(model->siege); }},
               {"phaseWord", [model, shown = std::string("未开始")]() mutable {
                  // The last word lives in this callback, so it lasts as long as this panel. A
                  // panel made during a phase without a word starts again from the initial text.
                  shown = phaseWord(model->getWeedNumTime()).value_or(shown);
                  return shown;
                }}});
  const cui::RowList list = root.list("_cScrollView");
  const Callback redraw = [list, model] { fillGeneralList(list, model); };
  for (const Topic topic : {Topic::state, Topic::generals, Topic::camps})
    model->onChange(root, topic, redraw);
  // The listeners run only on later changes, so the first filling is done by hand.
  redraw();
  return root;
}

}  // namespace chuHanBattle
