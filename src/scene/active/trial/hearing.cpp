/*
 * Plays a case from its first story line to its result. startHearing requests the case and runs
 * the opening fades; playCase then creates the shared Playback that the later steps pass along.
 * playLines shows line after line and ends in the answers or in the done callback. Choosing an
 * answer asks the server for a verdict, floats its awards, and then plays the next part or shows
 * the result. stillOpen goes with each line and stands around each choice, and it ends the case
 * once the activity's time is over.
 */
#include "scene/active/trial/hearing.hpp"

#include <memory>

#include "cUI/cui.hpp"
#include "cUI/richText.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/trial/missionPanel.hpp"
#include "scene/shared/story/storyPage.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace trial {
namespace {

// The step is shorter than the life, so lines overlap: when the second starts, the first still has
// 700 ms to rise.
constexpr Millis floatStep = 800ms, floatLife = 1500ms;
// A figure stands on the left, in the middle or on the right.
constexpr std::array figureSpots{"figureLeft", "figureMiddle", "figureRight"};

PrefabModule layout() { return gFabsMgr("active.trialView.trialViewFabs"); }
Prefab create(std::string_view builder, const Value& with = {}) { return layout().create(builder, with); }

// A playing case; it lives as long as the story group.
struct Playback {
  Court court;
  TrialViewModel& model;
  // Borrowed, like the model: both have to outlive the playback.
  story::Player& player;
  // Filled in by playCase after construction; it clears the story group and then tells the caller.
  Callback done;
};

// More than a test: once the time is over it breaks off the case, clears the player and runs the
// playback's done. A caller that gets false must stop, as the story is already gone.
bool stillOpen(Playback& playback) {
  if (playback.model.isTimeActive().isOpen) return true;
  gUI::toast("活动已结束");
  playback.model.breakOffCase();
  playback.player.clear();
  playback.done();
  return false;
}

Node background(const TrialViewModel& model, int id) {
  return gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::story,
                                      .zipID = model.variant.imagePack,
                                      .path = layout().picture("storyBack", {{"id", id}}),
                                      .imgType = 1,
                                      .npcOrBgID = id})
      .node;
}

Node figureOf(const TrialViewModel& model, int speaker) {
  if (speaker == playerSpeaker) {
    // The mask, turned on its side, hides the lower body behind the text box.
    const Node body = userModel::createBody().setScale(layout().number("playerScale"));
    body.setMask({layout().picture("bodyMask")})
        .setMaskPose({.y = layout().number("bodyMaskDrop"), .rotation = layout().number("bodyMaskTurn")});
    return body;
  }
  return gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::story,
                                      .zipID = model.variant.imagePack,
                                      .path = layout().picture("storyRole", {{"id", speaker}}),
                                      .imgType = 2,
                                      .npcOrBgID = speaker})
      .node.setScale(layout().number("figureScale"));
}

story::Page pageOf(const TrialViewModel& model, const StoryLine& line) {
  story::Page page{.background = line.background,
                   .makeBackground = [&model, id = line.background] { return background(model, id); },
                   .speaker = line.speaker,
                   .name = line.speaker == narration ? "" : model.getNpcName(line.speaker),
                   .text = line.text};
  // The player and ids above 0 have a figure; narration, which is 0, and other negative ids such
  // as -2 have none.
  const bool hasFigure = line.speaker == playerSpeaker || line.speaker > 0;
  if (hasFigure) {
    // Runs when the page is shown, so the speaker is copied; the model is held by reference.
    page.makeFigure = [&model, speaker = line.speaker] { return figureOf(model, speaker); };
    // The place is the index here, so figureSpots must keep the order of Place: 1 reads
    // figureMiddle.
    page.figureAt = {layout().number(figureSpots[static_cast<size_t>(line.place)]),
                     layout().number(line.speaker == playerSpeaker ? "playerFeet" : "figureFeet")};
  }
  return page;
}

// Declared ahead because the steps form a loop: playFrom leads to the answers, and choosing one
// leads back to playFrom.
void playFrom(std::shared_ptr<Playback> playback, const Case& heard, Callback done);

