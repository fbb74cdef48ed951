/*
 * Draws the screens on which coalitions receive their names: a banner that sums up the state, a
 * page of flags, and a card for one name where the commander can grant it. The preview banner
 * opens the page, a flag opens its card, and a granted name flows back through the card's `step`
 * callback, which redraws the flag's plate and the page's banner. Whether a name is taken is
 * judged throughout by the coalition having cities in the model, so the redraws rely on the model
 * being up to date when the answer comes.
 */
#include "scene/active/unionClash/screens/naming.hpp"

#include "cUI/gColor.hpp"
#include "cUI/richText.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityIcon.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

constexpr int namingIndex = 8, cardIndex = 9;

std::string green(const std::string& text) { return markup::colored("6cff00", text); }
std::string named(const std::string& name) { return green("【" + name + "】"); }

// The coalition of the own server, 0 when it has none.
int64_t ownUnion(const UnionClashViewModel& model) {
  const auto found = model.clash.areaCityMapping.find(model.areaType);
  return found == model.clash.areaCityMapping.end() ? 0 : found->second.unionID;
}

// False while no chief is known; otherwise both the area and the user must match the player.
bool isCommander(const UnionClashViewModel& model) {
  const ChiefInfo& chief = model.clash.tChiefInfo;
  return !chief.isEmpty() && model.isOwn(chief.areaType, chief.userID);
}

// A name counts as taken when its coalition exists and has at least one city.
bool isHeld(const UnionClashViewModel& model, int64_t unionID) {
  const Coalition* coalition = model.coalitionOf(unionID);
  return coalition && !coalition->cities.empty();
}

}  // namespace

// Picks the lines by three questions in turn: the mode, whether there is a name, and whether the
// player is the commander. An empty name means none was given yet. Lines flagged true are links,
// which `createNameBanner` underlines; they occur in the preview alone.
std::vector<BannerLine> bannerLines(BannerMode mode, const std::string& name, bool isCommander,
                                    const std::string& commanderName) {
  const bool isNamed = !name.empty();
  if (mode == BannerMode::preview) {
    if (isNamed) return {{"联军获得名称：" + named(name)}, {"点击可查看授名详情", true}};
    if (isCommander)
      return {{"恭喜大人成为" + green("联军统帅")}, {"请前往授名页面为联军挑选名称"}, {"点击前往授名", true}};
    return {{"联军暂无名称"}, {"统帅" + green(commanderName) + "尚未授名"}, {"点击查看授名详情", true}};
  }
  if (isNamed) {
    if (isCommander) return {{"大人已选择" + named(name) + "作为联军名称"}};
    return {{"联军已获得名称：" + named(name)}};
  }
  if (isCommander) return {{"请大人速速为联军授名"}, {markup::colored("ffa000", "点击旗帜可进行授名操作")}};
  return {{"等待统帅选择联军名称"}, {markup::colored("ffa000", "点击旗帜可查看名称详情")}};
}

Node createNameBanner(Stage* stage, const Model& model, BannerMode mode) {
  const int64_t unionID = ownUnion(*model);
  // The id is tested first, as `ownUnion` gives 0 for a server without a coalition. The name stays
  // empty unless it is held, which is how `bannerLines` tells the two apart.
  const bool isNamed = unionID > 0 && isHeld(*model, unionID);
  const std::string name =
      isNamed ? model->getCityName(static_cast<int>(unionID), imperialCity).coalition : "";
  const std::vector<BannerLine> lines =
      bannerLines(mode, name, isCommander(*model), model->clash.tChiefInfo.name);
  const bool isNamedLook = mode == BannerMode::naming || isNamed;
  const Prefab banner = mapFabs().create("createBanner", {{"bar", isNamedLook ? "namebar1" : "namebar2"}});
  const double lineGap = mapFabs().number("bannerLineGap"), underline = mapFabs().number("linkUnderline");
  // Centres the lines on 0: with a gap of 30, three lines stand at -30, 0 and 30, and two at -15
  // and 15.
  double y = -lineGap * (static_cast<double>(lines.size()) - 1) / 2;
  for (const BannerLine& line : lines) {
    const std::string shown = line.isLink ? markup::styled("accent", line.markup) : line.markup;
    const cui::RichText text = banner.add(cui::newRichText(shown, {.size = 24})).as<cui::RichText>();
    text.setAnchor(0.5, 0.5).setY(y);
    if (line.isLink) banner.add(newRect(text.width(), 2)).setFillColor(gColor::orange).setY(y + underline);
    y += lineGap;
  }
  // On the naming page itself the banner takes no tap, so the page cannot open a second one on top
  // of itself.
  if (mode == BannerMode::preview) {
    gFunc::setTap(
        banner,
        [stage, model] {
          gMusic::playEffect("button");
          createNamingView(stage, model);
        },
        1.02, 1);
  }
  return banner;
}

