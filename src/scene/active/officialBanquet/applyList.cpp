// The host's list of applicants: by tab, with agree and refuse, refuse-all, the search and auto-approve.
#include "cUI/rowList.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace officialBanquet {
namespace {

// The values are the numbers the tab group reports, counted from 1 in button order, since
// onTabClick casts them straight to Tab.
enum class Tab { all = 1, allies = 2, ownArea = 3 };

// An applicant without an area counts as one from the player's own.
Guest guestOf(const Applicant& row) {
  return {row.userID, row.name, row.alliance, row.look, row.area.value_or(runtimeData::data().areaType)};
}

// State of one open list, owned by its popup. `shown` holds copies of the current tab's
// applicants, while the full list stays in the screen's model. `isChanged` records that seats may
// have changed, which close() reads. Server replies come back through popup.whileAlive, so a reply
// after the popup is gone does not touch this object.
struct ApplyList {
  Screen& screen;
  Node popup;
  Prefab root;
  Callback onClose;
  Tab tab = Tab::all;
  bool isChanged = false;
  std::vector<Applicant> shown;
  Toggle autoSwitch;

  cui::Bindings bindings() {
    return {{"seatsLeft", [this] { return seatsLeft(*screen.model); }},
            {"isEmpty", [this] { return shown.empty(); }},
            {"isCross", [this] { return screen.model->isCross; }},
            {"hasAutoSwitch", [this] { return screen.model->isOpenYouhua; }}};
  }

  // The rows are those of the tab, built anew a few a frame.
  void showRows(bool keepsScroll) {
    OfficialBanquetViewModel& model = *screen.model;
    // Refilled from the model each time, so the rows follow whatever the last request left there.
    shown.clear();
    const int64_t ownArea = runtimeData::data().areaType;
    for (const Applicant& row : model.tApplyInfo) {
      // An allianceMark of -1 marks an ally, here as in the name colour of buildRow.
      if (tab == Tab::allies && row.allianceMark != -1) continue;
      if (tab == Tab::ownArea && row.area.value_or(ownArea) != ownArea) continue;
      shown.push_back(row);
    }
    // Comes after the filter because the isEmpty binding reads `shown`.
    root.update();
    const double rowHeight = fabs().number("applyRowHeight");
    const cui::RowList table = root.list("_tableView");
    const ScrollView view = table.view();
    // Read before the table is filled again, as the old scroll position is wanted once the new
    // rows stand.
    const double remembered = view.getContentPosition().y;
    table.setFuncAndRow(
        {.rowNum = static_cast<int>(shown.size()),
         .rowHeight = rowHeight,
         .createItemFunc = [this](Node slot,
                                  int index) { buildRow(slot, shown.at(static_cast<size_t>(index - 1))); },
         .delayRow = 200,
         .onComplete =
             [this, view, remembered, keepsScroll, rowHeight] {
               if (!keepsScroll) return;
               // Keeps the restored position within the list when rows have gone. With a view of
               // 600 and 10 rows of 100 the lowest offset is -400, so a remembered -700 becomes
               // -400; with 3 rows it is 0, the top.
               const double lowest =
                   std::min(0.0, view.height() - rowHeight * static_cast<double>(shown.size()));
               view.jumpTo({0, std::max(remembered, lowest)});
             }});
  }

  // Gives the 0-based place in the model's full list, not in the tab: the first ally shown may be
  // at 4 there. User id and area must both match, and a missing area matches only a missing one.
  // An applicant no longer in the list gives nullopt.
  std::optional<size_t> positionOf(const Applicant& row) const {
    const auto& all = screen.model->tApplyInfo;
    const auto found = std::ranges::find_if(
        all, [&](const Applicant& each) { return each.userID == row.userID && each.area == row.area; });
    if (found == all.end()) return std::nullopt;
    return static_cast<size_t>(found - all.begin());
  }

  // The tap handlers copy the row, because `shown` is cleared and refilled while the list is open.
  // Its position is looked up at the tap and not when the row is built, since earlier decisions
  // may have shifted it.
  void buildRow(Node slot, const Applicant& row) {
    const Prefab item = slot.add(fabs().create("createApplyItem"));
    const Node head = item["gHead"];
    head.add(newImage("assets/image/headBg/headBg1.png"));
    head.add(userModel::createHead(row.look)).setScale(fabs().number("applicantHeadScale"));
    const Guest guest = guestOf(row);
    gFunc::setTap(
        head,
        [this, row, guest] {
          gMusic::playEffect("button");
          openGuestCard(screen, guest, positionOf(row), popup.whileAlive([this] {
            isChanged = true;
            showRows(true);
          }));
        },
        0.95);
    cui::Bindings bindings = guestLineBindings(screen, guest);
    bindings.emplace_back("nameColor",
                          [isAlly = row.allianceMark == -1] { return isAlly ? "blue" : "fff9d7"; });
    item.bind(std::move(bindings));
    layGuestLines(screen, item.piece("_gText"), guest);
    gUI::onClick(item["_btnAgree"], [this, row] { decide(row, Deal::agree); });
    gUI::onClick(item["_btnRefuse"], [this, row] { decide(row, Deal::refuse); });
  }

