#include <algorithm>

#include "drive/screen.hpp"
#include "drive/walk.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "platform/input/input.hpp"
#include "platform/input/textField.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"

namespace drive {
namespace {

// A whole text is meant before a longer one that holds it.
std::vector<Sight> sightsNamed(const std::string& name, bool isText) {
  std::vector<Sight> whole, partial;
  for (const Sight& sight : sights()) {
    if ((isText ? sight.text : sight.tag) == name) whole.push_back(sight);
    if (isText && stringUtil::contains(sight.text, name)) partial.push_back(sight);
  }
  const bool isAnyTouchable =
      std::ranges::any_of(whole, [](const Sight& sight) { return whyUntouchable(sight).empty(); });
  return isAnyTouchable || partial.empty() ? whole : partial;
}

// Of several that can be touched the first is meant, or the one whose number follows. Like a player, it
// waits a moment for a target that is still on its way in.
Point target(Arguments& arguments) {
  if (arguments.isNumber()) return arguments.point();
  const bool isText = arguments.isQuoted();
  const std::string name = arguments.word();
  const int ordinal = arguments.isNumber() ? static_cast<int>(arguments.number()) : 1;
  std::string why;
  Point point;
  const auto isFound = [&] {
    why = "is not visible";
    int count = 0;
    for (const Sight& sight : sightsNamed(name, isText)) {
      why = whyUntouchable(sight);
      point = sight.seen.centre();
      if (why.empty() && ++count == ordinal) return true;
    }
    if (count > 0) why = concat("can be touched only ", count, " times");
    return false;
  };
  // A text out of sight in a list is dragged into it, as a player looks for it.
  const auto isAtRest = [&] {
    const Point before = point;
    if (!isFound() && isText) scrollToText(name);
    return isFound() && point == before;
  };
  // The home's entries slide in one after another, the last of a full bar some seconds after the first.
  if (!waitUntil(isAtRest, 5s) && !isFound()) throw Failure(name + " " + why);
  return point;
}

void tap(Walk&, Arguments& arguments) { tapAt(target(arguments)); }

void dragFinger(Walk&, Arguments& arguments) {
  const Point from = arguments.point(), to = arguments.point();
  drag(from, to, arguments.take("hold") ? 100ms : 0ms);
}

void type(Walk&, Arguments& arguments) {
  if (!textEntry::focused()) throw Failure("no field has the keyboard");
  textEntry::type(arguments.word());
}

void back(Walk&, Arguments&) {
  input::pressBack();
  runFrames(2);
}

void monkeyStep(rng::Generator& chance) {
  const auto anywhere = [&] { return Point{chance.fraction() * _W, chance.fraction() * _H}; };
  const int64_t roll = chance.between(1, 100);
  if (roll <= 6) return input::pressBack();
  if (roll <= 20) return wait(Millis(chance.between(16, 900)));
  if (roll <= 28) return drag(anywhere(), anywhere());
  if (textEntry::focused() && roll <= 60) return textEntry::type(roll % 2 ? "12" : "大人");
  std::vector<Sight> touchable = sights();
  std::erase_if(touchable, [](const Sight& sight) {
    return !input::listens(sight.node) || !whyUntouchable(sight).empty();
  });
  tapAt(touchable.empty() || roll > 95 ? anywhere()
                                       : touchable[chance.between(0, touchable.size() - 1)].seen.centre());
}

void monkey(Walk&, Arguments& arguments) {
  const double steps = arguments.number();
  rng::Generator chance(static_cast<uint64_t>(arguments.number()));
  for (int step = 0; step < steps; ++step) monkeyStep(chance);
}

// Home, or a screen before the game, with nothing over it that holds the back key.
bool isAtRoot() {
  const std::string scene = frontScene();
  const bool isRoot = scene == sceneName::home || scene == sceneName::login || scene == sceneName::route;
  return isRoot && !gUI::isBackKeyHeld();
}

// A screen that ignores the back key must still give a way out to a touch: its close button, or a tap on
// the lower screen for a tale that waits for one.
void tapWayOut() {
  for (const Sight& sight : sights())
    if ((sight.tag == "_btnClose" || sight.tag == "btnClose") && whyUntouchable(sight).empty())
      return tapAt(sight.seen.centre());
  tapAt({_W / 2, _H * 3 / 4});
}

// A pop-up over home that passes the back key by, as a ceremony does, still gives way to a tap; a shield
// that a payment lays for half a second gives way to time.
void tapAwayOverHome() {
  const auto isCovered = [] {
    return std::ranges::any_of(
        sights(), [](const Sight& s) { return s.tag == "_btnWay" && !whyUntouchable(s).empty(); });
  };
  for (int touches = 0; frontScene() == sceneName::home && isCovered(); ++touches) {
    if (touches == 8) throw Failure("a touch does not clear what lies over home");
    tapWayOut();
    settle();
    wait(100ms);
  }
}

// As a lost player would. Dialogs and panels take a press each, and an animation may hold the key for a
// while, but every screen must give way.
void backHome(Walk&, Arguments&) {
  constexpr int patience = 16, limit = 60;
  const auto where = [] { return concat(frontScene(), " at ", gUI::curSceneIndex()); };
  for (int moves = 0, inPlace = 0, touches = 0; !isAtRoot();) {
    const std::string before = where();
    if (inPlace == patience) {
      if (++touches > 8) throw Failure("neither the back key nor a touch leaves " + before);
      tapWayOut();
      inPlace = 0;
      settle();
      continue;
    }
    if (moves == limit) throw Failure("the back key goes round, now in " + before);
    input::pressBack();
    waitUntil([&] { return where() != before; }, 600ms);
    settle();
    const bool hasMoved = where() != before;
    inPlace = hasMoved ? 0 : inPlace + 1;
    moves += hasMoved;
  }
  tapAwayOverHome();
}

const Registered<Command> commands[] = {
    {"tap", {tap}},
    {"drag", {dragFinger}},
    {"type", {type}},
    {"submit", {[](Walk&, Arguments&) { textEntry::submit(); }}},
    {"back", {back}},
    {"back home", {backHome}},
    {"wait", {[](Walk&, Arguments& arguments) { wait(Millis(arguments.number())); }}},
    {"monkey", {monkey}}};

}  // namespace
}  // namespace drive
