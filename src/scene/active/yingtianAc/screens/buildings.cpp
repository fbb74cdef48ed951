/*
 * Shows the two upgrade views of the academy and keeps them in step with the shared model. Each
 * opener lays out a popup, binds its texts to the model, listens for info changes and then draws
 * once by hand. An upgrade tap goes through one common check of the academy's state and action
 * points before the request is sent. On the reply the teacher house redraws itself with an effect,
 * while the cottage leaves its redraw to the listener and goes on to an interlude and the new
 * students.
 */
#include "scene/active/yingtianAc/screens/buildings.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/bound.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/yingtianAc/rules/lessonRules.hpp"
#include "scene/active/yingtianAc/screens/actionResults.hpp"
#include "scene/active/yingtianAc/screens/mainRank.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

PrefabModule fabs() { return gFabsMgr("active.yingtianAcView.buildingFabs"); }
double number(std::string_view name) { return fabs().number(name); }

// Only the inner panel is animated; the returned node is the whole view, in which callers find
// their parts and to which they tie their listeners.
Prefab openView(const Academy& academy, std::string_view builder, Callback onClose = {}) {
  const Prefab root = academy.view.add(createPiece("building", builder)).as<Prefab>();
  const Node panel = root["_gPanel"];
  animations::popIn(panel);
  gUI::onClick(root["_box/btnClose"], [root, panel, onClose] {
    // The view is removed when the closing animation ends, but `onClose` runs at the tap itself,
    // while the panel is still on screen.
    animations::popOut(panel, {.onComplete = [root] { root.removeSelf(); }});
    onClose();
  });
  return root;
}

// Refuses while closed, or offers the prop when no action point is left; otherwise runs `upgrade`.
void tryUpgrade(const Academy& academy, Callback upgrade) {
  gMusic::playEffect("button");
  // Comes before the test of the points, so a closed academy never gets as far as offering the
  // prop.
  if (academy.refuses()) return;
  if (academy.model->curStrength <= 0) {
    gUI::toast("行动力不足");
    // `upgrade` is dropped here, not resumed after a top-up: the player has to tap the button
    // again.
    return academy.topUp();
  }
  upgrade();
}

// `isTop` wins over `isNext` when the layout is chosen. Only the top column is reshaped after its
// creation: it loses its two captions and gets wider texts.
Prefab levelColumn(const TeacherLevel& row, int level, bool isNext, bool isTop) {
  const char* builder = isTop ? "createTopColumn" : isNext ? "createNextColumn" : "createCurrentColumn";
  const Prefab column = createPiece("building", builder, {{"level", level}},
                                    {{"lecture", rangeText(row.classMin, row.classMax)},
                                     {"outing", rangeText(row.outingMin, row.outingMax)}});
  const Node first = column["_rtxtEffect1"], second = column["_rtxtEffect2"];
  if (isTop) {
    column["_txtLevel"].hide();
    column["_txtEffect"].hide();
    for (const Node text : {first, second}) {
      cui::RichText::Options options = text.as<cui::RichText>().options();
      options.width = number("wideEffect");
      text.as<cui::RichText>().setOptions(options);
    }
    first.at(number("wideLeft"), first.y());
  }
  // Has to come last: the second text hangs from the first by its x and height, and both the new
  // width and the move above can change those.
  second.at(first.x(), first.y() + first.height());
  return column;
}

// The getters hold the shared model, not the number, so each reading gives the current points. The
// colour turns at the bound that tryUpgrade tests: 1 point gives 6CFF00, 0 gives DF320A.
cui::Bindings strengthBindings(const Academy& academy) {
  return {
      {"strength", [model = academy.model] { return model->curStrength; }},
      {"strengthColor", [model = academy.model] { return model->curStrength > 0 ? "6CFF00" : "DF320A"; }}};
}

