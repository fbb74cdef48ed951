#include "pack/zipFile.hpp"
#include "platform/storage/archive.hpp"
#include "support/gameTest.hpp"

using Packer = GameTest;

// An entry that the archive refuses must not leak what was to fill it.
TEST_F(Packer, LeavesOutARepeatedName) {
  const std::string zip = storage::temporaryPath("pack.zip");
  writeZip(zip, {{"a", "1"}, {"b", ""}, {"a", "2"}, {"b", "p[ad/"}});
  EXPECT_EQ(archive::list(zip), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(archive::readEntry(zip, "a"), "1");
}
