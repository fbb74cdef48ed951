/*
 * Checks how a dotted module name finds its text: `assets.data.added` is read from
 * `assets/data/added.lu` in the update tree, plain or scrambled, ahead of any built-in module. It
 * also pins down the exact results of the scrambling functions.
 */
#include "boot_model/dataModules.hpp"
#include "boot_model/loadTools.hpp"
#include "platform/system/settings.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

class Modules : public GameTest {
 protected:
  static void deliver(const std::string& path, const std::string& text) {
    filelib::write(storage::documentsPath("source/" + path), text);
    storage::scanUpdateTree();
  }
};

TEST_F(Modules, SwapsAndScrambles) {
  EXPECT_EQ(loadTools::bitEncode("abcdefg"), "defabcg");
  EXPECT_EQ(loadTools::exchangeBit("abcdefgh"), "hgfedcba");
  // Halves are swapped, then the halves of each half: 7 letters give def abc g, then edf bac g, an
  // odd last letter staying in place.
  EXPECT_EQ(loadTools::exchangeBit("abcdefg"), "edfbacg");
  EXPECT_EQ(loadTools::doCode("abcde"), "badce");
  for (const std::string text : {"", "a", "ab", "{\"名\": 1}"}) {
    const std::string scrambled = loadTools::jiami(text);
    EXPECT_NE(scrambled, text);
    // Scrambling twice or unscrambling plain text changes nothing, so callers need not know which
    // state a text is in.
    EXPECT_EQ(loadTools::jiami(scrambled), scrambled);
    EXPECT_EQ(loadTools::jiemi(scrambled), text);
    EXPECT_EQ(loadTools::jiemi(text), text);
  }
}

TEST_F(Modules, TheUpdateTreeWinsAndIsReadOnce) {
  deliver("assets/data/products.lu", loadTools::jiami(R"({"patched": 1})"));
  deliver("assets/data/added.lu", "[7]");
  EXPECT_EQ(dataModules::load("assets.data.products")["patched"], 1);
  EXPECT_TRUE(dataModules::exists("assets.data.added"));
  EXPECT_EQ(dataModules::load("assets.data.added")[1], 7);
  // The first load is kept, so a later delivery is not seen in the same run.
  deliver("assets/data/added.lu", "[8]");
  EXPECT_EQ(dataModules::load("assets.data.added")[1], 7);
}

TEST_F(Modules, ADamagedTextFallsBackOnTheBuiltInModule) {
  deliver("assets/data/products.lu", "{broken");
  EXPECT_FALSE(dataModules::load("assets.data.products").empty());
  EXPECT_TRUE(drive::takeError("this module is not loader"));
}

TEST_F(Modules, TheSimulatorAndABuildWithoutHotUpdateIgnoreTheTree) {
  deliver("assets/data/added.lu", "[7]");
  for (const char* json : {R"({"device": {"environment": "simulator"}})", R"({"isOpenHotUpdate": 0})"}) {
    // The second text names no device, so each of the two settings is shown to be enough alone.
    settings::set(Value::fromJson(json));
    EXPECT_FALSE(dataModules::exists("assets.data.added")) << json;
  }
}

}  // namespace
