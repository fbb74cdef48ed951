#include "scene/active/yingtianAc/screens/lessons.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/yingtianAc/screens/actionResults.hpp"
#include "scene/active/yingtianAc/screens/buildings.hpp"
#include "scene/active/yingtianAc/screens/studentPicker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace yingtianAc {
namespace {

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

Charge& chargeOf(YingtianAcViewModel& model, Lesson lesson) {
  return lesson == Lesson::outing ? model.curTravel : model.curClass;
}

std::string effectText(const YingtianAcViewModel& model, Lesson lesson) {
  const TeacherLevel* row = model.config.teacherLevel(model.houseLevel.teacher);
  const TeacherLevel level = row ? *row : TeacherLevel{};
  if (lesson == Lesson::lecture)
    return concat("效果：提升全体学生学识", rangeText(level.classMin, level.classMax));
  return concat("效果：选择", model.config.baseConfig.studentsPerOuting, "名学生出游，每名学生提升学识",
                rangeText(level.outingMin, level.outingMax));
}

void drawStatus(Prefab view, YingtianAcViewModel& model, Lesson lesson) {
  const LessonLook look = lookOf(lesson);
  view["_rtxtConsumeEn"].setText(actionPointsLine(model.curStrength));
  // The class charge regrows only once it has run out.
  std::optional<int64_t> untilNext;
  if (lesson == Lesson::outing || model.curClass.count <= 0) untilNext = model.computeTime(look.kind);
  const Charge& charge = chargeOf(model, lesson);
  view["_rtxtConsumeProp"].setText(
      chargeLine(lesson, charge.count, model.config.baseConfig.*look.cap, untilNext));
  if (lesson == Lesson::lecture) view.fill("_rtxtStuNum", model.studentCount());
}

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
  if (const auto refusal = lessonRefusal(lesson, chargeOf(model, lesson).count, model.curStrength)) {
    gUI::toast(refusal->text);
    if (refusal->offersTopUp) academy.topUp();
    return;
  }
  if (lesson == Lesson::lecture) return holdLecture(academy, view);
  openPicker(academy, {.onComplete = [view] { view.removeSelf(); }});
}

}  // namespace

void openLesson(const Academy& academy, Lesson lesson) {
  const Prefab view = academy.view.add(createPiece("student", lookOf(lesson).builder)).as<Prefab>();
  const Node panel = view["_gPanel"];
  animations::popIn(panel);
  view["_rtxtStuNum"].setVisible(lesson == Lesson::lecture);
  view["_rtxtEffect"].setText(effectText(*academy.model, lesson));
  academy.model->onChange(view, Topic::info, [view, model = academy.model] {
    view["_rtxtConsumeEn"].setText(actionPointsLine(model->curStrength));
  });
  gFunc::everySecond(view,
                     [view, model = academy.model, lesson](int64_t) { drawStatus(view, *model, lesson); });
  gUI::onRelease(view["_btnAct"], [academy, view, lesson] { start(academy, view, lesson); });
  gUI::onClick(view["_box/btnClose"],
               [view, panel] { animations::popOut(panel, {.onComplete = [view] { view.removeSelf(); }}); });
}

}  // namespace yingtianAc
