#include "boot_model/updateTree.hpp"

#include "pack/zipFile.hpp"
#include "platform/codec/crypto.hpp"
#include "platform/system/settings.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

class UpdateTree : public GameTest {
 protected:
  UpdateTree() {
    settings::set({{"packKey", crypto::toBase64(crypto::publicKeyOf(privateKey))}});
    main_proxy::setCurVer(100);
    filelib::write(storage::documentsPath("source/old.png"), "old");
  }

  void offerPack(bool isTampered = false) {
    const std::string path = storage::temporaryPath("made.zip");
    writeZip(path, {{"pack1/file_list.txt", "pack1/a/b.png,m,x\n\npack1/old.png,D,x\npack1/../out.png,A,x\n"},
                    {"pack1/a/b.png", "new"},
                    {"out.png", "astray"}});
    const std::string zip = *filelib::read(path);
    filelib::write(storage::documentsPath("fix/pack1.zip"),
                   zip + crypto::sign(isTampered ? "other" : zip, privateKey));
    main_proxy::setFixPackName("pack1.zip");
  }

  static std::vector<std::string> treeAfterStart(int64_t version) {
    bool isDone = false;
    main_proxy::settleUpdateTree(version, [&] { isDone = true; });
    EXPECT_TRUE(drive::waitUntil([&] { return isDone; }));
    return filelib::listFiles(storage::documentsPath("source"));
  }

  const std::string privateKey = std::string(32, 'k');
};

using Files = std::vector<std::string>;

TEST_F(UpdateTree, InstallsASignedPackOnceAndOnlyInsideTheTree) {
  offerPack();
  EXPECT_EQ(treeAfterStart(100), Files{"a/b.png"});
  EXPECT_EQ(storage::read("a/b.png"), "new");
  EXPECT_FALSE(filelib::isFileExist(storage::documentsPath("out.png")));
  filelib::remove(storage::documentsPath("source/a"));
  EXPECT_EQ(treeAfterStart(100), Files{});
}

TEST_F(UpdateTree, ABadSignatureOrAMissingKeyInstallsNothing) {
  offerPack(true);
  EXPECT_EQ(treeAfterStart(100), Files{"old.png"});
  offerPack();
  settings::set({});
  EXPECT_EQ(treeAfterStart(100), Files{"old.png"});
}

TEST_F(UpdateTree, OnlyANewerPackageWipesIt) {
  main_proxy::setCurVer(50);
  EXPECT_EQ(treeAfterStart(99), Files{"old.png"});
  EXPECT_EQ(treeAfterStart(101), Files{});
}

}  // namespace
