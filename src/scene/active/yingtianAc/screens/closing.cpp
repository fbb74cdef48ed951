/*
 * Plays the academy's stories and writes its closing texts. playStory goes through a fixed list of
 * pages, turning each into a page for the shared story player; after the last one the opening
 * hands over to the tour, and the closing puts the result over the same dark layer. The result is
 * the verse alone when there are no students, otherwise their cards with a message or, if no
 * identity counts, with the verse. All of it hangs on one story node, whose removal ends the
 * story. The edict is built apart from the story, from the same kind of end values.
 */
#include "scene/active/yingtianAc/screens/closing.hpp"

#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/yingtianAc/screens/academy.hpp"
#include "scene/shared/story/storyPage.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace yingtianAc {
namespace {

constexpr const char* fabs = "active.yingtianAcView.yingtianEndFabs";
constexpr const char* indent = "\u3000\u3000";

double number(std::string_view name) { return gFabsMgr(fabs).number(name); }
// Missing the top of the list, for an academy whose students earned no identity.
constexpr const char* fallbackVerse =
    "\u3000\u3000十年寒窗苦读书，金榜未见姓名书。莫道桑榆时已晚，为霞尚可满天铺。来年春闱再相会，定教杏园看花"
    "足。";

// Pictures by their names in the layout; a page without a figure names none.
struct ScriptPage {
  const char* background;
  const char* speaker;
  // Must be an empty string, never null, when there is no figure: pageOf reads its first
  // character.
  const char* figure;
  const char* text;
};

const ScriptPage closingPages[] = {
    {"academy", "太监", "court",
     "\u3000\u3000圣上口谕：今岁应天书院诸生勤勉向学，学识日进。礼部已将各生功名录定，金榜即刻张挂，着书院山"
     "长前来观榜！"},
    {"feast", "", "", "\u3000\u3000春风得意马蹄疾，一日看尽长安花。龙虎榜上标姓字，琼林宴里醉霞觞。"},
};

const ScriptPage openingPages[] = {
    {"throne", "太监", "court",
     "\u3000\u3000圣上有旨：国以才立，政以才治。教化乃立国之本，应天书院为天下文枢，朕甚重之，望其为朝廷广育"
     "贤才。"},
    {"academy", "太监", "court",
     "\u3000\u3000圣上素闻大人贤明，特将应天书院托付大人执掌。望大人修葺学舍、延聘良师、教导诸生，莫负圣恩"
     "！"},
};

// The spans point into the constant tables above, so they stay valid after the return and can be
// kept by the page callbacks.
std::span<const ScriptPage> pagesOf(Script script) {
  return script == Script::closing ? std::span(closingPages) : std::span(openingPages);
}

story::Page pageOf(const ScriptPage& page, int index) {
  const bool hasFigure = *page.figure != '\0';
  // The background callback holds a copy of the page, as it may run after this method has
  // returned. The copied pointers lead to string literals and remain valid.
  story::Page shown{.background = index,
                    .makeBackground =
                        [page, hasFigure] {
                          const Node backdrop = newGroup();
                          backdrop.add(newImage(gFabsMgr(fabs).picture(page.background))).setSize(_W, _H);
                          // Dimmed only behind a figure; a page without one shows its picture at
                          // full strength.
                          if (hasFigure)
                            backdrop.add(newRect(_W, _H).setFillColor(
                                Color::hex(0x000000).withAlpha(number("backdropDim"))));
                          return backdrop;
                        },
                    .name = page.speaker,
                    .text = page.text};
  // Without this test a page that has no figure would look up a picture with an empty name.
  if (hasFigure) {
    shown.makeFigure = [figure = page.figure] {
      return newImage(gFabsMgr(fabs).picture(figure)).setScale(number("figureScale")).setAnchor(0.5, 1);
    };
    shown.figureAt = gFabsMgr(fabs).point("figureAt");
  }
  return shown;
}

// The bonus is looked up in the configuration by the student's identity; it is not stored with the
// student.
Node createStudentCard(const YingtianAcViewModel& model, const Student& student) {
  const Prefab card =
      gFabsMgr(fabs).create("createStudentItem", {{"name", student.name},
                                                  {"identity", identityName(student.identity)},
                                                  {"bonus", model.config.bonusOf(student.identity)}});
  card["_gHead"].add(studentHead(student.id, number("headScale")));
  return card;
}

// Both arguments are copies, since removing the story can destroy the handler that called this,
// along with what it captured. `done` runs last and finds the story already gone.
void closeStory(Node story, Callback done) {
  gMusic::playEffect("button");
  story.removeSelf();
  done();
}

void showPlacard(Node story, const YingtianAcViewModel& model, Callback done) {
  const std::vector<Student> students = model.sortStudent(true);
  // There is nothing to list, so a box with the verse takes the place of the placard, and
  // completing it ends the story in the same way.
  if (students.empty()) {
    const SuccessBox box =
        gNewUI::createSuccessBoxView({.parent = story,
                                      .imgTitlePath = gFabsMgr(fabs).picture("verseTitle"),
                                      .baseTitleY = number("verseTitleY"),
                                      .maskAlpha = number("verseShade"),
                                      .onComplete = [story, done] { closeStory(story, done); }});
    box.add(newText(fallbackVerse, {.size = 24, .width = number("verseWidth")}))
        .at(gFabsMgr(fabs).point("verseAt"));
    return;
  }
  const EndValue end = model.computeEndValue();
  const Prefab placard =
      story
          .add(gFabsMgr(fabs).create("createGoldPlacard", {},
                                     {{"message", end.isAny ? placardMessage(model, end) : fallbackVerse}}))
          .as<Prefab>();
  // The move is relative, which works because the placard has just been created and is moved once.
  if (!end.isAny) placard["_gStu"].moveBy(0, number("shortMessageShift"));
  const ScrollView list = placard.scroll("_scrollView");
  const double cardRowGap = number("cardRowGap"), firstCardRow = number("firstCardRow");
  const double cardLeft = number("cardLeft"), cardRight = number("cardRight");
  for (size_t index = 0; index < students.size(); ++index) {
    const double x = index % 2 == 0 ? cardLeft : cardRight;
    // Whole-number division picks the row: students 0 and 1 go left and right in row 0, and
    // student 4 goes left in row 2.
    list.add(createStudentCard(model, students[index])).at(x, firstCardRow + cardRowGap * (index / 2));
  }
  // Rounded up to make room for a lone last card: 5 students take 3 rows, so the height is
  // firstCardRow + 3 * cardRowGap.
  list.setScrollHeight(firstCardRow + cardRowGap * ((students.size() + 1) / 2));
}

}  // namespace

