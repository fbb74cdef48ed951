#include "scene/active/launchSkin/skinLines.hpp"

#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/skinPortraits.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace launchSkin {
namespace {

constexpr double linesBelowEffect = 3;
constexpr double frameInside = 205;

struct PortraitLook {
  double scale, y;
};
constexpr PortraitLook servantLook{0.5, 120}, wifeLook{0.25, 110};

bool isServants(const Skin& skin) { return skin.skinType == SkinType::servant; }

void addPortrait(Prefab item, const Skin& skin) {
  const PortraitLook look = isServants(skin) ? servantLook : wifeLook;
  const Portrait figure = isServants(skin)
                              ? skinModel::createSerFullBody(skin.skinID, false, {.containerW = 320})
                              : skinModel::createFullBody(skin.skinID);
  // Crops the figure to its frame.
  const Node box = item["_gBigRole/_gRole"].add(newContainer(frameInside, frameInside));
  box.add(figure).setAnchor(0.5, 1).setScale(look.scale).at(0, look.y);
  if (skin.seriesID != 0)
    if (const Node badge = skinModel::createSeriesID(skin.skinID)) item["_gBigRole/_gLable"].add(badge);
  item["_gBigRole"].add(skinModel::createLvLabel(skin.lv)).at(-93, -65);
}

std::string datesMarkup(const LaunchSkin& skin, int64_t now) {
  const SaleMark mark = saleMark(skin, now);
  const std::string status = mark == SaleMark::ended     ? markup::colored("DF320A", "（已结束）")
                             : mark == SaleMark::running ? markup::colored("6CFF00", "（进行中）")
                                                         : "";
  return markup::format("上线时间：{1}-{2}", timelib::formatMonthDay(skin.start),
                        timelib::formatMonthDay(skin.end)) +
         status;
}

void addLines(Prefab item, const LaunchSkin& skin, const LaunchSkinViewModel& model) {
  const Node effect = item["_txtEffect"];
  const Prefab lines = item.add(build(skin.isAnnounced ? "createAnnounced" : "createDated"));
  lines.at(item["_txtName"].x(), effect.y() + effect.height() + linesBelowEffect);
  if (skin.isAnnounced) return;
  lines.rich("_rtxtDate").setText(datesMarkup(skin, timelib::getCurTime()));
  const Node tip = lines["_txtWayTip"];
  lines["_txtWay"].setText(model.getStr(skin)).setX(tip.x() + tip.width());
}

}  // namespace

Prefab createItem(const LaunchSkin& entry, const LaunchSkinViewModel& model, const ItemActions& actions) {
  const Prefab item = build("createSkinItem");
  const Skin skin = Skin::of(entry.skinID);
  item["_txtName"].setText(skin.skinName);
  const Node tip = item["_txtEffectTip"];
  item["_txtEffect"]
      .setText(isServants(skin) ? servantEffectText(skin.effect) : skinModel::getSkinStrEffect(skin.skinID))
      .setX(tip.x() + tip.width());
  addPortrait(item, skin);
  addLines(item, entry, model);
  const Node go = item["_btnGo"].setVisible(!entry.isAnnounced && canGo(entry, timelib::getCurTime()));
  // The way there plays the click itself.
  gUI::onRelease(go, actions.go);
  gFunc::setTap(item["_gBigRole"], actions.detail);
  return item;
}

}  // namespace launchSkin
