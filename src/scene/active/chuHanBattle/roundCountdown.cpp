/*
 * Shows the current phase and its time left on a plate, and calls back once when the time is up.
 * Each restart reads the phase from the model again and replaces both timers.
 */
#include "scene/active/chuHanBattle/roundCountdown.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

namespace chuHanBattle {

RoundCountdown::RoundCountdown(Node plate, std::shared_ptr<ChuHanBattleViewModel> model, OnZero onZero)
    : plate_(plate), model_(std::move(model)), onZero_(std::move(onZero)) {}

void RoundCountdown::restart() {
  // Both timers stop before the phase is checked, so none survives when there is no phase to show.
  tick_.cancel();
  due_.cancel();
  const std::optional<PhaseResult> phase = model_->getWeedNumTime();
  if (!phase) return;
  // Ticks measure against this fixed end, so a late tick causes no drift: with now 1000 and 30
  // left, clock 1012 shows 18.
  const int64_t now = timelib::getCurTime(), end = now + phase->left;
  const PhaseText text = phaseText(*phase, now);
  const Prefab plate = plate_.as<Prefab>();
  plate.rich("_gTop/txtTopTip1").setText(text.line);
  const cui::RichText countdown = plate.rich("_gTop/txtTopTip2");
  countdown.setText(text.countdownAt(phase->left));
  tick_ = plate_.every(
      1s, [countdown, text, end] { countdown.setText(text.countdownAt(end - timelib::getCurTime())); });
  // A countdown that starts at zero or below has nothing to wait for.
  if (phase->left > 0) due_ = gFunc::atSecond(plate_, end, [this] { onZero_(*this); });
}

RoundCountdown& startRoundCountdown(Node plate, std::shared_ptr<ChuHanBattleViewModel> model,
                                    RoundCountdown::OnZero onZero) {
  // The plate owns the countdown; callers only borrow the reference.
  RoundCountdown& countdown = plate.own<RoundCountdown>(plate, std::move(model), std::move(onZero));
  countdown.restart();
  return countdown;
}

}  // namespace chuHanBattle
