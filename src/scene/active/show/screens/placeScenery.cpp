// The place screen's scenery: the figures and their chatter before the result time, the chosen after it.
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "platform/display/shape.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/rules/placeRules.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "scene/active/show/screens/placeScreen.hpp"
#include "scene/active/show/screens/talkBubble.hpp"
#include "tools/animations.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

constexpr Millis chatterPeriod = 4500ms, autoStepPeriod = 6000ms, slideTime = 100ms;
// The figure for each of the seven slots, in slot order; 3 and 4 stand twice.
constexpr int sonFigures[] = {4, 3, 3, 5, 1, 2, 4};

Node addFigure(Node slot, const std::string& name, double scale) {
  return slot.add(gUI::newSkeletalRole({.sprineName = "gongnv/" + name, .scale = scale}));
}

// Used for the wide layout alone, where figures 4 and 9 are drawn smaller than the rest.
double daughterScale(int figure) {
  if (figure == 4) return 0.86;
  return figure == 9 ? 0.83 : 1;
}

// The entrants stand larger where the place has room; place 1 makes room for the own child's card.
double groupScale(int placeID, bool isOwnPlace) {
  if (placeID == 1) return isOwnPlace ? 1 : 1.3;
  if (placeID == 3) return 1.2;
  return placeID >= 4 ? 1.1 : 1;
}

// An empty name means that no host is added, as at place 1. At place 5 the sons' event gives
// "man_host5" and the other gives "momo".
std::string hostOf(int placeID, bool isSons) {
  if (placeID == 1) return "";
  if (isSons) return concat("man_host", placeID);
  return placeID <= 3 ? "first" : "momo";
}

}  // namespace

// Picks one of the scene's groups, fills its numbered slots and only then shows and scales it, so
// the groups not picked are left as the prefab has them.
void PlaceScreen::addFigures() {
  const bool isSons = model_.rankType == sons.code();
  Node group;
  if (isSons) {
    group = root_["_gMan"];
    for (int k = 1; k <= 7; ++k) {
      const Node figure = addFigure(group[concat("g", k)], concat(sonFigures[k - 1], "_man"), 1);
      // Slots 2 and 3 hold the same figure, so the second is turned to face the other way.
      if (k == 2) figure.setXScale(-1);
    }
  } else {
    // Places 2 and 4 use the wide group with nine slots, the others the group with eight.
    const bool isWide = current_ == 2 || current_ == 4;
    group = root_[isWide ? "_gGeGe2" : "_gGeGe1"];
    for (int k = 1; k <= (isWide ? 9 : 8); ++k)
      addFigure(group[concat("g_", k)], std::to_string(k), isWide ? daughterScale(k) : 1);
    group["_imgShadow"].show();
  }
  const bool isOwnPlace = model_.selectedInfo.placeID == current_;
  group.show().setScale(groupScale(current_, isOwnPlace));
  // Without the own child's card the crowd of place 1 is scaled to 1.3 and shifted; with the card
  // it keeps its size and position.
  if (current_ == 1 && !isOwnPlace) group.moveBy(0, placeFabs().number("crowdDrop"));
  if (const std::string host = hostOf(current_, isSons); !host.empty())
    addFigure(root_["_gHost"], host, isSons || current_ <= 3 ? 0.92 : 0.9);
}

// The first line comes at once and the next after 4.5 seconds. The timer hangs on root_, which
// each build replaces, so every build has to start it again.
void PlaceScreen::addChatter() {
  line_ = 0;
  sayNextLine();
  root_.every(chatterPeriod, [this] { sayNextLine(); });
}

