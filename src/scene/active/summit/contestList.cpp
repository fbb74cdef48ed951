// The four contests of the summit, each a card that leads into it.
#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/summit/phases.hpp"
#include "scene/active/summit/screens.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"

namespace summit {
namespace {

using Phase = ActivityTime::Phase;

// Honor classes from `tallHonorClass` up place the champion's body at a point of their own.
constexpr int redPointBase = 9000, tallHonorClass = 6;

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

// The name joins the base with the contest's `smallType`, so each contest has its own red point.
RedPoint redPointOf(const ActivityTime& run) {
  return gUI::getRedDate({.sName = gUI::runDotName(redPointBase, run.smallType), .tTimeData = run});
}

// The clock alone doesn't show a dot: the phase must allow it and the red point must be raised.
bool showsRedDot(const ActivityTime& run, int64_t now) {
  return showsDot(run, now) && redPointOf(run).isRaised();
}

Node effect(const std::string& name) {
  return gUI::createEffectSprite({.name = name, .time = 1500ms, .loop = 0}).setAdditive();
}

// One contest's card. The list calls `tick` every second, which refreshes the bound texts and
// brings in the champion when due; the dot is read at set moments and kept in between.
class Card {
 public:
  Card(Node view, const std::shared_ptr<SummitViewModel>& model, Node list, Node parent,
       const ActivityTime& run)
      : view_(view), model_(model), list_(list), run_(run) {
    // The first contest gets `n` 1 and button 5, the fourth `n` 4 and button 8, so the contests'
    // `smallType` values must follow on from `firstContest`.
    const int n = run.smallType - firstContest + 1;
    card_ = parent.add(fabs().create("createContestCard", {{"type", run.smallType},
                                                           {"n", n},
                                                           {"button", 4 + n},
                                                           {"start", timelib::formatDayHour(run.aStart)},
                                                           {"end", timelib::formatDayHour(run.aEnd)}}));
    const Node playing = card_["gPlaying"];
    const double scale = fabs().number("playingScale");
    playing.add(effect("summit/bg")).setAlpha(fabs().number("playingGlowAlpha")).setScale(scale);
    playing.add(effect("summit/ball")).setScale(scale);
    animations::angleRock(card_["gPlaying/imgPlaying"]);
    gUI::onClick(card_["btnEnter"], [this] { enter(); });
    // The dot is read before the bindings are attached, so they start from a real value.
    evaluateDot(timelib::getCurTime());
    card_.bind(bindings());
    // The dot is read again as the settlement and the claims begin; other phase changes leave it
    // as it was. The card is updated here because the bindings don't see `hasDot_` change by
    // themselves.
    run_.onPhaseChange(
        card_,
        [this](Phase phase) {
          if (phase != Phase::settling && phase != Phase::claiming) return;
          evaluateDot(timelib::getCurTime());
          card_.update();
        },
        dotEdges);
    tick(timelib::getCurTime());
  }

  Node node() const { return card_; }

  // Claiming may send a request for the champion. Once the run is over, the card shows what the
  // model already holds and asks for nothing.
  void tick(int64_t now) {
    switch (cardPhase(run_, now)) {
      case Phase::claiming: fetchChampion(); break;
      case Phase::over:
        model_->getIsAwardTime();
        showChampion();
        break;
      default: break;
    }
    card_.update();
  }

 private:
  // The dot and the champion keep what they last showed until their own moments; the rest follows the clock.
  cui::Bindings bindings() {
    const auto now = [] { return timelib::getCurTime(); };
    // Before play, the contest whose `smallType` equals the model's `DistrictID2` shows a
    // countdown and the others a plain line.
    return {{"status", [this, now] { return cardLine(run_, now(), run_.smallType == model_->DistrictID2); }},
            {"statusColor", [this, now] { return isGreen(cardPhase(run_, now())) ? "green" : "red"; }},
            {"isPlaying", [this, now] { return cardPhase(run_, now()) == Phase::running; }},
            {"isOpen", [this, now] { return isOpen(cardPhase(run_, now())); }},
            {"hasDot", [this] { return hasDot_; }},
            {"showsChampion", [this] { return !shownChampion_.empty(); }},
            {"hasNoChampion", [this] { return shownChampion_.empty(); }}};
  }

  static bool isGreen(Phase phase) { return phase == Phase::running || phase == Phase::claiming; }
  // The settlement counts as open although its line is red.
  static bool isOpen(Phase phase) {
    return phase == Phase::running || phase == Phase::settling || phase == Phase::claiming;
  }

