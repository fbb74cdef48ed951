/*
 * Shows what one support earned in a popup whose background grows with the number of award rows.
 * The row count sets the height, the icons are laid into their holder, and an emitter and a sound
 * go on top. The sound's channel travels through the close handlers, so that it stops once the
 * popup has closed and before the caller is told.
 */
#include "scene/active/show/screens/supportAward.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace show {
namespace {

PrefabModule supportFabs() { return gFabsMgr("active.showView.showSupportFabs"); }

// Four to a row; a shorter list is centred with narrower gaps.
void placeAwards(Node holder, const Awards& awards) {
  const PrefabModule fabs = supportFabs();
  const auto perRow = static_cast<size_t>(fabs.number("awardColumns"));
  const double column = fabs.number("awardColumn");
  const size_t count = awards.size();
  for (size_t i = 0; i < count; ++i) {
    const Node icon = holder.add(gUI::createIconWithNum(awards[i]).setEnabled(false));
    double x = fabs.number("firstAwardColumn") + static_cast<double>(i % perRow) * column;
    // With 3 awards and 4 columns the factors are -1, 0 and 1, so the middle icon sits at 0. A
    // full row keeps the fixed grid.
    if (count < perRow) {
      const double width = icon.width() + fabs.number("fewAwardGap");
      x = (static_cast<double>(i) - static_cast<double>(count - 1) / 2) * width;
    }
    icon.at(x, static_cast<double>(i / perRow) * column);
  }
}

}  // namespace

Popup createSupportAwardView(Node parent, const SupportResult& result, Callback onClosed) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7});
  const PrefabModule fabs = supportFabs();
  const auto perRow = static_cast<size_t>(fabs.number("awardColumns"));
  // Counts rows beyond the first: 4 awards in 4 columns give 0, 5 give 1. Empty is tested first
  // because size() - 1 would wrap round.
  const size_t rows = result.awards.empty() ? 0 : (result.awards.size() - 1) / perRow;
  const Prefab root = popup.add(fabs.create("createSupportAward"));
  // The score is copied because the bindings outlive this call, while the result is only borrowed.
  root.bind({{"hasScore", [score = result.score] { return score > 0; }},
             {"score", [score = result.score] { return score; }}});
  const double height =
      fabs.number("awardBaseHeight") + fabs.number("awardRowHeight") * static_cast<double>(rows);
  root["_imgBg"].setSize(root["_imgBg"].width(), height);
  root["_gTop"].setY(-height / 2);
  placeAwards(root["_gAward"], result.awards);
  root["_gTop"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  const int channel = gMusic::playEffect("up_bgm");
  popup.onMaskTap([popup, channel, onClosed] {
    popup.close([channel, onClosed] {
      gMusic::stopChannel(channel);
      if (onClosed) onClosed();
    });
  });
  return popup;
}

}  // namespace show
