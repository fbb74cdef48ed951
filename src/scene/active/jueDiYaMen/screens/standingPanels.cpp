/*
 * Builds the panels and popups that tell the player how he and his alliance stand. They read the
 * model when called and bind the results as fixed values, so a change in the model shows only in a
 * panel built afterwards. ownState and allianceState find the two states, and stateColor or
 * infoPanelColor turns them into the tones that the prefabs bind. The alliance panel replaces what
 * its parent held, while the other panels and popups are added to theirs.
 */
#include "scene/active/jueDiYaMen/screens/standingPanels.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/screens/shows.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

constexpr int ruleStyle = 19;
// Goes to the member list as delayRow, which spreads the building of a long list over steps.
constexpr int rowsAStep = 10;

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.standingFabs"); }

// A player without a ranking row and one whose row has no state both count as safe, so callers
// need not handle RowState::none.
RowState ownState(const JueDiYaMenViewModel& model) {
  const RowState state = model.myPerRankInfo ? model.myPerRankInfo->state : RowState::none;
  return state == RowState::none ? RowState::safe : state;
}

// The player's alliance is of the player's own server.
Who ownAlliance(const JueDiYaMenViewModel& model) { return {ownWho().areaType, model.rankData.allianceID}; }

// Unlike ownState, this hands on the model's state unchanged; stateColor gives RowState::none the
// safe colour anyway.
RowState allianceState(const JueDiYaMenViewModel& model) {
  return model.getThisAllianceState(ownAlliance(model)).state;
}

// The rank, name, post and score of a member, in the colour of his state.
cui::Bindings memberLine(const std::string& rank, const std::string& name, Post post, int64_t score,
                         RowState state, const char* shade) {
  // The tone is the caller's choice, because a member row and the own row can differ in colour for
  // the same state. The state serves here just to put the eliminated text in place of the score.
  return {{"rank", shows(rank)},
          {"name", shows(name)},
          {"post", shows(JueDiYaMenViewModel::getPositionName(post))},
          {"score", shows(state == RowState::out ? std::string("已淘汰") : concat(score))},
          {"tone", shows(shade)}};
}

}  // namespace

// Safe and RowState::none share the default green. The pointers are to string literals, so callers
// may keep them.
const char* stateColor(RowState state) {
  switch (state) {
    case RowState::atRisk: return "ff0000";
    case RowState::out: return "ababaa";
    default: return "00ff0c";
  }
}

const char* infoPanelColor(const JueDiYaMenViewModel& model, RowState state, bool isMember) {
  if (!model.release().own.isRankWindowed) return stateColor(state);
  // Elimination comes first, so it stays grey after the decision. For a state still at risk in a
  // decided contest, a member row gets e6f6ff and the own row df320a.
  if (state == RowState::out) return "9c9c9b";
  if (isMember && model.isDecided) return "e6f6ff";
  return state == RowState::atRisk ? "df320a" : "6cff00";
}

Node createWaitPopup(const std::string& showToast) {
  const Prefab hint = fabs().create("createClosedHint");
  hint.bind({{"hint", shows(showToast)}});
  return hint;
}

Node createRankStatePopup(Node parent, JueDiYaMenViewModel& model) {
  // The popup takes none of the scene's back-key indices and is set to close on a tap on the mask.
  const Popup popup =
      gUI::openPopup({.parent = parent, .backIndex = backIndex::none, .closesOnMaskTap = true});
  popup.add(fabs().create("createRoundResult"))
      .as<Prefab>()
      .bind({{"rank", shows(model.rankData.myRank.text("0"))},
             {"score", shows(model.rankData.iScore)},
             {"coming", shows(model.todayBattle())},
             {"comingTone", shows(stateColor(ownState(model)))}});
  return popup;
}

Node createOutStatePopup(Node parent, const JueDiYaMenViewModel& model) {
  const Popup popup =
      gUI::openPopup({.parent = parent, .backIndex = backIndex::none, .closesOnMaskTap = true});
  popup.add(fabs().create("createEliminated"))
      .as<Prefab>()
      .bind({{"place", shows(model.rankData.myRank.text("0"))}});
  return popup;
}

