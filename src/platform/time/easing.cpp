/*
 * Maps a tween's progress to its eased value. Only the "in" curves are written out, and eased()
 * mirrors them to get the "out" and "in and out" forms.
 */
#include <cmath>
#include <numbers>

#include "platform/time/tween.hpp"

namespace {

using std::numbers::pi;

double bounceOut(double t) {
  // The arcs meet at their borders: at t = 1 / 2.75 the first gives 1 and the second 0.25 + 0.75 =
  // 1.
  const auto arc = [t](double centre, double floor) {
    return 7.5625 * std::pow(t - centre / 2.75, 2) + floor;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5, 0.75);
  return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double easedIn(Ease ease, double t) {
  switch (ease) {
    case Ease::inQuad: return t * t;
    case Ease::inCubic: return t * t * t;
    case Ease::inQuart: return t * t * t * t;
    case Ease::inSine: return 1 - std::cos(t * pi / 2);
    case Ease::inExpo: return t == 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::inCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::inBack: return t * t * (2.70158 * t - 1.70158);
    case Ease::inElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75) * 2 * pi / 3);
    default: return 1 - bounceOut(1 - t);
  }
}

}  // namespace

double eased(Ease ease, double t) {
  if (ease == Ease::thereAndBack) return 1 - std::abs(1 - 2 * t);
  // The ends skip the formulas, some of which miss 0 slightly: inElastic has a factor of 2^-10
  // there.
  if (ease == Ease::linear || t <= 0 || t >= 1) return t;
  // The curves come in threes: in, out, in and out.
  const int form = (static_cast<int>(ease) - static_cast<int>(Ease::inQuad)) % 3;
  // Relies on the order of the enumerators: each "in" is followed by its "out" and its "in and
  // out".
  const auto in = static_cast<Ease>(static_cast<int>(ease) - form);
  if (form == 0) return easedIn(in, t);
  if (form == 1) return 1 - easedIn(in, 1 - t);
  // Each half runs the curve at double speed and half height: quadratic at 0.25 gives 0.5 * 0.5 /
  // 2 = 0.125.
  return t < 0.5 ? easedIn(in, 2 * t) / 2 : 1 - easedIn(in, 2 - 2 * t) / 2;
}
