/*
 * Puts packs, file lists and version marks on disk, runs the update steps on them and compares
 * what is left in `source` under the documents. The helpers share that disk and the one
 * `bootConfig()`: `install` names the pack there, and `finish` waits for a step that reports by
 * callback. A refused pack must leave the tree as it was.
 */
#include "boot_model/updateTree.hpp"

#include "boot_model/bootConfig.hpp"
#include "boot_model/fileTools.hpp"
#include "pack/packer.hpp"
#include "platform/system/settings.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

using namespace main_proxy;
using Names = std::vector<std::string>;

class UpdateTree : public GameTest {
 protected:
  static void put(const std::string& name, const std::string& content) {
    filelib::write(storage::documentsPath(name), content);
  }
  static std::string content(const std::string& name) {
    return storage::read({name, BaseDir::documents}).value_or("");
  }
  static Names tree() { return filelib::listFiles(storage::documentsPath("source")); }

  static void finish(void (*step)(Callback)) {
    // The callback holds a reference to this local, hence the wait before returning.
    bool isDone = false;
    step([&] { isDone = true; });
    ASSERT_TRUE(drive::waitUntil([&] { return isDone; }));
  }

  static void install(const std::string& pack) {
    put("fix/pack1.zip", pack);
    bootConfig().fixPackName = "pack1.zip";
    finish(&loadFixPack);
    // The saved config must no longer name the pack, whether it was installed or refused.
    EXPECT_EQ(Value::fromJson(content("boot_config.dt"))["fixPackName"], "");
  }
};

TEST_F(UpdateTree, APackAppliesItsListAndNothingOutsideTheTree) {
  for (const char* name : {"source/gone/a", "source/a/b.png/inner", "source/kept", "outside"})
    put(name, "old");
  // `gone` is deleted, and the directory at `a/b.png` gives way to a file. `c` is installed
  // despite its odd letter, but `unlisted`, whose line has no fields, is not. The last four lines
  // point outside the tree or at the tree itself, and delete nothing.
  const std::string list =
      "pack1/gone,d,x\n\npack1/a/b.png,m,x\r\npack1/c,?,x\npack1/unlisted\n"
      "pack1/../outside,D,x\npack1//outside,D,x\n/outside,D,x\npack1/,D,x\n";
  install(packer::sign(
      {{"pack1/file_list.txt", list}, {"pack1/a/b.png", "new"}, {"pack1/c", "new"}, {"pack1/unlisted", ""}},
      packer::standInKey()));
  EXPECT_EQ(tree(), (Names{"a/b.png", "c", "kept"}));
  EXPECT_EQ(content("source/a/b.png"), "new");
  EXPECT_EQ(content("outside"), "old");
}

TEST_F(UpdateTree, ATamperedForeignOrHostilePackInstallsNothing) {
  const ZipEntries entries = packer::fixPack("pack1", {{"a.png", "new"}}, {"kept"});
  const std::string genuine = packer::sign(entries, packer::standInKey());
  std::string tampered = genuine;
  tampered[10] ^= 1;  // a time stamp, which the zip's own checksums do not cover
  ZipEntries hostile = entries;
  hostile.emplace_back("../escape", "");
  // The pack deletes `kept`, so its survival shows a refusal and its absence at the end an
  // installation.
  put("source/kept", "old");
  for (const std::string& pack :
       {tampered, genuine.substr(0, genuine.size() - 64), std::string("short"),
        packer::sign(entries, std::string(32, 'x')), packer::sign(hostile, packer::standInKey())}) {
    install(pack);
    EXPECT_TRUE(drive::takeError("Error!"));
    EXPECT_EQ(tree(), Names{"kept"});
  }

  const Value trusting = settings::all();
  // With empty settings even the genuine pack is refused, so what makes it acceptable comes from
  // them.
  settings::set({});
  install(genuine);
  EXPECT_TRUE(drive::takeError("Error!"));
  settings::set(trusting);
  install(genuine);
  EXPECT_EQ(tree(), Names{"a.png"});
}

TEST_F(UpdateTree, OnlyANewerPackageWipesTheTree) {
  put("boot_config.dt", "{damaged");
  setCurVer(10);
  // A lower number does not replace 10; if it did, 10 would count as newer below and wipe the
  // tree.
  setCurVer(9);
  put("source/a", "");
  for (const int version : {9, 10, 11}) {
    packVersionAndDocVersion(version);
    EXPECT_EQ(storage::isInUpdateTree("a"), version <= 10) << version;
  }
}

TEST_F(UpdateTree, TheFirstRunUnpackReplacesTheTree) {
  put("source/stale", "");
  writeZip(storage::documentsPath("source.zip"), {{"source/a", "abc"}});
  finish(&unZipSourceZip);
  EXPECT_EQ(tree(), Names{"a"});
  EXPECT_TRUE(bootConfig().isDoneUnZip);
  EXPECT_EQ(fileMD5({"source/a", BaseDir::documents}), "900150983cd24fb0d6963f7d28e17f72");

  const Resource list("list", BaseDir::documents);
  EXPECT_EQ(validateUnZip(list), std::nullopt);
  // `b` is missing from the tree, which is right for a line marked D; under the letter `a` below,
  // the same absence fails the check.
  put("list", "a,A,1\nb,D,1");
  EXPECT_EQ(validateUnZip(list), true);
  put("list", "a,A,1\nb,a,1");
  EXPECT_EQ(validateUnZip(list), false);

  // With false, an existing target keeps its content and the call still succeeds.
  EXPECT_TRUE(fileTools::copyFile(list, "source/a", false));
  EXPECT_EQ(content("source/a"), "abc");
  EXPECT_FALSE(fileTools::copyFile("missing", "source/a", true));
}

}  // namespace
