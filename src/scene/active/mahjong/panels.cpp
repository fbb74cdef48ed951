/*
 * Opens the dialogs that stand over the mahjong table: using props, claiming missions, previewing
 * and claiming a completed set, and ranking the teams. They take the table's `view` as parent and
 * read the shared view model. The longest path is that of a prop: a row in `showProps` leads to
 * `useProp`, which may ask for a count and then for a tile before the request goes out, and the
 * answer updates the model and the row. `showTeamRank` shows what `reqTeamRank` has stored in the
 * model, so that request has to be answered first.
 */
#include "scene/active/mahjong/panels.hpp"

#include <optional>

#include "data/serverData.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/propUse.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/mahjong/shows.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/animations.hpp"
#include "util/stringUtil.hpp"

namespace mahjong {
namespace {

// The order here is the order of the rows in `showProps`. The first adds draws and the last gives
// one fixed tile; the two between let the player choose a tile, because `useProp` sends whatever
// is neither of the named two to `useChoice`.
constexpr std::array propIDs{3198, 3199, 3200, 3201};
constexpr int drawProp = 3198, faProp = 3201;

// A prop that the player has never held has no entry, which counts as 0; `find` keeps the lookup
// from adding one.
int64_t heldOf(int propID) {
  const auto& props = userModel::data().props;
  const auto held = props.find(propID);
  return held == props.end() ? 0 : held->second.number;
}

// The server's answer is not read for the tiles: the caller names the kind and count it asked for,
// and the model is credited with them before the box opens.
void gainTiles(Node view, const SharedModel& model, int kind, int64_t count) {
  model->gainTiles(kind, count);
  showTileGain(view, {.kinds = {kind}, .count = count});
}

// `option` is what the server is told and `kind` is what the hand gains. An option of 0 stands for
// no choice.
struct Choice {
  int option = 0, kind = 0;
};

// The options of a choice prop; the first award of each carries the tile kind as its sub id.
std::vector<Choice> choicesOf(int propID) {
  std::vector<Choice> choices;
  // The detail rows are read by position from 1, so `option[2][1][3]` is the third field of the
  // first award in the row's second field.
  for (const Value& option : serverData::table("chooseAwardConfig")[propID]["detail"])
    choices.push_back({option[1].asInt(), option[2][1][3].asInt()});
  return choices;
}

// Lets the player pick one tile for `count` props of a kind. `chosen` runs after the dialog has
// been removed, and not at all when the dialog is closed without a confirmed choice.
void chooseReward(Node view, int propID, int64_t count, Fn<void(const Choice&)> chosen) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 3, .title = "assets/newImage/scene/prop/title7.png", .popup = {.parent = view}});
  const Prefab root =
      dialog.box
          .add(createPiece("createChooseAward", {{"prop", propModel::getPropName(propID)}, {"count", count}}))
          .as<Prefab>();
  const ScrollView list = root.scroll("_scrollChoices");
  // The cell tapped lights, not every cell of the same option.
  const auto pickedCell = std::make_shared<std::optional<size_t>>();
  // The picked cell, the cells and the choices are shared, since the tap handlers use them long
  // after this function has returned.
  const auto cells = std::make_shared<std::vector<Prefab>>();
  const auto choices = std::make_shared<const std::vector<Choice>>(choicesOf(propID));
  const double cellWidth = layoutNumber("cellWidth"), cellHeight = layoutNumber("cellHeight"),
               cellGap = layoutNumber("cellGap"), cellMargin = layoutNumber("cellMargin");
  const auto cellColumns = static_cast<size_t>(layoutNumber("cellColumns"));
  for (size_t index = 0; index < choices->size(); ++index) {
    const Prefab cell = list.add(createPiece("createChooseCell")).as<Prefab>();
    const double column = static_cast<double>(index % cellColumns),
                 line = static_cast<double>(index / cellColumns);
    // The half width and half height turn the cell's corner into its centre.
    cell.at(cellMargin + column * (cellWidth + cellGap) + cellWidth / 2,
            cellMargin + line * (cellHeight + cellGap) + cellHeight / 2);
    const int kind = (*choices)[index].kind;
    // An empty `pickedCell` equals no index, so no cell is lit until the first tap.
    cell.bind({{"kind", [kind] { return kind; }},
               {"kindName", [kind] { return kindName(kind); }},
               {"isPicked", [pickedCell, index] { return *pickedCell == index; }}});
    cells->push_back(cell);
    animations::breathingAlpha(cell["_imgLight"], {.showAlpha = 0.8, .hideAlpha = 0.1});
    gUI::onClick(cell["_btn"], [pickedCell, cells, index] {
      *pickedCell = index;
      // All cells are redrawn because the one picked before has to go dark as well.
      for (const Prefab& each : *cells) each.update();
    });
  }
  gUI::onClick(root["_btnOk"], [dialog, pickedCell, choices, chosen] {
    // With nothing picked, the default choice has option 0, so a single test refuses both that and
    // a configured option of 0. The dialog then stays open.
    const Choice picked = *pickedCell ? (*choices)[**pickedCell] : Choice{};
    if (picked.option == 0) return gUI::toast("请大人选择获得的奖励"), void();
    dialog.popup.removeSelf();
    chosen(picked);
  });
}

