/*
 * Builds the list of banquets and leads from a row into the gate or the hall, and holds the
 * helpers that the other pages share. The model owns the data: rows look their banquet up by party
 * number at each redraw, and a change of the list topic rebuilds them through showRows(). A chain
 * of timers marks banquets as they end. While a page covers the list, isPageOpen holds the rebuild
 * back, so ended banquets are dropped when the visitor takes a seat or leaves the hall. The
 * listener must stand before the first dropEnded(), since the rows are drawn through it.
 */
#include "cUI/gColor.hpp"
#include "cUI/rowList.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace officialBanquet {
namespace {

constexpr int ruleStyle = 21;

int64_t ownArea() { return runtimeData::data().areaType; }

// Within one server the player number is enough. In a kind open to others, host 1001 of server 7
// is not player 1001 of server 5, so the server must match too.
bool isOwn(const Screen& screen, const BanquetRow& row) {
  const Kind* kind = screen.model->kindOf(row.kind);
  const bool isCross = kind && kind->isCross;
  return row.hostID == userModel::data().userID && (!isCross || row.hostArea == ownArea());
}

const ActivityTime::CountdownLines rowLines{.running = "倒计时：<text color = '088057'>{1}</text>",
                                            .over = "<text color = 'DF320A'>宴会已结束</text>"};

// Marked before the notice is shown, so a rebuild of the list does not tell the player a second
// time.
void showExpelledOnce(Screen& screen, const BanquetRow& row) {
  if (isExpulsionShown(row.partyID)) return;
  markExpulsionShown(row.partyID);
  gUI::showTextOption({.texts = {expelledLine(screen.model->nameWithArea(row.hostName, row.hostArea)),
                                 "<text color = '6cff00'>（被驱逐后无法再前往本次宴会）</text>"},
                       .showType = ShowType::okOnly,
                       .fontSize = 26,
                       .isRichText = true});
}

// Visits the banquet of a row: the answer leads to the gate if the visitor has no seat, or through
// the arrival into the hall if he has one.
void enterFromRow(Screen& screen, Prefab item, int64_t partyID) {
  OfficialBanquetViewModel& model = *screen.model;
  // Looked up anew at the tap, because the banquet may have ended or left the list since the row
  // was drawn.
  const ListEntry* entry = model.entryOf(partyID);
  if (!entry || entry->isEnded) return void(gUI::toast("该宴会已结束"));
  const BanquetRow& row = entry->row;
  // The office needed holds for guests; a host gets into his own banquet whatever his office.
  if (!isOwn(screen, row) && userModel::data().officeLV < model.officeNeeded)
    return void(gUI::toast(concat("官品未达到", userModel::getOfficeName(model.officeNeeded), "，无法前往")));
  // The answer works with the party number and not with the row, as that reference may no longer
  // hold when the list has changed in between.
  model.reqVisit(row, screen.view.whileAlive([&screen, item, partyID] {
    OfficialBanquetViewModel& model = *screen.model;
    model.countSeats(partyID);
    if (!model.isInRoom) {
      // Runs once the visitor gets his seat at the gate. The row is redrawn before ended banquets
      // are dropped, since dropping can rebuild the list and replace the row.
      return openGateView(screen, [&screen, item, partyID] {
        screen.model->markSeated(partyID);
        item.update();
        screen.model->dropEnded();
      });
    }
    playArrival(screen, screen.view.whileAlive([&screen, partyID] {
      screen.model->markInside(partyID);
      openHallView(screen, [&screen, partyID] {
        // The host may have let guests in or expelled them from the hall, so his seats are counted
        // again as he leaves.
        if (screen.model->isHost) screen.model->countSeats(partyID);
        screen.model->dropEnded();
      });
    }));
  }));
}

// A row shows its banquet as the list holds it now; one dropped from the list keeps what it showed.
cui::Bindings rowBindings(const Screen& screen, int64_t partyID, int index) {
  const OfficialBanquetViewModel& model = *screen.model;
  const auto entry = [&model, partyID]() -> const ListEntry& {
    static const ListEntry none;
    const ListEntry* found = model.entryOf(partyID);
    return found ? *found : none;
  };
  const auto row = [entry]() -> const BanquetRow& { return entry().row; };
  return {{"index", [index] { return index; }},
          {"kindLevel", [entry] { return entry().kindLevel; }},
          {"isCrossKind", [entry] { return entry().kindLevel >= 3; }},
          {"name", [&model, row] { return model.nameWithArea(row().hostName, row().hostArea); }},
          {"nameColor",
           [entry] {
             // State rank 4 is tested first and wins: a row with rank 4 and alliance mark 1 is
             // yellow, not blue.
             return entry().stateRank == 4 ? "yellow" : entry().allianceMark == 1 ? "blue" : "black";
           }},
          {"seatsTaken", [row] { return row().seatsTaken; }},
          {"seats",
           [&model, row] {
             const Kind* kind = model.kindOf(row().kind);
             return kind ? kind->seats : 0;
           }},
          {"countdown", [&model, row] { return model.clockOf(row().kind, row().start).countdown(rowLines); }},
          {"hasNews", [row] { return row().isRed && !row().isExpelled; }},
          {"isSeated", [row] { return row().isSeated; }},
          {"canGo", [row] { return !row().isExpelled; }},
          {"isExpelled", [row] { return row().isExpelled; }},
          {"isOwn", [&screen, row] { return isOwn(screen, row()); }}};
}

void buildRow(Screen& screen, Node slot, int index) {
  // Rows count from 1 and the list from 0, so row 1 shows entry 0. An index outside the list
  // throws here.
  const ListEntry& entry = screen.model->banquetList.at(static_cast<size_t>(index - 1));
  const BanquetRow& row = entry.row;
  const Kind* kind = screen.model->kindOf(row.kind);
  const int64_t partyID = row.partyID;
  const Prefab item = slot.add(fabs().create("createItemView"));
  item.bind(rowBindings(screen, partyID, index));
  // Redraws once a second for the countdown. It stops drawing when the banquet has left the list,
  // as the bindings would then show an empty entry.
  item.every(1s, [&screen, item, partyID] {
    if (screen.model->entryOf(partyID)) item.update();
  });

  const Node role = item["_containerRole"];
  role.setMask(fabs().picture(entry.kindLevel == 2 || entry.kindLevel == 4 ? "grandRowMask" : "rowMask"));
  // A whole figure costs more than the rest of the row: the row shows first, the host a frame later.
  role.after(1ms, [role, look = row.hostLook] {
    role.add(userModel::createBody(look))
        .setScale(fabs().number("rowHostScale"))
        .at(fabs().point("rowHostAt"));
  });

  // An award that wraps grows downwards from the caption's line.
  const Node award = item["_gText/_gAward"].add(createAwardLabel(kind ? kind->entryReward : Awards{}));
  const double awardRoom = fabs().number("awardRoom");
  // With room for 40, an award 60 high moves down by 20, and one that fits stays where it is.
  if (award.height() > awardRoom) award.moveBy(0, award.height() - awardRoom);

  gUI::onClick(item["_btnGo"], [&screen, item, partyID] { enterFromRow(screen, item, partyID); });
}

// At each banquet's end: marks it, and redraws the list unless a page stands in front of it.
void watchEnds(Screen& screen, Node list) {
  // Sets one timer for the nearest end and calls itself again when it fires, until no end is left.
  // The timer belongs to the list and goes with it.
  const std::optional<int64_t> next = screen.model->nextEnd();
  if (!next) return;
  gFunc::atSecond(list, *next, [&screen, list] {
    // Marking comes first in the condition, so an end is recorded even while a page is open and
    // just the redraw is put off.
    if (screen.model->markEnded(timelib::getCurTime()) && !screen.isPageOpen) screen.model->dropEnded();
    watchEnds(screen, list);
  });
}

void showRows(Screen& screen, cui::RowList list) {
  // An empty list is answered before the check for an open page, and its OK button leaves the
  // screen.
  if (screen.model->banquetList.empty()) {
    return void(gUI::showTextOption(
        {.texts = {"宴会已结束！"}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly}));
  }
  // Rebuilding costs a figure for each row and would not be seen behind a page.
  if (screen.isPageOpen) return;
  list.setFuncAndRow({.rowNum = static_cast<int>(screen.model->banquetList.size()),
                      .rowHeight = fabs().number("listRowHeight"),
                      .createItemFunc = [&screen](Node slot, int index) { buildRow(screen, slot, index); },
                      .delayRow = 1});
  // Told on the list's build, not when the row scrolls into sight.
  for (const ListEntry& entry : screen.model->banquetList) {
    if (entry.row.isExpelled) showExpelledOnce(screen, entry.row);
  }
}

}  // namespace

