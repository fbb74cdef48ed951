/*
 * Opens the windows behind the map's buildings: the player's own alliance view, and another
 * alliance's popup with its list of survivors. Both read the shared model and reach the rest of
 * the scene through the stage. A duel runs from a survivor row through the servant picker to a
 * ready request, whose answer opens the pre-fight view and closes the popups behind it. Answers
 * that come back later are wrapped in whileAlive, so they do nothing once the view they would
 * touch has gone.
 */
#include "scene/active/jueDiYaMen/screens/allianceViews.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/model/standing.hpp"
#include "scene/active/jueDiYaMen/screens/banner.hpp"
#include "scene/active/jueDiYaMen/screens/noticeStrip.hpp"
#include "scene/active/jueDiYaMen/screens/shows.hpp"
#include "scene/active/jueDiYaMen/screens/standingPanels.hpp"
#include "scene/active/jueDiYaMen/screens/visitBook.hpp"
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "scene/shared/yamen/visits/visitsDialog.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

using yamen::FightType;

// Both lists, members and survivors, pass this as their delayRow.
constexpr int rowsAStep = 7;

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.allianceFabs"); }

void openCard(const PersonRow& row) {
  gMusic::playEffect("button");
  gUI::playerInfo({.userID = row.userID, .area = row.areaType});
}

// --- The own alliance's view.

class OwnAllianceView {
 public:
  // Only stores the handles. kind_ and isOut_ get their values in build(), which must therefore
  // run before a panel or the bubble is drawn.
  OwnAllianceView(Prefab root, StagePtr stage, Model model)
      : root_(root), stage_(std::move(stage)), model_(std::move(model)) {}

  // Reads kind_ and isOut_ once, first, because the panels and the bubble below depend on them.
  // Later callbacks reuse the stored values and do not ask the model again.
  void build() {
    kind_ = model_->isHavePzActivity();
    isOut_ = isOwnOut(*model_);
    // When a phase of the banner runs out, the ranks are fetched anew before the state panels are
    // drawn again, so that the panels show the standing after the elimination and not the one
    // before it.
    createWeedOutBanner(root_["_gBanner"], model_,
                        [this] { model_->reqRank(root_.whileAlive([this] { showStatePanels(); })); });
    // Worked out once and bound as a fixed value, while the two unread bindings read the model
    // again at each root_.update(). A player without a voucher, one who is out, or a view of kind
    // 5 gets no visits.
    const bool hasVisits = model_->holdsVoucher() && !isOut_ && kind_ != 5;
    // The badge follows the bubble: both are written when the view opens and when the visits answer.
    root_.bind({{"hasVisits", shows(hasVisits)},
                {"hasUnread", [this] { return model_->data.noReadVisitNum != 0; }},
                {"unread", [this] { return model_->data.noReadVisitNum; }}});
    showBubble();
    // The answer may change the unread count, so the badge here and the bubble on the map are both
    // rewritten before the visits dialog covers them.
    gUI::onClick(root_["_btnVisit"], [this] {
      model_->reqVisit(root_.whileAlive([this] {
        root_.update();
        showBubble();
        yamen::openVisits(stage_->court, std::make_shared<SceneVisitBook>(model_), {});
      }));
    });
    showStatePanels();
    model_->onChange(root_, Topic::allianceNotices, [this] { rebuildNotices(); });
    rebuildNotices();
    gUI::sceneJump(root_, index::ownAlliance, [this] {
      gMusic::playEffect("button");
      root_.removeSelf();
    });
    gUI::onClick(root_["_btnClose"], [this] { root_.removeSelf(); });
  }

 private:
  // Replaces the strip whole, whether the topic or the strip itself asks for it. The old strip
  // must go first, or two would stand in the same holder. On the first call notice_ is still an
  // empty handle.
  void rebuildNotices() {
    notice_.removeSelf();
    notice_ = createNoticeStrip(root_["_gNotice"], stage_->court, model_,
                                root_.whileAlive([this] { rebuildNotices(); }));
  }

  // The alliance's panel is drawn for everybody; the second one needs a voucher and depends on the
  // kind. With a voucher, kind 3 adds the person panel and kind 5 the final ranks, while another
  // kind, or none, leaves the alliance panel alone.
  void showStatePanels() const {
    const Node area = root_["_gState"];
    createAllianceStatePanel(area, *model_);
    if (!model_->holdsVoucher()) return;
    if (kind_ == 3) createPersonStatePanel(area, *model_);
    if (kind_ == 5) createFinalRankPanel(area, *model_);
  }