// The option travels as text in `attach`. The row is refreshed before the gain box opens, and
// neither happens if `view` has gone by the time the answer comes.
void useChoice(Node view, const SharedModel& model, int propID, int64_t count, Callback refreshRow) {
  chooseReward(view, propID, count, [=](const Choice& choice) {
    gReq::onereqUseProp({.propID = propID, .num = count, .attach = std::to_string(choice.option)},
                        view.whileAlive([=](const Value&, const Awards&) {
                          refreshRow();
                          gainTiles(view, model, choice.kind, count);
                        }));
  });
}

// The checks run from the general to the particular: the event's end, then the number held, then
// the way this prop is used. `refreshRow` is called once the server has answered, so the row shows
// the number left.
void useProp(Node view, const SharedModel& model, int propID, Callback refreshRow) {
  if (model->refusesAsOver()) return;
  if (heldOf(propID) <= 0) return gUI::toast("道具不足，无法使用"), void();
  // This prop is used one at a time, after a confirmation, and gives one tile of kind 1. It
  // therefore skips both the count and the tile choice.
  if (propID == faProp) {
    const auto use = [=] {
      gReq::onereqUseProp({.propID = faProp}, view.whileAlive([=](const Value&, const Awards&) {
        refreshRow();
        gainTiles(view, model, 1, 1);
      }));
    };
    gUI::showTextOption({.texts = {"是否使用【" + propModel::getPropName(faProp) + "】获得1张“发”",
                                   "<text color = 'ff0000' size = 24>（活动结束将清除所有手牌）</text>"},
                         .okListener = use});
    return;
  }
  // The count comes first, and a choice prop then asks for its tile; the one tile chosen is
  // granted `count` times.
  gNewUI::multiUse({.propID = propID, .parent = view, .listener = [=](int64_t count) {
                      if (propID != drawProp) return useChoice(view, model, propID, count, refreshRow);
                      // Draws raise a counter and put no tile in the hand, so a toast replaces the
                      // gain box.
                      gReq::onereqUseProp({.propID = drawProp, .num = count},
                                          [=](const Value&, const Awards&) {
                                            model->gainDraws(count);
                                            gUI::toast("摸牌次数+" + std::to_string(count));
                                            refreshRow();
                                          });
                    }});
}

