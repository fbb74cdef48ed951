/*
 * Shows what an academy action brought: a cover that fades by itself, the result of an outing,
 * class or dispatch, and the students added by a cottage upgrade. Opening a result changes state,
 * because it applies the queued learning gains to the model, while the recruit view only reads.
 * Both lists set their scroll height first and are then filled a few rows at a time. The caller's
 * `onComplete` waits for the tap that closes the result.
 */
#include "scene/active/yingtianAc/screens/actionResults.hpp"

#include "cUI/cui.hpp"
#include "platform/display/image.hpp"
#include "scene/active/yingtianAc/screens/mainRank.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/mathlib.hpp"

namespace yingtianAc {
namespace {

constexpr Millis interludeShown = 2000ms, interludeFade = 500ms, rowStep = 10ms;
constexpr int rowsPerStep = 5;

const char* builderOf(Interlude kind) {
  switch (kind) {
    case Interlude::outing: return "createOutingInterlude";
    case Interlude::lecture: return "createLectureInterlude";
    case Interlude::recruitment: break;
  }
  return "createRecruitmentInterlude";
}

double number(std::string_view name) { return gFabsMgr("active.yingtianAcView.studentFabs").number(name); }

const char* tipOf(ResultKind kind) {
  switch (kind) {
    case ResultKind::outing: return "本次出游已结束";
    case ResultKind::lecture: return "本次开课已结束";
    case ResultKind::dispatch: break;
  }
  return "派遣结束";
}

// Builds `count` entries, five every 10 ms, while `owner` stands.
void buildInSteps(Node owner, int count, Fn<void(int index)> build, Callback done = {}) {
  // Shared, because the timer's lambda outlives this call and captures by value: every run must
  // advance the same counter.
  auto next = std::make_shared<int>(0);
  owner.every(
      rowStep,
      [=] {
        // With 12 entries the timer needs (12 + 4) / 5 = 3 runs, which build 5, 5 and 2; `done`
        // follows in the run that reaches 12.
        for (int step = 0; step < rowsPerStep && *next < count; ++step) build((*next)++);
        if (*next == count) done();
      },
      (count + rowsPerStep - 1) / rowsPerStep);
  if (count == 0) done();
}

Node addEntry(ScrollView list, int index, const std::string& markup) {
  // Two entries share a line, even indexes on the left: index 5 goes to the right column, 5 / 2 =
  // 2 line gaps down.
  const double x = number(index % 2 == 0 ? "awardColumnLeft" : "awardColumnRight");
  return list.add(createPiece("student", "createAwardEntry", {}, {{"entry", markup}}))
      .at(x, static_cast<double>(index / 2) * number("awardLineGap"));
}

}  // namespace

std::string signedAmount(int64_t amount) {
  return amount >= 0 ? concat("<text color = '6cff00'>+", amount, "</text>")
                     : concat("<text color = 'DF320A'>", amount, "</text>");
}

void showInterlude(const Academy& academy, Interlude kind, Callback done) {
  const Prefab cover = academy.view.add(createPiece("student", builderOf(kind))).as<Prefab>();
  // The fade begins after 2000 ms and takes 500 ms, so `done` runs about 2.5 seconds after the
  // call, with the cover already removed.
  cover.to({.time = interludeFade, .delay = interludeShown, .alpha = 0, .onComplete = [cover, done] {
              cover.removeSelf();
              done();
            }});
}

void showResult(const Academy& academy, const ResultOptions& options) {
  gMusic::playEffect("up_bgm");
  YingtianAcViewModel& model = *academy.model;
  // Kept in a local, because the queue is applied only once: a second call for the rows below
  // would have no gains left to give.
  const std::vector<LearningGain> gains = model.applyStudentAward();
  // The learning total is the caller's where one is given, otherwise the model's `totalKnow`; the
  // fame total comes from the model in either case.
  const Prefab popup =
      academy.view
          .add(createPiece("student", "createTravelAward", {{"tip", tipOf(options.kind)}},
                           {{"learning", signedAmount(options.learning.value_or(model.totalKnow))},
                            {"fame", signedAmount(model.totalFame)}}))
          .as<Prefab>();
  std::vector<std::string> entries;
  // The amount is passed as `Rich` because it already carries its colour tags; the name is passed
  // as plain text.
  for (const LearningGain& gain : gains)
    entries.push_back(markup::fill("<text color = 'FFA000'>{1}</text>学识{2}",
                                   std::array<markup::Arg, 2>{model.students.nameOf(gain.studentID),
                                                              markup::Rich{signedAmount(gain.gain)}}));
  // Awards follow the gains in the same list, so both share the two columns and one running index.
  for (const Award& award : options.awards) entries.push_back(model.getAwardEffect(award).text);
  const ScrollView list = popup.scroll("_scrollView");
  // Rounded up to whole lines: 5 entries need (5 + 1) / 2 = 3.
  list.setScrollHeight(static_cast<double>((entries.size() + 1) / 2) * number("awardLineGap"));
  // The entries are copied into the lambda, since the timer still reads them after this function
  // has returned.
  buildInSteps(list, static_cast<int>(entries.size()),
               [list, entries](int index) { addEntry(list, index, entries[static_cast<size_t>(index)]); });
  popup["_dim"].onTap([popup, academy, done = options.onComplete](const Touch&) {
    popup.removeSelf();
    done();
    // Redrawn after `done`, so that a change which the caller makes there shows in the strip too.
    fillRankStrip(academy);
    return true;
  });
}

void showRecruits(const Academy& academy) {
  YingtianAcViewModel& model = *academy.model;
  // Their learning reached the prestige with the upgrade's answer: the rows only show it.
  const std::vector<Student> recruits = model.addStudents;
  int64_t learning = 0;
  for (const Student& student : recruits) learning = mathlib::added(learning, student.learning);

  const Prefab view = academy.view
                          .add(createPiece("student", "createRecruitView",
                                           {{"count", recruits.size()}, {"learning", learning}}))
                          .as<Prefab>();
  const Node panel = view["_gPanel"];
  animations::popIn(panel);
  const ScrollView list = view.scroll("_scrollView");
  const double recruitGap = number("recruitGap");
  list.setScrollHeight(static_cast<double>(recruits.size()) * recruitGap);
  // Rows are built after this function returns, so the lambda keeps a copy of the recruits and the
  // shared pointer to the model, not the local reference.
  const auto addRow = [list, recruits, recruitGap, model = academy.model](int index) {
    const Student& student = recruits[static_cast<size_t>(index)];
    const Prefab row =
        list.add(createPiece("student", "createRecruit",
                             {{"name", student.name},
                              {"learning", student.learning},
                              {"talent", model->getTalent(student.learning, TalentBy::initialLearning)}}))
            .as<Prefab>();
    // Placed by the middle of its slot: with a gap of 100, the row at index 2 stands at 2 * 100 +
    // 50 = 250.
    row.at(list.width() / 2, static_cast<double>(index) * recruitGap + recruitGap / 2);
    row["_btnCheck"].hide();
    row["_gHead"].add(studentHead(student.id, number("headScale")));
  };
  // `_rtxtAdd` appears only once the last row stands, or at once when there are no recruits.
  buildInSteps(list, static_cast<int>(recruits.size()), addRow, [view] { view["_rtxtAdd"].show(); });
  view["_dim"].onTap([view, panel](const Touch&) {
    gMusic::playEffect("button");
    // The view goes only when the panel's closing animation ends; removing it at the tap would cut
    // that short.
    animations::popOut(panel, {.onComplete = [view] { view.removeSelf(); }});
    return true;
  });
}

}  // namespace yingtianAc
