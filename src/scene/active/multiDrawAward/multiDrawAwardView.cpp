/*
 * Runs the draw screen, from a tap on the button through the request and the lights to the award
 * popup and the next count. The model holds the costs, the cycle and the notices; `countNextDraw`
 * makes it announce a change, on which the pool is drawn anew. A tap puts up a shield that `lift`
 * takes away, and a separate node holds the award flag until the popup has opened. A draw that
 * clears a layer goes through `finale` and `afterClear`, any other through `endDraw`.
 */
#include "cUI/cui.hpp"
#include "cUI/tap.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/portraits/propIcons.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/engine.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/multiDrawAward/drawPopups.hpp"
#include "scene/active/multiDrawAward/pool.hpp"
#include "scene/shared/lightRun/lightRun.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace multiDraw {
namespace {

class MultiDrawAwardView : public ModelScene<MultiDrawAwardViewModel> {
  void create(const SceneParams&) override {
    if (!model_->hasEntry()) return gUI::homeORmap();
    gMusic::rePlayBGM("find");
    createMainView();
  }

  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    const int id = model_->activeID;
    root_.image("_imgBg").setPicture(packArt(id, "bg.jpg"));
    root_.image("_imgPanel").setPicture(packArt(id, "image3.png"));
    // The pack has the button's art only where it shows.
    if (model_->drawConfig.isShowTxt) root_.image("_imgProb").setPicture(packArt(id, "btn1.png"));
    root_.image("_imgDraw").setPicture(packArt(id, "btn2.png"));
    gFunc::setTap(root_["_btnProb"], [this] {
      gMusic::playEffect("button");
      showProbability(view(), model_->drawConfig.showTxt);
    });
    gFunc::setTap(root_["_btnDraw"], [this] { tapDraw(); });
    leaveWith(root_["_btnClose"], [] { gUI::homeORmap(); });
    // Counted before the bindings are made, so that their first values show the next cost. The
    // listener below is added after this count and misses it, which is why `showPool` is also
    // called directly.
    model_->countNextDraw();
    bindToModel(*model_, root_, bindings(), {.onWritten = [this] { fitRules(); }});
    model_->onChange(root_, [this] { showPool(); });
    showPool();
    showNotices();
  }

  cui::Bindings bindings() {
    // An empty award stands in while there is no next cost, so that the bindings on held and
    // needed amounts can still be read.
    const auto cost = [this] { return model_->nextCost.value_or(Award{}); };
    const auto when = [this](bool isStart) -> Value {
      const auto time = model_->timeOf();
      if (!time) return "";
      return timelib::formatYMDH(isStart ? time->aStart : time->aEnd);
    };
    return {
        {"start", [when] { return when(true); }},
        {"end", [when] { return when(false); }},
        {"hasProbability", [this] { return model_->drawConfig.isShowTxt; }},
        {"isUnchanged", [this] { return model_->isUnchanged(); }},
        {"isRising", [this] { return !model_->isUnchanged(); }},
        {"hasCost", [this] { return model_->nextCost.has_value(); }},
        {"costName", [this] { return model_->nextCost ? propModel::getPropName(model_->nextCost->id) : ""; }},
        {"costHeld", [cost] { return userModel::propNumber(cost().id); }},
        {"costNeed", [cost] { return cost().amount; }}};
  }

  // The pool is drawn anew at each count of the next draw, which the model announces.
  void showPool() {
    pool_ = drawPool(root_["_gPool"], *model_);
    const Node icons = root_["_gCostIcon"];
    // Cleared before the test for a cost, so that the old icon goes away when there is none.
    icons.removeChildren();
    if (!model_->nextCost) return;
    const Node icon =
        icons.add(propModel::createIcon(model_->nextCost->id)).setScale(layoutNumber("costIconScale"));
    // The id is copied into the handler, which therefore does not depend on what `nextCost` holds
    // by the time of the tap.
    gFunc::setTap(icon, [id = model_->nextCost->id] { gUI::showAwardDetail(Award::prop(id, 0)); });
  }

  // The note on costs follows the rules, and the panel ends under the note.
  void fitRules() const {
    const double below = root_["_txtRules"].boundsInParent().yMax + layoutNumber("ruleGap");
    const Node same = root_["_txtSameCost"].setY(below), rising = root_["_txtRisingCost"].setY(below);
    const Node note = model_->isUnchanged() ? same : rising;
    root_["_imgPanel"].setHeight(root_["_gRules"].y() + note.boundsInParent().yMax +
                                 layoutNumber("panelPadding"));
  }

  // The ticker runs on; a draw gives it the notices of its answer.
  void showNotices() {
    // A copy, captured by `add`, so that the ticker can build lines later without depending on the
    // model's list, which another draw may replace.
    const std::vector<Notice> notices = model_->tTxtNotice;
    const auto add = [notices](Node line, double x, int index) {
      const Notice& notice = notices[static_cast<size_t>(index)];
      const Value with{{"name", notice.name},
                       {"prop", userModel::getFormatName(notice.award)},
                       {"amount", notice.award.amount}};
      // The ticker gets the width of the text back, to space the next notice after it.
      return line.add(createPiece("createNotice", with)).setX(x)["_txtNotice"].width();
    };
    const int count = static_cast<int>(notices.size());
    if (ticker_) return ticker_->refill(count, add);
    // The window's origin is its centre. The line starts at its left edge and comes round again from the
    // right, a point every 20 ms.
    const Node line = root_["_gTicker"].add(newGroup()).setX(-_W / 2);
    ticker_ = ticker::runTicker(
        line, count, add,
        {.start = 0, .gap = layoutNumber("noticeGap"), .speed = engine::framePeriod / 20ms, .restart = _W});
  }

