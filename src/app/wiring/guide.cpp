#include "app/wiring.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/share/share.hpp"
#include "util/context.hpp"
#include "util/registry.hpp"

namespace {

void install() {
  state<gUI::CeremonyHooks>() = {
      .checkFeatures = [](const std::vector<int>& featureIDs) { gHint::checkTriggerPopup(featureIDs); },
      .createShareView = [](int shareID) { return gUI::createShareView({.shareID = shareID}); }};
}

const Registered<app::Wiring> wiring{"guide", {install}};

}  // namespace
