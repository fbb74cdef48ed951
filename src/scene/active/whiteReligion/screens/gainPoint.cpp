// The unexpected gain: the model applied the buff on entry; this screen tells the story of it.
#include "scene/active/whiteReligion/screens/gainPoint.hpp"

#include "cUI/bindings.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/whiteReligion/model/pointTexts.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "tools/markup.hpp"

namespace whiteReligion {
namespace {

constexpr Millis storyTime = 1800ms, fadeIn = 200ms;

PrefabModule fabs() { return gFabsMgr("active.whiteReligionView.PlotViewFabs"); }

class GainScreen {
 public:
  GainScreen(const Screen& screen, Prefab root, Callback done)
      : screen_(screen),
        root_(root),
        done_(std::move(done)),
        gain_(screen.model->tGainPointConfig),
        texts_(GainTexts::of(gain_.iGainPlotID)),
        isTold_(!gain_.isFirstBuff) {}

  // On a first entry the servant starts invisible, waits 1800 ms, fades in over 200 ms, and tell()
  // then shows the result, about two seconds in. A return to the point skips the wait and goes
  // straight to the result.
  void build() {
    role_ = root_["_gRole"].add(servantModel::createFullBody(gain_.iGainServantID)).setAlpha(0);
    root_.bind(bindings());
    gUI::onClick(root_["_btnGo"], [this] { endPoint(screen_, root_, PointState::finished, done_); });
    if (isTold_) return showResult();
    root_.after(storyTime,
                [this] { role_.to({.time = fadeIn, .alpha = 1, .onComplete = [this] { tell(); }}); });
  }

 private:
  // The buff itself is fixed on entry; only the telling moves on.
  cui::Bindings bindings() const {
    return {
        {"plotID", [this] { return gain_.iGainPlotID; }},
        {"title", [this] { return texts_.title; }},
        {"isTold", [this] { return isTold_; }},
        {"speech", [this] { return texts_.outcome(gain_.iBuff).speech; }},
        {"message",
         [this] {
           // The raw story line is escaped so that its characters are not read as markup; the
           // result message is passed on as gainMessage built it.
           if (!isTold_) return markup::escape(texts_.talk1);
           return gainMessage(texts_, servantModel::getName(gain_.iGainServantID), gain_.iBuff);
         }},
    };
  }

  void tell() {
    // The flag must flip before the update, since the bindings read it to switch from story to
    // result.
    isTold_ = true;
    root_.update();
    showResult();
  }

  void showResult() {
    // Needed on the direct path, where build() has left the servant at alpha 0; after the fade it
    // changes nothing.
    role_.setAlpha(1);
    const Node number = root_["_gBuff"]
                            .add(gUI::createNumImg({.num = gainGlyphs(gain_.iBuff),
                                                    .imgType = int(fabs().number("buffGlyphs"))}))
                            .setScale(fabs().number("buffScale"));
    layout::centerInX(0, fabs().number("buffGap"), {root_["_imgTxtTip"], number});
    animations::popIn(root_["_gChat"]);
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
  // Must stay declared above `texts_` and `isTold_`: members are initialised in this order, and
  // both read it.
  const GainPoint gain_;
  const GainTexts texts_;
  bool isTold_;
  Node role_;
};

}  // namespace

void openGainPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "PlotViewFabs", "createGainView");
  // The root owns the object because the root's click, timer and binding callbacks all capture its
  // `this`.
  root.own<GainScreen>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
