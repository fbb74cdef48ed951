// The race layer: it draws a `Race` and sends what became of it.
#include "cUI/tap.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/prop.hpp"
#include "platform/display/image.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "tools/gMusic.hpp"

namespace areaHorseRace {
namespace {

constexpr Millis frame = 1000ms / framesPerSecond;
constexpr int clockGlyphs = 59;  // the folder of the clock's digits
constexpr int guidePages = 4, guideStart = 24;

// Joins a Race to its pieces on the screen. race_ stays empty until begin(); from then on onFrame
// drives advance(), which steps the race, passes its events to handle() and redraws. The layer
// owns this object, so callbacks that remove the layer work on their own copies of what they still
// need.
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
    // Bound before any race exists, so these bindings fall back to set values while race_ is
    // empty.
    root_.bind(bindings());
    if (model_.isFirstHorseRace()) {
      offerTrial();
      return;
    }
    askRace();
  }

 private:
  // While the race runs the whole layer is its own: leaving only by the result or a rebuild.
  void offerTrial() {
    // The trial starts straight from the model's setup without asking the server. The direct way
    // first checks that play is still open, then marks the choice and goes through askRace().
    const Prefab offer = layer_.add(createPiece("createTrialOffer"));
    const Node guideMask = layer_.add(createPiece("createGuideMask"));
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
    // The setup is built inside the reply because reqHorseActivity() stores the barrier seconds
    // and the speeds just before it calls back. A refusal and a failure both lead to
    // rebuildMain().
    model_.reqHorseActivity(layer_.whileAlive([this] { begin(model_.raceSetup(false)); }),
                            layer_.whileAlive([this] { rebuildMain(); }));
  }

  void begin(RaceSetup setup) {
    isTrial_ = setup.isTrial;
    // The race must exist before the calls below: drawClock() and the prop buttons' bindings read
    // race_ without a check.
    race_.emplace(std::move(setup));
    root_.update();
    drawClock();
    buildStrip();
    countdown();
  }

  void countdown() {
    gMusic::playEffect("threeSecond");
    countdown_ = layer_.add(createPiece("createCountdown"));
    // Both this popup and the digits stay until started() removes them.
    shield_ = gUI::openPopup({.parent = layer_, .maskAlpha = 0.01});
    ticker_ = layer_.onFrame([this](Millis elapsed) { advance(elapsed); });
  }

