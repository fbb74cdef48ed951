/*
 * Shows the alliance and person rankings, and over them the members of a tapped alliance. One
 * class serves both rankings: it builds the frame, the banner, the list and a footer with the
 * player's own standing, all from the shared model. The banner is given a callback that asks the
 * server for the ranks again and then rebuilds the whole content, so no row is updated in place.
 * Eliminated entries show 已淘汰 instead of a score in every list.
 */
#include "scene/active/jueDiYaMen/rankPopups.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/banner.hpp"
#include "scene/active/jueDiYaMen/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/standingPanels.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

constexpr double rankRow = 75, memberRow = 60;
constexpr int membersAStep = 7;
constexpr const char* outGrey = "ababaa";

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.rankFabs"); }

// Dereferences the parse result unchecked, so `hex` must be a colour that markup can parse.
Color colorOf(std::string_view hex) { return *markup::parseColor(hex); }

// One ranking row, shared by both lists: `middle` holds the alliance's server area in the alliance
// ranking and the person's alliance in the person ranking.
struct Cells {
  std::string rank, name, middle, score;
  RowState state = RowState::safe;
};

// The rank keeps the prefab's colour, while name and middle take the state's. An eliminated row
// gives up its score for 已淘汰 in grey.
void fillRow(const Prefab& row, const Cells& cells) {
  const Color color = colorOf(stateColor(cells.state));
  row["_txtRank"].setText(cells.rank);
  row["_txtName"].setText(cells.name).setFillColor(color);
  row["_txtMiddle"].setText(cells.middle).setFillColor(color);
  const bool isOut = cells.state == RowState::out;
  row["_txtScore"]
      .setText(isOut ? std::string("已淘汰") : cells.score)
      .setFillColor(isOut ? colorOf(outGrey) : color);
}

// The popup of one alliance's members, over the ranking.
void showMembers(Node parent, const JueDiYaMenViewModel& model, const std::string& name,
                 const Who& alliance) {
  const AllianceState state = model.getThisAllianceState(alliance);
  const Popup popup = gUI::openPopup({.parent = parent, .backIndex = index::members});
  const OldBox box = gUI::createCommonBox1901(700, 980, popup.content());
  const Prefab root = popup.add(fabs().create("createMembers"));
  popup.closeWith(box.btnClose());
  root.fill("_txtName", name);
  // An alliance without rows has no first member to take the area from, so area 1 stands in;
  // front() on an empty list would be undefined.
  root.fill("_txtServer", gFunc::getPlatString(state.rows.empty() ? 1 : state.rows.front().areaType));
  root.fill("_txtSurvivors", state.surviving, state.listed);
  root["_txtEmpty"].setVisible(state.rows.empty());
  // The row builder holds the model by reference, so the model must outlive this list.
  root.list("_list").setItems(
      state.rows, {.rowHeight = memberRow, .delayRow = membersAStep},
      [&model](Node holder, const PersonRow& member, int) {
        const Prefab row = holder.add(fabs().create("createMemberRow"));
        const Color color = colorOf(stateColor(member.state));
        // The rank text comes from the model by identity, not from the member row's own rank
        // field.
        row["_txtRank"].setText(model.getPersonRank(member.who())).setFillColor(color);
        row["_txtName"].setText(member.name).setFillColor(color);
        row["_txtScore"]
            .setText(member.state == RowState::out ? std::string("已淘汰") : concat(member.score))
            .setFillColor(color);
        // The row is captured by value, because the tap comes long after the builder's reference
        // has gone.
        gFunc::setTap(
            row["_gTap"],
            [member] {
              gMusic::playEffect("button");
              gUI::playerInfo({.userID = member.userID, .area = member.areaType});
            },
            1, 1);
      });
}

// Lives in the popup's content node, which owns it, so the callbacks that capture `this` depend on
// that node staying alive. `content_` is the one part that is replaced on each build.
class RankPopup {
 public:
  RankPopup(Popup popup, Hooks hooks, Model model, bool isAlliance)
      : popup_(popup), hooks_(std::move(hooks)), model_(std::move(model)), isAlliance_(isAlliance) {}

  // Runs on opening and again after each refresh. The old group is removed first, otherwise a
  // second frame would be stacked on the first.
  void build() {
    content_.removeSelf();
    content_ = popup_.content().add(newGroup());
    const OldBox box = gUI::createCommonBox1901(700, 1020, content_);
    const Prefab root =
        content_.add(fabs().create(isAlliance_ ? "createAllianceRank" : "createPersonRank")).piece("_gFrame");
    gUI::onRelease(box.btnClose(), [popup = popup_] { popup.close(); });
    // The rebuild is tied through whileAlive to the content present when the request goes out,
    // since the popup may be closed before the answer comes.
    createBanner(root["_gBanner"], hooks_, model_,
                 [this] { model_->reqRank(content_.whileAlive([this] { build(); })); });
    isAlliance_ ? fillAlliances(root) : fillPersons(root);
  }

