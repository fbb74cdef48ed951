// A data module that a fix pack put in the update tree: unscrambled, read, and built when it is a layout.
#include "boot_model/dataModules.hpp"
#include "boot_model/loadTools.hpp"
#include "cUI/prefab.hpp"
#include "platform/storage/resources.hpp"
#include "support.hpp"
#include "util/filelib.hpp"

namespace {

constexpr std::string_view marker = "QVHOTU";

void checkScrambling(std::string_view text) {
  // Text that already begins with the marker skips the round trip, but is still written and loaded
  // below.
  if (text.starts_with(marker)) return;
  if (loadTools::jiemi(loadTools::jiami(text)) != text) fuzz::fail("unscrambling lost the text");
}

void put(const std::string& name, std::string_view text) {
  if (!filelib::write(storage::documentsPath("source/" + name), text)) fuzz::fail("cannot write the module");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const fuzz::Client client;
  const std::string_view text = fuzz::bytes(data + 1, size - 1);
  checkScrambling(text);
  // An odd first byte writes the text as it came, an even one scrambles it: 3 leaves it plain, 4
  // does not.
  const std::string file = data[0] % 2 ? std::string(text) : loadTools::jiami(text);
  put("assets/data/fuzzed.lu", file);
  put("assets/fabs/fuzzed.lu", file);
  // The scan follows both writes, so the tree it reads already holds the two modules.
  storage::scanUpdateTree();
  dataModules::load("assets.data.fuzzed");
  const PrefabModule layout = gFabsMgr("fuzzed");
  // A module without builders adds nothing to the stage.
  for (const std::string& builder : layout.builders()) stage().add(layout.create(builder));
  return 0;
}
