/*
 * Runs the popups that show a drawn beauty or another player's find. Both start from openOneView,
 * which sets up the curtain and the closing tap, then fill in awards and pictures and set
 * view->finish. That callback ends the animation, whether a tap or the sequence gets there first,
 * and only after it does a tap close the popup. Where the draw is the target, runTargetShow takes
 * over the animation.
 */
#include "scene/active/findChouheung/results.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/findChouheung/effects.hpp"
#include "scene/active/findChouheung/oneView.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"

namespace findChouheung {
namespace {

void runPortraitShow(std::shared_ptr<OneView> view, int level) {
  const Prefab root = view->root;
  const PrefabModule layout = fabs();
  root["_gBg"].add(newImage(layout.picture("portraitBack")));
  const Node shadow = silhouetted(root["_gRole"], layout.picture("portrait", {{"level", level}}));
  const Node name =
      root["_gBeautyName"].add(newImage(layout.picture("beautyName", {{"level", level}}))).hide();
  // The view is captured as a plain pointer, because a shared one stored in the view's own
  // callback would keep it alive for good. The tap handler in openOneView holds the shared one.
  view->finish = [view = view.get(), shadow, name] {
    // Both the tap and the end of the sequence call this, and only the first call may act.
    if (std::exchange(view->isFinished, true)) return;
    gMusic::playEffect("rewarded");
    shadow.removeSelf();
    name.show();
    view->root["_gSkinAni"].removeSelf();
    loopCurtain(view->curtain);
    showAwards(view->root);
  };
  // Left alone, the portrait is uncovered after 1000 + 500 = 1500 ms.
  Sequence(shadow).wait(1000ms).to(shadow, {.time = 500ms, .alpha = 0}).play(view->finish);
}

}  // namespace

std::shared_ptr<OneView> openOneView(Node parent, const OneLines& lines, Callback onClose) {
  const auto view = std::make_shared<OneView>();
  const Node group = newGroup(parent);
  const Node dim = cui::newMaskLayer(group, 0.4);
  view->root = group.add(createPiece("createOneView", {{"beauty", lines.beauty}, {"finder", lines.finder}}));
  view->root["_gTop/btnClose"].hide();
  view->root["_gTop/btnTail"].hide();
  view->curtain = openCurtain(view->root["_gAnimation"]);
  // The screen comes out of a short shade.
  const Node shade = cui::newMaskLayer(group, 0.5);
  shade.to({.time = 200ms, .alpha = 0, .onComplete = [shade] { shade.removeSelf(); }});
  // A tap before the end finishes the animation if `finish` is set and otherwise does nothing. A
  // tap after it removes the popup and then calls onClose. One tap never does both, so the awards
  // are shown before the popup can go.
  dim.onTap([view, group, onClose](const Touch&) {
    if (!view->isFinished) {
      if (view->finish) {
        gMusic::playEffect("button");
        view->finish();
      }
      return true;
    }
    gMusic::playEffect("button");
    group.removeSelf();
    onClose();
    return true;
  });
  return view;
}

// Builds the list unseen, for showAwards to fade in. With no awards it hides the tip, moves the
// text and adds no list.
void listAwards(Prefab root, const Awards& awards, std::string_view height) {
  const PrefabModule layout = fabs();
  if (awards.empty()) {
    root["txtGetTip"].hide();
    root["_rtxtGet"].moveBy(0, layout.number("noAwardDrop"));
    return;
  }
  const double width = layout.number("awardListWidth"), scale = layout.number("awardScale"),
               first = layout.number("firstAwardRow");
  const ScrollView list = root["_gList"].add(
      newScrollView({.width = width, .height = layout.number(height), .horizontalScrollDisabled = true}));
  list.setAlpha(0);
  const int rows = gUI::awardRowCount(awards);
  list.add(gUI::createAwardIconList(awards))
      .setScale(scale)
      .at(width / 2, first - layout.number("awardListTop") * scale);
  // Leaves `first` free above the first row's centre and below the last one's. With a first of 60,
  // a pitch of 100, a scale of 0.8 and 3 rows, the height is 120 + 2 * 80 = 280.
  list.setScrollHeight(2 * first + (rows - 1) * (layout.number("awardPitch") * scale));
  list.setIsLocked(std::ssize(awards) <= layout.number("stillAwards"));
}

void showAwards(Prefab root) {
  for (const Node list : root["_gList"].children()) list.to({.time = 500ms, .delay = 200ms, .alpha = 1});
}

// The black copy is added second and so covers the picture; fading or removing it uncovers the
// beauty.
Node silhouetted(Node holder, const std::string& picture) {
  holder.add(newImage(picture));
  const Node shadow = holder.add(newImage(picture));
  shadow.setTint(Color::black());
  return shadow;
}

std::string look(TargetLook which) {
  return fabs().picture(which == TargetLook::light ? "lightLook" : "heavyLook");
}

void showRevealPopup(Node parent, const FindChouheungViewModel& model, int slot, Callback onClose) {
  // The awards are copied, since another draw could replace oneGet before the popup closes and its
  // skins are shown.
  const Awards owed = model.oneGet;
  // A slot without an entry on the board is shown as levelCount.
  const int level = model.board.entry(slot) ? model.board.entry(slot)->level : levelCount;
  const auto view = openOneView(parent, {.beauty = levelText(level).label}, [owed, onClose] {
    FindChouheungViewModel::showSkins(owed);
    if (onClose) onClose();
  });
  const Prefab root = view->root;
  root["_gArea"].hide();
  listAwards(root, owed, "ownAwardHeight");
  if (level != targetLevel) return runPortraitShow(view, level);
  TargetLook choice = lookChoice(FindChouheungViewModel::firstSkin(model.oneGet), model.config.skinAward);
  // If the awards settle no look, one is drawn at random, so the values 1 and 2 of TargetLook must
  // stay the two looks.
  if (choice == TargetLook::none) choice = static_cast<TargetLook>(rng::between(1, 2));
  runTargetShow(view, choice);
}

// Shows the target that another player found, always in the light look. The shadow clears after
// 1200 + 500 = 1700 ms, and the finder's name is lit only then.
void showFoundPopup(Node parent, const Notice& find, Callback listener) {
  const auto view =
      openOneView(parent, {.beauty = levelText(targetLevel).label, .finder = find.name}, listener);
  const Prefab root = view->root;
  animations::seal(root["_imgArea"]);
  const PrefabModule layout = fabs();
  root["_gBg"].add(newImage(layout.picture("targetBack")));
  const Node name =
      root["_gBeautyName"].add(newImage(layout.picture("beautyName", {{"level", targetLevel}}))).hide();
  listAwards(root, find.awards, "foundAwardHeight");
  const Node shadow = silhouetted(root["_gRole"], look(TargetLook::light));
  view->finish = [view = view.get(), shadow, name] {
    if (std::exchange(view->isFinished, true)) return;
    shadow.removeSelf();
    name.show();
    loopCurtain(view->curtain);
    const Node finder = view->root["_txtUserName"];
    playEffect(finder.parent(), "chouheung/light_name", 600ms, 0).at(finder.x(), finder.y());
    // The parent is the popup's own group, so the petals are placed beside the root and not inside
    // it.
    showPetals(view->root.parent());
    showAwards(view->root);
  };
  Sequence(shadow).wait(1200ms).to(shadow, {.time = 500ms, .alpha = 0}).play(view->finish);
}

}  // namespace findChouheung
