/*
 * Runs the screen between choosing an enemy card and watching the duel. A tapped slot goes through
 * `ask`, which may want a confirmation, to `fight`, whose reply clears the screen's parent and
 * puts the replay there. Some looks add a countdown, and when it runs out the model is asked again
 * and the report may open. The screen node owns the object behind all this, so whatever has to
 * outlive the screen is copied into the callbacks.
 */
#include "scene/shared/yamen/duel/preFight.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "scene/shared/yamen/duel/enemyPanel.hpp"
#include "scene/shared/yamen/duel/ownPanel.hpp"
#include "scene/shared/yamen/duel/replay.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace yamen {
namespace {

class PreFight {
 public:
  PreFight(Prefab screen, PreFightOptions options, bool entryIsPlay)
      : screen_(screen),
        options_(std::move(options)),
        own_(screen["_gOwn"], screen, options_, entryIsPlay),
        entryIsPlay_(entryIsPlay) {}

  void build() {
    const bool isField = look(options_.court.activeType).preFight == PreFightLayout::field;
    // The bindings come first, since `showEnemy` works on a screen that is already bound.
    screen_.bind(duel::enemyBindings(options_.court));
    animations::breathingScale(screen_["_imgGate"], {.hideScale = 0.9});
    duel::showEnemy(options_.court, screen_, [this](int slot) { ask(slot); });
    own_.refresh();
    // The back key is taken over only if `isPlay` was set on entry; the close buttons work either
    // way.
    if (entryIsPlay_) {
      gUI::sceneJump(screen_, options_.curSceneLv, [this] {
        gMusic::playEffect("button");
        leave();
      });
    }
    if (isField) {
      gUI::onClick(screen_["_btnFieldClose"], [this] { leave(); });
    } else {
      addTopBar();
    }
    if (look(options_.court.activeType).hasDebateCountdown) startCountdown();
    if (options_.showAttrPanel == false) own_.openBuffList();
  }

 private:
  void leave() const {
    if (options_.onCompleteBack) options_.onCompleteBack();
  }

  void addTopBar() {
    const Prefab top = screen_.add(gNewUI::createTopView()).at(_MW, 38).as<Prefab>();
    top["imgTitleBg"].add(newText("衙门对决", {.size = 34, .color = gColor::golden}));
    gUI::onClick(top["btnClose"], [this] { leave(); });
  }

  // Asks only before the first fight of a visit without a buff. Once a servant is beaten or a
  // level bought, the tap goes straight on. Refusing leaves the screen as it was.
  void ask(int slot) {
    const auto& fightInfo = options_.court.model->yamenData().fightInfo;
    if (fightInfo.myInfo.buyLevel == 0 && fightInfo.enemyInfo.deadServantNum == 0) {
      gUI::showTextOption({.texts = {"未购买临时属性加成，是否继续战斗？"},
                           .okListener = screen_.whileAlive([this, slot] { fight(slot); })});
      return;
    }
    fight(slot);
  }

  void fight(int slot) {
    // A second tap while the request is under way would send another fight. The lock stays on, as
    // the reply takes this screen away.
    if (isLocked_) return;
    isLocked_ = true;
    // Fetched before the request because the reply removes the screen and this object with it. For
    // the same reason the callback below captures copies and not `this`.
    const Node holder = parent();
    options_.court.model->reqFight(
        slot, [court = options_.court, holder, end = options_.createFightEndView,
               listener = options_.createFightEndListener, protectEnd = options_.protectEndListener,
               strScore = options_.strScore](bool isOver) {
          // The reply does nothing if the holder itself has gone in the meantime.
          if (!holder) return;
          holder.removeChildren();
          holder.insert(fightAnimations(court, {.isOver = isOver,
                                                .protectEndListener = protectEnd,
                                                .createFightEndView = end,
                                                .createFightEndListener =
                                                    [listener](bool over, bool timedOut) {
                                                      // The listener is optional; this wrapper lets the
                                                      // replay call it without a test.
                                                      if (listener) listener(over, timedOut);
                                                    },
                                                .createFightEndParams = {.strScore = strScore}}));
        });
  }

  Node parent() const { return screen_.parent(); }

  void startCountdown() {
    const auto* debate = dynamic_cast<const yamen::DebateModel*>(options_.court.model.get());
    // A model of another kind has no debate time, so no countdown starts.
    if (!debate) return;
    const int64_t deadline = mathlib::added(
        options_.court.model->yamenData().fightInfo.enemyInfo.curBeganFightTime, debate->debateSeconds());
    const Node text = screen_["_txtCountdown"];
    const auto tick = [this, text, deadline] {
      // With a start at 1000 and 60 allowed the deadline is 1060: at 1050 the text shows 10, at
      // 1060 it still shows 0, and 1061 is the first moment that counts as expired.
      const int64_t left = deadline - timelib::getCurTime();
      if (left >= 0) return void(text.setText(timelib::format(left)));
      // The timer hangs on this text, so it goes first, before the request is made.
      text.removeSelf();
      options_.court.model->reqEnterPreFight([court = options_.court,
                                              listener = options_.createFightEndListener,
                                              report = options_.reportParent] {
        // Tells the listener that the fight is not over but has timed out.
        if (listener) listener(false, true);
        const auto& data = court.model->yamenData();
        // Nothing is opened when the fresh data says `haveAccept`; otherwise the report is made
        // for the servant it names.
        if (data.haveAccept) return;
        const Node select = createSelect(court, {.index = data.myServantID, .isFightEnd = true});
        (report ? report : court.parent()).insert(select);
      });
    };
    // Run once by hand so that the text is right before the first second has passed.
    tick();
    text.every(1000ms, tick);
  }

  Prefab screen_;
  PreFightOptions options_;
  // Must stay below `options_`, since the constructor hands it that member after the move and not
  // the emptied parameter.
  duel::OwnPanel own_;
  bool entryIsPlay_;
  bool isLocked_ = false;
};

}  // namespace

Node preFightView(const PreFightOptions& options) {
  if (!duel::courtModel(options.court, "pre-fight screen")) return {};
  gMusic::rePlayBGM("yamenFight");
  // Read before the screen is built, as the state to go by later: it decides about the back key
  // and is passed on to the buff list.
  const bool entryIsPlay = userModel::data().isPlay;
  const Node holder = options.parent ? options.parent : options.court.parent();
  const Prefab screen = holder.add(duel::createPiece("createPreFight"));
  screen.own<PreFight>(screen, options, entryIsPlay).build();
  return screen;
}

}  // namespace yamen
