// The file cache reads the server's tables and prunes share images only as it is configured, which the pack
// fuzzer never does; linking the tables would bring in the whole game.
#include "data/serverData.hpp"
#include "gamelib/fileCache/packFiles.hpp"
#include "support.hpp"

namespace serverData {
const Value& table(std::string_view) { fuzz::fail("the pack fuzzer reads no server table"); }
}  // namespace serverData

namespace gFileCache {
void pruneShareImages() { fuzz::fail("the pack fuzzer prunes no share images"); }
}  // namespace gFileCache