// A level that the configuration lacks is not the top: its upgrade stays on offer.
bool isTopTeacher(const YingtianAcViewModel& model) {
  // With rows for levels 1 to 5, level 4 gives false because row 5 exists, level 5 gives true, and
  // level 9 gives false because its own row is missing.
  const int level = model.houseLevel.teacher;
  return model.config.teacherLevel(level) && !model.config.teacherLevel(level + 1);
}

void bindTeacherHouse(const Academy& academy, Prefab root) {
  cui::Bindings bindings = strengthBindings(academy);
  const auto model = academy.model;
  bindings.insert(bindings.end(), {{"level", [model] { return model->houseLevel.teacher; }},
                                   {"isTop", [model] { return isTopTeacher(*model); }},
                                   {"hasNextLevel", [model] { return !isTopTeacher(*model); }}});
  bindToModel(*model, root, std::move(bindings));
}

// Rebuilds the columns from nothing, so it can be called for every info change without piling up
// nodes.
void drawTeacherHouse(const Academy& academy, Prefab root, bool withEffect) {
  const YingtianAcViewModel& model = *academy.model;
  const Node info = root["_gInfo"];
  info.removeChildren();
  const int level = model.houseLevel.teacher;
  const TeacherLevel* current = model.config.teacherLevel(level);
  const TeacherLevel* next = model.config.teacherLevel(level + 1);
  // The old columns are already gone, so a level without a row leaves the panel empty instead of
  // showing outdated ranges.
  if (!current) return;
  // The top level has a single column and returns before the effect, so the upgrade that reaches
  // it is marked by sound and toast alone.
  if (!next) {
    info.add(levelColumn(*current, level, false, true)).at(fabs().point("topColumnAt"));
    return;
  }
  // The columns stand on either side of the centre: if columnX were 200 and the shift 10, this one
  // would go to -190 and the next one to 200.
  const Node now = info.add(levelColumn(*current, level, false, false))
                       .at(-number("columnX") + number("currentColumnShift"), 0);
  info.add(levelColumn(*next, level + 1, true, false)).at(number("columnX"), 0);
  info.add(newImage(fabs().picture("levelArrow")));
  if (withEffect)
    info.add(gUI::createEffectSprite({.name = "zombie/zombieUp2", .time = 1200ms}))
        .setAdditive()
        .at(now.x() + number("upgradeEffectShift"), 0);
}

void fillCell(Node cell, const YingtianAcViewModel& model, const Student& student, bool isLeft) {
  const Prefab item = cell.add(createPiece("building", "createStudentCell",
                                           {{"talent", model.getTalent(student.talentID)},
                                            {"name", student.name},
                                            {"learning", student.learning},
                                            {"identity", identityName(student.identity)},
                                            {"isRight", !isLeft}}))
                          .as<Prefab>();
  item["_gHead"].add(studentHead(student.id, number("headScale")));
}

void fillStudents(cui::RowList list, const YingtianAcViewModel& model) {
  // The row builder keeps its own copy of the sorted students, as it may run after this method has
  // returned. The model is held by reference and must outlive the list.
  const std::vector<Student> students = model.sortStudent(true);
  // Two students share a row, rounded up: 5 give (5 + 1) / 2 = 3 rows, 4 give 2, and none gives 0.
  const int rows = (static_cast<int>(students.size()) + 1) / 2;
  list.clearGroup().setFuncAndRow(
      {.rowNum = rows,
       .rowHeight = number("cellHeight"),
       .createItemFunc =
           [&model, students](Node row, int index) {
             // The backing keeps a lone last cell on the left.
             row.add(newRect(number("rowWidth"), number("cellHeight"))).setAlpha(0);
             // Rows count from 1, so row 3 starts at student 4. With 5 students there is no
             // student 5 and the right cell is left out; the left one exists in every row.
             const size_t first = static_cast<size_t>(index - 1) * 2;
             fillCell(newGroup(row).at(number("cellLeft"), 0), model, students[first], true);
             if (first + 1 < students.size())
               fillCell(newGroup(row).at(number("cellRight"), 0), model, students[first + 1], false);
           },
       .delayRow = 8});
}

