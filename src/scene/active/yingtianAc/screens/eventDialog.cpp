/*
 * Plays a part of the academy's story page by page and then shows its answers or closes.
 * `openEventDialog` makes a shaded group that owns the dialog; `play` copies the cast, lines and
 * answers from the model, `showLine` steps through the lines and `finishPages` picks what follows.
 * A direct answer goes to the model, whose reply either starts the next part in the same group or
 * leads to the outcome box. Other answers pass through the student picker. Removing the group ends
 * the dialog object too, so code that runs after the removal works on copies taken before it.
 */
#include "scene/active/yingtianAc/screens/eventDialog.hpp"

#include "cUI/cui.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "scene/active/yingtianAc/screens/actionResults.hpp"
#include "scene/active/yingtianAc/screens/mainRank.hpp"
#include "scene/active/yingtianAc/screens/studentPicker.hpp"
#include "scene/shared/story/storyPage.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

// The first goes out as `zipID`, the other two as `imgType`; they are different sorts of number
// and not one series.
constexpr int storyPack = 2, backgroundImage = 3, figureImage = 4;

PrefabModule fabs() { return gFabsMgr("active.yingtianAcView.eventFabs"); }
double number(std::string_view name) { return fabs().number(name); }

// Backgrounds and figures share the `npcOrBgID` field, so `imgType` alone tells the loader which
// of the two an id means.
gFileCache::PackImage packImage(int id, int imgType) {
  return gFileCache::creatDefaultImg(
      {.loadType = gFileCache::LoadType::story, .zipID = storyPack, .imgType = imgType, .npcOrBgID = id});
}

// `ownBackground` must be caught before the pack is asked: it stands for a picture of this module,
// stretched over the screen, and is no id of the story pack.
Node background(int id) {
  if (id == ownBackground) return newImageRect(fabs().picture("ownBackground"), _W, _H);
  return packImage(id, backgroundImage).node;
}

Node studentFigure(const Student& student) {
  const Prefab figure =
      createPiece("event", "createStudentFigure", {{"name", student.name}, {"learning", student.learning}});
  figure["_gHead"].add(newImage(studentFace(student.id)));
  return figure;
}

// Gives an empty node when there is nobody to draw: a placeholder the cast doesn't hold, or an id
// of zero or less. `figuresOf` skips those. The player is tested ahead of the id check, so the
// figure is drawn whatever number `playerSpeaker` has.
Node figureOf(const Cast& cast, const SpeakerKey& key) {
  if (key.isStudent()) {
    const auto found = cast.students.find(key.placeholder);
    return found == cast.students.end() ? Node() : studentFigure(found->second);
  }
  if (key.id == playerSpeaker) {
    const Node body = userModel::createBody().setScale(number("figureScale")).at(fabs().point("playerAt"));
    body.setMask({fabs().picture("playerMask")})
        .setMaskPose({.y = number("playerMaskY"), .rotation = number("playerMaskTurn")});
    return body;
  }
  if (key.id <= 0) return {};
  // The pack's figures are drawn small; the placeholder that stands in until it arrives is not.
  const gFileCache::PackImage picture = packImage(key.id, figureImage);
  return picture.node.setScale(picture.isPlaceholder ? 1 : number("figureScale"))
      .setAnchor(0.5, 1)
      .at(fabs().point("figureAt"));
}

// The pose is an index into the three columns: 0 is left, 1 middle, 2 right, and a larger one such
// as 5 is clamped to 2. `setX` replaces the x that `figureOf` gave, while its y stays.
Node figuresOf(const Cast& cast, const StoryLine& line) {
  const std::array figureX{number("figureLeft"), number("figureMiddle"), number("figureRight")};
  const Node group = newGroup();
  for (const Figure& figure : line.figures)
    if (const Node drawn = figureOf(cast, figure.key)) {
      group.add(drawn);
      drawn.setX(figureX[std::clamp(static_cast<size_t>(figure.pose), size_t{0}, figureX.size() - 1)]);
    }
  return group;
}

// One number for each speaker, so that the figures fade in when it changes.
int speakerNumber(const SpeakerKey& key) {
  // Students have no id here, so their placeholder is hashed into the range -1099 to -100, away
  // from the positive ids: a remainder of 37 gives -137. The same placeholder gives the same
  // number throughout a run.
  return key.isStudent() ? -100 - static_cast<int>(std::hash<std::string>{}(key.placeholder) % 1000) : key.id;
}

