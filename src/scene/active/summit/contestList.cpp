// The four contests of the summit, each a card that leads into it.
#include "cUI/gColor.hpp"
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
#include "util/text.hpp"

namespace summit {
namespace {

using Phase = ActivityTime::Phase;

constexpr int redPointBase = 9000, tallHonorClass = 6;

PrefabModule fabs() { return gFabsMgr("active.summitView.summitViewFabs"); }

RedPoint redPointOf(const ActivityTime& run) {
  return gUI::getRedDate({.sName = concat(redPointBase + run.smallType), .tTimeData = run});
}

bool showsRedDot(const ActivityTime& run, int64_t now) {
  return showsDot(run, now) && redPointOf(run).isRaised();
}

Node effect(const std::string& name) {
  return gUI::createEffectSprite({.name = name, .time = 1500ms, .loop = 0}).setAdditive();
}

class Card {
 public:
  Card(Node view, const std::shared_ptr<SummitViewModel>& model, Node list, Node parent,
       const ActivityTime& run)
      : view_(view), model_(model), list_(list), run_(run) {
    const int n = run.smallType - firstContest + 1;
    card_ = parent.add(
        fabs().create("createContestCard", {{"type", run.smallType}, {"n", n}, {"button", 4 + n}}));
    card_.fill("txtTime", timelib::formatDayHour(run.aStart), timelib::formatDayHour(run.aEnd));
    const Node playing = card_["gPlaying"];
    playing.add(effect("summit/bg")).setAlpha(0.45).setScale(0.6);
    playing.add(effect("summit/ball")).setScale(0.6);
    animations::angleRock(card_["gPlaying/imgPlaying"]);
    gUI::onClick(card_["btnEnter"], [this] { enter(); });
    evaluateDot(timelib::getCurTime());
    run_.onPhaseChange(
        card_,
        [this](Phase phase) {
          if (phase == Phase::settling || phase == Phase::claiming) evaluateDot(timelib::getCurTime());
        },
        dotEdges);
    tick(timelib::getCurTime());
  }

  Node node() const { return card_; }

  void tick(int64_t now) {
    card_["gPlaying"].hide();
    const Node status = card_["txtStatus"];
    status.setText(cardLine(run_, now, run_.smallType == model_->DistrictID2));
    bool isOpen = true, isGreen = false;
    switch (cardPhase(run_, now)) {
      case Phase::before:
      case Phase::preview: isOpen = false; break;
      case Phase::running:
        card_["gPlaying"].show();
        isGreen = true;
        break;
      case Phase::settling: break;
      case Phase::claiming:
        isGreen = true;
        fetchChampion();
        break;
      case Phase::over:
        isOpen = false;
        model_->getIsAwardTime();
        refreshChampion();
        break;
    }
    status.setFillColor(isGreen ? gColor::green : gColor::red);
    card_.button("btnEnter").setEnabled(isOpen);
    gColor::setGray(card_["btnEnter"], !isOpen);
  }

 private:
  void evaluateDot(int64_t now) {
    dotTime_ = now;
    card_["imgRed"].setVisible(showsRedDot(run_, now));
  }

  void fetchChampion() {
    if (model_->isInContest() || hasFetched_) return;
    hasFetched_ = true;
    model_->getIsAwardTime();
    if (model_->championInfo.contains(run_.smallType)) return refreshChampion();
    model_->reqChampion(card_.whileAlive([this](const Value&) { refreshChampion(); }));
  }

  void refreshChampion() {
    const auto& champions = model_->championInfo;
    const auto found = champions.find(run_.smallType);
    const bool shows = model_->tAwardTimeRank.contains(run_.smallType) && found != champions.end();
    card_["imgLogo"].setVisible(!shows);
    const Node area = card_["gChampion"].setVisible(shows);
    if (!shows || shownChampion_ == found->second.name) return;
    shownChampion_ = found->second.name;
    area.removeChildren();
    const Champion& champion = found->second;
    const Prefab plate = area.add(fabs().create("createChampion"));
    const PlayerLook look{champion.figureID, champion.officeLV, champion.honorID, champion.fashionID};
    const bool isTall = userModel::getHonorType(champion.honorID).honorClass >= tallHonorClass;
    plate["gBody"].add(userModel::createBody(look)).at(0, isTall ? 196 : 156);
    plate["gEffect"].add(effect("summit/champion"));
    plate["txtName"].setText(champion.name);
    plate["txtArea"].setText(gFunc::getPlatString(champion.area));
  }

  void enter() {
    userModel::data().rankingID = 0;
    if (!hasStarted(run_, timelib::getCurTime())) return void(gUI::toast("活动尚未开始"));
    if (clearsDot(run_, dotTime_) && redPointOf(run_).isRaised()) redPointOf(run_).clear();
    card_["imgRed"].hide();
    enterContest(view_, model_, run_, list_);
  }

  Node view_;
  std::shared_ptr<SummitViewModel> model_;
  Node list_;
  ActivityTime run_;
  Prefab card_;
  int64_t dotTime_ = 0;
  bool hasFetched_ = false;
  std::string shownChampion_;
};

}  // namespace

void openContestList(Node view, const std::shared_ptr<SummitViewModel>& model) {
  const Popup popup = gUI::openPopup(
      {.parent = view, .maskAlpha = 1, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createRankListView"));
  const Prefab title = root.add(gFabsMgr("common.activeTitle").create("createTitle"));
  title.at(375, 0);
  title["_txtTitle"].setText("");
  title.add(newImage("assets/image/scene2/summit/title/cn_title2.png")).at(0, 33);
  popup.closeWith(title["_btnClose"]);

  const ScrollView scroll = root.scroll("_activeScroll");
  const std::vector<ActivityTime> runs = model->getOpenActive();
  auto& cards = root.own<std::vector<Card*>>();
  const double pitch = fabs().number("cardPitch");
  for (size_t index = 0; index < runs.size(); ++index) {
    Card& card = root.own<Card>(view, model, root, scroll, runs[index]);
    card.node().at(fabs().number("cardX"), pitch / 2 + pitch * static_cast<double>(index));
    cards.push_back(&card);
  }
  scroll.setScrollHeight(pitch * static_cast<double>(runs.size()) + fabs().number("cardListTail"));
  gFunc::everySecond(root, [&cards](int64_t now) {
    for (Card* card : cards) card->tick(now);
  });
}

}  // namespace summit
