/*
 * Turns a route's start, bend and end into evenly spaced dashes with headings. A parabola is laid
 * through the three points, each half is measured by short straight pieces, and the dashes are set
 * at equal lengths along it. The halves are joined at the bend, whose dash they share.
 */
#include "scene/active/navigateTrade/rules/routeDashes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace navigateTrade {
namespace {

constexpr int samplesPerSide = 64;

double distance(::Point a, ::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The parabola through the three points, the bend at `tau` of the way.
class Curve {
 public:
  explicit Curve(const RouteShape& shape) : shape_(shape) {
    const double before = distance(shape.first, shape.bend), after = distance(shape.bend, shape.last);
    // The bend's parameter is its share of the two chords: 30 before and 10 after give 0.75. The
    // clamp keeps the divisors tau and 1 - tau off zero, and coinciding points take the middle.
    tau_ = before + after > 0 ? std::clamp(before / (before + after), 0.05, 0.95) : 0.5;
  }

  double tau() const { return tau_; }

  ::Point at(double t) const {
    // Each weight is 1 at its own point and 0 at the other two, so the curve passes through all
    // three.
    const double l0 = (t - tau_) * (t - 1) / tau_, l1 = t * (t - 1) / (tau_ * (tau_ - 1)),
                 l2 = t * (t - tau_) / (1 - tau_);
    return {shape_.first.x * l0 + shape_.bend.x * l1 + shape_.last.x * l2,
            shape_.first.y * l0 + shape_.bend.y * l1 + shape_.last.y * l2};
  }

  double heading(double t) const {
    const double d0 = (2 * t - tau_ - 1) / tau_, d1 = (2 * t - 1) / (tau_ * (tau_ - 1)),
                 d2 = (2 * t - tau_) / (1 - tau_);
    const double dx = shape_.first.x * d0 + shape_.bend.x * d1 + shape_.last.x * d2;
    const double dy = shape_.first.y * d0 + shape_.bend.y * d1 + shape_.last.y * d2;
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
  }

 private:
  // Held by reference, so the shape must outlive the curve.
  const RouteShape& shape_;
  double tau_ = 0.5;
};

// The curve's parameter at each of `count` even steps of length between `from` and `to`, both included.
std::vector<double> evenSteps(const Curve& curve, double from, double to, int count) {
  std::vector<double> params(samplesPerSide + 1), lengths(samplesPerSide + 1, 0);
  for (int i = 0; i <= samplesPerSide; ++i) params[i] = from + (to - from) * i / samplesPerSide;
  for (int i = 1; i <= samplesPerSide; ++i)
    lengths[i] = lengths[i - 1] + distance(curve.at(params[i - 1]), curve.at(params[i]));
  std::vector<double> steps;
  for (int k = 0; k < count; ++k) {
    const double wanted = count == 1 ? 0 : lengths.back() * k / (count - 1);
    // The search leaves out the first and last entries, so i stays within 1 to samplesPerSide and
    // i - 1 is a valid index.
    const auto upper = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, wanted);
    const auto i = static_cast<size_t>(upper - lengths.begin());
    const double span = lengths[i] - lengths[i - 1];
    const double share = span > 0 ? std::clamp((wanted - lengths[i - 1]) / span, 0.0, 1.0) : 0;
    steps.push_back(params[i - 1] + (params[i] - params[i - 1]) * share);
  }
  return steps;
}

}  // namespace

std::vector<Dash> layDashes(const RouteShape& shape) {
  const int count = std::max(shape.dashCount, 2);
  const int bend = std::clamp(shape.bendDash, 2, count - 1 > 1 ? count - 1 : 2);
  const Curve curve(shape);
  std::vector<double> params = evenSteps(curve, 0, curve.tau(), bend);
  // The bend belongs to both halves, so its second copy is dropped: 10 dashes with the bend at 4
  // take 4 + 7 - 1.
  const std::vector<double> rest = evenSteps(curve, curve.tau(), 1, count - bend + 1);
  params.insert(params.end(), rest.begin() + 1, rest.end());
  params.resize(count);
  std::vector<Dash> dashes;
  for (const double t : params) dashes.push_back({curve.at(t), curve.heading(t)});
  // Interpolation may miss the given points by a rounding error, so they are written back exactly.
  // With two dashes the last point replaces the bend.
  dashes.front().at = shape.first;
  dashes[bend - 1].at = shape.bend;
  dashes.back().at = shape.last;
  return dashes;
}

}  // namespace navigateTrade