  void tapDraw() {
    gMusic::playEffect("button");
    const auto& cost = model_->nextCost;
    // The cost is tested before the time, so a player short of the prop sees that message even
    // after the end. Holding exactly the amount is enough.
    if (!cost || userModel::propNumber(cost->id) < cost->amount) return void(gUI::toast("所需道具不足"));
    const auto time = model_->timeOf();
    const ActivityTime::EndedNotice ended{.text = "活动时间已结束"};
    if (!time) return void(gUI::toast(ended.text));
    if (time->refusesFrom(ActivityTime::Phase::settling, ended, ActivityTime::playThroughEnd)) return;
    // Goes up only after the last refusal, since those returns do not lift it. From here each way
    // out has to call `lift`: the failed request, `endDraw`, and `afterClear` with its own
    // request.
    shield_ = cui::newMaskLayer(view());
    model_->reqDrawAward(*cost, whileOpen([this](const DrawResult& result) { play(result); }),
                         whileOpen([this] { lift(); }));
  }

  void lift() { shield_.removeSelf(); }

  // The draw holds the award flag until its award popup is up.
  void play(const DrawResult& result) {
    drawing_ = newGroup(root_);
    holdFlag(drawing_, PlayerFlag::isPlay, false);
    // The run works on its own copy, because `showPool` replaces `pool_` when the model announces
    // a change.
    const Pool drawn = pool_;
    if (!result.isCleared && !result.won) return endDraw(result.awards);
    if (result.isCleared && drawn.lights.size() == 1) return finale(drawn, result.awards);
    Sequence run(root_);
    // `stop` counts from 0 and the steps' `lit` from 1, hence the added 1: a stop of 2 among five
    // lights ends on the third, the one at index 2.
    for (const lightRun::Step& step : lightRun::steps(static_cast<int>(drawn.lights.size()), result.stop + 1,
                                                      static_cast<int>(layoutNumber("blinkSteps")))) {
      run.call([drawn, step] {
           for (size_t at = 0; at < drawn.lights.size(); ++at)
             drawn.lights[at].setVisible(static_cast<int>(at) + 1 == step.lit);
           gMusic::playEffect("iconLight");
         })
          .wait(step.time);
    }
    run.play([this, drawn, result] {
      if (result.isCleared) return finale(drawn, result.awards);
      gMusic::playEffect("get1");
      endDraw(result.awards);
    });
  }

  void endDraw(const Awards& awards) {
    showDrawAward(view(), awards, AwardKind::normal, endPlay());
    // Counting redraws the pool, so it waits until the lights have finished on the old one.
    model_->countNextDraw();
    showNotices();
    lift();
  }

  void finale(const Pool& drawn, const Awards& awards) {
    // A cleared layer that the pool did not show has nothing to light up.
    if (!drawn.grandPrize) return afterClear(awards);
    // Two effects in turn, each passing on `next` when it completes: the grand prize lights up,
    // then a sweep crosses the row. The big award follows only after both.
    Sequence(root_)
        .await([drawn](Callback next) {
          gMusic::playEffect("awardLight");
          drawn.grandPrize
              .add(gUI::createEffectSprite({.name = "drawAward", .time = 600ms, .onComplete = next}))
              .setAdditive();
        })
        .await([this, drawn](Callback next) {
          gMusic::playEffect("particleLight");
          // The sweep's effect is chosen by the number of positions: a row of 3 plays "draw3", and
          // a row wider than `widestSweep` plays the widest one. That layout number must be at
          // least 1 for the clamp to hold.
          const int width = std::clamp(drawn.positions, 1, static_cast<int>(layoutNumber("widestSweep")));
          const Node sweep = root_["_gPool"].add(
              gUI::createEffectSprite({.name = concat("draw", width), .time = 1200ms, .onComplete = next}));
          sweep.setAdditive().setY(drawn.row.y());
        })
        .play([this, awards] { afterClear(awards); });
  }

  void afterClear(const Awards& awards) {
    // With no layer left, the cycle has to be fetched again before the next draw can be counted,
    // so the shield stays up until the answer. A failed request lifts it without counting. The
    // popup below does not wait for either.
    if (model_->awardInfo.layer <= 0) {
      model_->reqDrawEnter(model_->activeID, whileOpen([this](const Value&) { countAndLift(); }),
                           whileOpen([this] { lift(); }));
    } else {
      countAndLift();
    }
    showDrawAward(view(), awards, AwardKind::big, endPlay());
    showNotices();
  }

  Callback endPlay() const {
    // The node is captured by value: a later draw puts a new one into `drawing_`, and this
    // callback must release the flag of its own draw only.
    return [drawing = drawing_] { drawing.removeSelf(); };
  }

  void countAndLift() {
    model_->countNextDraw();
    lift();
  }

  Prefab root_;
  Pool pool_;
  Node shield_, drawing_;
  // Empty until the first `showNotices`; from then on the same ticker is refilled, not started
  // again.
  std::optional<ticker::Ticker> ticker_;
};

// An object at namespace scope, so the screen is registered by its construction, with no call
// needed elsewhere.
const RegisteredScreen<MultiDrawAwardView, MultiDrawAwardViewModel> scene{"active.multiDrawAwardView"};

}  // namespace
}  // namespace multiDraw
