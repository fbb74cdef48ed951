/*
 * Shows one spoken line of a guide step: a dimming mask, an optional story picture, and a page
 * with the text and the speaker. fillPage hands back the figure that is to fade in, or an empty
 * node, and showDialogue uses it to decide when a tap starts to count. The old and the new style
 * share this path but differ in prefab, music and the placing of the speaker.
 */
#include "gamelib/guide/dialogue.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "tools/gMusic.hpp"

namespace gGuide {
namespace {

constexpr int plainRobe = 1001;

// The lower part of a figure fades out behind the text box.
Node fadeHem(Node figure, double shift) {
  return figure.setMask("assets/image/other/mask.jpg").setMaskPose({.y = shift, .rotation = -90});
}

// Both give the figure that fades in, if any.
Node addSpeaker(Node holder, const Speaker& speaker) {
  // Without a picture the speaker is the player, drawn from their own data; wifeID is then not
  // looked at.
  if (speaker.roleImg.empty())
    return fadeHem(holder.add(userModel::createBody()).at(_MW - 120, _MH + 320).setScale(1.5), 53);
  const Node figure =
      speaker.wifeID ? Node(wifeModel::createFullBody(*speaker.wifeID)) : newImage(speaker.roleImg);
  holder.add(figure).at(_MW + 100, _MH + 140).setScale(1.4 * speaker.roleScale.value_or(1));
  if (!speaker.roleScale) return fadeHem(figure, 185);
  // The mask's shift shrinks as the figure grows: a scale of 0.7 gives 320, a scale of 1 gives
  // 224.
  return fadeHem(figure.moveBy(0, -10), 320 * (1 - (*speaker.roleScale - 0.7)));
}

Node addNewSpeaker(Node holder, const Speaker& speaker) {
  if (speaker.roleImg.empty()) {
    holder.add(userModel::createFullBody(PlayerLook::own().figureID, plainRobe))
        .at(_MW - 170, _MH + 110)
        .setScale(1.3);
    // The player's figure does not fade in, so unless this line opens the step, the tap is
    // accepted at once.
    return {};
  }
  const auto art = [&](const char* kind) {
    return holder.add(newImage(concat("assets/image/map/", kind, "/", speaker.newRoleImg, ".png")));
  };
  const Node body = art("npcbody_new").at(speaker.isLeft ? 215 : 550, 820).setScale(1.15);
  if (!speaker.posName) return body;
  // posName is an offset from the body, not a place on the screen, so the plate follows the
  // speaker to either side.
  const Node plate = art("npcname_new").at(body.position() + *speaker.posName);
  if (speaker.isFirst) {
    plate.from({.time = 500ms, .scale = 0.01});
    holder.add(gUI::createEffectSprite({.name = "stroy_name"})).at(plate.position());
  }
  return body;
}

Node fillPage(Prefab page, const Action& action, bool isNewStyle) {
  const Speaker& speaker = action.speaker;
  page["_txtName"].setText(speaker.roleName);
  // Further entries of `plain` are not shown here.
  page["_txtLine"].setText(action.plain.empty() ? "" : action.plain.front());
  if (isNewStyle) {
    gMusic::playBGM("feast");
    page["_imgNamedBox"].setVisible(!speaker.roleName.empty());
    page["_imgPlainBox"].setVisible(speaker.roleName.empty());
  } else {
    if (action.doOther) page["_imgBackdrop"].show().from({.alpha = 0});
    if (!speaker.roleName.empty()) page["_txtLine"].moveBy(0, 33);
  }
  // A line without a name gets no figure, even when the speaker has a picture.
  if (speaker.roleName.empty()) return {};
  return (isNewStyle ? addNewSpeaker : addSpeaker)(page["_gSpeaker"], speaker);
}

}  // namespace

void showDialogue(Node layer, const Action& action, const DialogueOptions& options) {
  const Node mask = cui::newMaskLayer(layer, 0.5);
  if (options.picture) {
    // The action's own scene replaces the step's picture, but has no effect when the options carry
    // no picture.
    const std::string path =
        concat("assets/image/story/scene/", action.sceneID.value_or(*options.picture), ".jpg");
    layer.add(newImageRect(path, _W, _H)).at(_MW, _MH);
  }
  const Prefab page = layer.add(
      gFabsMgr("gamelib.guideFabs").create(options.isNewStyle ? "createNewDialogue" : "createDialogue"));
  const Node speaker = fillPage(page, action, options.isNewStyle);
  // onNext is attached to the mask when the fade is over, so a tap made during the fade does not
  // skip the line.
  const Callback acceptTap = [mask, onNext = options.onNext] {
    gFunc::setTap(mask.clearListeners(), onNext, 1);
  };
  const Node fading = options.opensStep ? layer : speaker;
  // With nothing to fade there would be no onComplete, and the dialogue could not be tapped away.
  if (!fading) return acceptTap();
  fading.from({.time = 200ms, .alpha = 0.01, .onComplete = acceptTap});
}

}  // namespace gGuide
