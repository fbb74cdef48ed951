/*
 * Builds the popup of yamen visits and runs its tabs. openVisits() makes the popup, its box and
 * the root prefab, then gives the root a Visits object, which lays out the tabs and opens the
 * first. Choosing a tab empties the content group and fills it again with the defence list, the
 * enemy list or the chase search. The book supplies both the rows and a look, whose optional
 * values take the place of the layout numbers of the prefab module. Revenge leads from an enemy
 * row through the servant picker to reqReady() and then startVisit().
 */
#include "scene/shared/yamen/visits/visitsDialog.hpp"

#include <algorithm>
#include <cstdlib>

#include "cUI/prefab.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/text.hpp"
#include "platform/input/textField.hpp"
#include "platform/scroll/tableView.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/chaseSearch.hpp"
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "scene/shared/yamen/visits/visitTexts.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

using yamen::DefendRow, yamen::EnemyRow;

constexpr int dialogBackIndex = 19, pickerBackIndex = 16, shownStreak = 2, rowsPerStep = 50;

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.visitsFabs"); }
double number(std::string_view name) { return fabs().number(name); }

// The image is added at the origin and then moved back by the centre of its own bounds, so numbers
// of one digit and of three both sit in the middle of the badge. It is found as the last child, so
// nothing may be added between the two steps.
void addBadge(Prefab row, int index) {
  gUI::createNumImg({.num = index, .imgType = 10, .parent = row["_gBadge"]}).at(0, 0);
  const Node number = row["_gBadge"].children().back();
  const Point centre = number.boundsInParent().centre();
  number.moveBy(-centre.x, -centre.y);
}

class Visits {
 public:
  // look_ is read through book_, which works because members are initialised in the order of their
  // declaration and book_ stands before look_. The book must not be null.
  Visits(Popup popup, Prefab root, Court court, std::shared_ptr<yamen::VisitBook> book, VisitEnds ends)
      : popup_(popup),
        root_(root),
        court_(std::move(court)),
        book_(std::move(book)),
        ends_(std::move(ends)),
        look_(book_->look()) {}

  void build() {
    const PlayerData& player = userModel::data();
    std::vector<std::string> names{"防守消息", "仇人"};
    if (!player.isOpenYamenChase.isOff()) names.push_back(player.isOpenProtect.isOn() ? "追捕/保护" : "追捕");
    // Names from the look replace the whole list, but select() goes by index: 0 is the defence
    // list, 1 the enemies and 2 the chase search. Other names must keep that order.
    if (!look_.tabs.empty()) names = look_.tabs;
    const double step = look_.tabRow ? look_.tabRow->step : number("tabStep");
    // Centres the row on the group: three tabs with a step of 100 start at -100 and stand at -100,
    // 0 and 100.
    const double left = -step * static_cast<double>(names.size() - 1) / 2;
    for (size_t i = 0; i < names.size(); ++i) {
      const Node group = root_["_gTabs"].add(fabs().create("createTab", {{"name", names[i]}}));
      group.at(left + step * static_cast<double>(i), 0);
      if (look_.tabRow) {
        group["btn"].setWidth(step);
        group["btnName"].as<Text>().setFontSize(look_.tabRow->font);
      }
      tabs_.emplace_back(group, Tab::Options{.listener = [this, i] { select(i); }});
    }
    // These read the current members at each root_.update(), so a change of tab_ or empty_ shows
    // after the next update.
    root_.bind({{"foot", [this] { return tab_ == 0 ? look_.footLine : ""; }},
                {"empty", [this] { return empty_ ? empty_ : ""; }},
                {"hasEmpty", [this] { return empty_ != nullptr; }}});
    tabs_.front().check();
  }

