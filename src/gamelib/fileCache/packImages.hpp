#pragma once

#include <optional>

#include "gamelib/fileCache/packs.hpp"
#include "platform/display/node.hpp"

namespace gFileCache {

// The image kinds of skin packs. The other load types number their pictures from 1.
namespace skinImage {
constexpr int head = 1, full = 2, icon = 3, strip = 4, servantAtHome = 5, wifeAtHome = 6, fullFigure = 7,
              stripFigure = 8;
}

struct ImageRequest {
  LoadType loadType = LoadType::skin;
  int64_t zipID = 0;
  // The shipped picture: a file; for clothing and heads the key of a user atlas; or a skeletal figure's name.
  std::string path;
  int imgType = 1;
  // Names the file inside the pack in place of `zipID`.
  std::optional<int64_t> npcOrBgID;
};

struct PackImage {
  enum class Source { shipped, pack, fallback };

  // Always a live node: an empty group when not even the default can be shown.
  Node node;
  Source source = Source::shipped;
  // The default of clothing, head frames, shop backgrounds and stories, which is nobody's own picture.
  bool isPlaceholder = false;
};

// The shipped picture, else the pack's, else the default; asks for the pack unless the picture is shipped.
// What has been built does not change when the pack arrives.
PackImage creatDefaultImg(const ImageRequest& request);

// The shipped folder `request.path`, else the pack's folder `prefix` + id ("gif5"). Asks for no pack.
std::optional<Resource> findPackFolder(const ImageRequest& request, const std::string& prefix);

// Asks for every downloadable pack whose pictures are not at hand.
void allCacheZip();

}  // namespace gFileCache