// The marks follow the order of the arguments, not of the text: {1} is the evaluation, though it
// is read last. {3} to {8} take the counts of identities 7 down to 2, so 状元 is countOf(7) and 秀才
// is countOf(2). Change the arguments and the marks together.
std::string placardMessage(const YingtianAcViewModel& model, const EndValue& end) {
  return concat(
      indent,
      markup::format(
          "在大人的管理下，书院共培养了<text color = '6CFF00'>{2}</text>名学生，其中考取状元"
          "<text color = '6CFF00'>{3}</text>名，榜眼<text color = '6CFF00'>{4}</text>名，探花"
          "<text color = '6CFF00'>{5}</text>名，进士<text color = '6CFF00'>{6}</text>名，举人"
          "<text color = '6CFF00'>{7}</text>名，秀才<text color = '6CFF00'>{8}</text>名，学生身份提升"
          "名誉<text color = '6CFF00'>{9}</text>，总名誉达到<text color = '6CFF00'>{10}</text>，被评为"
          "<text color = 'FFA000'>{1}</text>的书院。",
          model.getEvaluaName(model.curPrestige), model.studentCount(), end.countOf(7), end.countOf(6),
          end.countOf(5), end.countOf(4), end.countOf(3), end.countOf(2), end.bonus, model.curPrestige));
}