 private:
  // Text entry ends before the content goes, since a field of the chase tab may be the one being
  // edited. The empty message is cleared before the update, or the words of the previous tab would
  // stay over the new one.
  void select(size_t index) {
    textEntry::end();
    const Node content = root_["_gContent"];
    content.removeChildren();
    tab_ = index;
    empty_ = nullptr;
    root_.update();
    const Node panel =
        root_["_imgPanel"].setHeight(index == 2 ? look_.searchPanel.value_or(number("searchPanelHeight"))
                                                : look_.listPanel.value_or(number("panelHeight")));
    if (look_.panelTop) panel.setY(*look_.panelTop);
    // A taller panel pushes the foot line down with it.
    const double belowPanel = panel.y() + panel.height() + number("footGap");
    // Without a box of its own the foot line never rises above footY: with footY 500, a belowPanel
    // of 460 gives 500 and one of 540 gives 540. With a box it follows the panel both ways.
    root_["_txtFoot"].setY(look_.box ? belowPanel : std::max(number("footY"), belowPanel));
    if (index == 0) showDefence(content);
    if (index == 1) showEnemies(content);
    if (index == 2) buildChaseTab(court_, content, popup_, book_, ends_);
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].setChecked(i == index);
  }

  TableView newList(Node content) const {
    const Prefab frame =
        fabs().create("createList", {{"listHeight", look_.listHeight.value_or(number("tableHeight"))}});
    // In a box of its own, or in a risen panel, the list stands in the middle of its panel.
    if (look_.box || look_.panelTop) {
      const Node panel = root_["_imgPanel"];
      // The frame becomes a child of the content group, so content.y() is taken off the panel's
      // middle: a panel at 40 with height 600 and content at 100 give 40 + 300 - 100 = 240.
      frame.setY(panel.y() + panel.height() / 2 - content.y());
    }
    return content.add(frame).as<Prefab>().list("_list").view().as<TableView>();
  }

  // Keeps the pointer and not a copy, so the text has to outlive the dialog, as a literal does.
  void showEmpty(const char* text) {
    empty_ = text;
    root_.update();
  }

  // Used both when rows are inserted and when they are drawn, so the space in the list and the
  // frame of the row agree. A streak of 3 gets the taller row, one of 2 the plain height.
  double heightOf(const DefendRow& row) const {
    if (look_.defendHeight) return look_.defendHeight(row);
    return number(row.streak > shownStreak ? "streakHeight" : "defendHeight");
  }

  void showDefence(Node content) {
    const std::vector<DefendRow> rows = book_->getDefendListTimes();
    if (rows.empty()) return showEmpty("暂无防守信息");
    const TableView list = newList(content);
    // The list counts rows from 1, the vector from 0. The lambda holds its own copy of the rows,
    // so drawing does not depend on the book keeping them.
    list.onRowRender([this, rows](Node slot, int index) { fillDefence(slot, rows[index - 1], index); });
    // Rows go in by portions, so a long list does not have to be laid out in one go. The number of
    // steps is rounded up: 120 rows give (120 + 49) / 50 = 3 steps, of 50, 50 and 20 rows.
    gFunc::delayToFunc({.group = list,
                        .delayFunc =
                            [this, list, rows](int step) {
                              // Steps count from 1, so step 1 begins at row 0 and step 2 at row
                              // 50. The loop also stops at the end of the rows, which cuts the
                              // last portion short.
                              const size_t first = static_cast<size_t>(step - 1) * rowsPerStep;
                              for (size_t i = first; i < rows.size() && i < first + rowsPerStep; ++i)
                                list.insertRows(1, heightOf(rows[i]));
                            },
                        .totalTimes = static_cast<int>((rows.size() + rowsPerStep - 1) / rowsPerStep),
                        .time = 10ms});
  }

  void fillDefence(Node slot, const DefendRow& row, int index) const {
    const double height = heightOf(row);
    if (look_.defendRow) {
      const Prefab item = slot.add(fabs().create("createRowFrame", {{"height", height}})).as<Prefab>();
      item["_gRow"].add(look_.defendRow(row));
      return addBadge(item, index);
    }
    // The score is placed from the lower edge, so it keeps its distance from the bottom in both
    // row heights.
    const Prefab item = slot.add(
        fabs().create("createDefendRow", {{"height", height}, {"scoreY", height - number("scoreLift")}}));
    const std::string streak =
        row.streak > shownStreak
            ? markup::colored("DF320A", formatStr("challengeInfo_9", {concat(row.streak)}))
            : "";
    // Each text is worked out once, here, and kept in its lambda. The bindings therefore hold no
    // reference to the row.
    item.bind(
        {{"header", [header = stringUtil::format(tStr("brackets_12"), gFunc::getPlatString(row.areaType),
                                                 row.name, row.userID)] { return header; }},
         {"time", [time = book_->getVisitTime(row.time)] { return time; }},
         {"visit",
          [visit = visitText(
               row, {servantModel::getName(row.servantID), servantModel::getName(row.protectServantID)},
               userModel::data().userID)] { return visit; }},
         {"streak", [streak] { return streak; }},
         {"score", [score = scoreText(row)] { return score; }}});
    addBadge(item, index);
  }

  void showEnemies(Node content) {
    const std::vector<EnemyRow> rows = book_->getEnemyListTimes();
    if (rows.empty()) return showEmpty("暂无仇人信息");
    const TableView list = newList(content);
    // fillEnemy() makes the same choice for the frame it draws; change both together, or rows will
    // no longer fit their slots.
    const double height = look_.enemyRow
                              ? look_.enemyHeight
                              : number(book_->isAllianceYamen() ? "allianceEnemyHeight" : "enemyHeight");
    list.onRowRender([this, rows](Node slot, int index) { fillEnemy(slot, rows[index - 1], index); });
    list.insertRows(static_cast<int>(rows.size()), height);
  }

  void fillEnemy(Node slot, const EnemyRow& row, int index) {
    if (look_.enemyRow) {
      const Prefab item =
          slot.add(fabs().create("createRowFrame", {{"height", look_.enemyHeight}})).as<Prefab>();
      // The row is copied into the action, because a tap comes long after this call has returned.
      item["_gRow"].add(look_.enemyRow(row, [this, row] { takeRevenge(row); }));
      return addBadge(item, index);
    }
    const bool isAlliance = book_->isAllianceYamen();
    const double height = number(isAlliance ? "allianceEnemyHeight" : "enemyHeight");
    const Prefab item = slot.add(
        fabs().create("createEnemyRow",
                      {{"height", height}, {"powerY", number(isAlliance ? "alliancePowerY" : "powerY")}}));
    const yamen::Model* model = court_.model.get();
    // canRevenge is settled when the row is drawn and is false without a model. It does not follow
    // the model until the row is drawn again.
    item.bind({{"area", [area = gFunc::getPlatString(row.areaType)] { return area; }},
               {"name", [name = row.name] { return name; }},
               {"userID", [userID = row.userID] { return userID; }},
               {"time", [time = book_->getVisitTime(row.time)] { return time; }},
               {"isAlliance", [isAlliance] { return isAlliance; }},
               {"alliance", [alliance = row.allianceName] { return alliance; }},
               {"power", [power = row.power] { return power; }},
               {"canRevenge", [isOpen = model && !model->yamenData().isActiveOver] { return isOpen; }}});
    const Node office = item["_gOffice"].add(
        userModel::getOfficeImage({.officeLV = row.officeLv, .scaleX = 1.2, .scaleY = 1.2}));
    // Moves the image until its left edge is at the group's zero, whatever its width: an xMin of
    // -30 shifts it by 30.
    office.moveBy(-office.boundsInParent().xMin, 0);
    addBadge(item, index);
    item.button("_btnRevenge").onRelease([this, row] { takeRevenge(row); });
  }

  // The sound comes first, so a refused tap is heard too. A missing model or a refusal by the look
  // ends it without a word here, while a servant already in a fight brings a toast.
  void takeRevenge(const EnemyRow& row) {
    gMusic::playEffect("button");
    const yamen::Model* model = court_.model.get();
    if (!model) return;
    if (look_.mayRevenge && !look_.mayRevenge(row)) return;
    if (model->yamenData().haveAccept) return void(gUI::toast("已有门客正在战斗中！"));
    const Popup dialog = popup_;
    const VisitEnds ends = ends_;
    // The callback takes copies of the court, popup and ends instead of `this`, so it does not
    // lean on this object when a servant is picked later.
    optionalBox(court_,
                {.challengeType = PickKind::revenge,
                 .txtType = look_.pickerTextType,
                 .curSceneLv2 = pickerBackIndex,
                 .parent = popup_.content()},
                [court = court_, dialog, ends, row](int servantID, const Callback&) {
                  // Asked for again, since the model may have gone while the picker was open.
                  yamen::Model* bound = court.model.get();
                  if (!bound) return;
                  bound->reqReady(
                      {.fightType = yamen::FightType::revenge,
                       .enemyUserID = row.userID,
                       .servantID = servantID,
                       .enemyAreaType = row.areaType,
                       .enemyName = row.name},
                      dialog.whileAlive([court, dialog, ends] { startVisit(court, dialog, ends); }));
                });
  }

  Popup popup_;
  Prefab root_;
  Court court_;
  std::shared_ptr<yamen::VisitBook> book_;
  VisitEnds ends_;
  yamen::VisitLook look_;
  // In the order of the names, so a position here is also the index that select() takes.
  std::vector<Tab> tabs_;
  size_t tab_ = 0;
  const char* empty_ = nullptr;  // what an empty list says
};

}  // namespace