// The one source of layouts, numbers and pictures for the pages of this namespace.
PrefabModule fabs() { return gFabsMgr("active.officalBanquetView.officalBanquetViewFabs"); }

std::string dealToast(Deal deal) {
  switch (deal) {
    case Deal::agree: return "同意成功";
    case Deal::refuse: return "拒绝成功";
    case Deal::expel: return "驱逐成功";
  }
  // Reached just for a value outside the three deals. With no default above, the compiler can
  // still warn when a deal is added and not handled.
  return "";
}

int64_t seatsLeft(const OfficialBanquetViewModel& model) {
  // The size is made signed before the subtraction. Unsigned, 10 seats with 12 entries would wrap
  // to a huge number instead of giving -2.
  return model.enteredSeats() - static_cast<int64_t>(model.joinStr.size());
}

Node addShade(Node parent, const char* builder) { return parent.add(fabs().create(builder)); }

void createMainView(Screen& screen) {
  // Cleared before the list is filled, because showRows() would otherwise return without drawing a
  // row.
  screen.isPageOpen = false;
  gMusic::rePlayBGM("feast");
  const Prefab root = screen.view.add(fabs().create("createMainView"));
  const Prefab bar = root.add(fabs().create("createTopView"));
  bar.bind({{"title", [] { return "listTitle"; }}, {"isCross", [] { return false; }}});
  bar["_gRule"].add(gUI::createRuleBtn(ruleStyle, screen.model->tCurRule));
  gUI::onClick(bar["_btnClose"], [] { gUI::homeORmap(); });

  const cui::RowList list = root.list("_scrollView");
  // Registered before dropEnded() below, since showRows() is called from nowhere else and the
  // first rows depend on this listener.
  screen.model->onChange(list, OfficialBanquetViewModel::Topic::list,
                         [&screen, list] { showRows(screen, list); });
  // What has ended since the answer goes before the first rows.
  screen.model->dropEnded();
  watchEnds(screen, list);
}

