/*
 * Shows item icons and share pictures from files in the documents folder, downloading those that
 * are not there yet. File names carry an id and a version, so a new version is a new file and the
 * old one has to be deleted. loadPropIcon returns a box at once and swaps its content when the
 * download ends; isShareSame just reports whether the file is there or starts fetching it.
 */
#include "gamelib/fileCache/icons.hpp"

#include "data/serverData.hpp"
#include "gamelib/fileCache/packFiles.hpp"
#include "gamelib/net/gNet.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "sdks/sdk.hpp"
#include "util/filelib.hpp"
#include "util/mathlib.hpp"

namespace gFileCache {
namespace {

constexpr const char* shareFolder = "assets/image/share";

struct IconStyle {
  const char* folder;
  Size size;
  const char* placeholder;
};

IconStyle styleOf(IconKind kind) {
  switch (kind) {
    case IconKind::notice: return {"assets/image/notice/", {604, 242}, "assets/image/bg/bg353.png"};
    case IconKind::customerService:
      return {"assets/image/cusSerive/", {192, 256}, "assets/image/bg/bg357.png"};
    case IconKind::popUp: return {"assets/image/pop/", {660, 1000}, "assets/image/bg/bg353.png"};
    default: return {"assets/image/props/", {115, 115}, "assets/image/box/box7.png"};
  }
}

// Empty when no version of the item is cached.
std::string olderFile(const IconStyle& style, int64_t propID) {
  std::string found;
  for (const std::string& name : filelib::listDir(storage::documentsPath(style.folder))) {
    // The underscore keeps ids apart: "12_" matches "12_3.png" but not "123_1.png". If several
    // versions are there, the last one listed is used.
    if (name.starts_with(concat(propID, "_"))) found = style.folder + name;
  }
  return found;
}

// While the wardrobe shows, what is not held or has expired is grey.
bool isGreyed(int64_t propID) {
  const Prop* prop = userModel::prop(mathlib::heldTo<int>(propID));
  return userModel::data().grayCloth.isOn() && prop && prop->isPast() < 0;
}

Node cachedOrPlaceholder(const std::string& file, const IconStyle& style) {
  const Node cached = tryImage({file, BaseDir::documents});
  return cached ? cached : newImage(style.placeholder);
}

}  // namespace

Icon loadPropIcon(const IconSource& item, IconKind kind) {
  const IconStyle style = styleOf(kind);
  const Node box = newContainer(style.size.width, style.size.height);
  const std::string current = concat(style.folder, item.propID, "_", item.propVer, ".png");
  // The picture hangs from the top edge of the box, at y -57.5 for a prop 115 high. If the current
  // version loads, nothing else is needed.
  if (box.add(tryImage({current, BaseDir::documents})).setAnchor(0.5, 0).setY(-style.size.height / 2))
    return {box, true};
  const std::string older = olderFile(style, item.propID);
  box.add(cachedOrPlaceholder(older, style));
  // Without a url nothing better will come, so the result is true only if an older version could
  // be shown in place of the placeholder.
  if (item.propUrl.empty()) return {box, hasPicture({older, BaseDir::documents})};
  const Node spinner = box.add(gNet::createLoading());
  downloadMod::addDownloadTask(item.propUrl, current, box.whileAlive([=](const downloadMod::Event& event) {
    spinner.removeSelf();
    // Any event takes the spinner away, but only a finished download replaces the picture;
    // otherwise the older one or the placeholder stays.
    if (event.phase != Phase::ended) return;
    box.removeChildren();
    // The older file can be the current one, if it was there but did not load. The download has
    // then just written that path, and deleting it would lose the new picture.
    if (!older.empty() && older != current) filelib::remove(storage::documentsPath(older));
    box.add(cachedOrPlaceholder(current, style)).setGrey(kind == IconKind::prop && isGreyed(item.propID));
  }));
  return {box, true};
}

// The last four characters of the url serve as the extension: id 7, version 2 and a url ending in
// "pic.png" give "share7_2.png". Slashes are dropped because they would point into a subfolder,
// and a shorter url is taken whole.
std::string sharePath(const std::string& url, int64_t shareID, int64_t shareVer) {
  std::string ending = url.substr(url.size() - std::min<size_t>(url.size(), 4));
  std::erase_if(ending, [](char letter) { return letter == '/' || letter == '\\'; });
  return concat(shareFolder, "/share", shareID, "_", shareVer, ending);
}

// True means the file is already there and the listener will not be called; false means a download
// was queued that reports to it, progress included.
bool isShareSame(const std::string& url, int64_t shareID, int64_t shareVer, downloadMod::Listener listener) {
  const std::string path = sharePath(url, shareID, shareVer);
  if (storage::exists({path, BaseDir::documents})) return true;
  downloadMod::addDownloadTask(url, path, listener, {.isProgress = true});
  return false;
}

void pruneShareImages() {
  std::map<int64_t, int64_t> versions;
  for (const Value& row : serverData::table("shareBasicConfig")[sdk::getChannel()]["shareConfig"]) {
    // If a shareID is listed twice, the later row's version is the one kept.
    versions[row["shareID"].integer()] = row["shareVer"].integer();
  }
  deleteOtherVersions(shareFolder, versions);
}

}  // namespace gFileCache
