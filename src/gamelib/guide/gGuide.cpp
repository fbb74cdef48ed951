/*
 * Drives the tutorial through one current step at a time. Screens offer themselves through host or
 * checkTrigger; showGuide checks the step's conditions and runAction shows its actions as
 * dialogues or a spotlight. When the step is done, goNext removes the overlay and reports to the
 * server if the step asks for it, then advanceFrom picks the next step and emits `advanced`, which
 * wakes the hosted screens. setHadDoneGuideID has to run first, as there is no current step before
 * it.
 */
#include "gamelib/guide/gGuide.hpp"

#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/guide/dialogue.hpp"
#include "gamelib/guide/guideMapping.hpp"
#include "gamelib/guide/spotlight.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "platform/time/signal.hpp"
#include "tools/gMusic.hpp"
#include "util/context.hpp"
#include "util/tablelib.hpp"

namespace gGuide {
namespace {

constexpr int firstClosingStep = 38, endReport = 341, endAcknowledged = 100, unknownStep = 999;

// `current` and `serverNextData` point into `steps`, and several callbacks keep references to its
// elements, so that list must stay unchanged. While a step is current, guideID is its id; after an
// end it holds a marker and `current` is null.
struct Tutorial {
  const std::vector<Step>& steps = Step::all();
  int guideID = 0, lastSpID = 0;
  const Step* current = nullptr;
  // What follows the last step that the server knew as done at login.
  const Step* serverNextData = nullptr;
  Node overlay;
  // Keeps ceremonies back from the first action on, between the steps too.
  Node quiet;
  Signal<> advanced;