std::string edictMessage(const YingtianAcViewModel& model, const EndValue& end, const std::string& nickName) {
  const std::string evaluation = model.getEvaluaName(model.curPrestige);
  // This shorter text leaves out the counts and the bonus and has its own numbering: {3} is the
  // prestige here, but a count in the longer text.
  if (!end.isAny) {
    return concat(indent,
                  markup::format("<text color = 'DF320A'>{1}</text>大人在本次应天书院活动中，共培养"
                                 "<text color = '6CFF00'>{2}</text>名学生，总名誉达到"
                                 "<text color = '6CFF00'>{3}</text>，被评为<text color = 'DF320A'>{4}</text>"
                                 "的书院。",
                                 nickName, model.studentCount(), model.curPrestige, evaluation));
  }
  // The name takes {1} and the evaluation moves to {11}, so the counts keep {3} to {8} as on the
  // placard. The two argument lists still differ at both ends and cannot be swapped.
  return concat(
      indent,
      markup::format(
          "<text color = 'DF320A'>{1}</text>大人在本次应天书院活动中，共培养<text color = "
          "'6CFF00'>{2}</text>名学生，"
          "其中，状元<text color = '6CFF00'>{3}</text>名，榜眼<text color = '6CFF00'>{4}</text>名，探花"
          "<text color = '6CFF00'>{5}</text>名，进士<text color = '6CFF00'>{6}</text>名，举人"
          "<text color = '6CFF00'>{7}</text>名，秀才<text color = '6CFF00'>{8}</text>名，学生身份提升名誉"
          "<text color = '6CFF00'>{9}</text>，总名誉达到<text color = '6CFF00'>{10}</text>，被评为"
          "<text color = 'DF320A'>{11}</text>的书院。",
          nickName, model.studentCount(), end.countOf(7), end.countOf(6), end.countOf(5), end.countOf(4),
          end.countOf(3), end.countOf(2), end.bonus, model.curPrestige, evaluation));
}

// Dated by the configured aEnd, not by the clock, so opening the edict later gives the same date.
Node createImperialList(const YingtianAcViewModel& model) {
  return gFabsMgr(fabs).create(
      "createImperiallistView", {{"date", timelib::formatDate(model.activeTimeConfig.aEnd)}},
      {{"message", edictMessage(model, model.computeEndValue(), userModel::data().nickName)}});
}

void playStory(Node view, std::shared_ptr<YingtianAcViewModel> model, Script script, Fn<void(Callback)> tour,
               Callback done) {
  const Node story = gUI::addToGiven(view, newGroup());
  // Made before the pages, so it lies beneath them and is still there for the placard once they
  // are removed.
  const Node dark = cui::newMaskLayer(story, number("storyShade"));
  const Node pages = newGroup(story);
  // The story owns the player, which is why the page callback below can hold it by reference.
  auto& player = story.own<story::Player>(pages, story,
                                          story::Look{.module = fabs, .isTyped = false, .fadesFirst = false});
  const auto list = pagesOf(script);
  // This callback calls itself for the next page, so it holds itself only weakly. Do not name
  // showPage inside its body: [=] would then copy the strong pointer, and the callback would keep
  // itself alive for good.
  auto showPage = std::make_shared<Fn<void(size_t)>>();
  *showPage = [=, &player, weak = std::weak_ptr(showPage)](size_t index) {
    // A script of two pages runs as index 0, then 1, then 2, which finds no page and falls through
    // to the ending.
    if (index < list.size()) {
      const auto next = weak.lock();
      return player.show(pageOf(list[index], static_cast<int>(index)), {},
                         [next, index] { (*next)(index + 1); });
    }
    pages.removeSelf();
    if (script == Script::opening) {
      story.removeSelf();
      return tour(done);
    }
    showPlacard(story, *model, done);
    // Set only at this point, so that a tap on the dark layer during the pages cannot end the
    // story early.
    gUI::onClick(dark, [story, done] { closeStory(story, done); });
  };
  // Gives the callback the lifetime of the story, since the local pointer ends with this method.
  story.own<std::shared_ptr<Fn<void(size_t)>>>(showPage);
  (*showPage)(0);
}

}  // namespace yingtianAc