  // The time is kept with the dot because `enter` judges by when the dot was read, not by when the
  // card was tapped.
  void evaluateDot(int64_t now) {
    dotTime_ = now;
    hasDot_ = showsRedDot(run_, now);
  }

  void fetchChampion() {
    // While the player is in a contest, the fetch is put off without setting the flag, so a later
    // tick tries again.
    if (model_->isInContest() || hasFetched_) return;
    // Set before the reply arrives, as the next tick is a second away and would otherwise send the
    // request again.
    hasFetched_ = true;
    model_->getIsAwardTime();
    if (model_->championInfo.contains(run_.smallType)) return showChampion();
    // The callback ignores the reply's value and reads the champion from the model.
    model_->reqChampion(card_.whileAlive([this](const Value&) {
      showChampion();
      card_.update();
    }));
  }

  void showChampion() {
    const auto& champions = model_->championInfo;
    const auto found = champions.find(run_.smallType);
    // Both the award time and the champion must be known. If either is missing, the emptied name
    // hides the area through the bindings, and the same champion is built anew if it returns.
    if (!model_->tAwardTimeRank.contains(run_.smallType) || found == champions.end()) {
      shownChampion_.clear();
      return;
    }
    const Champion& champion = found->second;
    // Ticks come here every second once the run is over, so an unchanged name must stop before the
    // figure is rebuilt. An empty name counts as no champion.
    if (shownChampion_ == champion.name) return;
    shownChampion_ = champion.name;
    const Node area = card_["gChampion"];
    area.removeChildren();
    const Prefab plate = area.add(fabs().create(
        "createChampion", {{"name", champion.name}, {"area", gFunc::getPlatString(champion.area)}}));
    const PlayerLook look{champion.figureID, champion.officeLV, champion.honorID, champion.fashionID};
    const bool isTall = userModel::getHonorType(champion.honorID).honorClass >= tallHonorClass;
    plate["gBody"]
        .add(userModel::createBody(look))
        .at(fabs().point(isTall ? "tallChampionBodyAt" : "championBodyAt"));
    plate["gEffect"].add(effect("summit/champion"));
  }

  void enter() {
    userModel::data().rankingID = 0;
    if (!hasStarted(run_, timelib::getCurTime())) return void(gUI::toast("活动尚未开始"));
    // A dot read ten seconds into the settlement leaves the red point raised, while one read
    // during play or after the settlement lets the entry clear it.
    if (clearsDot(run_, dotTime_) && redPointOf(run_).isRaised()) redPointOf(run_).clear();
    // The card's own dot goes out in either case, and can come back at its next reading.
    hasDot_ = false;
    card_.update();
    enterContest(view_, model_, run_, list_);
  }

  Node view_;
  std::shared_ptr<SummitViewModel> model_;
  // The list's root, handed on as the parent of the contest's screen; it tests false once the list
  // is closed.
  Node list_;
  ActivityTime run_;
  Prefab card_;
  int64_t dotTime_ = 0;
  bool hasDot_ = false;
  bool hasFetched_ = false;
  std::string shownChampion_;  // empty while none shows
};

}  // namespace

void openContestList(Node view, const std::shared_ptr<SummitViewModel>& model) {
  const Popup popup = gUI::openPopup(
      {.parent = view, .maskAlpha = 1, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createRankListView"));
  // The title is art: the shared bar's caption stays empty.
  root["_gTitle/_txtTitle"].setText("");
  popup.closeWith(root["_gTitle/_btnClose"]);

  const ScrollView scroll = root.scroll("_activeScroll");
  const std::vector<ActivityTime> runs = model->getOpenActive();
  // The root owns both the cards and this vector of pointers to them, so the pointers and the
  // timer's reference hold as long as the root does.
  auto& cards = root.own<std::vector<Card*>>();
  const double pitch = fabs().number("cardPitch");
  for (size_t index = 0; index < runs.size(); ++index) {
    Card& card = root.own<Card>(view, model, root, scroll, runs[index]);
    // Cards are placed by their middle: a pitch of 100 puts them at 50, 150, 250 and so on, and
    // the scroll height allows one pitch for each.
    card.node().at(fabs().number("cardX"), pitch / 2 + pitch * static_cast<double>(index));
    cards.push_back(&card);
  }
  scroll.setScrollHeight(pitch * static_cast<double>(runs.size()) + fabs().number("cardListTail"));
  gFunc::everySecond(root, [&cards](int64_t now) {
    for (Card* card : cards) card->tick(now);
  });
}

}  // namespace summit