Node createCloudLayer() {
  const Prefab layer = mapFabs().create("createCloudLayer");
  // Right across from its start, then over and over from just left of the screen.
  const double from = mapFabs().number("cloudDriftFrom"), to = mapFabs().number("cloudDriftTo");
  // The first crossing begins where the prefab put the cloud; on its end the cloud is set to the
  // left start and an endless tween takes over. Both take the same time, whatever the distance of
  // the first.
  const auto drift = [from, to](Node cloud, Millis time) {
    cloud.to({.time = time, .x = to, .onComplete = [cloud, time, from, to] {
                cloud.setX(from);
                cloud.to({.time = time, .x = to, .iterations = Tween::endless});
              }});
  };
  drift(layer["_imgCloud1"], 80000ms);
  drift(layer["_imgCloud2"], 160000ms);
  return layer;
}

namespace {

// Shows the cities the coalition has, or, for a name not yet taken, as many as the chief's
// information gives. With neither, the holder stays empty.
void drawCardCities(Node holder, const UnionClashViewModel& model, int64_t unionID) {
  holder.removeChildren();
  const Coalition* coalition = model.coalitionOf(unionID);
  const int count = coalition && !coalition->cities.empty() ? static_cast<int>(coalition->cities.size())
                                                            : model.clash.tChiefInfo.cityCount;
  if (count < 1) return;
  const PrefabModule fabs = mapFabs();
  const Point imperial = fabs.point("cardImperialAt"), first = fabs.point("cardCityAt"),
              step = fabs.point("cardCityStep");
  holder
      .add(createCityIcon(model, {.unionID = unionID,
                                  .cityID = imperialCity,
                                  .variant = IconVariant::naming,
                                  .scale = fabs.number("cardImperialScale")}))
      .at(imperial.x, imperial.y);
  // Cities from 2 on fill a grid of three columns; the cap of 10 keeps it to three rows. City 6
  // lands in column 1 of row 1, and city 10 in column 2 of row 2, counted from 0.
  for (int k = 2; k <= std::min(count, 10); ++k) {
    const int column = (k - 2) % 3, row = (k - 2) / 3;
    holder
        .add(createCityIcon(model, {.unionID = unionID,
                                    .cityID = k,
                                    .variant = IconVariant::naming,
                                    .scale = fabs.number("cardCityScale")}))
        .at(first.x + step.x * column, first.y + step.y * row);
  }
}

void landStamp(const Prefab& card, bool isOwn) {
  const Image stamp = card.image("_imgStamp");
  stamp.setPicture(mapFabs().picture(isOwn ? "ownStamp" : "stamp"));
  animations::seal(stamp, {.time = 600ms});
}

}  // namespace

// `step` may be empty; it runs after an answer to the grant, once the card has been redrawn.
Node createNameCard(Stage* stage, const Model& model, int64_t unionID, Callback step) {
  const Popup popup = gUI::openPopup({.parent = stage->view, .maskAlpha = 0.5, .backIndex = cardIndex});
  const Prefab card = popup.add(mapFabs().create("createNameCard", {{"id", unionID}}));
  popup.closeWith(card["_btnClose"]);
  // Granting ends with the answer, whoever got the name.
  auto mayGrant = std::make_shared<bool>(!isHeld(*model, unionID) && isCommander(*model) &&
                                         !model->clash.myCity.isPlaced());
  card.bind(
      {{"name",
        [name = model->getCityName(static_cast<int>(unionID), imperialCity).coalition] { return name; }},
       {"mayGrant", [mayGrant] { return *mayGrant; }}});
  if (isHeld(*model, unionID)) landStamp(card, model->clash.myCity.unionID == unionID);
  drawCardCities(card["_gCities"], *model, unionID);
  gUI::onClick(card["_btnGrant"], [card, mayGrant, model, unionID, step] {
    // `isOwn` is false when the name went to another coalition: a toast says so, and the card
    // still gets its stamp and cities, in the look of a name held by others.
    model->reqSetName(unionID, card.whileAlive([card, mayGrant, model, unionID, step](bool isOwn) {
      if (!isOwn) gUI::toast(nameTakenText);
      *mayGrant = false;
      card.update();
      landStamp(card, isOwn);
      drawCardCities(card["_gCities"], *model, unionID);
      if (step) step();
    }));
  });
  return popup;
}