  // The map's bubble beside the own building, which lies beneath this view.
  void showBubble() const {
    // With nothing unread the bubble is hidden whoever the player is. With 3 unread it shows "3",
    // but only to a voucher holder who is still in; for others it is left as it was.
    const int unread = model_->data.noReadVisitNum;
    const Node bubble = stage_->bubble;
    if (!bubble) return;
    if (unread == 0) return (void)bubble.hide();
    if (!isOut_ && model_->holdsVoucher()) {
      bubble.show();
      bubble.as<Prefab>()["_txtBubble"].setText(concat(unread));
    }
  }

  Prefab root_;
  StagePtr stage_;
  Model model_;
  Node notice_;
  // May be empty. An empty optional differs from every number, so it passes the test `kind_ != 5`
  // and fails `kind_ == 3` and `kind_ == 5`.
  std::optional<int> kind_;
  bool isOut_ = false;
};

// --- Another alliance, and its survivors.

void fillMember(const Prefab& row, const std::string& place, const PersonRow& member, RowState state) {
  // An eliminated member's score gives way to the word for being out: a score of 120 reads "120"
  // in the other states and "已淘汰" in this one. The colour follows the same state, so text and tone
  // cannot disagree.
  row.bind({{"rank", shows(place)},
            {"name", shows(member.name)},
            {"score", shows(state == RowState::out ? std::string("已淘汰") : concat(member.score))},
            {"tone", shows(stateColor(state))}});
}

// Starts a duel with one survivor. It stops at a toast while a servant is already fighting;
// otherwise the picker opens, and nothing is sent until a servant is chosen. `isChase` must steer
// both the picker's kind and the request's fight type, which is why it is carried through. `outer`
// is the alliance popup, to be closed at the end.
void challenge(const StagePtr& stage, const Model& model, const PersonRow& member, bool isChase,
               Popup outer) {
  gMusic::playEffect("button");
  if (model->data.haveAccept) return (void)gUI::toast("已有门客正在战斗中！");
  yamen::optionalBox(stage->court,
                     {.challengeType = isChase ? yamen::PickKind::chase : yamen::PickKind::challenge,
                      .enemyName = member.name,
                      .curSceneLv2 = index::picker,
                      .parent = stage->view},
                     [stage, model, member, isChase, outer](int servantID, const Callback& close) {
                       model->reqReady({.fightType = isChase ? FightType::chase : FightType::challenge,
                                        .enemyUserID = member.userID,
                                        .servantID = servantID,
                                        .enemyAreaType = member.areaType,
                                        .enemyName = member.name,
                                        .enemyAllianceID = member.allianceID},
                                       stage->view.whileAlive([stage, close, outer] {
                                         // The pre-fight view opens before the picker and the
                                         // popups close. Its arguments are showAttrPanel and
                                         // fromMap. Removing `outer` takes the survivor list with
                                         // it, as that popup is built inside outer's content. If
                                         // the request is never answered, the windows stay open.
                                         if (stage->preFightView) stage->preFightView(true, true);
                                         close();
                                         outer.removeSelf();
                                       }));
                     });
}

void createSurvivorListView(const StagePtr& stage, const Model& model, const Who& alliance, Popup outer) {
  // The second release darkens the card beneath a little; the first leaves it almost clear.
  const double shade = model->release().own.isRankWindowed ? 0.1 : 0.01;
  // Opened inside the alliance popup and with a back index of its own, so it can be closed alone,
  // leaving the alliance popup standing.
  const Popup popup =
      gUI::openPopup({.parent = outer.content(), .maskAlpha = shade, .backIndex = index::survivors});
  const OldBox box = gUI::createBattlefieldBox(700, 980, popup.content());
  const Prefab root = popup.add(fabs().create("createSurvivors"));
  popup.closeWith(box.btnClose());
  if (model->release().own.isRankWindowed) {
    root["_imgListBg"].show();
    const Point size = fabs().point("framedList");
    root.list("_list").setSize(size.x, size.y);
  }
  // Picks the row's prefab below. Both prefabs get the same bindings, head and buttons, so a name
  // changed in one has to be changed in the other.
  const bool isFramed = model->release().own.isRankWindowed;
  root.list("_list").setItems(
      model->getSurvival(alliance), {.rowHeight = fabs().number("survivorRow"), .delayRow = rowsAStep},
      [stage, model, outer, isFramed](Node holder, const PersonRow& member, int) {
        const Prefab row =
            holder.add(fabs().create(isFramed ? "createFramedSurvivorRow" : "createSurvivorRow"));
        row.bind({{"name", shows(member.name)},
                  {"rank", shows(model->placeOf(member))},
                  {"score", shows(member.score)}});
        row["_gHead"].add(userModel::createHead({.figureID = member.figureID,
                                                 .officeLV = member.officeLv,
                                                 .honorID = member.honorID,
                                                 .fashionID = member.fashionID}));
        // The two buttons differ only in the flag they pass. Each handler holds its own copy of
        // the member, so it does not depend on the list's data staying in place.
        gUI::onRelease(row["_btnChallenge"],
                       [stage, model, member, outer] { challenge(stage, model, member, false, outer); });
        gUI::onRelease(row["_btnChase"],
                       [stage, model, member, outer] { challenge(stage, model, member, true, outer); });
      });
}

}  // namespace