void fillPropRow(Node view, const SharedModel& model, Node slot, int propID) {
  const Prefab row = slot.add(createPiece("createPropItem"));
  // The values are bound as functions, so `row.update()` reads the number held anew. A plain value
  // would stay at what it was when the row was built.
  row.bind({{"name", [propID] { return propModel::getPropName(propID); }},
            {"held", [propID] { return heldOf(propID); }},
            {"effect", [propID] { return propModel::getPropEffect(propID); }}});
  const auto write = [row] { row.update(); };
  const gUI::AwardIcon icon = gUI::createIconWithNum(Award::prop(propID));
  // The row has its own text for the number held, and the icon's number would only repeat the
  // award's count.
  icon.txtNum().hide();
  row["_gProp"].add(icon);
  gUI::onClick(row["_btnUse"], [=] { useProp(view, model, propID, write); });
}

std::string leaderLabel(team::PlayerKey leader) {
  return stringUtil::format("{1}（{2}）", leader.userID, gFunc::getPlatString(leader.area));
}

// A player without a team has a leader's area of 0 in the own record.
void fillOwnTeam(Prefab root, const MahjongViewModel& model) {
  // `myRankInfo` names the own team, while its rank and score come from `myRank`; `reqTeamRank`
  // fills both from one reply.
  const RankRow& own = model.myRankInfo;
  const bool hasTeam = own.leader.area != 0;
  const std::string name = hasTeam ? own.name : "暂无队伍";
  const std::string leader = hasTeam ? leaderLabel(own.leader) : "暂无队伍";
  const std::string rank = hasTeam ? model.myRank.rank.text() : "暂无排名";
  // The score in `myRankInfo` is set to 0 by `reqTeamRank`, so it can't be used here.
  const int64_t score = hasTeam ? model.myRank.score : 0;
  // The lambdas hold copies, so the bound texts don't depend on the model after this call.
  root.bind({{"ownName", [name] { return name; }},
             {"ownLeader", [leader] { return leader; }},
             {"ownRank", [rank] { return rank; }},
             {"ownScore", [score] { return score; }}});
}

}  // namespace

void showProps(Node view, const SharedModel& model) {
  const BoxDialog dialog = gNewUI::openBox({.size = 4,
                                            .title = "assets/newImage/common/title/cn_title10.png",
                                            .popup = {.parent = view, .maskAlpha = 0.4}});
  dialog.box.add(createPiece("createPropTip"));
  // The list counts its rows from 1: row 1 shows `propIDs[0]` and row 4 shows `propIDs[3]`.
  dialog.addList(
      {.width = 632,
       .height = 781,
       .rowHeight = 170,
       .rowNum = static_cast<int>(propIDs.size()),
       .createItemFunc = [view, model](Node row,
                                       int index) { fillPropRow(view, model, row, propIDs[index - 1]); },
       .delayRow = 3,
       .topPadding = 20});
}

// The panel shows the model's own mission book, and its header reads the draws from the model
// whenever it is called. The seen mark is kept against the event's end time, which `missionRed`
// compares, so a run with another end time lights the red dot again.
void showMissions(Node view, const SharedModel& model, Callback onClose) {
  const auto claim = [view, model](const missions::Claim& claim) {
    // The end is tested at the tap, since the panel may have been open while the event ran out.
    if (isOver(model->getActiveState().code)) {
      gUI::toast(claim.isOneKey() ? "活动已经结束，无法领取奖励" : "活动已结束，无法领取奖励");
      return;
    }
    // By the time this runs the model has credited the awards, so what is left is the effect at
    // the tapped place and then `done`, which tells the panel.
    model->reqMissionAward(claim.taskID, view.whileAlive([view, claim](const Awards& awards) {
      view.add(gUI::createAwardFullEffectFast(awards)).at(claim.at);
      claim.done();
    }));
  };
  // Over the states fetched with the team's chat.
  missions::showMissionPanel(
      {.parent = view,
       .book = model->missions,
       .header = [model] { return stringUtil::format("摸牌次数：{1}", model->drawMahjongNum); },
       .note = "活动结束后将清除剩余摸牌次数",
       .showAward =
           [](Prefab row, const missions::Level& level) {
             row["_txtAward"].setText(stringUtil::format("奖励：摸牌次数+{1}", level.amount));
           },
       .claim = claim,
       .seenMark = &missionsSeenFor,
       .seenFor = model->activeTimeConfig.iEnd,
       .onClose = onClose});
}

