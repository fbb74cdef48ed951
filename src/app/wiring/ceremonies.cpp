#include "app/wiring.hpp"
#include "gamelib/ceremonies/badgeCeremony.hpp"
#include "gamelib/ceremonies/showcases.hpp"
#include "gamelib/ceremonies/wifeCeremonies.hpp"
#include "model/applyAward.hpp"
#include "util/context.hpp"

namespace {

void install() {
  state<userModel::Ceremonies>() = {
      .honor = [](int propID) { gUI::getHonorAnimation(gUI::HonorKind::title, propID); },
      .fashion = [](int propID) { gUI::getHonorAnimation(gUI::HonorKind::fashion, propID); },
      .skin = gUI::getSkinAnimation,
      .badge = gUI::showBadgeCeremony,
      .wifeBookRises = gUI::createBookUpgrade};
}

const Registered<app::Wiring> wiring{"ceremonies", {install}};

}  // namespace
