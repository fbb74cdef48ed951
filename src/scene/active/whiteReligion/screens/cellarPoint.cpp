// The cellar point: every player digs one cell of a grid that all of them share.
#include "util/rng.hpp"

#include "cUI/bindings.hpp"
#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/queries.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "tools/gMusic.hpp"

namespace whiteReligion {
namespace {

using namespace std::chrono_literals;

// Rows built at once; the rest come into being as the grid scrolls to them.
constexpr int eagerRows = 100, giveUpPoint = 9;

PrefabModule fabs() { return gFabsMgr("active.whiteReligionView.BaozdjViewFabs"); }
Prefab cellarPiece(std::string_view builder) { return fabs().create(builder); }

// Names only the first award, with its amount; a list without awards gives an empty text.
std::string awardLine(const Awards& awards) {
  if (awards.empty()) return {};
  return concat(userModel::getFormatName(awards.front()), "×", awards.front().amount);
}

// Works in two layers: the point's own view, and over it the grid that `openGrid` adds as a child.
// A dig goes from `digCell` through the server's answer to `won`, which ends in closing the point,
// or to `lost`, which returns to the grid.
class CellarPoint {
 public:
  CellarPoint(const Screen& screen, Prefab view, Node layer, Callback done)
      : screen_(screen), view_(view), layer_(layer), model_(*screen.model), done_(std::move(done)) {}

  // There are three ways out: giving up asks first, going on ends the point as `givenUp` without a
  // question, and closing only calls `finish`, which names no state for the point.
  void open() {
    bindToModel(model_, view_, bindings());
    view_.button("_btnGive").onRelease([this] { openGrid(); });
    view_.button("_btnCancel").onRelease([this] {
      askGiveUp(model_, {.question = "放弃将失去该据点的探索机会", .behaviour = giveUpPoint}, view_,
                [this] { finish(); });
    });
    view_.button("_btnGo").onRelease([this] { endPoint(screen_, layer_, PointState::givenUp, done_); });
    view_.button("_btnClose").onRelease([this] { finish(); });
  }

 private:
  // With `maxNum` 120 and `surNum` 30, 90 cells are left.
  int left() const { return model_.gridData.maxNum - model_.gridData.surNum; }

  bool hasDug() const { return model_.gridData.isOpen != 0; }
  bool mayDig() const { return left() != 0 && !hasDug(); }

  // `mayGo` is the reverse of `mayDig`, so exactly one of them holds. `isEmptied` leaves out a
  // player who has dug, so whoever took the last cell gets `hasDug` without it.
  cui::Bindings bindings() const {
    return {
        {"bigAward", [this] { return getMuchAwardName(model_.awardMuch); }},
        {"cellsLeft", [this] { return left(); }},
        {"cells", [this] { return model_.gridData.maxNum; }},
        {"mayDig", [this] { return mayDig(); }},
        {"mayGo", [this] { return !mayDig(); }},
        {"hasDug", [this] { return hasDug(); }},
        {"isEmptied", [this] { return left() == 0 && !hasDug(); }},
    };
  }

  // The order matters: `history_` is filled before `bind`, whose bindings read it, and `table_`
  // and `rowsTotal_` are set before the first rows go in, since `drawRow` uses both.
  void openGrid() {
    grid_ = view_.add(newGroup());
    cui::newMaskLayer(grid_, 0.9);
    const Prefab dig = grid_.add(cellarPiece("createWabaoView")).as<Prefab>();
    dig_ = dig;
    history_ = model_.baoZdjNotice;
    dig.bind(gridBindings());
    showHistory();
    const Point size = fabs().point("gridSize");
    const TableView table = dig["_gWa"].add(
        newTableView({.width = size.x, .height = size.y, .topPadding = fabs().number("gridTop")}));
    table.at(fabs().point("gridAt"));
    table_ = table;
    table.onRowRender([this](Node row, int index) { drawRow(row, index); });
    const int perRow = columns();
    // Rounds up, so that a part-filled row counts: 23 cells in 5 columns make (23 + 4) / 5 = 5
    // rows.
    const int rows = (model_.gridData.maxNum + perRow - 1) / perRow;
    const double cellRow = fabs().number("cellRow");
    rowsTotal_ = rows;
    // Half of the eager rows go in now and the others 10 ms later, which splits the work of
    // building them. Of 70 rows, 50 come first and then 20; of 130, 50 and 50, with the last 30
    // left to `drawRow`.
    table.insertRows(std::min(rows, eagerRows / 2), cellRow);
    table.after(10ms, [table, rows, cellRow] {
      const int more = std::min(rows, eagerRows) - table.getNumRows();
      if (more > 0) table.insertRows(more, cellRow);
    });
    dig.button("_btnClose").onRelease([this] {
      grid_.removeSelf();
      view_.update();
    });
  }

  static int columns() { return int(fabs().number("cellColumns")); }

  cui::Bindings gridBindings() const {
    return {
        {"cellsLeft", [this] { return left(); }},
        {"cells", [this] { return model_.gridData.maxNum; }},
        {"history", [this] { return historyOf(history_, model_.isArea()); }},
    };
  }

  // Whoever dug last stands first; across servers each digger names the server.
  static Value historyOf(const std::vector<DigRow>& rows, bool isArea) {
    // The numbers run downwards: of 12 rows, index 0 reads "12. " and index 11 reads "1. ".
    return cui::rowsOf(rows, [count = rows.size(), isArea](const DigRow& dig, size_t index) -> Value {
      std::string name = dig.name + " ";
      if (isArea && dig.area != 0) name += "（" + gFunc::getPlatString(dig.area) + "）";
      return {{"index", concat(count - index, ". ")}, {"name", name}, {"award", awardLine(dig.awards)}};
    });
  }

