/*
 * Shows the view of an outing or a lecture and starts what its button offers. `openLesson` binds
 * the texts to the model and runs `tick` every second, which writes the count-down into an
 * optional shared with the bindings and then updates the view. `start` checks the phase, the
 * charge and the action points; a lecture is then requested directly, while an outing goes on to
 * the student picker.
 */
#include "scene/active/yingtianAc/screens/lessons.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/yingtianAc/screens/actionResults.hpp"
#include "scene/active/yingtianAc/screens/buildings.hpp"
#include "scene/active/yingtianAc/screens/studentPicker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace yingtianAc {
namespace {

// What sets the twins apart. `cap` is a pointer to a member, so the cap is read from the model's
// settings whenever the binding is evaluated.
struct LessonLook {
  const char* builder;
  ChargeKind kind;
  int64_t BaseSettings::* cap;
};

LessonLook lookOf(Lesson lesson) {
  return lesson == Lesson::outing
             ? LessonLook{"createChampionArchView", ChargeKind::outing, &BaseSettings::outingCap}
             : LessonLook{"createClassroomView", ChargeKind::lesson, &BaseSettings::classCap};
}

// Returns the model's own charge and no copy, so callers see the count as it stands after the last
// request or tick.
Charge& chargeOf(YingtianAcViewModel& model, Lesson lesson) {
  return lesson == Lesson::outing ? model.curTravel : model.curClass;
}

std::string effectText(const YingtianAcViewModel& model, Lesson lesson) {
  // If the table has no row for the teacher's level, a default `TeacherLevel` supplies the range
  // and the text still builds.
  const TeacherLevel* row = model.config.teacherLevel(model.houseLevel.teacher);
  const TeacherLevel level = row ? *row : TeacherLevel{};
  if (lesson == Lesson::lecture)
    return concat("效果：提升全体学生学识", rangeText(level.classMin, level.classMax));
  return concat("效果：选择", model.config.baseConfig.studentsPerOuting, "名学生出游，每名学生提升学识",
                rangeText(level.outingMin, level.outingMax));
}

// The class charge regrows only once it has run out; the count-down is what the last tick computed.
cui::Bindings statusBindings(const std::shared_ptr<YingtianAcViewModel>& model, Lesson lesson,
                             const std::shared_ptr<std::optional<int64_t>>& untilNext) {
  return {{"isLecture", [lesson] { return lesson == Lesson::lecture; }},
          {"students", [model] { return model->studentCount(); }},
          {"effect", [model, lesson] { return effectText(*model, lesson); }},
          {"actionPoints", [model] { return actionPointsLine(model->curStrength); }},
          {"charge", [model, lesson, untilNext] {
             return chargeLine(lesson, chargeOf(*model, lesson).count,
                               model->config.baseConfig.*lookOf(lesson).cap, *untilNext);
           }}};
}

// Clearing first matters: a lecture with 2 charges left skips the computation and must not keep an
// old time, while at 0 the time is computed. Outings are computed on each tick. The update comes
// last, as the bindings read the result.
void tick(Prefab view, YingtianAcViewModel& model, Lesson lesson, std::optional<int64_t>& untilNext) {
  untilNext.reset();
  if (lesson == Lesson::outing || model.curClass.count <= 0)
    untilNext = model.computeTime(lookOf(lesson).kind);
  view.update();
}

// The view stays until the request is answered. The interlude and the result hang on the academy,
// since the view is gone by then.
void holdLecture(const Academy& academy, Prefab view) {
  academy.model->reqClass(view.whileAlive([academy, view] {
    view.removeSelf();
    showInterlude(academy, Interlude::lecture,
                  [academy] { showResult(academy, {.kind = ResultKind::lecture}); });
  }));
}

void start(const Academy& academy, Prefab view, Lesson lesson) {
  gMusic::playEffect("button");
  if (academy.refuses()) return;
  YingtianAcViewModel& model = *academy.model;
  // A refusal always shows its text, but the top-up opens only for those that offer it.
  if (const auto refusal = lessonRefusal(lesson, chargeOf(model, lesson).count, model.curStrength)) {
    gUI::toast(refusal->text);
    if (refusal->offersTopUp) academy.topUp();
    return;
  }
  if (lesson == Lesson::lecture) return holdLecture(academy, view);
  // No outing is requested yet. The view goes once the picker's request has been answered, so a
  // player who closes the picker is back here.
  openPicker(academy, {.onComplete = [view] { view.removeSelf(); }});
}

}  // namespace

void openLesson(const Academy& academy, Lesson lesson) {
  const Prefab view = academy.view.add(createPiece("student", lookOf(lesson).builder)).as<Prefab>();
  const Node panel = view["_gPanel"];
  animations::popIn(panel);
  // On the heap because the bindings and the timer both use it after this function has returned.
  const auto untilNext = std::make_shared<std::optional<int64_t>>();
  bindToModel(*academy.model, view, statusBindings(academy.model, lesson, untilNext));
  gFunc::everySecond(view, [view, model = academy.model, lesson, untilNext](int64_t) {
    tick(view, *model, lesson, *untilNext);
  });
  gUI::onRelease(view["_btnAct"], [academy, view, lesson] { start(academy, view, lesson); });
  gUI::onClick(view["_box/btnClose"],
               [view, panel] { animations::popOut(panel, {.onComplete = [view] { view.removeSelf(); }}); });
}

}  // namespace yingtianAc
