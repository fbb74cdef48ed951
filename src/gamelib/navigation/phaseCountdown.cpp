#include "gamelib/navigation/phaseCountdown.hpp"

#include "cUI/gColor.hpp"
#include "tools/timelib.hpp"

namespace gUI {

void showPhaseCountdown(Node text, int64_t start, int64_t end, int64_t now, const CountdownTexts& texts) {
  if (now < start) {
    text.setText(texts.before + timelib::format(start - now));
  } else if (now < end) {
    text.setText(texts.during + timelib::format(end - now)).setFillColor(gColor::green);
  } else {
    text.setText(texts.ended).setFillColor(gColor::red);
  }
}

}  // namespace gUI