// With 5 rows in the table, level 5 is the top. Unlike the teacher house, a level past the end of
// the table counts as top too.
bool isTopCottage(const YingtianAcViewModel& model) {
  return model.houseLevel.cottage >= static_cast<int>(model.config.cottage.size());
}

void bindCottage(const Academy& academy, Prefab root) {
  cui::Bindings bindings = strengthBindings(academy);
  const auto model = academy.model;
  bindings.insert(bindings.end(),
                  {{"level", [model] { return model->houseLevel.cottage; }},
                   {"nextLevel", [model] { return model->houseLevel.cottage + 1; }},
                   {"studentCount", [model] { return model->studentCount(); }},
                   {"capNow", [model] { return model->getTotalNum(model->houseLevel.cottage); }},
                   {"capNext", [model] { return model->getTotalNum(model->houseLevel.cottage + 1); }},
                   {"isTop", [model] { return isTopCottage(*model); }},
                   {"hasNextLevel", [model] { return !isTopCottage(*model); }}});
  bindToModel(*model, root, std::move(bindings));
}

void drawCottage(const Academy& academy, Prefab root) {
  const YingtianAcViewModel& model = *academy.model;
  if (isTopCottage(model)) {
    // The list of the highest level is the taller one, and the panel above it goes.
    root["_gStudent"].setY(number("topStudentsY"));
    // The sizes and positions set here are absolute, so drawing the top level again shifts nothing
    // further.
    const Point back = fabs().point("topListBack");
    root["_stuBg"].setSize(back.x, back.y);
    root["_txtStudentNum"].setY(number("topNumberY"));
    root["_gStudent/gLine"].setY(number("topLineY"));
    return fillStudents(root.list("_tableView1"), model);
  }
  fillStudents(root.list("_tableView"), model);
}

}  // namespace

// rangeText(10, 20) gives 10~20 with both numbers coloured and the tilde left as it is. The result
// is markup, so it belongs in a rich text.
std::string rangeText(int64_t least, int64_t most) {
  return stringUtil::format("<text color = '6CFF00'>{1}</text>~<text color = '6CFF00'>{2}</text>", least,
                            most);
}

void openTeacherHouse(const Academy& academy) {
  const Prefab root = openView(academy, "createTeacherView");
  bindTeacherHouse(academy, root);
  academy.model->onChange(root, Topic::info, [academy, root] { drawTeacherHouse(academy, root, false); });
  drawTeacherHouse(academy, root, false);
  gUI::onRelease(root["_btnUp"], [academy, root] {
    tryUpgrade(academy, [academy, root] {
      // The reply draws into nodes that go when the view closes, hence the tie to `root`. This
      // draw alone asks for the effect; the listener's draws pass false.
      academy.model->reqUpTeachHouse(root.whileAlive([academy, root] {
        gMusic::playEffect("up_success");
        gUI::toast("升级成功！");
        drawTeacherHouse(academy, root, true);
      }));
    });
  });
}

void openCottage(const Academy& academy) {
  const Prefab root = openView(academy, "createCottageView", [academy] { fillRankStrip(academy); });
  // Relative to the y of the layout, so it must run just once for each view.
  root["_gPanel"].setY(root["_gPanel"].y() + number("cottageShift"));
  bindCottage(academy, root);
  academy.model->onChange(root, Topic::info, [academy, root] { drawCottage(academy, root); });
  drawCottage(academy, root);
  gUI::onRelease(root["_btnUp"], [academy, root] {
    tryUpgrade(academy, [academy, root] {
      // Nothing is redrawn here: the new level and list reach the view through the info listener
      // above. The recruits wait for the end of the interlude.
      academy.model->reqUpCottage(root.whileAlive([academy] {
        showInterlude(academy, Interlude::recruitment, [academy] {
          gMusic::playEffect("up_success");
          showRecruits(academy);
        });
      }));
    });
  });
}

}  // namespace yingtianAc
