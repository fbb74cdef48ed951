#include "scene/active/findChouheung/results.hpp"

#include <memory>

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/queries.hpp"
#include "platform/display/image.hpp"
#include "platform/scroll/scrollView.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "scene/active/findChouheung/veil.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

constexpr double awardScale = 0.8, cardGap = 50, pictureCardHeight = 320;
constexpr Millis swapLeg = 420ms;

// One popup's curtain, awards and closing tap.
struct OneView {
  Prefab root;
  bool isFinished = false;
  Callback finish;
};

Prefab openOneView(Node parent, std::shared_ptr<OneView> view, Callback onClose) {
  const Node group = newGroup(parent);
  const Node dim = cui::newMaskLayer(group, 0.4);
  view->root = group.add(createPiece("createOneView"));
  view->root["_gTop/btnClose"].hide();
  view->root["_gTop/btnTail"].hide();
  view->root["_gChat"].hide();
  view->root["_gSkinAni"].hide();
  const Skeleton curtain = view->root["_gAnimation"].add(
      gUI::newSkeletalRole({.sprineName = "chouheung/screen", .timeSpeed = 1500ms, .isAutoContrl = false}));
  group.after(10ms, [curtain] {
    gMusic::playEffect("openTimber");
    curtain.setAnimationByName(0, "idle", false).addAnimationByName(0, "idle1", true);
  });
  dim.onTap([view, group, onClose](const Touch&) {
    if (!view->isFinished) {
      if (view->finish) view->finish();
      return true;
    }
    gMusic::playEffect("button");
    group.removeSelf();
    onClose();
    return true;
  });
  return view->root;
}

void listAwards(Prefab root, const Awards& awards) {
  const Node list = root["_gList"];
  if (awards.empty()) {
    root["txtGetTip"].hide();
    root["_rtxtGet"].moveBy(0, 60);
    return;
  }
  list.add(gUI::createAwardIconList(awards)).setScale(awardScale).at(0, -140);
  list.setAlpha(0);
}

void showAwards(Prefab root) { root["_gList"].to({.time = 500ms, .delay = 200ms, .alpha = 1}); }

Node silhouetted(Node holder, const std::string& picture) {
  holder.add(newImage(picture));
  const Node shadow = holder.add(newImage(picture));
  shadow.setTint(Color::black());
  return shadow;
}

std::string look(int which) {
  return art(which == 1 ? "role/big_role/role1.png" : "role/big_role/role1_0.png");
}

void swap(Node a, Node b, int times, Callback done) {
  if (times == 0) return done();
  const double ax = a.x(), bx = b.x();
  Sequence(a).to(a, {.time = swapLeg, .x = bx}).to(a, {.time = swapLeg, .x = ax}).play([a, b, times, done] {
    swap(a, b, times - 1, done);
  });
  Sequence(b).to(b, {.time = swapLeg, .x = ax}).to(b, {.time = swapLeg, .x = bx}).play();
}

void finale(std::shared_ptr<OneView> view, Node picked, int choice) {
  const Prefab root = view->root;
  const Node role = root["_gRole"];
  role.removeChildren();
  root["_gSkinAni"].removeChildren();
  const Skeleton veil = role.add(
      gUI::newSkeletalRole({.sprineName = "chouheung/redveil", .scale = 2.6, .isAutoContrl = false}));
  veil.setAnimationByName(0, "idle1", false);
  (void)picked;
  const Node first = role.add(newImage(look(choice == 1 ? 2 : 1)));
  first.setMask(Resource("assets/image/other/mask2.jpg")).setMaskPose({.y = 90, .yScale = -1});
  const Node stamp = root["_gSkinAni"].add(newImage(art("cn_tip3_", choice, ".png"))).at(180, -300);
  root["_gSkinAni"].show();
  Sequence(role)
      .wait(veilLift)
      .to(first, {.time = 800ms, .maskY = -220})
      .await([stamp](Callback next) { animations::seal(stamp, {.onComplete = next}); })
      .call([choice] { gMusic::playEffect(choice == 1 ? "fist" : "kick"); })
      .wait(3000ms)
      .play([view, role, choice] {
        view->root["_gSkinAni"].removeSelf();
        role.removeChildren();
        role.add(newImage(look(choice)));
        view->root["_gBeautyName"].add(newImage(art("name/1.png")));
        view->root["_gChat"].show();
        animations::popIn(view->root["_gChat"]);
        showAwards(view->root);
        view->isFinished = true;
      });
}