 private:
  void fillAlliances(const Prefab& root) const {
    const JueDiYaMenViewModel& model = *model_;
    root["_txtEmpty"].setVisible(model.tAllAlliance.empty());
    root.list("_list").setItems(model.tAllAlliance, {.rowHeight = rankRow, .delayRow = 1},
                                [this](Node holder, const AllianceRow& alliance, int index) {
                                  addAllianceRow(holder, alliance, index);
                                });
    const RankData& own = model.rankData;
    // The footer's state is worked out from the own alliance's members, in the same way as the
    // state of each listed row.
    const RowState state = model.getThisAllianceState({own.areaType, own.allianceID}).state;
    const Prefab footer = root.piece("_gFooter");
    footer["_txtNick"].setText(userModel::data().nickName);
    // No rows for the own alliance means it is not taking part: three cells read 未参赛, and the
    // return keeps the stale name, rank and score from being written over them.
    if (model.tThisAllianceInfo.empty()) {
      const Color color = colorOf(stateColor(state));
      for (const char* tag : {"_txtAlliance", "_txtRank", "_txtScore"})
        footer[tag].setText("未参赛").setFillColor(color);
      footer["_txtNick"].setFillColor(color);
      return;
    }
    footer["_txtAlliance"].setText(own.allianceName);
    footer["_txtRank"].setText(concat(own.allianceRank));
    // An eliminated alliance keeps its name and rank in the footer; only the score gives way.
    if (state == RowState::out) {
      footer["_txtScore"].setText("已淘汰").setFillColor(colorOf(outGrey));
    } else {
      footer["_txtScore"].setText(concat(own.allianceScore));
    }
  }

  // The shown rank is the row's position in the list, so tAllAlliance must already be in ranking
  // order.
  void addAllianceRow(Node holder, const AllianceRow& alliance, int index) const {
    const Prefab row = holder.add(fabs().create("createRankRow"));
    const AllianceState state = model_->getThisAllianceState(alliance.who());
    const bool isOut = state.state == RowState::out;
    fillRow(row, {.rank = concat(index),
                  .name = alliance.name,
                  .middle = model_->getAllianceQuFu(alliance.who()),
                  .score = concat(alliance.score),
                  .state = isOut ? RowState::out : RowState::safe});
    // The members open over the scene's view rather than inside this popup, and the alliance is
    // copied for the later tap.
    gFunc::setTap(
        row,
        [this, alliance] {
          gMusic::playEffect("button");
          showMembers(hooks_->view, *model_, alliance.name, alliance.who());
        },
        0.95, 1);
  }

  void fillPersons(const Prefab& root) const {
    const JueDiYaMenViewModel& model = *model_;
    const bool isDecided = model.isDecided;
    root["_txtEmpty"].setVisible(model.tAllPerson.empty());
    root.list("_list").setItems(model.tAllPerson, {.rowHeight = rankRow, .delayRow = 1},
                                [this, isDecided](Node holder, const PersonRow& person, int index) {
                                  const Prefab row = holder.add(fabs().create("createRankRow"));
                                  // A person without a state is drawn as safe.
                                  RowState state =
                                      person.state == RowState::none ? RowState::safe : person.state;
                                  // Once the contest is decided nobody else can drop out, so any
                                  // remaining mark is drawn as safe and only the eliminated keep
                                  // theirs.
                                  if (isDecided && state != RowState::out) state = RowState::safe;
                                  fillRow(row, {.rank = concat(index),
                                                .name = person.name,
                                                .middle = model_->getAllianceName(person.alliance()),
                                                .score = concat(person.score),
                                                .state = state});
                                  gFunc::setTap(
                                      row,
                                      [person] {
                                        gMusic::playEffect("button");
                                        gUI::playerInfo({.userID = person.userID, .area = person.areaType});
                                      },
                                      0.95, 1);
                                });
    const Prefab footer = root.piece("_gFooter");
    footer["_txtNick"].setText(userModel::data().nickName);
    const RankData& own = model.rankData;
    // A numeric place of 0 means the player is not taking part. isNumber is tested first, because
    // the rank can also hold something other than a number.
    if (own.myRank.isNumber() && own.myRank.place() == 0) {
      for (const char* tag : {"_txtNick", "_txtAlliance", "_txtRank", "_txtScore"})
        footer[tag].setFillColor(colorOf(outGrey));
      for (const char* tag : {"_txtAlliance", "_txtRank", "_txtScore"}) footer[tag].setText("未参赛");
      return;
    }
    footer["_txtAlliance"].setText(own.allianceName);
    footer["_txtRank"].setText(model.getPersonRank(ownWho()));
    // myPerRankInfo may be empty, so it is tested before its state is read; an empty one counts as
    // not eliminated.
    const bool isOut = model.myPerRankInfo && model.myPerRankInfo->state == RowState::out;
    footer["_txtScore"].setText(isOut ? std::string("已淘汰") : concat(own.iScore));
    if (isOut) footer["_txtScore"].setFillColor(colorOf(outGrey));
  }

  Popup popup_;
  Hooks hooks_;
  Model model_;
  bool isAlliance_;
  Node content_;
};

void show(const Hooks& hooks, const Model& model, Callback onClose, bool isAlliance) {
  const Popup popup = gUI::openPopup({.parent = hooks->view,
                                      .backIndex = isAlliance ? index::allianceRank : index::personRank,
                                      .onClose = std::move(onClose)});
  // Hands the RankPopup to the content node, so it lasts as long as the popup's content and needs
  // no other owner.
  popup.content().own<RankPopup>(popup, hooks, model, isAlliance).build();
}

}  // namespace

void showAllianceRank(const Hooks& hooks, const Model& model, Callback onClose) {
  show(hooks, model, std::move(onClose), true);
}

void showPersonRank(const Hooks& hooks, const Model& model, Callback onClose) {
  show(hooks, model, std::move(onClose), false);
}

}  // namespace jueDiYaMen
