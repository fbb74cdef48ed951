/*
 * Shows the present main quest as a small panel and, on a tap, as a pop-up whose button either
 * leads to the quest's scene or claims its awards. Both draw from `MainQuest::own`, so a claim
 * first lets the view model store the next quest and then redraws. The pop-up can be closed while
 * an answer or an animation is still pending, so later steps check whether it is there. When the
 * last quest is done, the panel is removed and a closing pop-up appears.
 */
#include "scene/home/mainQuest.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/queries.hpp"
#include "platform/time/sequence.hpp"
#include "scene/home/homeViewModel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace {

constexpr int popupBackIndex = 1010, allDoneBackIndex = 1011;
constexpr int strongerGuide = 32;
constexpr Millis sealTime = 300ms;

Prefab create(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("home.homeView.questFabs").create(builder, with);
}

// For quests that count offices the value is an office level and is shown by its name; otherwise
// the bare number is shown.
std::string progressText(const MainQuest& quest, int64_t value) {
  return quest.countsOffices ? userModel::getOfficeName(Value(value).asInt()) : concat(value);
}

// Three conditions must hold together: the feature is on, the player's office is below the
// configured level, and the quest has a guided target. At the configured level itself the ordinary
// target applies again.
bool isGuided(const MainQuest& quest) {
  const PlayerData& player = userModel::data();
  return player.isOpenWantStrong.isOn() && player.officeLV < serverData::table("sutraConfig")[4][1].asInt() &&
         quest.guidedTarget > 0;
}

void addAwards(Node list, const Awards& awards) {
  const PrefabModule fabs = gFabsMgr("home.homeView.questFabs");
  const auto columns = static_cast<int>(fabs.number("awardColumns"));
  const Point first = fabs.point("firstAwardAt"), step = fabs.point("awardStep");
  for (int index = 0; index < std::ssize(awards); ++index) {
    // Fills row by row. With 4 columns, index 5 gives 5 % 4 = 1 and 5 / 4 = 1, so the icon stands
    // one step right and one step down from the first.
    const Point place{first.x + index % columns * step.x, first.y + index / columns * step.y};
    list.add(gUI::createIconWithNum(awards[index])).at(place);
    list.add(gUI::createEffectSprite({.name = "box_light", .time = 600ms, .loop = 0})).at(place);
  }
}

// Lives as long as the parent node that owns it, since its callbacks hold a bare `this`. `dialog_`
// and `content_` belong to the latest opening of the pop-up, and `dialog_.popup` tests false once
// that one is gone.
class QuestPanel {
 public:
  QuestPanel(Node parent, const gUI::MainMissionOptions& options)
      : parent_(parent), panel_(parent.add(create("createPlace"))["gPanel"]), options_(options) {
    showFace();
    gFunc::setTap(panel_, [this] { openPopup(); }, 0.9);
  }

  Node panel() const { return panel_; }

 private:
  // The old face goes first, so with all quests done the panel stays in place but empty.
  void showFace() const {
    panel_.removeChildren();
    const MainQuest quest = MainQuest::own();
    if (quest.isAllDone) return;
    const Prefab face = panel_.add(create(quest.isClaimable ? "createClaimable" : "createInProgress"));
    face.fill("_txtQuest", quest.number, quest.name);
    animations::breathingScale(face["_imgIcon"], {.hideScale = 0.7});
    if (quest.isClaimable) face["_gRing"].add(gUI::newSkeletalRole({.sprineName = "circle"}));
  }

  void openPopup() {
    gMusic::playEffect("button");
    gGuide::checkRun({gGuide::step::openQuest});
    dialog_ = gNewUI::openBox(
        {.size = 2,
         .title = "assets/newImage/scene/home/title1.png",
         .popup = {.parent = parent_, .backIndex = popupBackIndex, .onClose = [this] { closed(); }}});
    const PrefabModule fabs = gFabsMgr("home.homeView.questFabs");
    dialog_.box.setBaseHeight(fabs.number("baseHeight")).imgBase().setY(fabs.number("baseY"));
    refresh();
    // The step is triggered after `refresh` has built the button, because pressing that button is
    // what runs the step, in `jump` or in `claim`.
    gGuide::checkTrigger({gGuide::step::doQuest});
  }

  void refresh() {
    // The callbacks below copy this snapshot, so text, label and action agree with each other
    // until the next refresh replaces the whole content.
    const MainQuest quest = MainQuest::own();
    content_.removeSelf();
    content_ = dialog_.box.add(create("createContent"));
    content_.bind({{"number", [quest] { return quest.number; }},
                   {"name", [quest] { return quest.name; }},
                   {"task", [quest] { return quest.task; }},
                   {"current", [quest] { return progressText(quest, quest.current); }},
                   {"goal", [quest] { return progressText(quest, quest.goal); }},
                   {"progressInk", [quest] { return quest.isClaimable ? "done" : "undone"; }}});
    addAwards(content_["_scrollView"], quest.awards);
    gUI::createCommonButton({.text = quest.isClaimable ? "领取" : "前往",
                             .onRelease = [this, quest] { quest.isClaimable ? claim() : jump(); },
                             .parent = content_["_gButton"],
                             .btnNewType = quest.isClaimable ? 2 : 4});
  }

