/*
 * Gathers the pictures a scene registered for its opening, from its builders and its named files,
 * and hands them to the graphics layer as one list. Paths without a picture are skipped.
 */
#include "gamelib/navigation/openingPictures.hpp"

#include "cUI/prefab.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/graphics.hpp"

void gFunc::prefetchOpening(std::string_view sceneName, bool isAnswerAwaited) {
  std::vector<const display::Picture*> pictures;
  const auto add = [&pictures](const std::string& path) {
    if (const display::Picture* picture = display::findPicture(Resource(path))) pictures.push_back(picture);
  };
  if (const Opening* opening = OpeningPictures::find(sceneName)) {
    for (const std::string& reference : opening->builders) {
      const size_t colon = reference.find(':');
      for (const std::string& path :
           gFabsMgr(reference.substr(0, colon)).pictures(reference.substr(colon + 1)))
        add(path);
    }
    for (const std::string& path : opening->files) add(path);
  }
  // Called with an empty list too, when the scene registered nothing.
  graphics::prefetch(pictures, isAnswerAwaited);
}
