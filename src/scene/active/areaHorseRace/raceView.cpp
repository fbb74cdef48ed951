// The race layer: it draws a `Race` and sends what became of it.
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/prop.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "tools/gMusic.hpp"

namespace areaHorseRace {
namespace {

constexpr Millis frame = 1000ms / framesPerSecond;
constexpr double propStep = 150, firstPropX = 150, clockType = 59;
constexpr int guidePages = 4, guideStart = 24;

class RaceLayer {
 public:
  RaceLayer(ModelHandle model, Node layer, Callback closed)
      : handle_(std::move(model)),
        model_(*handle_),
        layer_(layer),
        closed_(std::move(closed)),
        root_(layer.add(createPiece("createRaceView"))) {
    horse_ = gUI::newSkeletalRole({.sprineName = "horseRace/areaHorse"});
    if (horse_) root_["_gHorse"].add(horse_);
    root_.fill("_txtScore", 0);
    if (model_.isFirstHorseRace()) {
      offerTrial();
      return;
    }
    askRace();
  }

 private:
  // While the race runs the whole layer is its own: leaving only by the result or a rebuild.
  void offerTrial() {
    const Prefab offer = layer_.add(createPiece("createTrialOffer"));
    const Node guideMask =
        layer_.add(newRect(750, 1334)).at(375, 667).setFillColor(gColor::black).setAlpha(0.9);
    guideMask.swallowTouches();
    gUI::createGuide({.page = guidePages, .start = guideStart, .guideMask = guideMask, .group = layer_});
    gUI::onClick(offer["_btnTrial"], [this, offer] {
      offer.removeSelf();
      begin(model_.raceSetup(true));
    });
    gUI::onClick(offer["_btnDirect"], [this, offer] {
      offer.removeSelf();
      if (refusesPastPlay("活动时间已结束", false)) return;
      model_.markRaceChosen();
      askRace();
    });
  }

  void askRace() {
    model_.reqHorseActivity(layer_.whileAlive([this] { begin(model_.raceSetup(false)); }),
                            layer_.whileAlive([this] { rebuildMain(); }));
  }

  void begin(RaceSetup setup) {
    isTrial_ = setup.isTrial;
    race_.emplace(std::move(setup));
    root_["_txtTrial"].setVisible(isTrial_);
    placeObstacle();
    drawClock();
    buildStrip();
    countdown();
  }

  void countdown() {
    gMusic::playEffect("threeSecond");
    countdown_ = layer_.add(createPiece("createCountdown"));
    shield_ = gUI::openPopup({.parent = layer_, .maskAlpha = 0.01});
    ticker_ = layer_.onFrame([this](Millis elapsed) { advance(elapsed); });
  }

  void advance(Millis elapsed) {
    // Movement is per frame: a fixed sixtieth, however the display runs.
    owed_ += elapsed;
    while (owed_ >= frame && race_) {
      owed_ -= frame;
      for (const RaceEvent event : race_->step()) handle(event);
      draw();
    }
  }

  void handle(RaceEvent event) {
    switch (event) {
      case RaceEvent::countdown: showDigit(race_->countdownDigit()); break;
      case RaceEvent::started: started(); break;
      case RaceEvent::clockTick:
        drawClock();
        root_.fill("_txtScore", int64_t(race_->score()));
        break;
      case RaceEvent::obstaclePlaced: placeObstacle(); break;
      case RaceEvent::hitInAir:
      case RaceEvent::hitOnGround: hit(event == RaceEvent::hitInAir); break;
      case RaceEvent::jumpReady:
      case RaceEvent::pauseOver: play("move", true); break;
      case RaceEvent::speedChanged: drawSpeeds(false); break;
      case RaceEvent::ended: conclude(); break;
      case RaceEvent::finished: stop(); break;
      default: break;
    }
  }

  void showDigit(int digit) {
    const Prefab count = countdown_.as<Prefab>();
    count[concat("_img", digit + 1)].hide();
    count[concat("_img", digit)].to({.time = 1000ms, .alpha = 1});
  }

  void started() {
    countdown_.removeSelf();
    shield_.removeSelf();
    play("move", true);
    // The swipe area: an upward move jumps, with no least distance.
    const Node swipe = layer_.add(newRect(750, 1050)).setAlpha(0.01).at(375, 610);
    swipe.setHitTestable();
    swipe.onTouch([this](const Touch& touch) {
      if (touch.phase == Touch::Phase::began) swipeY_ = touch.position.y;
      if (touch.phase == Touch::Phase::moved && touch.position.y < swipeY_ && race_ && race_->swipeUp()) {
        play("attack", false);
      }
      return true;
    });
    swipe_ = swipe;
  }

  void hit(bool inAir) {
    gMusic::playEffect("peng");
    play(inAir ? "hit" : "hit1", false);
    const Prefab penalty = layer_.add(createPiece("createPenalty")).at(375, 600).as<Prefab>();
    penalty.fill("_txtPenalty", model_.settings.penalty);
    penalty.to({.time = 1000ms, .y = 450, .alpha = 0});
    penalty.after(1000ms, [penalty] { penalty.removeSelf(); });
  }

  void play(const char* animation, bool loops) {
    if (horse_) horse_.setAnimationByName(0, animation, loops);
  }

  void placeObstacle() {
    root_["_imgStone"].as<Image>().setPicture(
        concat("assets/image/scene/horseRace/other/stone", race_->picture(), ".png"));
  }

