// A downloaded picture pack, story or activity art, as its address serves it: unpacked into its folder, and
// each picture read as a screen would read it. A whole zip is a story pack. After an odd first byte the input
// is the entries themselves, so that changes to them pass the zip's checksums: a story pack after 1, an
// activity's art after 3.
#include "gamelib/fileCache/packs.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/storage/resources.hpp"
#include "support.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace {

using gFileCache::LoadType;

constexpr int64_t packID = 2, version = 1;

// Entries one after another: a byte of name length, the name, two bytes of content length (low first), the
// content. Pictures hold zero bytes, so they cannot be cut apart by them.
std::string zipOf(std::string_view entries) {
  ZipEntries zipped;
  const auto take = [&](size_t count) {
    const std::string_view taken = entries.substr(0, std::min(count, entries.size()));
    entries.remove_prefix(taken.size());
    return taken;
  };
  while (!entries.empty()) {
    const std::string name(take(uint8_t(take(1)[0])));
    const std::string_view length = take(2);
    size_t size = 0;
    for (size_t at = length.size(); at-- > 0;) size = size * 256 + uint8_t(length[at]);
    zipped.emplace_back(name, take(size));
  }
  return fuzz::zipBytes(zipped);
}

std::string zipPath(LoadType family) {
  const std::string name = family == LoadType::story ? "story" : "active";
  return concat("assets/", name, "Zip/", name, packID, "_", version, ".zip");
}

// The zip is already in place, so nothing is fetched: it is only unpacked.
gFileCache::Phase unpack(LoadType family, std::string_view zip) {
  if (!filelib::write(storage::documentsPath(zipPath(family)), zip)) fuzz::fail("cannot write the pack");
  std::optional<gFileCache::Phase> ended;
  const bool isFetched = gFileCache::loadArtZip(family, "http://127.0.0.1:9/pack.zip", packID, version,
                                                [&](const gFileCache::Event& event) { ended = event.phase; });
  if (isFetched) fuzz::fail("a pack at hand was fetched again");
  if (!fuzz::runFramesUntil([&] { return ended.has_value(); }))
    fuzz::fail("the pack never finished unpacking");
  return *ended;
}

// Whatever the names inside, the documents hold the zip and the pack's own folder, nothing else.
void checkPlaces(LoadType family, const std::string& folder) {
  for (const std::string& path : filelib::listFiles(storage::documentsPath(""))) {
    if (path != zipPath(family) && !path.starts_with(folder + "/"))
      fuzz::fail("the pack put a file elsewhere in the documents: " + path);
  }
}

// As a picture is shown: its size from the header, then decoded when that size is one the screen takes.
void readPictures(const std::string& folder) {
  for (const std::string& name : filelib::listFiles(storage::documentsPath(folder))) {
    if (const display::Picture* picture = display::findPicture({folder + "/" + name, BaseDir::documents}))
      render::Bitmap::load(picture->path);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::Client client;
  const std::string zip =
      data[0] % 2 ? zipOf(fuzz::bytes(data + 1, size - 1)) : std::string(fuzz::bytes(data, size));
  const LoadType family = data[0] % 4 < 2 ? LoadType::story : LoadType::active;
  const std::string folder = gFileCache::packFolder(family, packID);
  if (unpack(family, zip) == gFileCache::Phase::complete) {
    if (!gFileCache::isArtReady(family, packID, version)) fuzz::fail("an unpacked pack is not ready");
    readPictures(folder);
  }
  checkPlaces(family, folder);
  if (const auto strays = fuzz::strays(); !strays.empty())
    fuzz::fail("the pack wrote outside its directories: " + stringUtil::join(strays, ", "));
  return 0;
}
