/*
 * Builds one item of the skin list from prefab pieces: the portrait, the bound texts and the lines
 * below the effect. The texts are bound as functions that work out their value when asked, so
 * dates, status and the go button follow the current time at each update. The order in
 * `createItem` matters, because the lower lines are placed by the measured height of the effect
 * text.
 */
#include "scene/active/launchSkin/skinLines.hpp"

#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace launchSkin {
namespace {

bool isServants(const Skin& skin) { return skin.skinType == SkinType::servant; }

// Servants and wives differ in the figure's source, scale and place, so the three choices must
// change together.
void addPortrait(Prefab item, const Skin& skin) {
  const PrefabModule look = fabs();
  const bool servants = isServants(skin);
  const Portrait figure = servants ? skinModel::createSerFullBody(skin.skinID, false, {.containerW = 320})
                                   : skinModel::createFullBody(skin.skinID);
  // The crop box keeps the figure inside its frame.
  item["_gBigRole/_gRole/gCrop"]
      .add(figure)
      .setAnchor(0.5, 1)
      .setScale(look.number(servants ? "servantScale" : "wifeScale"))
      .at(look.point(servants ? "servantFigureAt" : "wifeFigureAt"));
  // A skin outside a series has no badge, and the badge may also come back empty.
  if (skin.seriesID != 0)
    if (const Node badge = skinModel::createSeriesID(skin.skinID)) item["_gBigRole/_gSeries"].add(badge);
  item["_gBigRole"].add(skinModel::createLvLabel(skin.lv)).at(look.point("lvLabelAt"));
}

std::string datesMarkup(const LaunchSkin& skin, int64_t now) {
  const SaleMark mark = saleMark(skin, now);
  const std::string status = mark == SaleMark::ended     ? "<text style = 'loss'>（已结束）</text>"
                             : mark == SaleMark::running ? "<text style = 'gain'>（进行中）</text>"
                                                         : "";
  return markup::format("上线时间：{1}-{2}", timelib::formatMonthDay(skin.start),
                        timelib::formatMonthDay(skin.end)) +
         status;
}

// The lines under the effect follow its height, which its text sets.
void addLines(Prefab item, const LaunchSkin& skin, const LaunchSkinViewModel& model) {
  const Node effect = item["_txtEffect"];
  const Prefab lines = item.add(build(skin.isAnnounced ? "createAnnounced" : "createDated"));
  // With the effect at y 100, a height of 40 and a gap of 10, the lines start at 150.
  lines.at(item["_txtName"].x(), effect.y() + effect.height() + fabs().number("linesBelowEffect"));
  // The announced piece gets no bindings, since such a skin is shown without dates.
  if (skin.isAnnounced) return;
  // The skin is copied but the model is held by reference, so the model must outlive the item.
  lines.bind({{"dates", [skin] { return datesMarkup(skin, timelib::getCurTime()); }},
              {"way", [&model, skin] { return model.getStr(skin); }}});
}

}  // namespace

Prefab createItem(const LaunchSkin& entry, const LaunchSkinViewModel& model, const ItemActions& actions) {
  const Prefab item = build("createSkinItem");
  const Skin skin = Skin::of(entry.skinID);
  // Bound before `addLines`, which needs the effect's text in place to measure it.
  item.bind({{"name", [skin] { return skin.skinName; }},
             {"effect",
              [skin] {
                return isServants(skin) ? servantEffectText(skin.effect)
                                        : skinModel::getSkinStrEffect(skin.skinID);
              }},
             {"canGo", [entry] { return !entry.isAnnounced && canGo(entry, timelib::getCurTime()); }}});
  addPortrait(item, skin);
  addLines(item, entry, model);
  // The way there plays the click itself.
  gUI::onRelease(item["_btnGo"], actions.go);
  gFunc::setTap(item["_gBigRole"], actions.detail);
  return item;
}

}  // namespace launchSkin
