/*
 * Lists the alliances that may be admired and carries one choice through to the server.
 * `showAdmireList` asks for the list and opens the panel on the answer; a row's button leads to
 * `confirm`, which shows the cost and sends the request once the player agrees. On the answer to
 * that, the list closes, the model is asked to re-enter and a success box appears.
 */
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/screens/admire.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace war {
namespace {

PrefabModule fabs() { return gFabsMgr("active.warView.admireFabs"); }

// Drawn into `view` and not into the list panel, which `confirm` removes just before.
void showAdmired(Node view) {
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = view,
                                                       .imgTitlePath = fabs().picture("successTitle"),
                                                       .baseTitleY = fabs().number("successTitleY"),
                                                       .isParticle = true,
                                                       .isLightTitle = true});
  box.setY(fabs().number("successY"));
  box.add(fabs().create("createAdmired"));
  gMusic::playEffect("miracle");
}

void confirm(Node view, const WarModel& model, Popup panel, const AdmireListRow& row) {
  const int64_t cost = model->data.schedule.base.admireGold;
  // Captures by value, because the dialog's button is pressed after `confirm` has returned, when
  // `row` may no longer exist.
  const auto admire = [view, model, panel, row, cost] {
    // Gold is read again at the press, so a change while the dialog stood open counts. With a cost
    // of 100, 100 is enough and 99 leads to the recharge.
    if (cost > userModel::data().gold) return void(gUI::gotoRecharge());
    model->reqAdmire(row.allianceID, row.area, panel.whileAlive([view, model, panel] {
      gMusic::playEffect("button");
      panel.removeSelf();
      model->askToReenter();
      showAdmired(view);
    }));
  };
  gUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                        .num = cost,
                        .text1 = "是否使用",
                        .text2 = "膜拜",
                        .text3 = row.name + "？",
                        .text3Cen = true,
                        .text3Size = 28,
                        .text3Color = fabs().color("allianceShade"),
                        .okListener = panel.whileAlive(admire)});
}

void fillRow(Node view, const WarModel& model, Popup panel, Node slot, const AdmireListRow& row, int place) {
  // One string holds both parts; the level also serves as the key of the `alliance` row that gives
  // `maxCount`.
  const auto [level, count] = WarViewModel::subStrings(row.levelAndCount);
  const Prefab item = slot.add(
      fabs().create("createAdmireRow", {{"place", place},
                                        {"name", row.name},
                                        {"level", level},
                                        {"leader", row.leaderName},
                                        {"area", gFunc::getPlatString(row.area)},
                                        {"power", numlib::Y(static_cast<double>(row.totalPower))},
                                        {"count", count},
                                        {"maxCount", serverData::table("alliance")[level]["maxNum"]}}));
  gUI::onClick(item["_btnAdmire"], [view, model, panel, row] { confirm(view, model, panel, row); });
}

void openAllianceList(Node view, const WarModel& model) {
  const Popup popup = gUI::openPopup({.parent = view, .backIndex = 5});
  const CommonBox box = gNewUI::createCommonBox(5, popup).setBaseHeight(fabs().number("listBaseHeight"));
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(fabs().create("createAdmireList"));
  // Holds copies of the handles, so it does not depend on this function's locals when the row view
  // calls it.
  const auto fill = [view, model, popup](Node slot, const AdmireListRow& row, int place) {
    fillRow(view, model, popup, slot, row, place);
  };
  // The window, the row height and the rows per tick come from the prefab module, so the list's
  // layout is changed there and not here.
  const Point window = fabs().point("listWindow");
  const RowViewOptions options{.width = window.x,
                               .height = window.y,
                               .rowHeight = fabs().number("rowHeight"),
                               .delayRow = static_cast<int>(fabs().number("rowsATick"))};
  body["_gList"].add(gUI::createRowView(gUI::rowsOf(model->data.allianceList, options, fill)));
}

}  // namespace

void showAdmireList(Node view, const WarModel& model) {
  // The panel opens from the answer because it reads `model->data.allianceList`; `whileAlive` ties
  // the callback to the view, which may close in the meantime.
  model->reqAdmireList(view.whileAlive([view, model] { openAllianceList(view, model); }));
}

namespace {

const Registered<PanelOpener> opener{"admireList", {showAdmireList}};

}  // namespace

}  // namespace war