// The first figure of the line counts as the speaker and supplies the name; a line without figures
// falls back to a default key. The two factories capture copies of the id, the cast and the line,
// because the player may call them after these references are gone.
story::Page pageOf(const YingtianAcViewModel& model, const Cast& cast, const StoryLine& line) {
  const SpeakerKey speaker = line.figures.empty() ? SpeakerKey{} : line.figures.front().key;
  return {.background = line.background,
          .makeBackground = [id = line.background] { return background(id); },
          .speaker = speakerNumber(speaker),
          .makeFigure = [cast, line] { return figuresOf(cast, line); },
          .name = model.getNpcName(cast, speaker),
          .text = cast.fill(line.text),
          .isMarkup = true};
}

// Only a change of background within a part fades through black.
const story::Look look{.module = "active.yingtianAcView.eventFabs", .fadesFirst = false};

// Owned by the dialog's group; a new part of the story plays in the same dialog.
class EventDialog {
 public:
  EventDialog(const Academy& academy, Node group, Callback onEnd)
      : academy_(academy),
        group_(group),
        pages_(newGroup(group)),
        player_(pages_, group, look),
        onEnd_(std::move(onEnd)) {}

  // Runs once for each part. The copies keep the pages and answers on screen steady when a later
  // reply changes the model's story, and a next part is taken up by calling this again.
  void play() {
    cast_ = academy_.model->setPlaceholder();
    lines_ = academy_.model->story.eventDetail;
    answers_ = academy_.model->story.answer;
    showLine(0);
  }

 private:
  // Each page's callback asks for the next index, so three lines show as 0, 1 and 2, and index 3
  // finishes. A part without lines goes straight to `finishPages`.
  void showLine(size_t index) {
    if (index >= lines_.size()) return finishPages();
    player_.show(
        pageOf(*academy_.model, cast_, lines_[index]), [] { return true; },
        [this, index] { showLine(index + 1); });
  }

  // Answers keep the dialog open. Otherwise the academy and the callback are copied first, as
  // `removeSelf` takes this object with the group. `onEnd` comes before the outcome box, so
  // whatever it adds to the view is there before the box.
  void finishPages() {
    if (!answers_.empty()) return showAnswers();
    const Academy academy = academy_;
    const Callback onEnd = onEnd_;
    group_.removeSelf();
    onEnd();
    if (!academy.model->storyAward.empty()) showEventOver(academy);
  }

  void showAnswers() {
    const Prefab panel = pages_.add(createPiece("event", "createAnswerPanel")).as<Prefab>();
    const double count = static_cast<double>(answers_.size());
    // The panel's height uses `answerRowHeight`, while the items below are spaced by
    // `answerHeight` plus `answerGap`. Change these numbers together, or the frame no longer fits
    // its items.
    panel["_imgPanel"].setSize(number("answerPanelWidth"), count * number("answerRowHeight"));
    const double answerHeight = number("answerHeight"), answerGap = number("answerGap");
    // The items are centred on the group's origin, and the last one has no gap after it. With
    // three answers of height 60 and a gap of 20 the stack is 3 * 80 - 20 = 220, so the centres
    // lie at -80, 0 and 80.
    const double stack = count * (answerHeight + answerGap) - answerGap;
    double y = -stack / 2 + answerHeight / 2;
    for (const AnswerChoice& answer : answers_) {
      const std::string preview = getAnswerText(answer.preview);
      const Prefab item = panel["_gAnswers"]
                              .add(createPiece("event", "createAnswerItem",
                                               {{"answer", cast_.fill(answer.text)},
                                                {"preview", preview},
                                                {"hasNoPreview", preview.empty()}}))
                              .at(0, y)
                              .as<Prefab>();
      // The answer is captured by value, since `play` replaces `answers_` for the next part.
      gUI::onClick(item["_btnChoose"], [this, answer] { choose(answer); });
      y += answerHeight + answerGap;
    }
  }

