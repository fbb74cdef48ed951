#include "scene/active/mahjong/panels.hpp"

#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/propUse.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/stringUtil.hpp"

namespace mahjong {
namespace {

constexpr std::array propIDs{3198, 3199, 3200, 3201};
constexpr int drawProp = 3198, faProp = 3201;

int64_t heldOf(int propID) {
  const auto& props = userModel::data().props;
  const auto held = props.find(propID);
  return held == props.end() ? 0 : held->second.number;
}

void showTiles(Node parent, int kind, int64_t count) {
  gNewUI::createGetAwardView({.gParent = parent,
                              .tAward = {},
                              .text = "恭喜大人获得" + kindName(kind) + "×" + std::to_string(count)});
}

void gainTiles(const Screen& screen, int kind, int64_t count) {
  screen.model->table.hand[kind] += static_cast<int>(count);
  screen.refreshTeamView();
  showTiles(screen.view, kind, count);
}

// The choice props give tiles of the kinds they name: the first three, or the four winds.
int firstChoice(int propID) { return propID == 3199 ? 1 : 4; }
int choiceCount(int propID) { return propID == 3199 ? 3 : 4; }

void chooseKind(const Screen& screen, int propID, int64_t count, Callback refreshRow) {
  const BoxDialog dialog =
      gNewUI::openBox({.size = 2, .title = "assets/newImage/common/title/cn_title10.png"});
  for (int choice = 1; choice <= choiceCount(propID); ++choice) {
    const int kind = firstChoice(propID) + choice - 1;
    const Prefab tile = dialog.box.add(createPiece("createChoice"));
    tile.at(150.0 * choice - 75.0 * (choiceCount(propID) + 1), 160);
    tile["_gTile"].add(newImage(tilePicture(kind)));
    gUI::onClick(tile["_gTile"], [=] {
      dialog.popup.close();
      gReq::onereqUseProp({.propID = propID, .num = count, .attach = std::to_string(choice)},
                          screen.view.whileAlive([=](const Value&, const Awards&) {
                            refreshRow();
                            gainTiles(screen, kind, count);
                          }));
    });
  }
}

void useProp(const Screen& screen, int propID, Callback refreshRow) {
  if (isOver(screen.model->getActiveState().code)) return gUI::toast("活动已结束"), void();
  if (heldOf(propID) <= 0) return gUI::toast("道具不足，无法使用"), void();
  if (propID == faProp) {
    const auto use = [=] {
      gReq::onereqUseProp({.propID = faProp}, screen.view.whileAlive([=](const Value&, const Awards&) {
        refreshRow();
        gainTiles(screen, 1, 1);
      }));
    };
    gUI::showTextOption({.texts = {"是否使用【" + propModel::getPropName(faProp) + "】获得1张“发”",
                                   "<text color = 'ff0000' size = 24>（活动结束将清除所有手牌）</text>"},
                         .okListener = use});
    return;
  }
  gNewUI::multiUse({.propID = propID, .parent = screen.view, .listener = [=](int64_t count) {
                      if (propID != drawProp) return chooseKind(screen, propID, count, refreshRow);
                      gReq::onereqUseProp({.propID = drawProp, .num = count},
                                          [=](const Value&, const Awards&) {
                                            screen.model->drawMahjongNum += static_cast<int>(count);
                                            gUI::toast("摸牌次数+" + std::to_string(count));
                                            refreshRow();
                                            screen.refreshTeamView();
                                          });
                    }});
}

void fillPropRow(const Screen& screen, Node slot, int propID) {
  const Prefab row = slot.add(createPiece("createPropItem"));
  const auto write = [row, propID] {
    row.fill("_rtxtName", propModel::getPropName(propID));
    row.fill("_rtxtNum", heldOf(propID));
    row.fill("_rtxtEffect", propModel::getPropEffect(propID));
  };
  write();
  const gUI::AwardIcon icon = gUI::createIconWithNum(Award::prop(propID));
  icon.txtNum().hide();
  row["_gProp"].add(icon);
  gUI::onClick(row["_btnUse"], [=] { useProp(screen, propID, write); });
}

}  // namespace

void showProps(const Screen& screen) {
  const BoxDialog dialog = gNewUI::openBox({.size = 4,
                                            .title = "assets/newImage/common/title/cn_title10.png",
                                            .popup = {.parent = screen.view, .maskAlpha = 0.4}});
  dialog.box.add(createPiece("createPropTip"));
  dialog.addList(
      {.width = 632,
       .height = 781,
       .rowHeight = 170,
       .rowNum = static_cast<int>(propIDs.size()),
       .createItemFunc = [screen](Node row, int index) { fillPropRow(screen, row, propIDs[index - 1]); },
       .delayRow = 3,
       .topPadding = 20});
}

void showMissions(const Screen& screen, Callback onClose) {
  MahjongViewModel& model = *screen.model;
  const auto claim = [screen](const missions::Claim& claim) {
    if (isOver(screen.model->getActiveState().code)) {
      gUI::toast(claim.isOneKey() ? "活动已经结束，无法领取奖励" : "活动已结束，无法领取奖励");
      return;
    }
    screen.model->reqMissionAward(claim.taskID, screen.view.whileAlive([screen, claim](const Awards& awards) {
      screen.view.add(gUI::createAwardFullEffectFast(awards)).at(claim.at);
      screen.refreshTeamView();
      claim.done();
    }));
  };
  model.reqMission(screen.view.whileAlive([screen, onClose, claim] {
    missions::showMissionPanel(
        {.parent = screen.view,
         .book = screen.model->missions,
         .header = [model =
                        screen.model] { return stringUtil::format("摸牌次数：{1}", model->drawMahjongNum); },
         .note = "活动结束后将清除剩余摸牌次数",
         .showAward =
             [](Prefab row, const missions::Level& level) {
               row["_txtAward"].setText(stringUtil::format("奖励：摸牌次数+{1}", level.amount));
             },
         .claim = claim,
         .seenMark = &missionsSeenFor,
         .seenFor = screen.model->activeTimeConfig.iEnd,
         .onClose = onClose});
  }));
}

void showSetPreview(const Screen& screen, int kind) {
  const auto& rows = screen.model->mahjongAward;
  const auto row = std::ranges::find(rows, kind, &SetReward::kind);
  if (row == rows.end()) return;
  const BoxDialog dialog =
      gNewUI::openBox({.size = 2, .title = "assets/newImage/common/title/cn_title38.png"});
  const Prefab preview = dialog.box.add(createPiece("createAwardPreview"));
  preview.fill("_txtTip", kindName(kind));
  preview.fill("_txtScore", row->score);
  double x = -75.0 * (static_cast<double>(row->awards.size()) - 1);
  for (const Award& award : row->awards) {
    preview["_gAwards"].add(gUI::createIconWithNum(award)).at(x, 0);
    x += 150;
  }
}

void claimSet(const Screen& screen, int kind) {
  if (screen.model->getActiveState().code == Phase::past)
    return gUI::toast("活动已结束，无法领取奖励"), void();
  screen.model->reqMahjongAward(kind, screen.view.whileAlive([screen, kind](const Awards& awards) {
    screen.refreshTeamView();
    gNewUI::createGetAwardView({.gParent = screen.view,
                                .tAward = awards,
                                .text = stringUtil::format("恭喜大人对碰{1}×4获得以下奖励", kindName(kind))});
  }));
}

void showTeamRank(const Screen& screen) {
  screen.model->reqTeamRank(screen.view.whileAlive([screen] {
    const MahjongViewModel& model = *screen.model;
    std::vector<rankPopup::Row> rows;
    for (const RankRow& row : model.teamRank)
      rows.push_back({row.name, row.leader.userID, row.score, row.leader.area});
    const auto place = model.myRank.place();
    rankPopup::showPersonalRank({.parent = screen.view,
                                 .scoreName = "分数",
                                 .rows = rows,
                                 .ownRank = place ? Rank(*place) : Rank::outside(),
                                 .ownScore = model.myRank.score,
                                 .showsAreas = true});
  }));
}

}  // namespace mahjong
