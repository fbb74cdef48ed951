/*
 * Builds an animated figure from a folder that must hold both a skeleton and its atlas. An
 * explicit load path comes first, then a complete download, then the shipped copy; skin, speed and
 * the idle loop are applied to the handle afterwards.
 */
#include "gamelib/media/skeletalRole.hpp"

#include "boot_model/resourceTests.hpp"

namespace gUI {
namespace {

std::string shippedFolder(std::string_view sprineName) { return concat("assets/bone/", sprineName); }

bool holdsFigure(const Resource& folder) {
  return storage::exists({folder.name + "/skeleton.atlas", folder.base}) &&
         storage::exists({folder.name + "/skeleton.json", folder.base});
}

// A figure's files belong together, so half a download is passed over for the shipped copy.
Resource folderOf(const SkeletalRoleOptions& options) {
  // A given load path is taken as it stands, with no check for its files and no fallback to the
  // shipped copy.
  if (!options.loadPath.empty()) return {options.loadPath, BaseDir::documents};
  const std::string shipped = shippedFolder(options.sprineName);
  const Resource downloaded{"source/" + shipped, BaseDir::documents};
  return holdsFigure(downloaded) ? downloaded : Resource(shipped, BaseDir::resource);
}

}  // namespace

Skeleton newSkeletalRole(const SkeletalRoleOptions& options) {
  const Skeleton figure = newSkeleton(folderOf(options), options.scale).at(options.x, options.y);
  if (!options.skin.empty()) figure.setSkin(options.skin);
  // The scale is the inverse of the duration: 2000ms for a second of animation gives 0.5, half
  // speed. Zero or less would make no usable scale, so it leaves the speed alone.
  if (options.timeSpeed > 0ms) figure.setTimeScale(1000.0ms / options.timeSpeed);
  // A figure without an "idle" animation is left as it is; otherwise the loop is moved on by one
  // second at once.
  if (options.isAutoContrl && figure.hasAnimation("idle"))
    figure.setAnimationByName(0, "idle", true).update(1s);
  return figure;
}

bool hasSkeletalRole(std::string_view sprineName) {
  const std::string folder = shippedFolder(sprineName);
  // An empty name is refused, since it would otherwise test the parent folder of all figures.
  return !sprineName.empty() && IsResExists(folder + "/skeleton.atlas") &&
         IsResExists(folder + "/skeleton.json");
}

}  // namespace gUI