void runTargetShow(std::shared_ptr<OneView> view, int choice) {
  const Prefab root = view->root;
  root["_gBg"].add(newImage(art("bg4.jpg")));
  root["_txtChat"].setText("公子好眼力，小女子秋香这厢有礼了。");
  const Node role = root["_gRole"];
  const Node shadowA = silhouetted(newGroup(role), look(1)).parent().at(-170, 0).children().back();
  const Node shadowB = silhouetted(newGroup(role), look(2)).parent().at(170, 0).children().back();
  root["_gSkinAni"].add(newImage(art("cn_tip6_2.png"))).at(-170, 330);
  root["_gSkinAni"].add(newImage(art("cn_tip6_1.png"))).at(170, 330);
  Sequence(role)
      .wait(1000ms)
      .call([shadowA, shadowB, root] {
        shadowA.to({.time = 500ms, .alpha = 0});
        shadowB.to({.time = 500ms, .alpha = 0});
        root["_gSkinAni"].show();
        root["_gSkinAni"].add(newImage(art("img8.png"))).at(0, -420);
        root["_gSkinAni"].add(newImage(art("cn_tip4.png"))).at(0, -420);
      })
      .wait(1300ms)
      .call([root, role] {
        root["_gSkinAni"].removeChildren();
        role.removeChildren();
      })
      .wait(700ms)
      .await([role](Callback next) {
        const Node left = role.add(newImage(art("role/big_role/role0.png"))).at(-170, 0);
        const Node right = role.add(newImage(art("role/big_role/role0.png"))).at(170, 0);
        swap(left, right, 3, next);
      })
      .play([view, role, root, choice] {
        const Node hint = root["_gSkinAni"];
        hint.show();
        hint.add(newImage(art("img8.png"))).at(0, -420);
        hint.add(newImage(art("cn_tip5.png"))).at(0, -420);
        for (const Node figure : role.children()) {
          animations::breathingScale(figure, {});
          figure.onTap([view, figure, role, hint, choice](const Touch&) {
            hint.removeChildren();
            for (const Node other : role.children())
              if (other != figure) other.removeSelf();
            Sequence(figure).to(figure, {.time = 300ms, .x = 0}).play([view, figure, choice] {
              finale(view, figure, choice);
            });
            return true;
          });
        }
      });
}

void runPortraitShow(std::shared_ptr<OneView> view, int level) {
  const Prefab root = view->root;
  root["_gBg"].add(newImage(art("bg3.jpg")));
  const Node shadow = silhouetted(root["_gRole"], art("role/big_role/role", level, ".png"));
  const Node name = root["_gBeautyName"].add(newImage(art("name/", level, ".png"))).hide();
  view->finish = [view = view.get(), shadow, name] {
    if (std::exchange(view->isFinished, true)) return;
    gMusic::playEffect("rewarded");
    shadow.removeSelf();
    name.show();
    view->root["_gSkinAni"].removeSelf();
    showAwards(view->root);
  };
  Sequence(shadow).wait(1000ms).to(shadow, {.time = 500ms, .alpha = 0}).play(view->finish);
}

double cardHeight(const TenRow& row) {
  const size_t entries = gFunc::conbineFormat(row.awards).size();
  return entries == 0 || row.level == targetLevel ? pictureCardHeight
                                                  : 235 + cardGap * static_cast<double>(entries);
}

Node createCard(const TenRow& row) {
  const Awards merged = gFunc::conbineFormat(row.awards);
  if (merged.empty()) return newImage(art("role/role", row.level, "_2.png"));
  if (row.level == targetLevel) return newImage(art("role/role1_2.png"));
  const Node card = newGroup();
  card.add(cui::newSprite9Image({.path = art("role/role", row.level, "_1.png"),
                                 .height = 235 + cardGap * static_cast<double>(merged.size()),
                                 .edge = Edges{235, 87, 20, 87}}));
  double y = 235 / 2.0 - 20;
  for (const Award& award : merged) {
    card.add(cui::newStrokeText(concat(userModel::getFormatName(award), "×", award.amount),
                                {.size = 24, .color = Color::hex(0x6cff00)}))
        .at(0, y);
    y += cardGap;
  }
  return card;
}

}  // namespace

void showRevealPopup(Node parent, const FindChouheungViewModel& model, int slot, Callback onClose) {
  const auto view = std::make_shared<OneView>();
  const Awards owed = model.oneGet;
  const Prefab root = openOneView(parent, view, [owed, onClose] {
    FindChouheungViewModel::showSkins(owed);
    if (onClose) onClose();
  });
  root["_gArea"].hide();
  const int level = model.board.entry(slot) ? model.board.entry(slot)->level : levelCount;
  root.fill("_rtxtGet", levelText(level).label);
  listAwards(root, owed);
  if (level != targetLevel) return runPortraitShow(view, level);
  int choice = lookChoice(FindChouheungViewModel::firstSkin(model.oneGet), model.config.skinAward);
  if (choice == 0) choice = static_cast<int>(rng::between(1, 2));
  runTargetShow(view, choice);
}

