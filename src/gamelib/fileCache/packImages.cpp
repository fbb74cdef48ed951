/*
 * Turns an image request into a node by trying three sources in turn: the shipped picture, the
 * file in the unpacked pack, and a default chosen by load type and image type. An empty node from
 * one source is what sends creatDefaultImg on to the next. Several helpers pick a name by its
 * position in a list, with imgType as the index, so the order of those lists must match the files
 * in the packs. The folder search looks into the same pack folders and the bulk download walks the
 * table of sources; neither builds a picture.
 */
#include "gamelib/fileCache/packImages.hpp"

#include "data/serverData.hpp"
#include "gamelib/fileCache/packFiles.hpp"
#include "gamelib/media/figureAtlas.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/userModel.hpp"
#include "util/filelib.hpp"
#include "util/mathlib.hpp"

namespace gFileCache {
namespace {

using enum LoadType;

// Image types count from 1, so a badge of type 2 gets "m". Type 0 or a type beyond the list, such
// as 4 for a badge, gives an empty string, not a read outside the list.
const char* byKind(const ImageRequest& request, std::initializer_list<const char*> choices) {
  return request.imgType >= 1 && request.imgType <= std::ssize(choices) ? choices.begin()[request.imgType - 1]
                                                                        : "";
}

// Looks at the number alone, without the load type, which is why packPicture also checks for skin.
bool wantsFigure(const ImageRequest& request) {
  return request.imgType == skinImage::fullFigure || request.imgType == skinImage::stripFigure;
}

Node pictureAtPath(const ImageRequest& request) {
  if (request.path.empty()) return {};
  // Clothing of another type than 1 has to come from the pack or the default, even when a path is
  // given.
  if (request.loadType == cloth && request.imgType != 1) return {};
  if (request.loadType == cloth || request.loadType == head)
    return gUI::newImage(request.path, concat(request.zipID));
  if (wantsFigure(request)) return gUI::newSkeletalRole({.sprineName = request.path});
  return tryImage(request.path);
}

// A strip figure has a second shipped place, named by id alone, so it can be found with an empty
// path.
Node shippedPicture(const ImageRequest& request) {
  const Node named = pictureAtPath(request);
  if (named || request.imgType != skinImage::stripFigure) return named;
  return tryImage(concat("assets/image/skin/role_1/", request.zipID, ".png"));
}

// Some skin types share a file: 2 and 7 use "full_", 4 and 8 "nocloth_", 5 and 6 "home_". Type 1
// of skin 12 is "head_12".
const char* prefixOf(const ImageRequest& request) {
  switch (request.loadType) {
    case cloth: return byKind(request, {"", "change_"});
    case skin:
      return byKind(request, {"head_", "full_", "icon_", "nocloth_", "home_", "home_", "full_", "nocloth_"});
    case badge: return byKind(request, {"l", "m", "s"});
    case theme: return byKind(request, {"small_", "big_"});
    case shoppingBg: return byKind(request, {"big_", "small_"});
    default: return "";
  }
}

Node packPicture(const ImageRequest& request) {
  const auto [loadType, imgType] = std::pair(request.loadType, request.imgType);
  const std::string file = concat(packFolder(loadType, request.zipID), "/", prefixOf(request),
                                  request.npcOrBgID.value_or(request.zipID));
  // The figure is looked up by the path without an extension. For skin 12 and type 7 that is
  // "assets/image/skins/skin12/full_12"; if no figure comes of it, the still picture "full_12.png"
  // is tried below.
  if (loadType == skin && wantsFigure(request)) {
    if (const Node figure = gUI::newSkeletalRole({.loadPath = file})) return figure;
  }
  // The extension must match the pack's files: shop background 3 is "big_3.jpg" as type 1 but
  // "small_3.png" as type 2, and a theme is a PNG as type 1 alone.
  const bool isJpeg = loadType == theme
                          ? imgType != 1
                          : (loadType == shoppingBg || loadType == story) && (imgType == 1 || imgType == 3);
  return tryImage({file + (isJpeg ? ".jpg" : ".png"), BaseDir::documents});
}

std::string defaultOfSkin(const ImageRequest& request) {
  if (request.imgType == skinImage::icon) return "assets/image/props/icon_back/1.png";
  if (request.imgType == skinImage::servantAtHome) return "assets/image/otherRole/home/1.png";
  if (request.imgType == skinImage::wifeAtHome) return "assets/image/otherRole/home/4.png";
  const auto [type, goalID] = skinModel::getSkinTypeAndGoalID(mathlib::heldTo<int>(request.zipID));
  // The empty entries keep the places of types 3, 5 and 6, which have returned above. With skin
  // type 1, goal 7 and image type 2 the result is "assets/image/servant/full/7.png".
  const char* folder = static_cast<int>(type) == 1
                           ? byKind(request, {"servant/half", "servant/full", "", "wives/role_1", "", "",
                                              "servant/full", "servant/full"})
                           : byKind(request, {"wives/head", "wives/role", "", "wives/role_1", "", "",
                                              "wives/role", "wives/role_1"});
  return concat("assets/image/", folder, "/", goalID, ".png");
}

std::string defaultFile(const ImageRequest& request) {
  switch (request.loadType) {
    case skin: return defaultOfSkin(request);
    case cloth: return "assets/newImage/scene/clothChange/defaultCloth.png";
    case badge:
      return concat("assets/image/badge/icon", request.imgType, "/default/",
                    serverData::table("brageConfig")[request.zipID]["iType"].integer(1), ".png");
    case theme:
      return concat("assets/image/scene/lingyange/poster/", byKind(request, {"small/0.png", "big/0.jpg"}));
    case headBg: return concat("assets/image/headBg/", byKind(request, {"headBg1.png", "headBg4.png"}));
    case shoppingBg: return concat("assets/image/scene2/shopping/bg/", byKind(request, {"1.jpg", "2.png"}));
    // Stories come here, along with the load types that have no case above. Heads do not, as
    // defaultPicture answers them first.
    default:
      return byKind(request,
                    {"assets/newImage/scene/trial/bg/3.jpg", "assets/newImage/scene/trial/role/100601.png",
                     "assets/newImage/scene/yingtian/bg/bg1.jpg", "assets/image/scene/cabinet/bg/bg15.png"});
  }
}

Node defaultPicture(const ImageRequest& request) {
  if (request.loadType == head) return gUI::newImage("user_head", "1");
  // The clothing default follows the player's office level, so it can differ from one call to the
  // next. Clothing of other types uses the file from defaultFile.
  if (request.loadType == cloth && request.imgType == 1)
    return gUI::newImage("user_office", concat(userModel::data().officeLV));
  return newImage(defaultFile(request));
}

// Shop backgrounds count as at hand, so allCacheZip passes them over. An unpacked folder counts
// whatever its version; an outdated pack is therefore renewed by readyLoadFunc when its picture is
// asked for, not by the bulk download.
bool isAtHand(LoadType loadType, int64_t zipID) {
  if (loadType == shoppingBg || isUnpacked(loadType, zipID)) return true;
  if (loadType == cloth)
    return gUI::hasImage(gUI::clothAtlasKey(static_cast<int>(zipID)), concat(zipID)).has_value();
  if (loadType == head) return gUI::hasImage("user_head", concat(zipID)).has_value();
  return loadType == skin && gUI::hasSkeletalRole(concat("skin/full/", zipID));
}

}  // namespace

PackImage creatDefaultImg(const ImageRequest& request) {
  if (const Node shipped = shippedPicture(request)) return {shipped};
  // Asked first: it deletes an outdated pack, and a picture reads its file only when it is drawn.
  readyLoadFunc(request.loadType, request.zipID);
  // Tried whatever readyLoadFunc answered: a pack that the tables do not name, or name without a
  // url, keeps its folder, and its picture can still be shown.
  PackImage image{packPicture(request), PackImage::Source::pack};
  if (!image.node) {
    const LoadType type = request.loadType;
    const Node fallback = defaultPicture(request);
    image = {fallback ? fallback : newGroup(), PackImage::Source::fallback,
             type == cloth || type == headBg || type == shoppingBg || type == story};
  }
  return image;
}

std::optional<Resource> findPackFolder(const ImageRequest& request, const std::string& prefix) {
  const auto holdsIt = [&](const std::string& root) {
    return filelib::isDirExist(root + "/" + request.path);
  };
  if (!request.path.empty() && std::ranges::any_of(storage::directories().resources, holdsIt))
    return Resource(request.path);
  // The id here is zipID, and npcOrBgID plays no part. Theme 5 with the prefix "gif" gives
  // "assets/image/themes/theme5/gif5".
  const std::string folder = concat(packFolder(request.loadType, request.zipID), "/", prefix, request.zipID);
  return filelib::isDirExist(storage::documentsPath(folder))
             ? std::optional(Resource(folder, BaseDir::documents))
             : std::nullopt;
}

void allCacheZip() {
  for (const auto& [pack, source] : commonDownLoadConfig()) {
    if (!isAtHand(pack.first, pack.second)) readyLoadFunc(pack.first, pack.second);
  }
}

}  // namespace gFileCache