  // The history moves on when the player has read why the dig failed, not when the answer lands, and is
  // read again from its top, where the latest dig stands.
  void showHistory() {
    history_ = model_.baoZdjNotice;
    dig_.update();
    const ScrollView list = dig_.list("_scrollView_notice").view();
    if (list.getContentPosition().y != 0) list.scrollToPosition({.y = 0, .time = 400ms});
    // The old notice goes first, so that repeated calls can't stack one on another.
    if (noHistory_) noHistory_.removeSelf();
    noHistory_ = {};
    if (!history_.empty()) return;
    noHistory_ =
        list.add(newText("暂无信息", {.size = 24, .color = gColor::green})).at(fabs().point("noHistoryAt"));
  }

  void drawRow(Node row, int index) {
    const double cellRow = fabs().number("cellRow");
    // Past the eager rows, drawing the last row adds the next: with 130 in all, row 100 adds row
    // 101, and so on up to row 130, where `index < rowsTotal_` ends it.
    if (index >= eagerRows && index == table_.getNumRows() && index < rowsTotal_)
      table_.insertRows(1, cellRow);
    const int perRow = columns();
    for (int column = 1; column <= perRow; ++column) {
      // Rows and cells count from 1: with 5 columns, row 3 and column 2 give cell 12. The last row
      // may stop short of its columns.
      const int cell = (index - 1) * perRow + column;
      if (cell > model_.gridData.maxNum) break;
      const Node slot =
          row.add(newGroup())
              .at(fabs().number("cellFirstX") + (column - 1) * fabs().number("cellGap"), cellRow / 2);
      // A dug cell gets no tap listener, so it can't be chosen again.
      if (const CellRow* dug = model_.getGridIsDrawAward(cell)) {
        drawDug(slot, *dug);
        continue;
      }
      // The picture is picked by chance and tells nothing of what the cell holds.
      slot.add(newImage(fabs().picture(concat("cellShut", rng::between(1, 3)))));
      slot.onTap([this, slot, cell](const Touch&) {
        digCell(slot, cell);
        return true;
      });
    }
  }

  // Clears the slot first, because after a dig it still holds the picture of the shut cell.
  static void drawDug(Node slot, const CellRow& dug) {
    slot.removeChildren();
    slot.add(newImage(fabs().picture("cellDug")));
    for (const Award& award : dug.awards) {
      const Node icon = slot.add(gUI::createIconWithNumNotTap(award));
      icon.setScale(fabs().number("dugIconScale")).setGrey(1);
    }
  }

  // The nearly clear mask keeps further taps off the grid, so that one dig runs at a time. An
  // answer hands the mask on to `won` or `lost`, which remove it; a failed request removes it here
  // and leaves the cell shut and open to another tap.
  void digCell(Node slot, int cell) {
    gMusic::playEffect("button");
    slot.setScale(0.98);
    const Node shield = cui::newMaskLayer(grid_, 0.01);
    model_.reqWajue(cell, view_.whileAlive([this, slot, shield](int result, const CellRow& row) {
      slot.setScale(1);
      // Writes the new count of cells. The history stays as it was, being bound to `history_` and
      // not to the model.
      dig_.update();
      slot.add(gUI::createEffectSprite({.name = "white/boom/boom",
                                        .time = 800ms,
                                        .onComplete = view_.whileAlive([this, slot, shield, result, row] {
                                          // On either result the cell loses its tap and is drawn
                                          // as dug, with the awards of the answer's row.
                                          slot.clearListeners();
                                          drawDug(slot, row);
                                          result == 1 ? won(shield, row) : lost(shield);
                                        })}));
    }),
                    [shield, slot] {
                      shield.removeSelf();
                      slot.setScale(1);
                    });
  }

  // The mask stays for another 300 ms, so the opened cell can be seen before the popup comes. The
  // point closes only when the popup is done.
  void won(Node shield, const CellRow& row) {
    view_.after(300ms, [this, shield, row] {
      shield.removeSelf();
      showRewardPopup(screen_, {.reward = row.awards,
                                .sCongra = "恭喜大人在地窖中挖掘获得以下道具",
                                .onComplete = view_.whileAlive([this] { finish(); })});
    });
  }

  // The mask stays until the player confirms; then the grid is free for another cell.
  void lost(Node shield) {
    gUI::showTextOption({.texts = {"当前宝藏已被其他玩家挖掘"},
                         .okListener = view_.whileAlive([this, shield] {
                           shield.removeSelf();
                           showHistory();
                         }),
                         .showType = ShowType::okOnly,
                         .okText = "继续探索"});
  }

  void finish() { closePoint(layer_, done_); }

  const Screen screen_;
  const Prefab view_;
  const Node layer_;
  // Refers to what `screen_.model` points to; the copy of the screen shares its ownership and so
  // keeps the model alive.
  WhiteReligionViewModel& model_;
  const Callback done_;
  Node grid_;
  Prefab dig_;
  TableView table_;
  // A copy, so that new notices in the model don't show before `showHistory` takes them over.
  std::vector<DigRow> history_;
  Node noHistory_;
  // The rows the whole grid needs, while `table_` holds only those inserted so far.
  int rowsTotal_ = 0;
};

}  // namespace

void openCellarPoint(const Screen& screen, Callback done) {
  const Node layer = openMaskedPoint(screen);
  const Prefab view = layer.add(cellarPiece("createBaozdjView")).as<Prefab>();
  // The view owns the object, so nothing here has to keep it.
  view.own<CellarPoint>(screen, view, layer, std::move(done)).open();
}

}  // namespace whiteReligion
