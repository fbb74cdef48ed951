#include "scene/active/jueDiYaMen/screens/standingPanels.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

constexpr int ruleStyle = 19;
constexpr double rowHeight = 45;
constexpr int rowsAStep = 10;

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.standingFabs"); }

RowState ownState(const JueDiYaMenViewModel& model) {
  const RowState state = model.myPerRankInfo ? model.myPerRankInfo->state : RowState::none;
  return state == RowState::none ? RowState::safe : state;
}

// The player's alliance is of the player's own server.
Who ownAlliance(const JueDiYaMenViewModel& model) { return {ownWho().areaType, model.rankData.allianceID}; }

RowState allianceState(const JueDiYaMenViewModel& model) {
  return model.getThisAllianceState(ownAlliance(model)).state;
}

std::string placeLine(std::string_view before, const Shown& place, RowState state, std::string_view after) {
  return concat(before, markup::colored(stateColor(state), place), after);
}

// The rank, name, post and score of a member, in the colour of his state.
void fillMember(const Prefab& row, const std::string& rank, const std::string& name, Post post, int64_t score,
                RowState state, const char* shade) {
  const Color color = *markup::parseColor(shade);
  const bool isOut = state == RowState::out;
  row["_txtRank"].setText(rank).setFillColor(color);
  row["_txtName"].setText(name).setFillColor(color);
  row["_txtPost"].setText(JueDiYaMenViewModel::getPositionName(post)).setFillColor(color);
  row["_txtScore"].setText(isOut ? std::string("已淘汰") : concat(score)).setFillColor(color);
}

}  // namespace

const char* stateColor(RowState state) {
  switch (state) {
    case RowState::atRisk: return "ff0000";
    case RowState::out: return "ababaa";
    default: return "00ff0c";
  }
}

const char* infoPanelColor(const JueDiYaMenViewModel& model, RowState state, bool isMember) {
  if (!model.release().own.isRankWindowed) return stateColor(state);
  if (state == RowState::out) return "9c9c9b";
  if (isMember && model.isDecided) return "e6f6ff";
  return state == RowState::atRisk ? "df320a" : "6cff00";
}

Node createWaitPopup(const std::string& showToast) {
  const Prefab hint = fabs().create("createClosedHint");
  hint.fill("_txtHint", showToast);
  return hint;
}

Node createRankStatePopup(Node parent, JueDiYaMenViewModel& model) {
  const Popup popup =
      gUI::openPopup({.parent = parent, .backIndex = backIndex::none, .closesOnMaskTap = true});
  const Prefab panel = popup.add(fabs().create("createRoundResult")).as<Prefab>();
  panel.fill("_txtRank", model.rankData.myRank.text("0"));
  panel.fill("_txtScore", model.rankData.iScore);
  const std::string coming = model.todayBattle();
  panel["_txtComing"].setText(coming).setFillColor(*markup::parseColor(stateColor(ownState(model))));
  return popup;
}

Node createOutStatePopup(Node parent, const JueDiYaMenViewModel& model) {
  const Popup popup =
      gUI::openPopup({.parent = parent, .backIndex = backIndex::none, .closesOnMaskTap = true});
  popup.add(fabs().create("createEliminated"))
      .as<Prefab>()
      .fill("_txtPlace", model.rankData.myRank.text("0"));
  return popup;
}

Node createAllianceStatePanel(Node parent, const JueDiYaMenViewModel& model) {
  parent.removeChildren();
  const Prefab panel = parent.add(fabs().create("createAllianceInfo")).as<Prefab>();
  const RankData& own = model.rankData;
  panel["_txtAlliance"].setText(own.allianceName);
  panel["_txtAllianceRank"]
      .setText(concat(own.allianceRank, "/", model.tAllAlliance.size()))
      .setFillColor(*markup::parseColor(infoPanelColor(model, allianceState(model), false)));
  // The second release counts from the alliance row and ranks by the members' own places, as its
  // merged ranking holds only part of the field.
  const bool isWindowed = model.release().own.isRankWindowed;
  const AllianceState counts = model.getThisAllianceState(ownAlliance(model));
  panel["_txtSurvivors"].setText(isWindowed ? concat(counts.surviving, "/", counts.listed)
                                            : concat(own.allianceCurNum, "/", own.allianceTotalNum));
  panel.list("_list").setItems(
      isWindowed ? model.tAllianceInfo : model.tThisAllianceInfo,
      {.rowHeight = rowHeight, .delayRow = rowsAStep}, [&model](Node holder, const PersonRow& row, int) {
        const Prefab line = holder.add(fabs().create("createMemberRow")).as<Prefab>();
        fillMember(line, model.placeOf(row), row.name, row.post, row.score, row.state,
                   infoPanelColor(model, row.state, true));
      });
  const Prefab ownRow = panel.piece("_gOwnRow");
  const std::optional<PersonRow>& mine = model.myPerRankInfo;
  fillMember(ownRow, isWindowed ? model.rankData.myRank.text("0") : model.getPersonRank(ownWho()),
             userModel::data().nickName, mine ? mine->post : Post::none, mine ? mine->score : 0,
             ownState(model), infoPanelColor(model, ownState(model), true));
  panel["_gRule"].add(gUI::createRuleBtn(ruleStyle, model.ruleExtract()));
  return panel;
}

void createPersonStatePanel(Node parent, const JueDiYaMenViewModel& model) {
  const Prefab panel = parent.add(fabs().create("createStatePanel")).as<Prefab>();
  const RowState own = ownState(model), alliance = allianceState(model);
  const bool isOwnOut = own == RowState::out, isAllianceOut = alliance == RowState::out;
  panel["_gStamp"].setVisible(isOwnOut || isAllianceOut);
  panel["_txtLine1"].setText(isOwnOut ? "大人已在比赛中被淘汰" : "大人表现良好继续保持");
  panel.rich("_rtxtOwn")
      .setText(
          placeLine(isOwnOut ? "活动个人排名" : "当前个人排名", model.rankData.myRank.text("0"), own, "名"));
  const Shown rank(model.rankData.allianceRank);
  if (isAllianceOut) {
    // The alliance's fall is told before its final place.
    const double upper = panel["_rtxtAlliance"].y(), lower = panel["_txtLine3"].y();
    panel["_txtLine3"].setText("联盟已在比赛中被淘汰").setY(upper);
    panel.rich("_rtxtAlliance").setText(placeLine("活动联盟排名", rank, alliance, "名")).setY(lower);
  } else {
    panel.rich("_rtxtAlliance").setText(placeLine("当前联盟排名", rank, alliance, "名"));
    panel["_txtLine3"].setText("联盟尚未淘汰，请继续关注盟友们的战况哦~");
  }
}

Node createFinalRankPanel(Node parent, const JueDiYaMenViewModel& model) {
  const Prefab panel = parent.add(fabs().create("createEndPanel")).as<Prefab>();
  panel.rich("_rtxtOwn")
      .setText(placeLine("恭喜大人获得个人排名", model.rankData.myRank.text("0"), ownState(model), " 名"));
  panel.rich("_rtxtAlliance")
      .setText(placeLine("联盟排名", Shown(model.rankData.allianceRank), allianceState(model), " 名"));
  return panel;
}

}  // namespace jueDiYaMen