  // The toast and the new rows wait for the server's reply. The scroll position is kept so that
  // the host can go on with the next applicant.
  void decide(const Applicant& row, Deal deal) {
    const int64_t area = row.area.value_or(runtimeData::data().areaType);
    screen.model->reqApplyManage(
        {.dealType = deal, .targetAreaType = area, .targetUserID = row.userID, .index = positionOf(row)},
        popup.whileAlive([this, deal](const Value&) {
          gUI::toast(dealToast(deal));
          isChanged = true;
          showRows(true);
        }));
  }

  // An empty tab sends nothing. The request carries 0 for user and area and no index, in place of
  // a single applicant.
  void refuseAll() {
    if (shown.empty()) return void(gUI::toast("暂无玩家申请"));
    screen.model->reqApplyManage({.dealType = Deal::refuse, .targetAreaType = 0, .targetUserID = 0},
                                 popup.whileAlive([this](const Value&) {
                                   gUI::toast("一键拒绝成功");
                                   showRows(false);
                                 }));
  }

  void switchAuto(bool isOn) {
    OfficialBanquetViewModel& model = *screen.model;
    // A switch already at the model's value needs no request, which covers a listener call caused
    // by setting it back after a cancel.
    if (isOn == model.isRandom) return;
    // Turning it off is sent at once; turning it on first asks the host, as it approves all
    // applications.
    if (!isOn) {
      return model.reqAutoJoin(false, {});
    }
    gUI::showTextOption(
        {.texts = {"是否开启自动同意入席开关", {"(开启后将自动同意所有入席申请)", "red"}},
         .okListener = popup.whileAlive([this] {
           // Confirming only sends the request; the rows are redrawn on the reply, which has its
           // own whileAlive because the popup may close in between.
           screen.model->reqAutoJoin(true, popup.whileAlive([this] {
             // Approval may have seated guests, so closing has to refresh the desks.
             isChanged = true;
             showRows(false);
           }));
         }),
         .cancelListener = popup.whileAlive([this] { autoSwitch.setIsON(screen.model->isRandom); }),
         .parent = screen.view});
  }

  // onClose runs first on both paths. After a change the popup goes at once and the desks are
  // refreshed; otherwise it plays its pop-out and is removed when that completes.
  void close() {
    onClose();
    if (isChanged) {
      popup.removeSelf();
      return screen.model->refreshDesks();
    }
    animations::popOut(root, {.onComplete = [popup = popup] { popup.removeSelf(); }});
  }
};

}  // namespace

// Builds the popup, hands the list state to it and wires the controls. The handlers keep
// references to `list` and `screen`: the popup owns the first, and the second has to outlive the
// popup.
Node openApplyList(Screen& screen, Callback onClose) {
  const Node popup = newGroup();
  addShade(popup);
  const Prefab root = popup.add(fabs().create("createApplyList")).at(fabs().point("applyListAt"));
  animations::popIn(root);
  ApplyList& list = popup.own<ApplyList>(ApplyList{screen, popup, root, onClose});

  root.bind(list.bindings());
  // The switch exists only with this option on, and hasAutoSwitch gives the layout the same
  // answer.
  if (screen.model->isOpenYouhua) {
    const Node line = root["_gSwitch"];
    list.autoSwitch = line.add(gUI::createSwitch(
        {.isON = screen.model->isRandom, .listener = [&list](bool isOn) { list.switchAuto(isOn); }}));
    // The switch follows its caption, whose width is the font's.
    list.autoSwitch.setX(line["txtSwitch"].width() + fabs().number("switchGap"));
  }
  // Rows are first built from the tab callback, not directly in this function. Each tab change
  // starts without restoring the scroll position.
  gFabInit::initTabGroup(
      {.tTabs = {root.button("_gTab/btn1"), root.button("_gTab/btn2"), root.button("_gTab/btn3")},
       .onTabClick = [&list](int tab) {
         list.tab = static_cast<Tab>(tab);
         list.showRows(false);
       }});
  // The search gets a callback to redraw the list, as what it does may change the applicants held
  // in the model.
  gUI::onClick(root["_gBtn/btnSelect"],
               [&screen, &list] { openFindApplicant(screen, [&list] { list.showRows(false); }); });
  gUI::onClick(root["_gBtn/btnDelete"], [&list] { list.refuseAll(); });
  gUI::onRelease(root["_btnClose"], [&list] {
    gMusic::playEffect("button");
    list.close();
  });
  return popup;
}

}  // namespace officialBanquet
