/*
 * Keeps a plate's phase line and remaining time current by reading the phase from the model and
 * running one count at a time, whose ticks refresh the plate's bindings.
 */
#include "scene/active/chuHanBattle/screens/roundCountdown.hpp"

#include "cUI/prefab.hpp"
#include "scene/shared/rounds/countdown.hpp"
#include "tools/timelib.hpp"

namespace chuHanBattle {

RoundCountdown::RoundCountdown(Node plate, Model model, OnZero onZero)
    : plate_(plate), model_(std::move(model)), onZero_(std::move(onZero)) {
  plate_.as<Prefab>().bind(
      {{"phaseLine", [this] { return line_; }}, {"countdown", [this] { return shown_; }}});
  // Fresh state may bring another phase or another end, so the running count is replaced, not
  // adjusted.
  model_->onChange(plate_, Topic::state, [this] { restart(); });
}

void RoundCountdown::restart() {
  // The old count is removed before the phase is known, so two never write to `shown_` together,
  // and without a phase none is left running.
  owner_.removeSelf();
  const std::optional<PhaseResult> phase = model_->getWeedNumTime();
  if (!phase) return;
  owner_ = newGroup(plate_);
  const PhaseText text = phaseText(*phase, timelib::getCurTime());
  // Set before the update, because the binding reads `line_` at that moment.
  line_ = text.line;
  plate_.as<Prefab>().update();
  rounds::runCountdown({.owner = owner_,
                        .countdown = {.counting = text.countdown, .left = phase->left},
                        .write =
                            [this](const std::string& shown) {
                              shown_ = shown;
                              plate_.as<Prefab>().update();
                            },
                        .onEnd = [this] { onZero_(*this); }});
}

RoundCountdown& startRoundCountdown(Node plate, Model model, RoundCountdown::OnZero onZero) {
  RoundCountdown& countdown = plate.own<RoundCountdown>(plate, std::move(model), std::move(onZero));
  countdown.restart();
  return countdown;
}

}  // namespace chuHanBattle