  // The phase is asked again at the tap, because the activity may have left its open phase while
  // the story was being read. In that case no answer is sent, and confirming the notice closes the
  // dialog.
  void choose(const AnswerChoice& answer) {
    const PhaseState state = academy_.model->getActiveState();
    if (state.code != Phase::open) {
      gUI::showTextOption({.texts = {state.text},
                           .okListener = group_.whileAlive([group = group_] { group.removeSelf(); }),
                           .showType = ShowType::okOnly,
                           .parent = academy_.view});
      return;
    }
    if (!answer.isDirect()) return dispatch(answer);
    // In the dialog, so that it never outlives it.
    const Node shield = cui::newMaskLayer(group_);
    const Callback lift = [shield] { shield.removeSelf(); };
    // The shield was added above the pages, and the group may live on for another part, so it has
    // to go first or it would cover the new pages.
    academy_.model->reqAnswer(answer.answerID, lift, group_.whileAlive([this, shield] {
      shield.removeSelf();
      fillRankStrip(academy_);
      // The reply has updated the model by now: lines in `eventDetail` mean that the story goes
      // on, none mean that this answer was the last.
      if (!academy_.model->story.eventDetail.empty()) {
        // The next part starts afresh, without a fade.
        player_.clear();
        player_ = story::Player(pages_, group_, look);
        return play();
      }
      const Academy academy = academy_;
      group_.removeSelf();
      if (!academy.model->storyAward.empty()) showEventOver(academy);
    }));
  }

  // The dialog stays beneath the picker until the request is answered, so closing the picker leads
  // back to the answers. `onComplete` then removes the dialog before `onDispatched` runs, which is
  // why the latter captures the academy and not `this`.
  void dispatch(const AnswerChoice& answer) {
    const Academy academy = academy_;
    openPicker(academy, {.limit = answer.students,
                         .caption = "派遣",
                         .dispatchFor = answer.answerID,
                         .onComplete = [group = group_] { group.removeSelf(); },
                         .onDispatched =
                             [academy](const StoryAward& award) {
                               const auto result = [academy, award] {
                                 showResult(academy, {.kind = ResultKind::dispatch,
                                                      .learning = award.sum,
                                                      .awards = award.others});
                               };
                               // If the answer brought another part, the result waits as that
                               // dialog's `onEnd`; otherwise it shows at once.
                               if (academy.model->story.eventDetail.empty()) return result();
                               openEventDialog(academy, result);
                             }});
  }

  Academy academy_;
  // Members are initialised in the order of their declaration, so `pages_` has to stand before
  // `player_`, which is built on it.
  Node group_, pages_;
  story::Player player_;
  Callback onEnd_;
  // This and the two lists below belong to the part being played; `play` replaces all three
  // together.
  Cast cast_;
  std::vector<StoryLine> lines_;
  std::vector<AnswerChoice> answers_;
};

}  // namespace

void openEventDialog(const Academy& academy, Callback onEnd) {
  // The mask is added before the dialog creates its pages, so it lies beneath them and keeps
  // touches from the view behind.
  const Node group = newGroup(academy.view);
  cui::newMaskLayer(group, number("dialogShade")).swallowTouches();
  group.own<EventDialog>(academy, group, std::move(onEnd)).play();
}

// Splits `storyAward` in two: rows that count as awards are gathered for one icon grid, the others
// become lines of text. The grid is placed after the loop, when the height of the lines is known.
void showEventOver(const Academy& academy) {
  gMusic::playEffect("up_bgm");
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = academy.view,
                                                       .imgTitlePath = fabs().picture("overTitle"),
                                                       .baseTitleY = number("overTitleY"),
                                                       .onComplete = [] { gMusic::playEffect("button"); }});
  const Prefab over = box.add(createPiece("event", "createEventOver")).as<Prefab>();
  Awards icons;
  const double lineGap = number("overLineGap"), iconRowHeight = number("overIconRow");
  // Moves down one gap for each line of text, so the grid starts beneath the last: with a gap of
  // 30 and two lines it ends at 60. Award rows skip the step and leave no hole between lines.
  double y = 0;
  for (const Award& row : academy.model->storyAward) {
    const EffectLine line = academy.model->getAwardEffect(row);
    if (line.isAward) {
      icons.push_back(row);
      continue;
    }
    over["_gLines"].add(createPiece("event", "createOverLine", {}, {{"line", line.text}})).at(0, y);
    y += lineGap;
  }
  // The grid's first row stands below its origin.
  if (!icons.empty())
    over["_gLines"].add(gUI::createAwardIconList(icons)).at(0, y + iconRowHeight / 2 - number("overIconTop"));
  // The box grows with the rows of icons: a base of 300 and two rows of 100 give 500. The text
  // lines don't enter into it, so `overBoxHeight` has to have room for them.
  box.setImgBgHeight(number("overBoxHeight") +
                     static_cast<double>(gUI::awardRowCount(icons)) * iconRowHeight);
}

}  // namespace yingtianAc