  void draw() {
    const auto track = race_->trackX();
    root_["_imgTrack1"].setX(track[0]);
    root_["_imgTrack2"].setX(track[1]);
    root_["_imgStone"].setX(race_->obstacleX());
    root_["_imgCollider"].setY(race_->colliderY());
    root_["_gHorse"].setY(1000 - (Race::groundY - race_->colliderY()));
    for (int place = 0; place < propCount; ++place) drawProp(place);
  }

  void drawClock() {
    const Node clock = root_["_gClock"];
    clock.removeChildren();
    gUI::createNumImg({.num = race_->secondsLeft(), .imgType = int(clockType), .parent = clock});
  }

  void buildStrip() {
    root_["_gStrip"].show();
    drawSpeeds(true);
    const Node props = root_["_gProps"];
    for (int place = 0; place < propCount; ++place) {
      const Prefab button =
          props.add(createPiece("createPropButton")).at(firstPropX + place * propStep, 0).as<Prefab>();
      const Node icon =
          button["_gIcon"].add(gUI::createIcon(propModel::getPropFormat(model_.rideProps[place].propID)));
      icon.setScale(0.9);
      gFunc::setTap(button, [this, place] { fire(place); }, 0.88);
      buttons_.push_back(button);
    }
  }

  void drawSpeeds(bool withColon) {
    const char* colon = withColon ? ":" : "";
    root_["_txtSpeed"].setText(concat("当前速度", colon, race_->presentSpeed(), "m/s"));
    root_["_txtInitial"].setText(concat("初始速度:", race_->initialSpeed(), "m/s"));
    root_["_txtBonus"].setText(concat("道具加成", colon, race_->propSpeed(), "m/s"));
  }

  void fire(int place) {
    if (!race_ || !race_->fireProp(place)) return;
    gMusic::playEffect("button");
    drawSpeeds(false);
  }

  void drawProp(int place) {
    if (place >= int(buttons_.size())) return;
    const Prefab& button = buttons_[place];
    const int count = race_->count(place);
    button.fill("_txtCount", count);
    button["_gIcon"].setGrey(count <= 0 ? 1 : 0);
    const int effect = race_->effectLeft(place), cool = race_->coolLeft(place);
    button["_gEffect"].setVisible(effect > 0);
    button["_txtEffect"].setText(effect);
    button["_gCool"].setVisible(cool > 0);
    button["_txtCool"].setText(cool);
  }

  // The listeners go 1300 ms after the last second, once any hit pause has put them back.
  void stop() {
    ticker_.cancel();
    if (swipe_) swipe_.removeSelf();
    play("idle", true);
  }

  // In the very tick of the last second: the result shows, or goes out, while the track stands.
  void conclude() {
    const Race& race = *race_;
    if (isTrial_) return showResult(int64_t(race.shownScore()));
    if (refusesPastPlay("活动时间已结束,成绩无效,道具将返还", true)) return;
    RaceOutcome outcome{race.uses(), race.outcomes()};
    model_.reqGradeSubmit(outcome, layer_.whileAlive([this](int status, const std::string& message) {
      if (status == -7) {
        // A refused result keeps the race's own score on the strip.
        root_.fill("_txtScore", int64_t(race_->score()));
        return closeWithNotice(message, true);
      }
      root_.fill("_txtScore", model_.topTitleScore);
      showResult(model_.topTitleScore);
    }),
                          layer_.whileAlive([this] { rebuildMain(); }));
  }

  // Once play is over, `aEnd` itself still being play, the race cannot count.
  bool refusesPastPlay(const std::string& text, bool waits) {
    return model_.activeTimeConfig.refusesFrom(ActivityTime::Phase::settling,
                                               {.text = text, .isDialog = true, .onAnswered = closing(waits)},
                                               ActivityTime::playThroughEnd);
  }

  void closeWithNotice(const std::string& text, bool waits) {
    gUI::showTextOption({.texts = {text}, .okListener = closing(waits), .showType = ShowType::okOnly});
  }

  // A dialog's OK that closes the layer, at once or once the end's clean-up has run.
  Callback closing(bool waits) const {
    return [layer = layer_, closed = closed_, waits] {
      if (!waits) return layer.removeSelf(), closed();
      layer.after(1300ms, [layer, closed] {
        layer.removeSelf();
        closed();
      });
    };
  }

  void rebuildMain() {
    const Callback closed = closed_;
    layer_.removeSelf();
    closed();
  }

  void showResult(int64_t score) {
    gMusic::playEffect("up_bgm");
    const Popup popup =
        gUI::openPopup({.parent = layer_, .maskAlpha = 0.6, .isCentred = false, .armDelay = 2500ms});
    const Prefab result = popup.add(createPiece("createResult")).as<Prefab>();
    result.fill("_txtResult", score);
    if (isTrial_)
      result["_txtTrialNote"].show();
    else
      result.fill("_txtPoints", score).show();
    const Node layer = layer_;
    const Callback closed = closed_;
    const bool isTrial = isTrial_;
    const ModelHandle model = handle_;
    popup.onMaskTap(
        [layer, closed, isTrial, model] {
          layer.removeSelf();
          model->closeRace(isTrial);
          closed();
        },
        false);
  }

  const ModelHandle handle_;
  AreaHorseRaceViewModel& model_;
  const Node layer_;
  const Callback closed_;
  const Prefab root_;
  Skeleton horse_;
  std::optional<Race> race_;
  bool isTrial_ = false;
  Millis owed_{};
  Task ticker_;
  Node countdown_, shield_, swipe_;
  double swipeY_ = 0;
  std::vector<Prefab> buttons_;
};

}  // namespace

void openRace(Node view, const ModelHandle& model, Callback closed) {
  const Node layer = view.add(newGroup());
  layer.own<RaceLayer>(model, layer, std::move(closed));
}

}  // namespace areaHorseRace