  void jump() const {
    gMusic::playEffect("button");
    gGuide::checkRun({gGuide::step::doQuest});
    const MainQuest quest = MainQuest::own();
    const int target = isGuided(quest) ? quest.guidedTarget : quest.target;
    // Just this guided target takes the pop-up away before the jump; for other targets this method
    // leaves it alone.
    if (isGuided(quest) && target == strongerGuide) {
      dialog_.popup.removeSelf();
      if (quest.isAllDone) {
        panel_.removeSelf();
        options_.createCongratulations();
      }
    }
    Value params{{"isLight", HomeViewModel::isLight(quest.light)}};
    // Both bounds are included: quests 4 and 8 send their number along, 3 and 9 do not.
    if (quest.number >= 4 && quest.number <= 8) params.set("missionID", quest.number);
    const std::string scene = clientData::table("gotoScene")[target]["address"].text();
    // A target without an address in the table opens nothing.
    if (!scene.empty()) gFunc::gotoScene(scene, {.values = params});
  }

  // The request's spinner keeps touches off until the answer, so a refusal leaves nothing to undo.
  void claim() {
    std::make_shared<HomeViewModel>()->reqMainMission(
        parent_.whileAlive([this, awards = MainQuest::own().awards](bool hasNewServants) {
          gGuide::checkRun({gGuide::step::doQuest});
          celebrate(awards, hasNewServants);
        }));
  }

  // The shield covers the pop-up alone, so that closing it gives home back at once; the time is kept by the
  // panel, for the pop-up may be closed at any moment.
  void celebrate(const Awards& awards, bool hasNewServants) {
    // If the pop-up was closed before the answer came, there is nothing to cover and the shield is
    // an empty node.
    const Node shield = dialog_.popup ? dialog_.popup.add(cui::newMaskLayer(0.01)) : Node();
    holdFlag(shield, PlayerFlag::isPlay, false);
    options_.onClaimed();
    gMusic::playEffect("button");
    // Without its button the finished quest can't be claimed a second time while the seal plays.
    content_["_gButton"].removeChildren();
    animations::seal(content_["_imgStamp"], {.time = sealTime});
    // The seal takes 300 ms, then the awards rise, and 500 ms later the next quest appears, 800 ms
    // after the answer in total.
    Sequence(parent_)
        .wait(sealTime)
        .call([=, this] {
          const Node stamp = content_["_imgStamp"];
          const double rise = gFabsMgr("home.homeView.questFabs").number("awardsRise");
          // The stamp is looked up after the wait, since the pop-up may have closed meanwhile;
          // then the effect is left out. With a stamp at y 300 and a rise of 100 it starts at 200.
          if (stamp) dialog_.box.add(gUI::createAwardFullEffectFast(awards)).at(stamp.x(), stamp.y() - rise);
          if (hasNewServants) gUI::showUnLockServant(true, {}, true);
        })
        .wait(500ms)
        .play([this, shield] {
          shield.removeSelf();
          showNextQuest();
        });
  }

  // With quests left, the panel is redrawn in either case and the pop-up only if it is still open.
  // After the last quest an open pop-up stays, and `closed` retires the panel later.
  void showNextQuest() {
    if (MainQuest::own().isAllDone) {
      // The pop-up may have been closed before the answer came.
      if (!dialog_.popup) retire();
      return;
    }
    showFace();
    if (dialog_.popup) refresh();
  }

  void closed() const {
    if (MainQuest::own().isAllDone) retire();
    options_.onClosed();
  }

  // Can be reached twice: if the player closes the pop-up during the celebration, `closed` retires
  // the panel and `showNextQuest` tries again. The test on `panel_` keeps the closing pop-up from
  // appearing twice.
  void retire() const {
    if (!panel_) return;
    panel_.removeSelf();
    gUI::showAllQuestsDone();
  }

  Node parent_, panel_;
  gUI::MainMissionOptions options_;
  BoxDialog dialog_;
  Prefab content_;
};

}  // namespace

Node gUI::mainMission(Node parent, const MainMissionOptions& options) {
  return parent.own<QuestPanel>(parent, options).panel();
}

Node gUI::showAllQuestsDone() {
  const Popup popup = openPopup({.backIndex = allDoneBackIndex,
                                 .motion = PopupOptions::Motion::none,
                                 .closesOnMaskTap = true,
                                 .closeSound = ""});
  popup.add(create("createAllDone"));
  return popup;
}
