// The own child's fate: the child, then the figure of the title it won, the title's stamp and its words.
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/ceremony.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "scene/active/show/screens/sceneEffects.hpp"
#include "scene/active/show/screens/talkBubble.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

// The spring is used for both the lower part and the figure; the hold is how long a claim's card
// stays after its stamp has started.
constexpr Millis springTime = 150ms, lightTime = 1500ms, claimHold = 1500ms;

// The suffix follows the palace name on a claim's card; an outcome kind outside 1 to 3 adds
// nothing.
std::string kindSuffix(int outcomeKind) {
  switch (outcomeKind) {
    case 1: return "-必中";
    case 2: return "-随机中选";
    case 3: return "-未中选";
    default: return "";
  }
}

Sex sexOf(const ShowViewModel& model) { return model.kind().sex == 1 ? Sex::male : Sex::female; }

// The card shows the outcome as it was when it opened: what it plays is the moment of the result.
cui::Bindings cardBindings(const ShowViewModel& model, ResultForm form) {
  const OwnEntry& own = model.selectedInfo;
  const bool isChosen = own.outcome != notChosenID, isClaim = form == ResultForm::claim;
  const Child* child = userModel::child(own.childID);
  // Wraps a value already worked out in a getter, so a later update of the card gives the same
  // answer even if the model has moved on.
  const auto fixed = [](Value value) { return [value] { return value; }; };
  return {{"isCeremony", fixed(!isClaim)},
          {"isClaim", fixed(isClaim)},
          // A plate with nothing to hold is left out.
          {"hasChance", fixed(!isClaim && isChosen)},
          {"palace", fixed(isClaim ? model.palaceName(own.placeID) + kindSuffix(own.outcomeKind) : "")},
          {"sex", fixed(std::string(model.kind().screenSex))},
          {"child", fixed(child ? child->nickName : "")},
          {"title", fixed(model.princeName(own.outcome))},
          {"outcome", fixed(own.outcome)},
          {"chance", fixed(model.ownChance().text)},
          {"attribute", fixed(shortNumber(own.attribute))},
          {"support", fixed(shortNumber(own.support))}};
}

}  // namespace

// Builds the card, then chains its steps through callbacks: spring, fade of the child, title
// figure with light and stamp, and last the words or the timed end. The steps hold the model by
// reference, so it must outlive the card.
Node createOwnResult(ShowViewModel& model, const OwnResultOptions& options) {
  const Prefab card =
      options.group.add(createCeremonyPiece("createOwnResult", {{"rankType", model.rankType}}));
  // Puts the card where the content's origin falls within the group, whatever offset the group
  // itself has.
  card.at(options.group.contentToLocal({0, 0}));
  const bool isCeremony = options.form == ResultForm::ceremony;
  card.bind(cardBindings(model, options.form));
  // For a claim or an unchosen child the chance plate is left out, so the second plate is shifted
  // to suit.
  if (!isCeremony || model.selectedInfo.outcome == notChosenID)
    card["_imgPlate2"].moveBy(0, ceremonyFabs().number("plateDrop"));
  // Both a tap and the claim's timer can end the card. The flag is shared by all copies of the
  // callback, so onComplete runs once, whichever comes first.
  auto isDone = std::make_shared<bool>(false);
  const auto complete = [isDone, onComplete = options.onComplete] {
    if (!std::exchange(*isDone, true)) onComplete();
  };
  gUI::onRelease(card["_gTouch"], complete);

  // The callbacks below capture by copy, which copies the entry behind this reference. The title,
  // light and words therefore keep the outcome that the card opened with.
  const OwnEntry& own = model.selectedInfo;
  const Node upper = card["_gUpper"];
  // The child is first drawn as it looked as an entrant, by its attribute; when no identity fits
  // that attribute, 0 is used.
  const childModel::Look look{.sex = sexOf(model),
                              .identityID = childModel::calIdentityID(own.attribute).value_or(0),
                              .isAdult = true,
                              .childAttr = own.attribute};
  const Node figure =
      upper.add(childModel::createChildBody(look)).setScale(ceremonyFabs().number("resultFigureScale"));
  animations::zoomObject(card["_gLower"], {.bigScale = 1.1, .time = springTime});
  // The fade waits 500 ms after the spring and lasts 1000 ms, so the title figure appears about
  // 1.5 seconds after the spring has ended.
  animations::zoomObject(
      figure,
      {.bigScale = 0.9, .time = springTime, .onComplete = [=, &model] {
         fadeOutAndRemove(
             figure,
             [=, &model] {
               const childModel::Look title{.princeID = own.outcome, .sex = sexOf(model), .isAdult = true};
               upper.add(childModel::createChildBody(title));
               // An unchosen child gets a different light, though its figure and stamp go through
               // the same steps.
               const std::string light = own.outcome == notChosenID ? "show/light2" : "show/light1";
               upper.add(gUI::createEffectSprite({.name = light, .time = lightTime}))
                   .setY(ceremonyFabs().number("lightAt"));
               const Node name = card["_imgStamp"];
               // The effect works with the stamp's own picture, read from the node, and the node
               // itself is shown only when the effect calls back.
               animations::sealEffect(
                   {.group = card, .path = name.as<Image>().filePath(), .obj = name, .onListener = [name] {
                      name.show();
                    }});
               if (!isCeremony) {
                 // A claim ends by itself here and gets no words. The ceremony goes on to the
                 // bubble and stays until it is tapped.
                 card.after(claimHold, complete);
                 return;
               }
               TalkBubble& words = createTalkBubble(
                   card, model, {.talkKind = TalkKind::outcome, .princeID = own.outcome, .fontSize = 24});
               words.group().at(ceremonyFabs().point("wordsAt"));
             },
             {.time = 1000ms, .delay = 500ms});
       }});
  return card;
}

}  // namespace show