// A kind without a reward row opens nothing.
void showSetPreview(Node view, const MahjongViewModel& model, int kind) {
  const auto& rows = model.mahjongAward;
  const auto row = std::ranges::find(rows, kind, &SetReward::kind);
  if (row == rows.end()) return;
  const BoxDialog dialog = gNewUI::openBox({.size = 2,
                                            .title = "assets/newImage/scene/mission/title/cn_title2.png",
                                            .popup = {.parent = view, .maskAlpha = 0.4}});
  const Prefab preview = dialog.box.add(createPiece("createAwardPreview"));
  // The score is copied out of the row, because `row` points into the model's vector and must not
  // be kept by the binding.
  preview.bind(
      {{"kindName", [kind] { return kindName(kind); }}, {"score", [score = row->score] { return score; }}});
  // The window scrolls through the rows after the first.
  const ScrollView awards = preview.scroll("_scrollProp");
  awards.add(gUI::createAwardIconList(row->awards)).at(gFabsMgr(layoutPath).point("previewListAt"));
  // Three rows of icons give the first row's height plus 2.5 steps.
  awards.setScrollHeight(layoutNumber("previewFirstRow") +
                         layoutNumber("previewRowStep") * (gUI::awardRowCount(row->awards) - 0.5));
}

// A past event ends in `leave` without a request; otherwise the model stores the awards and the
// new desk before the ceremony opens, and `shown` runs when that is complete.
void claimSet(Node view, const SharedModel& model, int kind, Callback leave, Callback shown) {
  if (model->getActiveState().code == Phase::past) {
    gUI::showTextOption({.texts = {"活动已结束"}, .okListener = leave, .showType = ShowType::okOnly});
    return;
  }
  // The chest changes once the awards have been seen.
  model->reqMahjongAward(kind, view.whileAlive([view, kind, shown](const Awards& awards) {
    gNewUI::createGetAwardView(
        {.parent = view,
         .tAward = awards,
         .text = stringUtil::format("恭喜大人的队伍成功配成4张{1}，获得以下奖励", kindName(kind)),
         .onComplete = shown});
  }));
}

void showTeamRank(Node view, const SharedModel& model) {
  // A copy, so that a later `reqTeamRank` can't replace the rows while the panel is still filling
  // its items from them.
  const auto rows = std::make_shared<std::vector<RankRow>>(model->teamRank);
  rankPopup::Table table{.emptyTag = "_txtNoPlayerTip",
                         .rowBuilder = "createTeamItem",
                         .count = static_cast<int>(rows->size()),
                         .valueTags = {"_txtName", "_txtEvaluate", "_txtPrestige"}};
  // Places count from 1. The tags don't match their contents: `_txtEvaluate` carries the leader
  // and `_txtPrestige` the score.
  table.fill = [rows](Prefab item, int place) {
    const RankRow& row = (*rows)[place - 1];
    item["_txtName"].setText(row.name);
    item["_txtEvaluate"].setText(leaderLabel(row.leader));
    item["_txtPrestige"].setText(std::to_string(row.score));
  };
  rankPopup::showRankPanel({.parent = view,
                            .module = "active.mahjongView.mahjongViewFabs",
                            .builder = "createTeamRank",
                            .closeTag = "_btnClose",
                            .titles = {{"_txtTopRank", "排名"},
                                       {"_txtTopName", "队伍名称"},
                                       {"_txtTopArea", "队长编号（区服）"},
                                       {"_txtTopScore", "分数"}},
                            .fillOwn = [model](Prefab root) { fillOwnTeam(root, *model); },
                            .tables = {table}});
}

}  // namespace mahjong