namespace {

void drawPlate(Node holder, const UnionClashViewModel& model, int64_t unionID) {
  holder.removeChildren();
  const yamen::CityName city = model.getCityName(static_cast<int>(unionID), imperialCity);
  // Leaves the holder empty for a free name or an unknown area; `createNamingView` counts the
  // children to learn whether a plate was drawn.
  if (!isHeld(model, unionID) || city.areaType == 0) return;
  holder.add(newImage(mapFabs().picture("plate", {{"id", unionID}})));
  const Color ink = unionID == ownUnion(model) ? gColor::blue : gColor::lightWhite;
  holder.add(newText(concat("皇城：", gFunc::getPlatString(city.areaType)), {.size = 22, .color = ink}));
}

}  // namespace

// Lays the flags out in the order of `handleData`, right and left in turn, and then scrolls to the
// player's own coalition if its plate is there.
Node createNamingView(Stage* stage, const Model& model) {
  const Prefab page = stage->view.add(mapFabs().create("createNamingView"));
  const ScrollView scroll = page.scroll("_scroll");
  const Node content = page["_gFlags"];
  page["_gCloud"].add(createCloudLayer());
  const PrefabModule fabs = mapFabs();
  const double flagStep = fabs.number("flagStep"), plateDrop = fabs.number("plateDrop");
  double y = fabs.number("firstFlagY"), ownY = 0;
  bool isRight = true;
  const Node banner = page["_gBanner"];
  // Used at the start and again after each grant, as the banner's lines depend on the name and
  // must be built anew.
  const auto showBanner = [banner, stage, model] {
    banner.removeChildren();
    banner.add(createNameBanner(stage, model, BannerMode::naming));
  };
  for (const auto& [unionID, names] : model->clash.handleData) {
    const Node flag = content.add(newImage(fabs.picture("flag", {{"id", unionID}})))
                          .at(fabs.number(isRight ? "flagRightX" : "flagLeftX"), y);
    const Node plate = content.add(newGroup()).at(flag.x(), y + plateDrop);
    drawPlate(plate, *model, unionID);
    const int64_t id = unionID;
    gFunc::setTap(
        flag,
        [stage, model, plate, id, showBanner] {
          gMusic::playEffect("button");
          createNameCard(stage, model, id, [model, plate, id, showBanner] {
            drawPlate(plate, *model, id);
            showBanner();
          });
        },
        1.02, 1);
    if (unionID == ownUnion(*model) && plate.numChildren() > 0) ownY = y;
    y += flagStep;
    isRight = !isRight;
  }
  showBanner();
  const auto close = [page] {
    gMusic::playEffect("button");
    page.removeSelf();
  };
  gUI::onRelease(page["_btnClose"], close);
  gUI::sceneJump(page, namingIndex, close);
  // 0 stands for no own flag, so the page stays at its top and no card opens.
  if (ownY != 0) {
    const int64_t own = ownUnion(*model);
    // Brings the own flag towards y 667 within the scroll's range. A flag at 1000 gives -333; one
    // at 500 gives 167, held at 0; one at 2500 gives -1833, held at -1334. The card opens when the
    // scroll ends, provided the page is still there.
    scroll.scrollToPosition(
        {.y = std::clamp(667 - ownY, -1334.0, 0.0),
         .time = 500ms,
         .onComplete = page.whileAlive([stage, model, own] { createNameCard(stage, model, own, {}); })});
  }
  return page;
}

}  // namespace unionClash
