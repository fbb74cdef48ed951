/*
 * Plays the steps of a patrol as one Sequence: the compass, then for each step the walk, the
 * landing, the event and the achievements. The add methods do not show anything themselves; they
 * queue calls that run later, in the order queued. What appears on the way comes from the
 * milestones in each step, because the model is already at the end result. Awards are handed to
 * model_.owed from within the sequence, and finish brings the board back in line with the model
 * before `done` is called.
 */
#include "scene/active/defendCity/board.hpp"

#include "cUI/cui.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "scene/active/defendCity/compass.hpp"
#include "scene/active/defendCity/raid.hpp"
#include "scene/active/defendCity/stories.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace defendCity {
namespace {

void resumeMusic() { gMusic::rePlayBGM("raid"); }

void showReached(Node parent, int64_t defence, Callback done) {
  const SuccessBox box = gNewUI::createSuccessBoxView(
      {.parent = parent, .imgTitlePath = art("bg/cn_img2.png"), .baseTitleY = -127, .onComplete = done});
  box.setImgBgHeight(450).add(createPiece("createReached")).fill("_rtxt", defence);
}

void showSpoils(Node parent, const Achievement& achievement, Callback done) {
  gNewUI::createGetAwardView(
      {.parent = parent,
       .tAward = achievement.awards,
       .text = stringUtil::format("恭喜大人成功抵御{1}的进攻，获得以下奖励", achievement.attacker),
       .titlePath = art("bg/cn_img1.png"),
       .onComplete = done});
}

}  // namespace

// token_ takes ring_, and members are built in the order of their declaration, so ring_ has to
// stay declared before token_.
Board::Board(Prefab root, DefendCityViewModel& model)
    : root_(root),
      model_(model),
      ring_(root, model.city),
      token_(root["_gPlayer"], ring_, model.city.square),
      track_(root, model.config.achievements) {
  track_.jumpTo(model.city.defence, model.city.achievementCount);
  token_.centre();
  refreshEventIcons();
  model.onChange(root, Topic::events, [this] { refreshEventIcons(); });
}

// The shield goes up at once, before the sequence starts. Check isIdle() before calling: a second
// run would overwrite shield_, and finish could no longer reach the first mask.
void Board::play(const std::vector<Step>& steps, bool isOneKey, Callback done) {
  shield_ = cui::newMaskLayer(root_);
  Sequence show(root_);
  // Here and in the methods below, [=] copies the steps, events and achievements into the calls,
  // which run after the references passed in may have ended.
  show.await([=, this](Callback next) { showCompass(root_, steps, next); }).call([this] { token_.centre(); });
  for (const Step& step : steps) addStep(show, step, isOneKey ? 300ms : 1000ms);
  show.call([this] { finish(); }).play(done);
}

void Board::addStep(Sequence& show, const Step& step, Millis pace) const {
  show.call([=, this] { ring_.showWalkTips(step.from, step.pips); });
  token_.addWalk(show, step.from, step.landing.square, pace);
  // The icon goes when the token arrives; finish draws the icons afresh from the model.
  show.call([=, this] { ring_.hideEvent(step.landing.square); });
  if (step.isAllTop) {
    addAllTop(show, step);
  } else {
    addLanding(show, step);
    if (step.event) addEvent(show, step);
    // Stands outside the event test, so achievements credited after the event are shown even if
    // the step has no known event.
    addAchievements(show, step.afterEvent);
  }
  show.call([=, this] { track_.animateTo(step.afterEvent.defence, step.afterEvent.achievementCount); });
}

// None of the step's screens shows, but its awards are due all the same.
void Board::addAllTop(Sequence& show, const Step& step) const {
  for (const Awards& awards : step.awards()) show.call([=, this] { model_.owed.pay(awards); });
  show.call([] { gUI::toast("大人所有城墙均已满级"); }).wait(1500ms);
}

// The track jumps to the landing's figures before its achievements are celebrated, so the bar
// already stands at the defence that the reached screen names.
void Board::addLanding(Sequence& show, const Step& step) const {
  ring_.addLevelChange(show, step.landing);
  show.call([this] { token_.centre(); }).call([=, this] {
    track_.jumpTo(step.afterLanding.defence, step.afterLanding.achievementCount);
  });
  addAchievements(show, step.afterLanding);
}

void Board::addEvent(Sequence& show, const Step& step) const {
  const PlotEvent& event = *step.event;
  if (event.kind == PlotEvent::Kind::gift) {
    // The gift screen receives the payment as a callback, so here the screen decides when it is
    // made; achievement awards are paid by the sequence itself.
    const auto take = [=, this] { model_.owed.pay(event.gifts); };
    show.await([=, this](Callback next) { showGiftEvent(root_, event, take, next); });
    return;
  }
  const WallChange& change = step.eventChange;
  // Both tests are needed: a raise without a square arrives as square 0 with levels 1, and an
  // event that moves no wall has levels 0.
  if (change.square == 0 || change.levels == 0) return;
  show.await([=, this](Callback next) { showWallEvent(root_, event, change, next); }).call([=, this] {
    track_.jumpTo(step.afterEvent.defence, step.afterEvent.achievementCount);
  });
  ring_.addLevelChange(show, change);
  show.call([this] { token_.centre(); });
}

// Each achievement runs its whole chain before the next begins. The ring scrolls to its left end
// for the raid and the token is centred again after it, the raid music is restarted once the
// raid's own screen closes, and the awards are paid after the spoils screen. An empty list queues
// nothing.
void Board::addAchievements(Sequence& show, const Milestone& milestone) const {
  const int64_t defence = milestone.defence;
  for (const Achievement& achievement : milestone.reached) {
    show.await([=, this](Callback next) { showReached(root_, defence, next); })
        .call([this] { ring_.scrollToLeftEnd(); })
        .await([=, this](Callback next) { playEnemyRaid(root_["_gEnemy"], achievement.raidKind(), next); })
        .call([this] { token_.centre(); })
        .await([=, this](Callback next) { showRaidEvent(root_, achievement, defence, next); })
        .call(resumeMusic)
        .await([=, this](Callback next) { showSpoils(root_, achievement, next); })
        .call([=, this] { model_.owed.pay(achievement.awards); });
  }
}

void Board::finish() const {
  refreshEventIcons();
  shield_.removeSelf();
  // Uses the model's figures and not the last step's, so the track ends on the true state.
  track_.animateTo(model_.city.defence, model_.city.achievementCount);
}

}  // namespace defendCity
