#pragma once

#include <string>

#include "tools/downloadMod.hpp"
#include "util/value.hpp"

// Pictures that are downloaded, not shipped: zip packs by load type, id and version, each unpacked into a
// folder of its own in the documents directory.
namespace gFileCache {

enum class LoadType {
  cloth = 6,
  head = 8,
  skin = 11,
  badge = 13,
  theme = 14,
  headBg = 15,
  shoppingBg = 16,
  story = 18,
  active = 99999,
  welfare = 100000,
  draw = 100001,
};

using downloadMod::Event;
using downloadMod::Listener;
using downloadMod::Phase;

// Once the server's tables are loaded: fills the table of downloadable packs, notes the zips and share images
// of the versions that the tables name, and deletes those of other versions.
void applyConfiguration();

// Whether the pack is ready; if not, starts what is missing, provided the tables name the pack.
bool readyLoadFunc(LoadType loadType, int64_t zipID);

// "assets/image/active/active12", in the documents directory.
std::string packFolder(LoadType loadType, int64_t zipID);

// --- The art of an activity, a welfare page or a draw: `family` is one of the last three load types.
bool isArtReady(LoadType family, int64_t id, int64_t version);
// True when a download was started, false when the zip was there and only has to be unpacked. The last event
// is "complete" or "failed".
bool loadArtZip(LoadType family, const std::string& url, int64_t id, int64_t version, Listener listener);
// From the family's configuration row. `onReady` runs, at once, only for a pack that needs no loading.
void loadArtImage(LoadType family, const Value& row, Listener listener, Callback onReady);

}  // namespace gFileCache
