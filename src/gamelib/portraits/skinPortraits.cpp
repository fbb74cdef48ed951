/*
 * Draws skins from pictures numbered by skin id. Bodies, heads and icons go through packImage,
 * which asks the file cache for one kind of picture and gives it the shipped path as well. The
 * body functions choose between a skeletal figure and a still by the skin's isBone, then place the
 * node with the stand of a servant, a wife or a strip body. Frames, level tags and series pictures
 * are loaded directly instead.
 */
#include "gamelib/portraits/skinPortraits.hpp"

#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/portraits/assembly.hpp"
#include "model/skin.hpp"
#include "platform/display/image.hpp"

namespace skinModel {
namespace {

namespace kind = gFileCache::skinImage;
using portraits::Stand;

Node packImage(int skinID, int imgType, const std::string& shipped) {
  return gFileCache::creatDefaultImg(
             {.loadType = gFileCache::LoadType::skin, .zipID = skinID, .path = shipped, .imgType = imgType})
      .node;
}

Node packStill(int skinID, int imgType, std::string_view folder) {
  return packImage(skinID, imgType, concat("assets/image/", folder, "/", skinID, ".png"));
}

Portrait fullBody(int skinID, bool isBone, Stand stand) {
  // The stand is a copy, so the extra width stays within this call.
  stand.box.width += 100;  // skins have wider sleeves
  return portraits::newPortrait(
      isBone ? packImage(skinID, kind::fullFigure, concat("skin/full/", skinID)) : createStill(skinID),
      stand);
}

}  // namespace

Node createStill(int skinID) { return packStill(skinID, kind::full, "skin/full"); }

Portrait createSerFullBody(int skinID, bool isStillOnly, const PortraitOptions& options) {
  // isStillOnly overrides the skin's own isBone, so even a skeletal skin is then shown as a still.
  return fullBody(skinID, !isStillOnly && Skin::of(skinID).isBone, Stand::ofServant(options));
}

Portrait createFullBody(int skinID, const PortraitOptions& options) {
  return fullBody(skinID, Skin::of(skinID).isBone, Stand::ofWife(options));
}

Portrait createFullStripBody(int skinID) {
  // The skeletal path is a bare name, whereas packStill builds a full path ending in .png.
  const Node body = Skin::of(skinID).isBone
                        ? packImage(skinID, kind::stripFigure, concat("skin/full_1/", skinID))
                        : packStill(skinID, kind::strip, "skin/role_1");
  return portraits::newPortrait(body, Stand::ofStripBody());
}

Node createFullHead(int skinID) { return packStill(skinID, kind::head, "skin/head"); }

Node createSkinHeadIcon(int skinIndex) {
  const int skinID = getSkinID(skinIndex);
  const Node icon = newGroup();
  const Node frame = icon.add(newImage(portraits::placeholder));
  const Node inside = icon.add(newContainer(frame.width(), frame.height()));
  inside.add(packStill(skinID, kind::icon, "props/skinIcon"));
  inside.add(portraits::newGloss()).setScale(1.02);
  // Level 0 has no tag.
  if (const int lv = Skin::of(skinID).lv; lv != 0)
    inside.add(newImage(concat("assets/image/skin/lv/cnTag_", lv, ".png")));
  return icon;
}

Node createSeriesID(int skinID) {
  const int seriesID = Skin::of(skinID).seriesID;
  if (seriesID <= 0) return {};
  // The shipped picture is filed by series id and is tried first. The one in the documents
  // directory is filed by skin id, and if that is missing too the handle is dead.
  if (const Node shipped = tryImage(concat("assets/image/skin/series/", seriesID, ".png"))) return shipped;
  return tryImage(
      {concat("assets/image/skins/skin", skinID, "/series_", skinID, ".png"), BaseDir::documents});
}

Node createLvLabel(int lv) {
  const Node label = newGroup();
  label.add(tryImage(concat("assets/image/skin/lv/cn_", lv, ".png"))).setAnchor(0, 0.5);
  return label;
}

}  // namespace skinModel