void showFoundPopup(Node parent, const Notice& find, Callback listener) {
  const auto view = std::make_shared<OneView>();
  const Prefab root = openOneView(parent, view, listener);
  animations::seal(root["_imgArea"]);
  root["_gBg"].add(newImage(art("bg4.jpg")));
  root["_txtUserName"].setText(find.name);
  root.fill("_rtxtGet", levelText(targetLevel).label);
  const Node name = root["_gBeautyName"].add(newImage(art("name/1.png"))).hide();
  listAwards(root, find.awards);
  const Node shadow = silhouetted(root["_gRole"], look(1));
  view->finish = [view = view.get(), shadow, name] {
    if (std::exchange(view->isFinished, true)) return;
    shadow.removeSelf();
    name.show();
    showAwards(view->root);
  };
  Sequence(shadow).wait(1200ms).to(shadow, {.time = 500ms, .alpha = 0}).play(view->finish);
}

void showTenPopup(Node parent, const FindChouheungViewModel& model, const Awards& combined) {
  enum class Phase { waiting, dealing, shown };
  struct Ten {
    Phase phase = Phase::waiting;
    Node list;
  };
  const auto ten = std::make_shared<Ten>();
  const std::vector<TenRow> rows = model.tenAward;
  const auto target = std::ranges::find(rows, targetLevel, &TenRow::level);
  const int targetSlot = target == rows.end() ? 0 : target->slot;
  const Awards targetAwards = model.oneGet;

  const Node group = newGroup(parent);
  const Node dim = cui::newMaskLayer(group, 0.4);
  const Prefab root = group.add(createPiece("createTenView"));
  root["_gTop/btnClose"].hide();
  root["_gTop/btnTail"].hide();
  root["_gShow"].setAlpha(0);
  ten->list = root.scroll("_scrollView");

  const auto place = [ten, rows](size_t index, bool isAnimated) {
    double y = 20;
    for (size_t row = 0; row + 1 < index - index % 2 + 1; row += 2) {
      y += std::max(cardHeight(rows[row]), row + 1 < rows.size() ? cardHeight(rows[row + 1]) : 0.0);
    }
    const Node card = ten->list.add(createCard(rows[index]));
    card.at(index % 2 == 0 ? 230 : 550, y + cardHeight(rows[index]) / 2);
    if (!isAnimated) return;
    animations::popIn(card, {.time = 400ms});
    if (rows[index].level == targetLevel) gMusic::playEffect("chouHeung");
  };
  const auto deal = [ten, rows, root, place, targetSlot] {
    if (ten->phase != Phase::waiting) return;
    root["_imgShadow"].hide();
    root["_gShow"].setAlpha(1);
    gMusic::playEffect("tenDraw");
    ten->phase = Phase::dealing;
    for (size_t index = 0; index < rows.size(); ++index) {
      ten->list.after(Millis(200 * static_cast<int>(index)), [ten, index, rows, place] {
        if (ten->phase != Phase::dealing) return;
        place(index, true);
        if (index + 1 == rows.size()) ten->phase = Phase::shown;
      });
    }
    if (rows.empty()) ten->phase = Phase::shown;
    (void)targetSlot;
  };
  root["_imgShadow"].to({.time = 500ms, .delay = 1200ms, .alpha = 0});
  root["_gShow"].to({.time = 300ms, .delay = 1700ms, .alpha = 1, .onComplete = deal});
  const Node owner = parent;
  dim.onTap([ten, rows, deal, place, group, owner, targetSlot, targetAwards, combined, &model](const Touch&) {
    gMusic::playEffect("button");
    if (ten->phase == Phase::waiting) return deal(), true;
    if (ten->phase == Phase::dealing) {
      ten->phase = Phase::shown;
      ten->list.removeChildren();
      for (size_t index = 0; index < rows.size(); ++index) place(index, false);
      return true;
    }
    group.removeSelf();
    if (targetSlot != 0) return showRevealPopup(owner, model, targetSlot, {}), true;
    FindChouheungViewModel::showSkins(gFunc::conbineFormat(combined));
    (void)targetAwards;
    return true;
  });
}

}  // namespace findChouheung
