/*
 * Takes the player from naming a team to having created it. The panel collects the name and the
 * random switch, the OK button asks to confirm the cost in gold, and the confirmed request ends
 * with a picture of success. Joining at random and the notice of having joined are here too.
 */
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "scene/shared/team/pieces.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace team {
namespace {

void showCreatedPicture() {
  const Popup popup = openPanel(
      {},
      {.maskAlpha = 0.5, .motion = PopupOptions::Motion::popOut, .closesOnMaskTap = true, .closeSound = ""});
  gMusic::playEffect("up_bgm");
  popup.mask().from({.time = 200ms, .alpha = 0});
  // Waits out the mask's fade of the same 200ms before the picture is built.
  popup.after(200ms, [popup] {
    const Prefab root = popup.add(createPiece("createCreated"));
    // The pulse starts when the pop-in is complete, so two animations do not work on the picture
    // at once.
    const auto pulse = [root] { animations::breathingScale(root["_imgCreated"], {.hideScale = 0.95}); };
    animations::popIn(root, {.onComplete = pulse});
  });
}

void confirmCost(const Host& host, Popup panel, const std::string& name, bool isRandom) {
  // Runs with the answer to the request, so until then the panel stays open with the name still in
  // it.
  const auto onCreated = [=] {
    host.refreshTeam();
    panel.removeSelf();
    showCreatedPicture();
  };
  const auto create = [=] {
    // Whether a team may be created is asked at the confirmation, not when the frame opens, as it
    // may have changed meanwhile. The answer is tied to the view, the confirmation to the panel.
    if (host.model->isCreate()) host.model->reqCreateTeam(name, isRandom, host.view.whileAlive(onCreated));
  };
  gUI::createItemFrame({.format = Award::gold(userModel::data().gold),
                        .num = host.model->createCost,
                        .text1 = "是否使用",
                        .text2 = "创建队伍？",
                        .okListener = panel.whileAlive(create)});
}

}  // namespace

void showJoined(Node view) {
  gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.parent = view, .maskAlpha = 0.5, .closesOnMaskTap = true});
  popup.add(createPiece("createJoined"));
}

void showCreatePanel(const Host& host) {
  // Creating a team is held to the same check as joining one.
  if (refusesToJoin(host)) return;
  const Popup popup = openPanel(host, host.view);
  const Prefab root = popup.add(createPiece(host.look, "createCreatePanel")).at(_MW, _MH);
  popup.mask().onTap([] { return textEntry::end(), true; });

  using Event = cui::InputField::Event;
  // The panel rises above the keyboard while the name is typed.
  root.input("_inputName").setHandlerFunction([root, editingY = fabs().number("editingY")](Event event) {
    // Changes to the text are passed over. Beginning lifts the panel to editingY, and any other
    // event brings it back to the middle.
    if (event != Event::edited) root.to({.time = 100ms, .y = event == Event::began ? editingY : _MH});
  });
  const Toggle random = root["_gSwitch"].add(gUI::createSwitch({.listener = [] {
    textEntry::end();
    gMusic::playEffect("button");
  }}));
  // Typing is ended before the name is read, and the switch is read at the tap, so both are as the
  // player left them.
  gUI::onClick(root["_btnOk"], [=] {
    textEntry::end();
    confirmCost(host, popup, root["_inputName"].text(), random.isON());
  });
  for (const Node button : {root["_btnCancel"], closeButton(host.look, root)}) {
    gUI::onRelease(button, [popup] {
      textEntry::end();
      popup.close();
    });
  }
}

void joinAtRandom(const Host& host) {
  if (!refusesToJoin(host)) host.model->reqRandomApply(host.refreshTeam);
}

}  // namespace team