void PlaceScreen::sayNextLine() {
  // The line moves on even while a card is shown, so only the bubbles pause, not the conversation.
  line_ = nextChatterLine(model_.rankType, current_, line_);
  if (isCardShown_) return;
  // The chatter's holder follows the entrants; the standing host of place 1 is placed from the screen's foot.
  const bool isStanding = current_ == 1 && model_.getDialog(current_, 0, line_).speaker == Speaker::host;
  TalkBubble& bubble = createTalkBubble(root_[isStanding ? "_gHumanChat" : "_gChat"], model_,
                                        {.princeID = current_,
                                         .isShowText = true,
                                         .index = line_,
                                         .width = placeFabs().number("bubbleWidth"),
                                         .isGone = true});
  // Where the bubble goes depends on who speaks, which is known only once the bubble has been
  // made.
  const BubbleSpot spot = bubbleSpot(current_, bubble.person());
  bubble.group().at(spot.x, spot.y);
}

// A place with no result row, or with nobody chosen, is left without a winner, arrows or timer.
void PlaceScreen::addResults() {
  const ShowStore stored = model_.store();
  const auto row = std::ranges::find(stored.resultList, current_, &ResultRow::placeID);
  if (row == stored.resultList.end() || row->chosen.empty()) return;
  // The row lies in a local store that ends with this function, so it is copied for the later
  // steps.
  result_ = *row;
  // Winners are counted from 1, and direction 0 draws the first one without a slide.
  showWinner(1, 0);
  if (result_.chosen.size() == 1) return;
  const Prefab arrows = root_["_gResult"].add(createPlacePiece("createArrows"));
  const int count = static_cast<int>(result_.chosen.size());
  autoStep_ = root_.every(autoStepPeriod, [this, count] { showWinner(stepWinner(winner_, count, 1), 1); });
  for (const auto& [tag, direction] : {std::pair{"_btnLeft", -1}, std::pair{"_btnRight", 1}}) {
    const cui::Button button = arrows.button(tag);
    animations::breathingScale(button, {.time = 1000ms, .hideScale = 0.9});
    button.onRelease([this, count, direction] {
      // The first tap on an arrow ends the automatic steps, so the winner no longer changes by
      // itself under a player who is browsing.
      autoStep_.cancel();
      showWinner(stepWinner(winner_, count, direction), direction);
    });
  }
}

// Draws the winner at a position counted from 1, so it must lie between 1 and the number chosen.
// Any direction but 0 slides the old card out and the new one in.
void PlaceScreen::showWinner(int index, int direction) {
  const Node holder = root_["_gResult/gWinner"];
  const auto draw = [this, holder, index] {
    winner_ = index;
    holder.removeChildren();
    const EntrantRow& chosen = result_.chosen[index - 1];
    const Prefab card = holder.add(createPlacePiece(
        "createWinner",
        {{"child", chosen.childName},
         {"father", chosen.nickname},
         {"chance",
          chanceOf(chosen.attribute, result_.totalAttribute, chosen.support, result_.totalSupport).text}}));
    childModel::Look look{.princeID = current_, .sex = model_.kind().sex == 1 ? Sex::male : Sex::female};
    look.isAdult = true;
    card["_gFigure"].add(childModel::createChildBody(look)).setScale(placeFabs().number("winnerScale"));
  };
  if (direction == 0) return draw();
  // An almost clear sheet over the screen takes the touches during the slide, so a quick second
  // tap can't start another slide on the same holder.
  const Node shield = root_.add(newRect(750, 1334)).setAnchor(0, 0).setAlpha(0.01).swallowTouches();
  setFlag(PlayerFlag::isPlay, false);
  const double slide = placeFabs().number("slideDistance");
  // With a distance of 600, a step to the right sends the old card to -600; the holder then jumps
  // to 600 with the new card and slides back to 0.
  const double out = direction < 0 ? slide : -slide;
  Sequence(holder)
      .to(holder, {.time = slideTime, .x = out})
      .call([draw, holder, out] {
        // The cards are swapped between the two slides, while the holder is at its far end.
        draw();
        holder.setX(-out);
      })
      .to(holder, {.time = slideTime, .x = 0})
      .play([shield] {
        // The sheet and the flag have to be undone together here, or the screen would stay blocked
        // after the slide.
        shield.removeSelf();
        setFlag(PlayerFlag::isPlay, true);
      });
}

}  // namespace show
