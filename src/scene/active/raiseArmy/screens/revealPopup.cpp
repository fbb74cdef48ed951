/*
 * Deals cards one by one into a two-column scroll, then closes on a tap. start() sets a timer for
 * each card; count() is called by each tap and once by the last timed card. With three cards they
 * land at 350, 700 and 1050 ms, and the last one makes the first of the two counts that close the
 * popup. A tap before that takes its place: it puts down the rest, and the timers still to come do
 * nothing.
 */
#include "scene/active/raiseArmy/screens/revealPopup.hpp"

#include "cUI/tap.hpp"
#include "platform/display/shape.hpp"
#include "platform/scroll/scrollView.hpp"
#include "tools/gMusic.hpp"

namespace raiseArmy {
namespace {

constexpr Millis cardStep = 350ms;
constexpr int columns = 2;
constexpr double sensorAlpha = 0.01;

class Reveal {
 public:
  Reveal(const RevealOptions& options, Popup popup) : options_(options), popup_(popup) {}

  void start() {
    const ScrollView scroll = options_.frame.scroll("_scrollView");
    // Rounded up: five cards take (5 + 2 - 1) / 2 = 3 rows.
    const int rows = (options_.count + columns - 1) / columns;
    scroll.setScrollHeight(rows * options_.rowStep);
    for (int at = 0; at < options_.count; ++at) {
      popup_.after(cardStep * (at + 1), [this, at] {
        if (isSkip_) return;
        place(at, false);
        if (at + 1 == options_.count) count();
      });
    }
    // With no cards no timer would make the first count, so it is made here and one tap closes.
    if (options_.count == 0) count();
    popup_.onMaskTap([this] { count(); });
    // Under the cards a tap counts too; a drag through them scrolls.
    const Node sensor =
        scroll.add(newRect(scroll.width(), std::max(rows * options_.rowStep, scroll.height())))
            .setAlpha(sensorAlpha);
    sensor.setAnchor(0, 0);
    gFunc::setTap(
        sensor,
        [this] {
          gMusic::playEffect("button");
          count();
        },
        1, 1);
  }

 private:
  void place(int at, bool isSkipped) {
    const ScrollView scroll = options_.frame.scroll("_scrollView");
    const double column = scroll.width() / columns;
    // Card 3 lands at 1.5 columns and 1.5 rows, the middle of the second cell in the second row;
    // at / columns is a whole-number division.
    const Node slot =
        scroll.add(newGroup()).at(column * (at % columns + 0.5), options_.rowStep * (at / columns + 0.5));
    placed_ = at + 1;
    options_.addCard(slot, at, isSkipped);
  }

  void count() {
    ++taps_;
    if (taps_ >= 2) return popup_.close(options_.onClose);
    if (placed_ >= options_.count) return;
    isSkip_ = true;
    for (int at = placed_; at < options_.count; ++at) place(at, true);
  }

  RevealOptions options_;
  Popup popup_;
  int taps_ = 0, placed_ = 0;
  bool isSkip_ = false;
};

}  // namespace

Popup showReveal(const RevealOptions& options) {
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .maskAlpha = options.maskAlpha,
                                      .backIndex = backIndex::none,
                                      .closeSound = ""});
  popup.add(options.frame);
  popup.own<Reveal>(options, popup).start();
  return popup;
}

}  // namespace raiseArmy
