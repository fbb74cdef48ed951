// Every point is one road: its gated request, its screen, and the map rebuilt once the screen is done.
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/requests/reports.hpp"
#include "scene/active/whiteReligion/screens/fightPoint.hpp"
#include "scene/active/whiteReligion/screens/gainPoint.hpp"
#include "scene/active/whiteReligion/screens/mysteryShopPoint.hpp"
#include "scene/active/whiteReligion/screens/packPoint.hpp"
#include "scene/active/whiteReligion/screens/plotPoint.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {
namespace {

using namespace std::chrono_literals;

using Opener = void (*)(const Screen&, Callback);
}  // namespace

// Several kinds share a label on purpose: chest and cellar read alike, as do mystery and pack, so
// the text can't serve to tell kinds apart. `none`, or a value outside the enum, falls through to
// the last return.
std::string pointTypeLabel(PointType type) {
  switch (type) {
    case PointType::soldier: return "小兵";
    case PointType::guardian: return "护法";
    case PointType::boss: return "Boss";
    case PointType::chest:
    case PointType::cellar: return "探索";
    case PointType::gain: return "意外事件";
    case PointType::story: return "剧情";
    case PointType::mystery:
    case PointType::pack: return "商人";
    case PointType::none: break;
  }
  return "未知";
}

// The screen opens from the request's callback, so it can read what the reply left in the model.
// For `none` nothing is requested and `done` never runs.
void openPoint(const Screen& screen, int64_t id, PointType type, Callback done) {
  WhiteReligionViewModel& model = *screen.model;
  // Captures by value, since the callback may run after this function has returned and its
  // reference parameters are gone.
  const auto open = [screen, done](Opener opener) {
    return [screen, done, opener] { opener(screen, done); };
  };
  switch (type) {
    case PointType::soldier:
    case PointType::guardian:
    case PointType::boss:
      // The three fights share one screen that also needs the type, which the `Opener` signature
      // has no place for.
      return model.reqReadyFight(id, [screen, type, done] { openFightPoint(screen, type, done); });
    case PointType::chest: return model.reqChest(id, open(openChestPoint));
    case PointType::cellar: return model.reqBaozdj(id, open(openCellarPoint));
    case PointType::gain: return model.reqGainPiont(id, open(openGainPoint));
    case PointType::story: return model.reqPlotPiont(id, open(openPlotPoint));
    case PointType::mystery: return model.reqMysteryShop(id, open(openMysteryShopPoint));
    case PointType::pack: return model.reqRmbShop(id, open(openPaidPackPoint));
    case PointType::none: return;
  }
}

void askGiveUp(WhiteReligionViewModel& model, const GiveUp& giveUp, Node alive, Callback after) {
  // The point counts the give-up the server took, whether or not its screen is still there.
  const auto given = [behaviour = giveUp.behaviour, after = Callback(alive.whileAlive(std::move(after)))] {
    gReq::reqClientPoint(behaviour);
    after();
  };
  // The confirm handler holds the model by reference and is guarded by `alive`, so the model must
  // live at least as long as that node. The give-up is sent only from this handler; cancelling
  // runs the caller's own listener.
  gUI::showTextOption(
      {.texts = {giveUp.question},
       .okListener = alive.whileAlive([&model, given] { model.reqGo(PointState::givenUp, given); }),
       .cancelListener = giveUp.onCancel,
       .okText = giveUp.okText,
       .cancelText = giveUp.cancelText});
}

Node createKnivesMarker() {
  const PrefabModule fabs = mainFabs();
  const Node mark = newGroup();
  const Node holder = mark.add(newGroup()).at(fabs.point("knifeHolderAt"));
  const std::string art = fabs.picture("knife");
  const auto knife = [&](double x, double swing) {
    const Node blade = holder.add(newImage(art)).setAnchor(0.5, 1).at(x, 0);
    // The delays chain four tweens of 200ms: out, back, out, back, 800ms in all. The timer below
    // repeats them every 1100ms, which leaves a rest of 300ms; a longer swing needs a longer
    // period or the rounds overlap.
    const auto swingOnce = [blade, swing] {
      blade.to({.time = 200ms, .rotation = swing});
      blade.to({.time = 200ms, .delay = 200ms, .rotation = 0});
      blade.to({.time = 200ms, .delay = 400ms, .rotation = swing});
      blade.to({.time = 200ms, .delay = 600ms, .rotation = 0});
    };
    // Starts the first round at once, without waiting for the timer.
    swingOnce();
    blade.every(1100ms, swingOnce);
  };
  const double apart = fabs.number("knifeX");
  // The knives mirror each other: the left one swings by 50 degrees and the right one by -50.
  knife(-apart, 50);
  knife(apart, -50);
  return mark;
}

Node createTroopMarker() {
  const Node troop = newGroup();
  const auto figure = [&](int kind, double x, double y, double scale) {
    troop
        .add(gUI::createEffectSprite(
            {.name = concat("white/dile/top/", kind, "/top"), .time = 500ms, .loop = 0}))
        .at(x, y)
        .setScale(scale);
  };
  figure(2, -50, 40, 0.8);
  figure(2, 50, 40, 0.8);
  figure(1, 0, -80, 1.2);
  // Scales the group and not the figures, so the distances between them shrink or grow along with
  // their size.
  troop.setScale(mainFabs().number("troopScale"));
  return troop;
}

}  // namespace whiteReligion