// closeCase hangs on the popup's closing rather than on the tap, so the case stays open in the
// model while the result is shown.
void showResult(const Court& court, TrialViewModel& model, const Verdict& verdict, int64_t reputation) {
  const Popup popup = gUI::openPopup({.parent = court.view,
                                      .maskAlpha = 0.5,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = [&model] {
                                        if (!model.isTimeActive().isOpen) gUI::toast("活动已结束");
                                        model.closeCase();
                                      }});
  popup.add(layout().create("createResultPanel", {},
                            {{"result", resultText(verdict.change, model.getEvaluation(reputation))}}));
  popup.onMaskTap([popup] { popup.close(); });
}

// Each line rises from `at` and fades; the next follows 800 ms later.
void floatAwards(Node view, Point at, const Awards& awards, Callback done) {
  const Node group = newGroup(view).at(at);
  Sequence steps(group);
  for (const Award& award : awards) {
    steps.call([group, award] {
      gMusic::playEffect("get1");
      // Charges and reputation are drawn as marked-up text, other awards with the shared award
      // effect.
      const bool isOwn = isCharge(award) || isReputation(award);
      const double font = layout().number("floatFont");
      const Node item = isOwn ? Node(cui::newRichText(floatMarkup(award),
                                                      {.size = font, .width = layout().number("floatWidth")}))
                              : gUI::createAwardEffect(award, font);
      group.add(item);
      item.to({.time = floatLife, .y = -layout().number("floatRise"), .onComplete = [item] {
                 item.removeSelf();
               }});
      // The fade starts after 1000 ms and takes 500, so it ends together with the rise.
      item.to({.time = 500ms, .delay = 1000ms, .alpha = 0});
    });
    steps.wait(floatStep);
  }
  // This runs one step after the last line started. With three awards, done comes at 2400 ms and
  // the group goes at 3100 ms, when the third line has finished. Without awards there is no step
  // to wait for.
  steps.play([group, done] {
    done();
    // The last line is still rising; the group goes once it has.
    Sequence(group).wait(floatLife - floatStep).play([group] { group.removeSelf(); });
  });
}

void choose(std::shared_ptr<Playback> playback, const Answer& answer, Point at, Callback caseDone) {
  if (!stillOpen(*playback)) return;
  // Keeps a second answer from being tapped while the first is pending. Each way out has to remove
  // it: the lift given to the request, a closed activity, or the end of the floating awards.
  const Node shield = cui::newMaskLayer(playback->court.view);
  TrialViewModel& model = playback->model;
  const auto lift = [shield] { shield.removeSelf(); };
  model.reqChoose(answer.id, playback->court.view.whileAlive([=, &model](const Verdict& verdict) {
    // The time may have run out while the request was pending. The story is cleared by then, and
    // the shield, which hangs on the view, is left to remove.
    if (!stillOpen(*playback)) return shield.removeSelf();
    // The sign of the change picks the sound, and a change of 0 sounds like a gain.
    for (const Award& award : verdict.reward)
      if (isReputation(award)) gMusic::playEffect(award.amount >= 0 ? "up_success" : "up_fail");
    // Taken before the awards float, so the result panel shows the standing that came with this
    // verdict.
    const int64_t reputation = model.tMyInfo.reputation;
    floatAwards(playback->court.view, at, verdict.reward, [=, &model] {
      shield.removeSelf();
      const Court court = playback->court;
      // The story is cleared before the result opens, so the panel works from the copied court and
      // verdict.
      const auto finish = [=, &model] {
        caseDone();
        showResult(court, model, verdict, reputation);
        model.reenter();
      };
      // Further answers mean the case goes on, and the result waits for a later choice. Lines
      // without answers are played out before finishing; with neither, the case finishes at once.
      if (!verdict.next.answers.empty()) return playFrom(playback, verdict.next, caseDone);
      if (verdict.next.lines.empty()) return finish();
      playFrom(playback, verdict.next, finish);
    });
  }),
                  lift);
}