Node openVisits(const Court& court, std::shared_ptr<yamen::VisitBook> book, const VisitEnds& ends) {
  const Popup popup =
      gUI::openPopup({.parent = court.parent(), .maskAlpha = 0.6, .backIndex = dialogBackIndex});
  popup.onMaskTap([] { textEntry::end(); });
  const yamen::VisitLook look = book->look();
  const std::optional<Size> size = look.box;
  const Point boxSize = fabs().point("boxSize");
  // A size in the look wins, then the battlefield frame at the default size, then the common box.
  const OldBox box = size ? gUI::createBattlefieldBox(size->width, size->height, popup.content())
                     : look.isBattlefieldFrame
                         ? gUI::createBattlefieldBox(boxSize.x, boxSize.y, popup.content())
                         : gUI::createCommonBox(boxSize.x, boxSize.y, popup.content());
  popup.closeWith(box.btnClose(), [] { textEntry::end(); });
  const Prefab root = popup.add(fabs().create("createDialog"));
  // A shorter box takes the title down to its edge and the rest below it.
  if (size) {
    const double drop = number("boxDrop");
    root.moveBy(0, drop);
    // The root has just moved down by `drop`, so it is taken off again here: a height of 800 and a
    // drop of 20 give -422 in the root, which cancels the move and leaves the title 2 above the
    // edge at -400.
    root["_imgTitle"].setY(-size->height / 2 - 2 - drop);
    root["_gTabs"].moveBy(0, number("boxTabsDrop"));
  }
  // The root owns the Visits object, whose tab listeners and bindings hold `this`; it must not be
  // kept anywhere that outlives the root. The book is moved from here, so the look was read
  // before.
  root.own<Visits>(popup, root, court, std::move(book), ends).build();
  return popup;
}

}  // namespace yamen
