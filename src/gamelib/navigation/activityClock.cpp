// What the clock does on screen: the refusal past the end and the watch on the phase edges.
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

bool ActivityTime::refusesFrom(Phase from, const EndedNotice& notice, Edges edges) const {
  if (phase(edges) < from) return false;
  if (!notice.isDialog) {
    gUI::toast(notice.text);
  } else {
    gUI::showTextOption(
        {.texts = {notice.text}, .okListener = notice.onAnswered, .showType = ShowType::okOnly});
  }
  return true;
}

void ActivityTime::onPhaseChange(Node owner, Fn<void(Phase)> changed, Edges edges) const {
  gFunc::atEachChange(
      owner, [run = *this, edges](int64_t now) { return run.nextEdge(now, edges); },
      [run = *this, changed, edges] { changed(run.phase(edges)); });
}