Node createAllianceStatePanel(Node parent, const JueDiYaMenViewModel& model) {
  // Clearing first lets the panel be built again in the same parent without a second one on top.
  parent.removeChildren();
  const Prefab panel = parent.add(fabs().create("createAllianceInfo")).as<Prefab>();
  const RankData& own = model.rankData;
  // The second release counts from the alliance row and ranks by the members' own places, as its
  // merged ranking holds only part of the field.
  const bool isWindowed = model.release().own.isRankWindowed;
  const AllianceState counts = model.getThisAllianceState(ownAlliance(model));
  // The rank is shown against the number of alliances in the model: rank 5 with 40 listed reads
  // 5/40. tAllAlliance therefore has to be filled before this is called, or the second number is
  // 0.
  panel.bind({{"allianceName", shows(own.allianceName)},
              {"allianceRank", shows(concat(own.allianceRank, "/", model.tAllAlliance.size()))},
              {"allianceTone", shows(infoPanelColor(model, allianceState(model), false))},
              {"survivors", shows(isWindowed ? concat(counts.surviving, "/", counts.listed)
                                             : concat(own.allianceCurNum, "/", own.allianceTotalNum))}});
  // The row builder keeps a reference to the model, and rows may be built in later steps, so the
  // model must outlive the list.
  panel.list("_list").setItems(isWindowed ? model.tAllianceInfo : model.tThisAllianceInfo,
                               {.rowHeight = fabs().number("rowHeight"), .delayRow = rowsAStep},
                               [&model](Node holder, const PersonRow& row, int) {
                                 holder.add(fabs().create("createMemberRow"))
                                     .as<Prefab>()
                                     .bind(memberLine(model.placeOf(row), row.name, row.post, row.score,
                                                      row.state, infoPanelColor(model, row.state, true)));
                               });
  // Without a ranking row the own line still appears, with no post, a score of 0 and the safe
  // state.
  const std::optional<PersonRow>& mine = model.myPerRankInfo;
  panel.piece("_gOwnRow")
      .bind(memberLine(isWindowed ? model.rankData.myRank.text("0") : model.getPersonRank(ownWho()),
                       userModel::data().nickName, mine ? mine->post : Post::none, mine ? mine->score : 0,
                       ownState(model), infoPanelColor(model, ownState(model), false)));
  panel["_gRule"].add(gUI::createRuleBtn(ruleStyle, model.ruleExtract()));
  return panel;
}

void createPersonStatePanel(Node parent, const JueDiYaMenViewModel& model) {
  const Prefab panel = parent.add(fabs().create("createStatePanel")).as<Prefab>();
  const RowState own = ownState(model), alliance = allianceState(model);
  const bool isOwnOut = own == RowState::out, isAllianceOut = alliance == RowState::out;
  // isOut is set as soon as either of the two is out, while the notes and leads are chosen
  // separately. A player still in whose alliance has fallen gets isOut together with his own
  // encouraging note.
  panel.bind({{"isOut", shows(isOwnOut || isAllianceOut)},
              {"ownNote", shows(isOwnOut ? "大人已在比赛中被淘汰" : "大人表现良好继续保持")},
              {"ownLead", shows(isOwnOut ? "活动个人排名" : "当前个人排名")},
              {"ownPlace", shows(model.rankData.myRank.text("0"))},
              {"ownTone", shows(stateColor(own))},
              {"allianceLead", shows(isAllianceOut ? "活动联盟排名" : "当前联盟排名")},
              {"alliancePlace", shows(Shown(model.rankData.allianceRank).text)},
              {"allianceTone", shows(stateColor(alliance))},
              {"allianceNote",
               shows(isAllianceOut ? "联盟已在比赛中被淘汰" : "联盟尚未淘汰，请继续关注盟友们的战况哦~")}});
  // The alliance's fall is told before its final place.
  if (isAllianceOut) {
    const Node place = panel["_rtxtAlliance"], note = panel["_txtLine3"];
    // The first height is kept before it is overwritten; otherwise both lines would end at the
    // same one. With the place at 60 and the note at 30, they finish at 30 and 60.
    const double upper = place.y();
    place.setY(note.y());
    note.setY(upper);
  }
}

Node createFinalRankPanel(Node parent, const JueDiYaMenViewModel& model) {
  // The tones follow the states even after the end, so an eliminated player or alliance has its
  // final place in grey.
  const Prefab panel = parent.add(fabs().create("createEndPanel")).as<Prefab>();
  panel.bind({{"ownPlace", shows(model.rankData.myRank.text("0"))},
              {"ownTone", shows(stateColor(ownState(model)))},
              {"alliancePlace", shows(Shown(model.rankData.allianceRank).text)},
              {"allianceTone", shows(stateColor(allianceState(model)))}});
  return panel;
}

}  // namespace jueDiYaMen
