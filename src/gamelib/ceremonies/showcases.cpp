/*
 * Presents a newly gained skin, title or fashion in a common hall with a caption, a turning light
 * and a stand for the figure. A first step opens the ceremony popup, builds the hall, lays a page
 * for the particular kind of gain over it and hands back the parts. The two public functions then
 * put the wearer on the stand and fill the page with icon, name and texts. They return the popup
 * while its animations are still running.
 */
#include "gamelib/ceremonies/showcases.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "util/stringUtil.hpp"

namespace gUI {
namespace {

// The stand lies inside the hall, while the page is the hall's sibling in the popup and is added
// after it, so it is drawn in front.
struct Showcase {
  Popup popup;
  Node stand;
  Prefab page;
};

// `builder` names the prefab for the page and `caption` the picture of the headline; the rest of
// the hall is the same for both kinds of ceremony.
Showcase openShowcase(const char* builder, const char* caption) {
  const PrefabModule fabs = gFabsMgr("gamelib.ceremonyFabs");
  const Popup popup = openCeremony({.armDelay = 50ms, .takesScreen = true, .hasFanfare = true});
  const Prefab hall = popup.add(fabs.create("createShowcase", {{"caption", caption}}));
  hall["_imgLight"].setAdditive().to({.time = 2s, .delay = 2s, .alpha = 1});
  animations::circle(hall["_imgLight"], 15s);
  hall["_imgCaption"].to({.time = 500ms, .alpha = 1, .ease = Ease::inQuad});
  const Prefab page = popup.add(fabs.create(builder));
  page["_gLower"].to({.time = 400ms, .alpha = 1, .ease = Ease::inQuad});
  return {popup, hall["_gFigure"], page};
}

// The figure starts transparent and too large and shrinks into place. With scale 1.4 and
// `largerBy` 2.5 it goes from 3.9 to 1.4 in 275 ms, then swells briefly to 1.45 and settles back.
void growIn(Node figure, double scale, double largerBy, Millis delay) {
  Sequence(figure.setAlpha(0).setScale(scale + largerBy))
      .to(figure, {.time = 275ms, .delay = delay, .scale = scale, .alpha = 1})
      .to(figure, {.time = 225ms, .scale = scale + 0.05, .ease = Ease::thereAndBack})
      .play();
}

// A skin type other than servant or wife leaves the stand empty. Wives use a smaller scale and sit
// 45 higher.
void showWearer(Node stand, int skinID) {
  const auto [type, wearerID] = skinModel::getSkinTypeAndGoalID(skinID);
  if (type == SkinType::servant) {
    growIn(stand.add(servantModel::createFullBody(wearerID, skinID)), 1.4, 2.5, 125ms);
  } else if (type == SkinType::wife) {
    growIn(stand.add(wifeModel::createFullBody(wearerID, skinID)).at(0, -45), 0.8, 1.5, 125ms);
  }
}

std::string skinLevelName(int level) {
  constexpr const char* names[] = {"单眼花翎", "双眼花翎", "三眼花翎"};
  // Levels count from 1 and the array from 0: level 2 reads `names[1]`, while 0 or 4 gives an
  // empty string.
  return level >= 1 && level <= std::ssize(names) ? names[level - 1] : "";
}

}  // namespace

Popup getSkinAnimation(int skinID) {
  const auto [popup, stand, page] = openShowcase("createSkin", "tip/tip203");
  const std::string name = skinModel::getSkinIDName(skinID);
  const int level = skinModel::getSkinLv(skinID);
  showWearer(stand, skinID);
  // Without a level there is no level label, and the name moves up by 15.
  page["_txtName"].setText(common::chineseChangeVertical(name)).moveBy(0, level > 0 ? 0 : -15);
  if (level > 0) page["_gLevel"].add(skinModel::createLvLabel(level));
  page["_gSeries"].add(skinModel::createSeriesID(skinID));
  page["_gIcon"].add(createIcon({Award::Kind::skin, skinID, 0, 1}));
  page.fill("_txtGain", skinLevelName(level), name);
  return popup;
}

Popup getHonorAnimation(HonorKind kind, int propID) {
  const bool isTitle = kind == HonorKind::title;
  const auto [popup, stand, page] =
      openShowcase("createHonor", isTitle ? "scene2/user/tip1" : "scene2/user/tip2");
  PlayerLook look = PlayerLook::own();
  // The player is shown as he looks now, except that the new prop takes the place of his fashion;
  // `look` is a local value, so his real outfit is not changed. Titles go through the same step.
  look.fashionID = propID;
  growIn(stand.add(userModel::createBody(look)), 1.2, 2.5, 0ms);
  // A title has two pictures more than a fashion: its palace title, stamped on like a seal, and
  // its honor image.
  if (isTitle) {
    animations::seal(
        page["_gPalaceTitle"].add(tryImage(concat("assets/image/user/palace/title/", propID, ".png"))));
    page["_gHonor"].add(userModel::createHonorImg(propID));
  }
  page["_gIcon"].add(createIcon(Award::prop(propID)));

  std::string name = propModel::getPropName(propID);
  // The words for the document or the seal are cut out so that the bare title remains: a prop
  // named "知府委任状" would be announced as "知府".
  for (const char* token : {"委任状", "印玺"}) name = stringUtil::replaceAll(name, token, "");
  const char* word = isTitle ? "称号" : "时装";
  // The kind comes before the name, the same order in which the skin page passes its level name
  // and skin name.
  page.fill("_txtGain", word, name);
  page.fill("_txtHint", word, isTitle ? "更换" : "穿戴");
  return popup;
}

}  // namespace gUI
