// The unexpected gain: the model applied the buff on entry; this screen tells the story of it.
#include "scene/active/whiteReligion/screens/gainPoint.hpp"

#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/whiteReligion/model/pointTexts.hpp"
#include "scene/active/whiteReligion/screens/pointScreen.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"

namespace whiteReligion {
namespace {

constexpr Millis storyTime = 1800ms, fadeIn = 200ms;
constexpr int buffGlyphs = 75;
constexpr double buffGap = 6, glyphScale = 1.8;

class GainScreen {
 public:
  GainScreen(const Screen& screen, Prefab root, Callback done)
      : screen_(screen),
        root_(root),
        done_(std::move(done)),
        gain_(screen.model->tGainPointConfig),
        texts_(GainTexts::of(gain_.iGainPlotID)) {}

  void build() {
    root_["_txtTip"].setText(texts_.title);
    root_["_gBg"].add(
        newImage(concat("assets/image/scene2/whiteReligion/image/gainBg/bg", gain_.iGainPlotID, ".jpg")));
    role_ = root_["_gRole"].add(servantModel::createFullBody(gain_.iGainServantID)).setAlpha(0);
    for (const char* tag : {"_btnGo", "_gChat", "_gBuff"}) root_[tag].hide();
    gUI::onClick(root_["_btnGo"], [this] { endPoint(screen_, root_, PointState::finished, done_); });
    if (!gain_.isFirstBuff) return showResult();
    root_.rich("_rtxtMsg").format("{1}", texts_.talk1);
    root_.after(storyTime,
                [this] { role_.to({.time = fadeIn, .alpha = 1, .onComplete = [this] { showResult(); }}); });
  }

 private:
  void showResult() {
    role_.setAlpha(1);
    const double buff = gain_.iBuff;
    const Node panel = root_["_gBuff"];
    const Node number =
        panel.add(gUI::createNumImg({.num = gainGlyphs(buff), .imgType = buffGlyphs})).setScale(glyphScale);
    layout::centerInX(0, buffGap, {root_["_imgTxtTip"], number});
    root_.rich("_rtxtChat").format("{1}", texts_.outcome(buff).speech);
    root_.rich("_rtxtMsg").setText(gainMessage(texts_, servantModel::getName(gain_.iGainServantID), buff));
    panel.show();
    root_["_gChat"].show();
    animations::popIn(root_["_gChat"]);
    root_["_btnGo"].show();
  }

  const Screen screen_;
  const Prefab root_;
  const Callback done_;
  const GainPoint gain_;
  const GainTexts texts_;
  Node role_;
};

}  // namespace

void openGainPoint(const Screen& screen, Callback done) {
  const Prefab root = openPointLayout(screen, "PlotViewFabs", "createGainView");
  root.own<GainScreen>(screen, root, std::move(done)).build();
}

}  // namespace whiteReligion
