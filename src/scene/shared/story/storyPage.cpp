/*
 * Shows one story page at a time, rebuilding the whole page in the group for each. show decides
 * between building at once and fading through black, and build lays out the page and connects its
 * tap. The last background and speaker are remembered between pages, and they decide which fades
 * are played.
 */
#include "scene/shared/story/storyPage.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/typing.hpp"

namespace story {
namespace {

constexpr double nearlyClear = 0.01;
constexpr int noBackground = -1;

Prefab create(const Look& look) { return gFabsMgr(look.module).create("createStoryPage"); }

}  // namespace

Player::Player(Node group, Node fadeParent, Look look)
    : group_(group), fadeParent_(fadeParent), look_(look) {}

void Player::clear() const { group_.removeChildren(); }

void Player::show(const Page& page, Fn<bool()> onTap, Callback onRead) {
  // Read before the exchange below overwrites the last background.
  const bool isFirst = lastBackground_ == noBackground;
  // The exchange comes first in the condition, so the new background is recorded on either path.
  // Going from 3 to 3 builds at once, from 3 to 4 fades.
  if (page.background == std::exchange(lastBackground_, page.background) || (isFirst && !look_.fadesFirst))
    return build(page, std::move(onTap), std::move(onRead));
  const Node black = cui::newMaskLayer(fadeParent_, 0).setFillColor(Color::hex(0x000000));
  // Keeps taps from reaching the old page while it is being covered.
  black.swallowTouches();
  // The page is built once the black is full, so the swap is not seen. The callback holds this
  // player, which has to outlive the fade.
  black.to({.time = look_.blackFade, .alpha = 1, .onComplete = [=, this] {
              build(page, onTap, onRead);
              black.toFront();
              black.to({.time = look_.blackFade, .alpha = nearlyClear, .onComplete = [black] {
                          black.removeSelf();
                        }});
            }});
}

void Player::build(const Page& page, Fn<bool()> onTap, Callback onRead) {
  clear();
  const Prefab root = group_.add(create(look_)).as<Prefab>();
  if (page.makeBackground) root["_gBg"].add(page.makeBackground());
  root["_txtName"].setVisible(!page.name.empty()).setText(page.name);
  const Node line = root[page.isMarkup ? "_rtxtLine" : "_txtLine"];
  if (page.name.empty()) line.at(line.x(), root["_txtName"].y());
  animations::breathingScale(root["_txtContinue"]);

  Millis delay = 0ms;
  if (page.makeFigure) {
    const Node figure = root["_gFigure"].add(page.makeFigure()).at(page.figureAt);
    // A new speaker fades in and typing waits for it, while the same one stands there at once.
    // With no speaker recorded yet, the first figure fades too.
    if (lastSpeaker_ != page.speaker) {
      figure.from({.time = look_.figureFade, .alpha = 0});
      delay = look_.figureFade;
    }
  }
  lastSpeaker_ = page.speaker;
  if (!look_.isTyped) {
    line.setText(page.text);
    root["_dim"].onTap([=](const Touch&) {
      gMusic::playEffect("button");
      if (!onTap || onTap()) onRead();
      return true;
    });
    return;
  }
  const typing::Typist typist = typing::type(
      line, page.text, {.step = look_.keystroke, .delay = delay, .write = [line](const std::string& shown) {
                          line.setText(shown);
                        }});
  root["_dim"].onTap([=](const Touch&) {
    gMusic::playEffect("button");
    // The caller's answer comes first, and false stops here. Otherwise a tap during typing
    // completes the line, and the next one reads on.
    if (onTap && !onTap()) return true;
    typist.isDone() ? onRead() : typist.finish();
    return true;
  });
}

}  // namespace story