// The view is kept on the stage because the scene tests it there to tell whether a pre-fight view
// was opened from the map or from above the own alliance. Handing the object to its root ties it
// to the node its handlers, which capture `this`, hang on.
void createBattleHall(const StagePtr& stage, const Model& model) {
  const Prefab root = stage->view.add(fabs().create("createOwnAlliance"));
  stage->ownAlliance = root;
  root.own<OwnAllianceView>(root, stage, model).build();
}

void createAllianceCardView(const StagePtr& stage, const Model& model, const AllianceCard& card) {
  const Popup popup = gUI::openPopup({.parent = stage->view, .backIndex = index::alliancePopup});
  const OldBox box = gUI::createBattlefieldBox(700, 980, popup.content());
  const Prefab root = popup.add(fabs().create("createAlliancePopup"));
  popup.closeWith(box.btnClose());
  // The second release counts the survivors of the member answer just fetched, the first as the map did.
  const int64_t survivors = model->release().own.isRankWindowed ? model->numAllianceAlive : card.survivors;
  const AllianceState state = model->getThisAllianceState(card.alliance);
  const bool isDecided = model->isDecided;
  // Decided once, on opening, and used for the button as well as for the list and frame heights
  // below, so these always match. The player must hold a voucher and not be out, somebody must be
  // left to fight, and the claim period must not have begun.
  const bool canChallenge = model->holdsVoucher() && !isOwnOut(*model) && survivors > 0 &&
                            model->getWeedNumTime().phase != Phase::over;
  root.bind({{"name", shows(card.name)},
             {"server", shows(card.serverLabel)},
             {"survivors", shows(survivors)},
             {"total", shows(card.total)},
             {"canChallenge", shows(canChallenge)}});
  // The list grows down to the foot where no challenge button stands.
  const PrefabModule layout = fabs();
  const double listTop = layout.number("listTop"), frameTop = layout.number("frameTop");
  const double listHeight = layout.number(canChallenge ? "shortList" : "tallList");
  root.list("_list").setSize(root["_list"].width(), listHeight);
  // The y set here is the list's centre, so half the height is added to keep its top in place.
  // With a listTop of 200, a height of 600 gives 500 and a height of 700 gives 550; both lists
  // start at 200.
  root["_list"].setY(listTop + listHeight / 2);
  // The second release's frame grows with the list, under the column titles too, whose strip fills the
  // frame's top down to the list.
  if (model->release().own.isRankWindowed) {
    const double frame = layout.number(canChallenge ? "shortFrame" : "tallFrame");
    root["_imgListBg"].setSize(root["_imgListBg"].width(), frame).setY(frameTop + frame / 2);
    // The strip spans from frameTop to listTop and is centred between them: tops of 160 and 200
    // give a strip 40 high at 180. The layout must keep listTop the larger of the two.
    root["_rectHead"]
        .setSize(layout.number("headWidth"), listTop - frameTop)
        .setFillColor(Color::black().withAlpha(layout.number("headAlpha")))
        .setY((frameTop + listTop) / 2);
  }
  // An alliance without rows leaves the list as the prefab made it.
  if (!state.rows.empty()) {
    root.list("_list").setItems(
        state.rows, {.rowHeight = fabs().number("memberRow"), .delayRow = rowsAStep},
        [model, isDecided](Node holder, const PersonRow& member, int) {
          const Prefab row = holder.add(fabs().create("createMemberRow"));
          // Once the contest is decided, whoever is not out is shown as safe, whatever state the
          // row still carries. The flag was copied on opening, so rows built later agree with the
          // first ones.
          const RowState shown = isDecided && member.state != RowState::out ? RowState::safe : member.state;
          fillMember(row, model->placeOf(member), member, shown);
          gFunc::setTap(row["_gTap"], [member] { openCard(member); }, 1, 1);
        });
  }
  // Passes this popup as `outer`, so a duel begun in the survivor list closes both windows.
  gUI::onClick(root["_btnChallenge"], [stage, model, alliance = card.alliance, popup] {
    createSurvivorListView(stage, model, alliance, popup);
  });
}

}  // namespace jueDiYaMen
