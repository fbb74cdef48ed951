/*
 * Dresses a player's figure from a `PlayerLook` and cuts heads and half bodies out of it.
 * `dressedBody` lays clothing or robe and then the face into one group under the tags "cloth",
 * "robe" and "head", by which `Body` later tells what is shown. The cut views go through
 * `touchableCut`, and `createHeadNot` cuts the result of `createHead` a second time.
 */
#include "gamelib/portraits/playerFigure.hpp"

#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/media/figureAtlas.hpp"
#include "gamelib/portraits/assembly.hpp"
#include "model/honors.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"

// The values are given by position, so they must follow the order of the fields in `PlayerLook`.
PlayerLook PlayerLook::own() {
  const PlayerData& player = userModel::data();
  return {player.figureID, player.officeLV, player.honorID, player.fashionID};
}

namespace userModel {
namespace {

using gFileCache::LoadType;

constexpr Size headBox{150, 150};

// How a figure is moved to bring its head into the box.
struct HeadFit {
  double scale;
  // `figure` moves the picture in the box and `mask` lies in the picture's coordinates, so the two
  // have opposite signs: for 633 the figure goes down by 225 and the mask up by 244.
  Point figure, mask;
};

HeadFit headFit(const PlayerLook& look) {
  // The clothing decides first, as some pieces need values of their own. All others, the robe of
  // office included, are told apart only by whether the figure ID is above 1000.
  switch (look.clothID()) {
    case 633: return {0.9, {-5, 225}, {6, -244}};
    case 634: return {0.9, {-9, 240}, {10, -258}};
    case 635: return {0.9, {-8, 230}, {10, -246}};
    case 2197: return {0.9, {-9, 240}, {10, -259}};
    case 2429: return {0.9, {6, 240}, {-6, -260}};
    case 2978: return {0.9, {-7, 240}, {10, -260}};
    case 3390: return {1, {0, 250}, {0, -250}};
    default:
      return look.figureID > 1000 ? HeadFit{0.9, {-7, 217}, {10, -234}} : HeadFit{1, {-7, 232}, {10, -234}};
  }
}

Node newFace(int figureID) {
  return gFileCache::creatDefaultImg({.loadType = LoadType::head, .zipID = figureID, .path = "user_head"})
      .node;
}

Node newRobe(int officeLV) { return gUI::newImage("user_office", concat(officeLV)); }

bool hasOwnHead(int clothID) {
  constexpr int emperorClass = 6;
  return getHonorType(clothID).honorClass >= emperorClass || getNoheadCloth(clothID);
}

// A mask lets touches through, so a faint sheet behind the picture takes them in the whole box.
Node touchableCut(Node picture, const portraits::Cut& cut) {
  // The box is read without a test below, so every caller must set `box` in its cut.
  const Node group = portraits::cutOut(picture, cut);
  group.insert(1, newRect(cut.box->width, cut.box->height).setAlpha(0.01));
  return group;
}

// With `isTopOnly` a shipped robe may come from the sheet of its tops, as much as a head shows.
Body dressedBody(const PlayerLook& look, bool isTopOnly) {
  const Node body = newGroup();
  const int clothID = look.clothID();
  // Stays empty for a whole body, for the robe of office and for clothing that has no sheet of
  // tops; the branches below then take the full picture.
  const auto tops = isTopOnly && clothID > 0 ? gUI::topAtlasKey(gUI::clothAtlasKey(clothID), concat(clothID))
                                             : std::nullopt;
  if (tops) {
    body.insertWithTag("cloth", gUI::newImage(*tops, concat(clothID)));
  } else if (clothID > 0) {
    const auto cloth = gFileCache::creatDefaultImg(
        {.loadType = LoadType::cloth, .zipID = clothID, .path = std::string(gUI::clothAtlasKey(clothID))});
    // While the clothing is only a placeholder it is tagged "robe", which keeps `isClothShown`
    // false.
    body.insertWithTag(cloth.isPlaceholder ? "robe" : "cloth", cloth.node);
  } else {
    body.insertWithTag("robe", newRobe(look.officeLV));
  }
  // The face is inserted after the clothing, so it lies on top. Under clothing with its own head
  // it is hidden rather than left out, so the "head" tag exists on every body.
  body.insertWithTag("head", newFace(look.figureID).setVisible(!hasOwnHead(clothID)));
  return body.as<Body>();
}

}  // namespace

Body createBody(const PlayerLook& look) { return dressedBody(look, false); }

Node createHead(const PlayerLook& look) {
  const auto [scale, figure, mask] = headFit(look);
  return touchableCut(dressedBody(look, true),
                      {headBox, figure, scale, scale, "other/mask7.jpg", {mask.x, mask.y, 1.05}});
}

// Figure, office and title are those of the given look; only the fashion is replaced. If the
// player wears none, the title of the look shows.
Node createHeadNot(const PlayerLook& look) {
  PlayerLook dressed = look;
  dressed.fashionID = data().fashionID;
  return touchableCut(createHead(dressed), {.box = headBox, .mask = "other/mask4.jpg", .maskPose = {2, 10}});
}

// Only `maskType` 2 is round; every other value takes the rectangular pose.
Node createHalfBody(const HalfBodyOptions& options) {
  const bool isRound = options.maskType == 2;
  return touchableCut(createBody(options.look),
                      {.box = Size{options.width, options.height},
                       .at = {-8, 230},
                       .mask = isRound ? "other/mask5.jpg" : "other/mask3.jpg",
                       .maskPose = isRound ? MaskPose{10, -160, 2.5, 2.5} : MaskPose{10, 0}});
}

// Honour and fashion stay 0, so the figure wears the robe of office of level `robeLV`.
Node createFullBody(int figureID, int robeLV) { return createBody({figureID, robeLV}); }

}  // namespace userModel
