// The fief scene: one view whose screens replace one another as the player's standing changes.
#include "gamelib/navigation/modelScene.hpp"
#include "scene/active/country/countryViewModel.hpp"
#include "scene/active/country/myFief.hpp"
#include "tools/gMusic.hpp"

namespace country {
namespace {

class CountryView : public ModelScene<CountryViewModel> {
  void create(const SceneParams& params) override {
    gMusic::rePlayBGM("palace");
    const int openType = params["openType"].asInt(params.enterData[3].asInt(fiefList));
    model_->mapEntry(openType, params.enterData);
    showFiefList();
  }

  // The own-fief and member-edict screens are not built yet, so every standing opens the list.
  void showFiefList() {
    screen_ = view().add(gFabsMgr("active.countryView.countryViewFabs").create("createFiefList"));
    leaveWith(screen_["_top/btnClose"]);
    createMyCountryTab(screen_["_gContent"], *model_);
  }

  Prefab screen_;
};

const RegisteredScreen<CountryView, CountryViewModel> registration{"active.countryView"};

}  // namespace
}  // namespace country
