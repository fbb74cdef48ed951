#include "cUI/cui.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/modelScene.hpp"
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

constexpr int blinks = 6, widestRow = 7;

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
    root_.image("_imgPanel").setPicture(packArt(id, "image3.png")).setEdges({30, 30, 30, 30});
    if (const auto time = model_->timeOf())
      root_.fill("_txtTime", timelib::formatYMDH(time->aStart), timelib::formatYMDH(time->aEnd));
    if (model_->drawConfig.isShowTxt) {
      root_.image("_imgProb").setPicture(packArt(id, "btn1.png"));
      gFunc::setTap(root_["_btnProb"].show(), [this] {
        gMusic::playEffect("button");
        showProbability(view(), model_->drawConfig.showTxt);
      });
    }
    root_.image("_imgDraw").setPicture(packArt(id, "btn2.png"));
    gFunc::setTap(root_["_btnDraw"], [this] { tapDraw(); });
    leaveWith(root_["_btnClose"], [] { gUI::homeORmap(); });
    refresh();
    refreshNotice();
  }

  void refresh() { pool_ = redrawPool(root_, *model_); }

  void refreshNotice() {
    const std::vector<Notice> notices = model_->tTxtNotice;
    const auto add = [notices](Node line, double x, int index) {
      const Notice& notice = notices[static_cast<size_t>(index)];
      const Prefab text = line.add(createPiece("createNotice")).at(x, 0);
      return text.fill("_txtNotice", notice.name, userModel::getFormatName(notice.award), notice.award.amount)
          .width();
    };
    const int count = static_cast<int>(notices.size());
    if (ticker_) return ticker_->refill(count, add);
    // The window's origin is its centre. The line starts at its left edge and comes round again from the
    // right, a point every 20 ms.
    const Node line = root_["_gTicker"].add(newGroup()).at(-_W / 2, 0);
    ticker_ = ticker::runTicker(line, count, add,
                                {.start = 0, .gap = 50, .speed = engine::framePeriod / 20ms, .restart = _W});
  }

  void tapDraw() {
    gMusic::playEffect("button");
    const auto& cost = pool_.cost;
    if (!cost || userModel::propNumber(cost->id) < cost->amount) return void(gUI::toast("所需道具不足"));
    const auto time = model_->timeOf();
    const ActivityTime::EndedNotice ended{.text = "活动时间已结束"};
    if (!time) return void(gUI::toast(ended.text));
    if (time->refusesFrom(ActivityTime::Phase::settling, ended, ActivityTime::playThroughEnd)) return;
    shield_ = cui::newMaskLayer(view());
    model_->reqDrawAward(*cost, whileOpen([this](const DrawResult& result) { play(result); }),
                         whileOpen([this] { lift(); }));
  }

  void lift() { shield_.removeSelf(); }

  // The draw holds the award flag until its award popup is up.
  void play(const DrawResult& result) {
    drawing_ = newGroup(root_);
    holdFlag(drawing_, PlayerFlag::isPlay, false);
    const Pool drawn = pool_;
    if (!result.isCleared && !result.won) return endDraw(result.awards);
    if (result.isCleared && drawn.lights.size() == 1) return finale(drawn, result.awards);
    Sequence run(root_);
    for (const lightRun::Step& step :
         lightRun::steps(static_cast<int>(drawn.lights.size()), result.stop + 1, blinks)) {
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
    refresh();
    refreshNotice();
    lift();
  }

  void finale(const Pool& drawn, const Awards& awards) {
    // A cleared layer that the pool did not show has nothing to light up.
    if (!drawn.grandPrize) return afterClear(awards);
    Sequence(root_)
        .await([drawn](Callback next) {
          gMusic::playEffect("awardLight");
          drawn.grandPrize
              .add(gUI::createEffectSprite({.name = "drawAward", .time = 600ms, .onComplete = next}))
              .setAdditive();
        })
        .await([this, drawn](Callback next) {
          gMusic::playEffect("particleLight");
          const int width = std::clamp(drawn.positions, 1, widestRow);
          const Node sweep = root_["_gPool"].add(
              gUI::createEffectSprite({.name = concat("draw", width), .time = 1200ms, .onComplete = next}));
          sweep.setAdditive().at(0, drawn.row.y());
        })
        .play([this, awards] { afterClear(awards); });
  }

  void afterClear(const Awards& awards) {
    if (model_->awardInfo.layer <= 0) {
      model_->reqDrawEnter(model_->activeID, whileOpen([this](const Value&) { refreshAndLift(); }),
                           whileOpen([this] { lift(); }));
    } else {
      refreshAndLift();
    }
    showDrawAward(view(), awards, AwardKind::big, endPlay());
    refreshNotice();
  }

  Callback endPlay() const {
    return [drawing = drawing_] { drawing.removeSelf(); };
  }

  void refreshAndLift() {
    refresh();
    lift();
  }

  Prefab root_;
  Pool pool_;
  Node shield_, drawing_;
  std::optional<ticker::Ticker> ticker_;
};

const RegisteredScreen<MultiDrawAwardView, MultiDrawAwardViewModel> scene{"active.multiDrawAwardView"};

}  // namespace
}  // namespace multiDraw