  const Step* find(int id) const {
    const auto found = std::ranges::find(steps, id, &Step::id);
    return found == steps.end() ? nullptr : &*found;
  }
  // Compares and advances addresses, so `step` must be an element of `steps`, not a copy.
  const Step* after(const Step& step) const { return &step == &steps.back() ? nullptr : &step + 1; }
  void standAt(const Step* step) {
    current = step;
    guideID = step ? step->id : step::finished;
  }
};

Tutorial& tutorial() { return state<Tutorial>(); }

void serverFlag(Callback done = {}) {
  // Reads guideID at the moment of the call, so it has to be set beforehand, as end does with its
  // marker. Ids from 38 on are sent as 341, and so are lower ones without a mapping.
  const int id = tutorial().guideID;
  const int value = id < firstClosingStep ? guideMapping8(id).value_or(endReport) : endReport;
  gNet::call("010103", {{"guideID", value}}, done);
}

void end(int marker, bool isReported) {
  clear();
  tutorial().current = nullptr;
  tutorial().guideID = marker;
  if (isReported) serverFlag();
}

// A segment is replayed from its first step, which leads to the screen where the rest of it plays.
const Step* resumePoint(const Step& lastDone, const Step& next) {
  const Step* first = tutorial().steps.data();
  // Walks back from the step after lastDone until the step before it has an sp other than next's;
  // steps without an sp are passed over. If steps 1 to 4 have sp 1, none, 2 and 2, and 3 is done,
  // the walk starts at 4 and stops at 2.
  for (const Step* step = &lastDone + 1; step != first; --step) {
    if (step[-1].sp && step[-1].sp != next.sp) return step;
  }
  return first;
}

void advanceFrom(const Step& done) {
  Tutorial& guide = tutorial();
  // The server's reply may come after the tutorial has ended or been set to another step; it must
  // not move that one.
  if (guide.current != &done) return;
  const Step* next = guide.after(done);
  if (!next) return end(step::finished, false);
  const Step* known = guide.serverNextData;
  // Cuts a replay short. If 2 was replayed and the server had already known 3 as done, the next
  // step 3 shares its sp with step 4, so the guide jumps to 4.
  guide.standAt(known && next->sp == known->sp && next->id < known->id ? known : next);
  // Comes last, because the listeners read the new current step.
  guide.advanced.emit();
}

void goNext(const Step& step) {
  tutorial().overlay.removeSelf();
  if (step.sp.value_or(0) < 1) return advanceFrom(step);
  tutorial().lastSpID = step.id;
  // The guide moves on when the reply arrives; until then guideID is still this step's, which is
  // the id being reported.
  serverFlag([&step] { advanceFrom(step); });
}

Node freshOverlay() {
  Tutorial& guide = tutorial();
  // Made once and kept until clear, while the overlay is replaced for every action.
  if (!guide.quiet) holdFlag(guide.quiet = newGroup(), PlayerFlag::isPlay, false);
  guide.overlay.removeSelf();
  guide.overlay = newGroup();
  // Leaving by the back key would strand the spotlight over another screen.
  gUI::sceneJump(guide.overlay, backIndex::next, {});
  return guide.overlay;
}

void runAction(const Step& step, size_t index) {
  // A step without actions also ends here, at once.
  if (index == step.actions.size()) return goNext(step);
  const Action& action = step.actions[index];
  const bool isNewStyle = action.hasNewDialogue && userModel::data().isOpenNewPlot.isOn();
  if (!isNewStyle && !action.isDialogue)
    return showSpotlight(freshOverlay(), action, step.id, [&step] { checkRun({step.id}); });
  const Node layer = freshOverlay();
  gNewUI::coverRoof(layer);
  gMusic::playDub(action.sound);
  showDialogue(layer, action,
               {.isNewStyle = isNewStyle,
                .opensStep = index == 0,
                .picture = isNewStyle ? step.newScene : step.sceneID,
                .onNext = [&step, index] { runAction(step, index + 1); }});
}

// Without a quest there is no panel, and nothing in the spotlight to tap.
bool isQuestPast(int questID) {
  const Value& quest = userModel::sceneData().mainMission;
  // For a step tied to quest 5, a current quest 6 is past; quest 5 itself is past when its second
  // field is 1. Emptiness is tested before any field is read.
  return quest.empty() || quest[1] == 1 || quest[2].integer() > questID;
}

void showGuide(const Step& step) {
  const auto& player = userModel::data();
  // The step stays current, so a later trigger tries it again. A quest that is past, by contrast,
  // ends the tutorial and reports it.
  if (step.officeLV && player.officeLV < *step.officeLV) return;
  if (step.mainMission && isQuestPast(*step.mainMission)) return end(step::ended, true);
  if (step.isHadAdultChild && player.isHadAdultChild != *step.isHadAdultChild) return;
  runAction(step, 0);
}

const Step* currentAmong(const std::vector<int>& stepIDs) {
  // After an end, a marker may be in the list, but `current` is null and nothing is shown.
  return tablelib::contains(stepIDs, tutorial().guideID) ? tutorial().current : nullptr;
}

}  // namespace

void setHadDoneGuideID(std::optional<int> given) {
  const int lastDone = given.value_or(unknownStep);
  Tutorial& guide = tutorial();
  const bool isEndUnknown = userModel::data().isShowGameNotice < endAcknowledged;
  end(0, false);
  if (lastDone <= 0 && !guide.steps.empty()) return guide.standAt(guide.serverNextData = guide.steps.data());
  // The server's number is mapped back to a step id where a mapping exists, and otherwise taken as
  // the id.
  const Step* done = guide.find(guideMapping7(lastDone).value_or(lastDone));
  // The end is reported only while isShowGameNotice is below 100; otherwise the guide just stays
  // idle with marker 0.
  if (!done) return end(isEndUnknown ? step::ended : 0, isEndUnknown);
  guide.serverNextData = guide.after(*done);
  if (!guide.serverNextData) return end(step::finished, isEndUnknown);
  guide.standAt(resumePoint(*done, *guide.serverNextData));
}

int guideID() { return tutorial().guideID; }

int lastSpID() { return tutorial().lastSpID; }

bool isRunning() { return tutorial().current != nullptr; }

void checkTrigger(const std::vector<int>& stepIDs) {
  if (const Step* step = currentAmong(stepIDs)) showGuide(*step);
}

bool checkRun(const std::vector<int>& stepIDs, Fn<void(bool)> then) {
  const Step* step = currentAmong(stepIDs);
  if (step) goNext(*step);
  // Runs after goNext, but perhaps before the guide has moved on, if that waits for the server.
  then(step != nullptr);
  return step != nullptr;
}

void host(Node view, std::string_view sceneName) {
  // The name is copied, since the view passed in may be gone when the signal fires.
  const Callback trigger = [scene = std::string(sceneName)] {
    if (const Step* step = tutorial().current; step && step->scene == scene) showGuide(*step);
  };
  // Hosting the same view again must not leave two listeners that would each show the step.
  tutorial().advanced.forget(view);
  tutorial().advanced.listen(view, trigger);
  // The step may have become current before this screen opened, and no signal would come for it.
  trigger();
}

// Takes the display away but leaves the current step, which a later trigger can show again.
void clear() {
  tutorial().overlay.removeSelf();
  tutorial().quiet.removeSelf();
}

}  // namespace gGuide
