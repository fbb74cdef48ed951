/*
 * Opens one of four activity pages, picked by the view model's open type. The page functions build
 * the content; the view hands them a callback that closes the overlay and then reports completion,
 * and gives the back key the same way out. The registration ties the view and its model to their
 * screen name.
 */
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "scene/active/sundry/pages.hpp"

namespace sundry {
namespace {

// Gives no point unless both coordinates are present, so a missing icon position differs from one
// at zero.
std::optional<Point> pointOf(const Value& place) {
  if (!place.has("x") || !place.has("y")) return {};
  return Point{place["x"].number(), place["y"].number()};
}

class SundryView : public ModelScene<SundryViewModel> {
  void create(const SceneParams& params) override {
    const Callback close = [closeComplete = params.onComplete] {
      gFunc::closeOverlay();
      closeComplete();
    };
    // Pages with a panel of their own take the back key above this.
    onBackKey(close);
    switch (model_->openType) {
      case Page::returnWelfare: return createReturnWelfare(view(), *model_, close);
      case Page::wantStrong: return createWantStrong(view(), *model_, close);
      case Page::regression:
        return createRegression(view(), model_->regressionDays, pointOf(params["iconPos"]), close);
      case Page::antiFraud:
        gNewUI::coverRoof(view(), 1);
        // Leaving the fraud page takes more than a close: homeORmap runs after the overlay is
        // closed and completion is reported.
        const Callback leaveAll = [close] {
          close();
          gUI::homeORmap();
        };
        onBackKey(leaveAll);
        return createAntiFraud(view(), *model_, leaveAll);
    }
  }
};

const RegisteredScreen<SundryView, SundryViewModel> registration{"active.sundryView"};
// It opens on the ways to grow stronger.
const OpeningPictures opening{"active.sundryView",
                              {.builders = {"active.sundryView.sundryViewFabs:createWantStrong",
                                            "active.sundryView.sundryViewFabs:createStrongGroup"}}};

}  // namespace
}  // namespace sundry
