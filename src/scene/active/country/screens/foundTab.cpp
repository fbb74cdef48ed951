/*
 * Builds the founding form and sends it once the player agrees to spend the prop. The button opens
 * a confirmation, its consent calls found, and found checks the prop and passes the three texts to
 * the model. Both the consent and the reply are bound to the life of the tab.
 */
#include "scene/active/country/screens/foundTab.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"

namespace country {
namespace {

constexpr Millis riseTime = 100ms;

// The prop is counted at the moment of consent, not when the form opens, and without one nothing
// is sent. The texts are read here too, so the request carries what the fields hold now.
void found(Prefab tab, CountryViewModel& model, const Callback& onFounded) {
  if (userModel::propNumber(foundingProp) < 1)
    return void(gUI::toast("未拥有" + propModel::getPropName(foundingProp)));
  model.reqChangeSata(tab.input("_inputName").text(), tab.input("_inputPassword").text(),
                      tab.input("_inputDeclaration").text(),
                      tab.whileAlive([onFounded](const Value&) { onFounded(); }));
}

}  // namespace

void createCountryFoundTab(Node content, Node screen, CountryViewModel& model, Callback onFounded) {
  const Config& config = model.config;
  const Prefab tab = content.add(
      gFabsMgr("active.countryView.countryViewFabs")
          .create("createCountryFoundTab", Value{{"nameLen", config.nameLen},
                                                 {"passwordLen", config.passwordLen},
                                                 {"manifestoLen", config.manifestoLen},
                                                 {"propName", propModel::getPropName(foundingProp)}}));
  // The screen rests at the origin of its parent.
  const double keyboardRise = gFabsMgr("active.countryView.countryViewFabs").number("keyboardRise");
  tab.input("_inputDeclaration").setHandlerFunction([screen, keyboardRise](TextField::Event event) {
    // Only the start and the end of typing move the screen; an edit in between must not restart
    // the motion.
    if (event == TextField::Event::edited) return;
    screen.to({.time = riseTime, .y = event == TextField::Event::began ? -keyboardRise : 0});
  });
  gUI::onClick(tab["_btnFound/btn"], [tab, &model, onFounded] {
    // Typing ends before the confirmation opens.
    textEntry::end();
    gNewUI::createItemFrame(
        {.prop = foundingProp,
         .text1 = "是否使用",
         .text2 = "创建领地",
         .okListener = tab.whileAlive([tab, &model, onFounded] { found(tab, model, onFounded); })});
  });
}

}  // namespace country