  void advance(Millis elapsed) {
    // Movement is per frame: a fixed sixtieth, however the display runs.
    owed_ += elapsed;
    // Time left over is carried to the next call: 40 ms buys two steps, and the rest waits in
    // owed_. A slow display therefore takes several steps in one call instead of slowing the race.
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
        // The score is copied here and not on a hit, so a penalty reaches the strip with the next
        // second. In the last second this event comes before ended, so conclude() finds the strip
        // up to date.
        score_ = int64_t(race_->score());
        break;
      case RaceEvent::hitInAir:
      case RaceEvent::hitOnGround: hit(event == RaceEvent::hitInAir); break;
      case RaceEvent::jumpReady:
      case RaceEvent::pauseOver: play("move", true); break;
      case RaceEvent::speedChanged: speedColon_ = ""; break;
      case RaceEvent::ended: conclude(); break;
      case RaceEvent::finished: stop(); break;
      // The obstacle events need nothing here, since draw() reads its position and its picture
      // from the race after every step.
      default: break;
    }
  }

  void showDigit(int digit) {
    const Prefab count = countdown_.as<Prefab>();
    // The event comes for 2 and 1 only, at frames 60 and 120; for 2 this hides _img3 and fades in
    // _img2.
    count[concat("_img", digit + 1)].hide();
    count[concat("_img", digit)].to({.time = 1000ms, .alpha = 1});
  }

  void started() {
    countdown_.removeSelf();
    shield_.removeSelf();
    play("move", true);
    // The swipe area: an upward move jumps, with no least distance.
    const Node swipe = layer_.add(createPiece("createSwipeArea"));
    swipe.setHitTestable();
    swipe.onTouch([this](const Touch& touch) {
      if (touch.phase == Touch::Phase::began) swipeY_ = touch.position.y;
      // swipeY_ keeps the height where the touch began, so a finger still moving above it starts
      // another jump as soon as the race allows one. swipeUp() refuses in between, which keeps the
      // animation from restarting.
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
    const Prefab penalty =
        layer_.add(createPiece("createPenalty")).at(layout().point("penaltyAt")).as<Prefab>();
    penalty.bind({{"penalty", [this] { return model_.settings.penalty; }}});
    penalty.to({.time = 1000ms, .y = layout().number("penaltyRiseTo"), .alpha = 0});
    // Removed after the same 1000 ms that the rise and fade take.
    penalty.after(1000ms, [penalty] { penalty.removeSelf(); });
  }

  void play(const char* animation, bool loops) {
    if (horse_) horse_.setAnimationByName(0, animation, loops);
  }

  void draw() {
    const auto track = race_->trackX();
    root_["_imgTrack1"].setX(track[0]);
    root_["_imgTrack2"].setX(track[1]);
    root_["_imgStone"].setX(race_->obstacleX());
    root_["_imgCollider"].setY(race_->colliderY());
    // The horse's picture is drawn 80 below its collider's centre: 1000 on the ground at 920, and
    // 830 at the top of the jump at 750.
    root_["_gHorse"].setY(1000 - (Race::groundY - race_->colliderY()));
    root_.update();
    for (size_t place = 0; place < buttons_.size(); ++place) drawProp(place);
  }

  // The score shows what the events gave it; the speeds' first line has colons that a change drops. Until
  // the race is set up the strip is hidden and the first obstacle waits.
  cui::Bindings bindings() {
    const auto ofRace = [this](auto read, double before) {
      // race_ is looked up at each read, not when the binding is made, so the same binding serves
      // before and after begin().
      return [this, read, before] { return race_ ? read(*race_) : before; };
    };
    return {{"score", [this] { return score_; }},
            {"isTrial", [this] { return isTrial_; }},
            {"stone", [this] { return race_ ? race_->picture() : 1; }},
            {"speedColon", [this] { return speedColon_; }},
            {"speed", ofRace([](const Race& race) { return race.presentSpeed(); }, 0)},
            {"initialSpeed", ofRace([](const Race& race) { return race.initialSpeed(); }, 0)},
            {"propSpeed", ofRace([](const Race& race) { return race.propSpeed(); }, 0)}};
  }

  cui::Bindings propBindings(int place) {
    return {{"count", [this, place] { return race_->count(place); }},
            {"isEffective", [this, place] { return race_->effectLeft(place) > 0; }},
            {"effectLeft", [this, place] { return race_->effectLeft(place); }},
            {"isCooling", [this, place] { return race_->coolLeft(place) > 0; }},
            {"coolLeft", [this, place] { return race_->coolLeft(place); }}};
  }

  void drawClock() {
    const Node clock = root_["_gClock"];
    // The old digits are cleared first, or each second would be drawn over the last.
    clock.removeChildren();
    gUI::createNumImg({.num = race_->secondsLeft(), .imgType = clockGlyphs, .parent = clock});
  }

  void buildStrip() {
    root_["_gStrip"].show();
    const Node props = root_["_gProps"];
    const double firstX = layout().number("firstPropX"), step = layout().number("propStep");
    for (int place = 0; place < propCount; ++place) {
      const Prefab button =
          props.add(createPiece("createPropButton")).at(firstX + place * step, 0).as<Prefab>();
      // The icon comes from the model while the count and the timers come from the race, both by
      // place, so rideProps and the setup's props must keep the same order.
      const Node icon =
          button["_gIcon"].add(gUI::createIcon(propModel::getPropFormat(model_.rideProps[place].propID)));
      icon.setScale(layout().number("propIconScale"));
      gFunc::setTap(button, [this, place] { fire(place); }, 0.88);
      button.bind(propBindings(place));
      buttons_.push_back(button);
    }
  }

  void fire(int place) {
    if (!race_ || !race_->fireProp(place)) return;
    gMusic::playEffect("button");
    // speedChanged is sent when a prop runs out, not when it starts, so the start drops the colons
    // and redraws here.
    speedColon_ = "";
    root_.update();
  }

  void drawProp(size_t place) {
    const Prefab& button = buttons_[place];
    button.update();
    // Grey means none are left; cooling and effect time show through the bindings instead.
    button["_gIcon"].setGrey(race_->count(int(place)) <= 0 ? 1 : 0);
  }

  // The listeners go 1300 ms after the last second, once any hit pause has put them back.
  void stop() {
    // Ends the stepping; the race is already in its finished phase and would return no more
    // events.
    ticker_.cancel();
    if (swipe_) swipe_.removeSelf();
    play("idle", true);
  }

  // In the very tick of the last second: the result shows, or goes out, while the track stands.
  void conclude() {
    const Race& race = *race_;
    // A trial is never submitted: its score, not below 0, goes straight to the result.
    if (isTrial_) return showResult(int64_t(race.shownScore()));
    if (refusesPastPlay("活动时间已结束,成绩无效,道具将返还", true)) return;
    // Uses and outcomes are final by now although the track has 78 frames to go, because
    // fireProp() and touched() refuse once the running phase is over.
    RaceOutcome outcome{race.uses(), race.outcomes()};
    model_.reqGradeSubmit(outcome, layer_.whileAlive([this](int status, const std::string& message) {
      if (status == -7) {
        // A refused result keeps the race's own score on the strip.
        score_ = int64_t(race_->score());
        root_.update();
        return closeWithNotice(message, true);
      }
      // reqGradeSubmit() has stored the server's score before this runs, and it replaces the
      // race's own on the strip.
      score_ = model_.topTitleScore;
      root_.update();
      showResult(model_.topTitleScore);
    }),
                          layer_.whileAlive([this] { rebuildMain(); }));
  }

  // Once play is over, `aEnd` itself still being play, the race cannot count.
  bool refusesPastPlay(const std::string& text, bool waits) {
    // True means the dialog has taken over and its OK will close the layer, so callers must stop
    // there.
    return model_.activeTimeConfig.refusesFrom(ActivityTime::Phase::settling,
                                               {.text = text, .isDialog = true, .onAnswered = closing(waits)},
                                               ActivityTime::playThroughEnd);
  }

  void closeWithNotice(const std::string& text, bool waits) {
    gUI::showTextOption({.texts = {text}, .okListener = closing(waits), .showType = ShowType::okOnly});
  }

  // A dialog's OK that closes the layer, at once or once the end's clean-up has run.
  Callback closing(bool waits) const {
    // Copies the layer and the callback instead of capturing this, because removing the layer ends
    // this object's life. The 1300 ms match the race's 78 ending frames at 60 a second.
    return [layer = layer_, closed = closed_, waits] {
      if (!waits) return layer.removeSelf(), closed();
      layer.after(1300ms, [layer, closed] {
        layer.removeSelf();
        closed();
      });
    };
  }

  void rebuildMain() {
    // Copied first: closed_ belongs to this object, which goes with the layer.
    const Callback closed = closed_;
    layer_.removeSelf();
    closed();
  }

  void showResult(int64_t score) {
    gMusic::playEffect("up_bgm");
    const Popup popup =
        gUI::openPopup({.parent = layer_, .maskAlpha = 0.6, .isCentred = false, .armDelay = 2500ms});
    const Prefab result = popup.add(createPiece("createResult")).as<Prefab>();
    result.bind({{"score", [score] { return score; }},
                 {"isTrial", [this] { return isTrial_; }},
                 {"isCounted", [this] { return !isTrial_; }}});
    const Node layer = layer_;
    const Callback closed = closed_;
    const bool isTrial = isTrial_;
    const ModelHandle model = handle_;
    popup.onMaskTap(
        [layer, closed, isTrial, model] {
          // The layer goes first, then the model closes the race, and closed() comes last so that
          // it finds the model already updated.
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
  int64_t score_ = 0;
  const char* speedColon_ = ":";
  Millis owed_{};
  Task ticker_;
  Node countdown_, shield_, swipe_;
  double swipeY_ = 0;
  std::vector<Prefab> buttons_;
};

}  // namespace

void openRace(Node view, const ModelHandle& model, Callback closed) {
  const Node layer = view.add(newGroup());
  // Ties the object's lifetime to its layer, so removing the layer is what ends the race screen.
  layer.own<RaceLayer>(model, layer, std::move(closed));
}

}  // namespace areaHorseRace