void showAnswers(std::shared_ptr<Playback> playback, const std::vector<Answer>& answers, Callback done) {
  const Node group = playback->court.root["_gStory"];
  // Added before the answers and so beneath them, it keeps taps beside them from reaching the
  // story page.
  cui::newMaskLayer(group);
  const Prefab view = group.add(create("createAnswerView")).at(layout().point("answersAt")).as<Prefab>();
  // The backing is one row taller than the answers, and the tip stands in that row.
  const double itemHeight = layout().number("answerHeight"), answerGap = layout().number("answerGap");
  const double tipMargin = layout().number("answerTipMargin");
  const double count = static_cast<double>(answers.size());
  // With three answers, a height of 60 and a gap of 20, the stack is 220 and the backing 240. The
  // answers are centred on the view's origin, at y -80, 0 and 80.
  const double stack = count * (itemHeight + answerGap) - answerGap, height = (count + 1) * itemHeight;
  view["_imgBg"].setSize(layout().number("answerWidth"), height).setY((height - stack) / 2 - tipMargin);
  view["_txtTip"].setY(stack / 2 + tipMargin);
  const double top = -stack / 2 + itemHeight / 2;
  for (size_t index = 0; index < answers.size(); ++index) {
    const Answer& answer = answers[index];
    const std::string tag = answerTag(answer).empty() ? "" : concat("[", answerTag(answer), "]");
    const Prefab item =
        view.add(layout().create("createAnswerItem", {{"tag", tag}}, {{"label", answer.label}}))
            .setY(top + static_cast<double>(index) * (itemHeight + answerGap))
            .as<Prefab>();
    // The button's place is worked out at the tap, and the awards later rise from there.
    gUI::onClick(item["_btnAnswer"], [=] { choose(playback, answer, item.localToContent(), done); });
  }
}

// Shows one line and passes the next index on as the player's continuation, so the lines and the
// case are copied from step to step. A part without lines goes straight to its answers, or to done
// if it has none.
void playLines(std::shared_ptr<Playback> playback, std::vector<StoryLine> lines, size_t index, Case heard,
               Callback done) {
  if (index >= lines.size()) {
    if (heard.answers.empty()) return done();
    return showAnswers(playback, heard.answers, done);
  }
  const story::Page page = pageOf(playback->model, lines[index]);
  playback->player.show(
      page, [playback] { return stillOpen(*playback); },
      [=] { playLines(playback, lines, index + 1, heard, done); });
}

void playFrom(std::shared_ptr<Playback> playback, const Case& heard, Callback done) {
  // Called for each part of a case, follow-ups included, not just for the first.
  playback->model.beginCase();
  playLines(playback, heard.lines, 0, heard, std::move(done));
}

}  // namespace

// The gain text brings its own plus sign, while a loss shows the minus of the number: 5 reads +5,
// -5 reads -5. A change of 0 uses the gain text and reads +0.
std::string resultText(int64_t change, const std::string& evaluation) {
  constexpr const char* gain =
      "大人在处理本次事件中明察秋毫、秉公执法。\n总计：<text color = "
      "'6cff00'>民望+{1}</text>，目前评价为：<text color = '6cff00'>{2}</text>";
  constexpr const char* loss =
      "大人在处理本次事件中明察秋毫、秉公执法。\n总计：<text color = "
      "'DF320A'>民望{1}</text>，目前评价为：<text color = '6cff00'>{2}</text>";
  return stringUtil::format(change < 0 ? loss : gain, change, evaluation);
}

void playCase(const Court& court, TrialViewModel& model, const Case& heard, Callback done) {
  const Node group = court.root["_gStory"];
  // Starts with an empty done, which is set below. The same callback serves both endings:
  // stillOpen runs it when the case is cut off, and playFrom when it runs to its end.
  auto playback = std::make_shared<Playback>(Playback{court, model, *court.story, {}});
  playback->done = [group, done] {
    group.removeChildren();
    done();
  };
  playFrom(playback, heard, playback->done);
}

void startHearing(const Court& court, TrialViewModel& model) {
  // Bound to the view's life, so a reply that comes after the view has closed starts nothing.
  model.reqPromote(court.view.whileAlive([court, &model](const Case& heard) {
    gMusic::playEffect("button");
    // Blocks taps during the fades and also carries their sequence, so it is removed in the
    // sequence's last step and not before.
    const Node shield = cui::newMaskLayer(court.root);
    const Node chat = court.root["_gChat"], people = court.root["_gPeople"];
    const double nearlyClear = layout().number("nearlyClear");
    chat.show().setAlpha(0);
    // The call does not wait for the people's fade, which therefore runs alongside the chat's
    // fading out. The case starts after about 1000 ms.
    Sequence(shield)
        .to(chat, {.time = 500ms, .alpha = 1})
        .call([people] { people.to({.time = 500ms, .alpha = 1}); })
        .to(chat, {.time = 500ms, .alpha = nearlyClear})
        .play([=, &model] {
          shield.removeSelf();
          playCase(court, model, heard, [people, nearlyClear] { people.setAlpha(nearlyClear); });
        });
  }));
}

}  // namespace trial
