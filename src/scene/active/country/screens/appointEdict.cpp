/*
 * Shows the proclamation of an appointment over its parent and lets the player dismiss it. The
 * texts and figure are filled in first, then the scroll unrolls, and only when it is open does the
 * seal appear and a tap begin to count. That tap marks the appointment as seen in the model,
 * closes the popup and hands on the caller's callback.
 */
#include "scene/active/country/screens/appointEdict.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "scene/active/country/screens/unrollScroll.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"

namespace country {
namespace {

constexpr Millis lightTurn = 25000ms;

void fillEdict(Prefab edict, const CountryViewModel& model, const EdictOptions& options) {
  const PlayerLook look = options.tHead.value_or(PlayerLook::own());
  const std::string name = options.userName.value_or(userModel::data().nickName);
  const int64_t area = options.qufu.value_or(runtimeData::data().areaType);
  edict["_gFigure"].add(userModel::createBody(look));
  edict["_gFigure"].setMaskPose({.y = gFabsMgr("active.countryView.officialsFabs").number("edictMaskDrop")});
  const auto postName = [&model](int post) { return model.officials.getIdInfo(model.config, post).name; };
  // Post names and title are looked up through the model whenever a binding is read, so the model
  // must outlive the edict. Name and server are copies.
  edict.bind({{"old", [postName, post = options.old] { return postName(post); }},
              {"new", [postName, post = options.ID] { return postName(post); }},
              {"name", [name] { return name; }},
              {"area", [area] { return gFunc::getPlatString(area); }},
              {"title", [&model, post = options.ID] {
                 return model.officials.officialChangeName(model.config, post);
               }}});
  // Centred after the binding, which gives both labels their texts.
  layout::centerInX(0, 0, {edict["_txtName"], edict["_txtArea"]});
}

}  // namespace

void showAppointEdict(Node parent, CountryViewModel& model, const EdictOptions& options) {
  const bool isMonarch = userModel::data().countryData.isLeader == 1;
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .backIndex = backIndex::none,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .closeSound = "",
                                      .isPlay = 0});
  const Prefab edict = popup.add(gFabsMgr("active.countryView.officialsFabs").create("createAppointEdict"));
  fillEdict(edict, model, options);
  animations::circle(edict["_imgLight"], lightTurn);
  // Shared between two handlers: the opened scroll sets it and the mask tap reads it, so a plain
  // bool captured by value would never change for the tap.
  const auto isClosable = std::make_shared<bool>(false);
  const Node seal = edict["_imgSeal"];
  unrollScroll(
      {.panel = edict["_gPanel"], .roller = edict["_imgRoller"], .onOpen = [seal, isMonarch, isClosable] {
         *isClosable = true;
         // The monarch watches the seal being set; anyone else finds it already there.
         if (isMonarch) return animations::seal(seal);
         seal.show();
       }});
  popup.onMaskTap(
      [popup, isClosable, &model, done = options.onComplete] {
        // Taps during the unrolling are ignored, so the edict cannot be dismissed or marked as
        // seen before it has opened.
        if (!*isClosable) return;
        model.markAppointmentSeen();
        popup.close(done);
      },
      false);
}

}  // namespace country
