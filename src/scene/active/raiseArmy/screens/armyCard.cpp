#include "scene/active/raiseArmy/screens/armyCard.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"
#include "tools/gMusic.hpp"

namespace raiseArmy {
namespace {

constexpr Millis turnTime = 300ms, sparkleTime = 1000ms;

bool isRare(int id) { return id == 6 || id == cannonID; }

General general(const RaiseArmyViewModel& model, int id) {
  const auto general = model.tArmy.find(id);
  return general == model.tArmy.end() ? General{} : general->second;
}

}  // namespace

ArmyCard::ArmyCard(const RaiseArmyViewModel& model, int generalID)
    : id_(generalID),
      root_(fabs().create(generalID == cannonID ? "createPaoItem" : "createArmyItem",
                          {{"id", generalID}, {"drawnPower", general(model, id_).power}})) {
  // By the model and the id, not by this card, which its root keeps as a copy.
  const auto read = [&model, generalID] { return general(model, generalID); };
  cui::Bindings bindings{{"count", [read] { return read().count; }}};
  if (id_ != cannonID) bindings.emplace_back("power", [read] { return read().power; });
  root_.bind(std::move(bindings));
}

void ArmyCard::flash(Millis time) const {
  const Node light = root_["_imgLight"].show();
  light.after(time, [light] { light.hide(); });
}

void ArmyCard::sparkle(bool isRareDraw) const {
  gMusic::playEffect(isRareDraw ? "multiDrawSpecial" : "multiDrawNormal");
  root_
      .add(gUI::createEffectSprite(
          {.name = isRareDraw ? "raiseArmy/ten_pao" : "raiseArmy/ten_other", .time = sparkleTime}))
      .setAdditive();
}

void ArmyCard::showEffect_3() const {
  const Node back = root_["_gBg"].show();
  root_["_gMain"].hide();
  root_["_gMsg"].hide();
  back.to({.time = turnTime,
           .xScale = fabs().number("cardEdgeOn") * back.xScale(),
           .onComplete = root_.whileAlive([this, back] {
             root_["_gMain"].show();
             back.hide();
             root_["_gDownMsg"].show();
             sparkle(isRare(id_));
           })});
}

void ArmyCard::showEffect_4() const { sparkle(false); }

void ArmyCard::showEffect_5() const {
  root_["_gMain"].show();
  root_["_gBg"].hide();
  root_["_gMsg"].hide();
  root_["_gDownMsg"].show();
}

ArmyCard& createArmyCard(const RaiseArmyViewModel& model, int generalID) {
  ArmyCard card(model, generalID);
  const Prefab root = card.root();
  return root.own<ArmyCard>(card);
}

}  // namespace raiseArmy