void showOpenedBox(Screen& screen, int kindID, int64_t partyID) {
  // The opening award is the host's once, however often the screen is opened for it.
  if (isOpenedBoxShown(partyID)) return;
  // A kind that is not found returns before the mark is set, so the box can still be shown at a
  // later opening.
  const Kind* kind = screen.model->kindOf(kindID);
  if (!kind) return;
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = screen.view,
                                                       .imgTitlePath = fabs().picture("openedTitle"),
                                                       .baseTitleY = fabs().number("openedTitleY"),
                                                       .isParticle = true,
                                                       .isLightTitle = true});
  box.setY(fabs().number("successBoxY"));
  gMusic::playEffect("miracle");
  // Picks the layout with or without the award and decides below whether the award is paid out at
  // all.
  const bool hasAward = screen.model->isOpenYouhua;
  const Prefab lines = box.add(fabs().create(hasAward ? "createOpenedAward" : "createOpened"));
  lines.bind(
      {{"seats", [kind] { return kind->seats; }},
       {"kind", [&screen, kind] { return concat(screen.model->isCross ? "跨服" : "本服", kind->name); }}});
  // Marked before the award is given, so a second call for the same banquet stops at the first
  // check and pays nothing.
  markOpenedBoxShown(partyID);
  if (!hasAward) return;
  userModel::award(kind->openAward);
  lines["_gAwards"].add(gUI::createAwardIconList(kind->openAward));
}

// Draws a single gold or prop award as an icon with its amount, centred as a pair on the group's
// origin. Several awards, none, or another kind become one wrapped text.
Node createAwardLabel(const Awards& awards, const AwardLabel& label) {
  const Node group = newGroup();
  // A colour that cannot be parsed falls back to black.
  const TextStyle style{.size = label.size,
                        .color = markup::parseColor(label.color).value_or(Color::black())};
  const bool isSingle = awards.size() == 1;
  const PrefabModule layout = fabs();
  if (isSingle && awards[0].kind == Award::Kind::player && awards[0].id == playerValue::gold) {
    const double shrink = layout.number("labelGoldScale");
    const Node icon = group.add(newImage(layout.picture("goldIcon"))).setScale(shrink * label.scale);
    const Text amount = group.add(newText(concat("×", awards[0].amount), style));
    // Takes the icon at its drawn size. An icon of 50 at half size is 25 wide and with an amount
    // of 35 makes 60, so the icon's centre is at -17.5 and the text runs from -5 to 30.
    const double width = icon.width() * shrink * label.scale + amount.width();
    icon.setX(-width / 2 + icon.width() * (shrink / 2) * label.scale);
    amount.setAnchor(0, 0.5).setX(-width / 2 + icon.width() * shrink * label.scale);
  } else if (isSingle && awards[0].kind == Award::Kind::prop) {
    const double shrink = layout.number("labelPropScale");
    // The icon's own number is hidden because the amount is written beside it.
    const Node icon =
        group.add(gUI::createIconWithNum(awards[0]).hideAmount()).setScale(shrink * label.scale);
    const Text amount = group.add(newText(concat("×", awards[0].amount), style));
    const double iconWidth = icon.width() * shrink * label.scale, width = iconWidth + amount.width();
    icon.setX(-width / 2 + iconWidth / 2);
    amount.setAnchor(0, 0.5).setX(-width / 2 + iconWidth);
  } else {
    // Works on a copy of the style, as the width and the centring are for the text form alone.
    TextStyle wrapped = style;
    wrapped.width = label.width;
    wrapped.align = Align::center;
    group.add(newText(gFunc::getAwardToStr(awards, "×"), wrapped));
  }
  return group;
}

}  // namespace officialBanquet
