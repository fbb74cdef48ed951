/*
 * Drives hot patches through their screens and files: `hotMod::init` merges the manifests on disk,
 * `checkCodeVersion` offers a newer patch for download, and `unZipPatch` installs an archive. A
 * download changes only the disk and takes effect at the next `init`, so a test either stores
 * files first or restarts with the documents kept. Failures are seen as alerts at the native host.
 */
#include "app/hotModel/hotMod.hpp"
#include "app/hotModel/security.hpp"
#include "boot_model/dataModules.hpp"
#include "pack/packer.hpp"
#include "platform/system/native.hpp"
#include "sdks/nativeBridge.hpp"
#include "server/server.hpp"
#include "support/gameTest.hpp"
#include "util/filelib.hpp"

namespace {

class Patches : public GameTest {
 protected:
  // The player cancels every alert after the first.
  struct RetryOnce : native::Host {
    int alert(const std::string& title, const std::string& message,
              const std::vector<std::string>& buttons) override {
      // The base call comes first because it adds this alert to `alerts`, so the first alert sees
      // a size of 1.
      Host::alert(title, message, buttons);
      return alerts.size() == 1 ? 1 : 2;
    }
  };

  static void store(const std::string& name, const std::string& json) {
    security::saveEncryptedData(*nativeBridge::aes(json), storage::documentsPath("patch/" + name));
  }
};

TEST_F(Patches, ManifestsFromTheCurrentVersionOnReplaceModulesInOrder) {
  nativeBridge::installCipher();
  store("100.crc", R"({"old": "[1]"})");
  store("101.crc", R"({"a": "[1]", "assets.data.products": "[1]"})");
  store("102.crc", R"({"a": "[2]"})");
  store("103.crc", "damaged");
  // With 101 current, 100.crc is passed over, and `a` from 102 replaces `a` from 101 while the
  // products keep 101's value. 103 holds no readable manifest, yet its number still becomes the
  // timever.
  hotMod::init("101");
  EXPECT_EQ(hotMod::timever(), "103");
  EXPECT_FALSE(dataModules::exists("old"));
  EXPECT_EQ(dataModules::load("a")[1], 2);
  EXPECT_EQ(dataModules::load("assets.data.products")[1], 1);
  EXPECT_THROW(hotMod::init(""), std::invalid_argument);
}

TEST_F(Patches, ADownloadedPatchTakesEffectAtTheNextStart) {
  hotMod::init("330206");
  hotMod::checkCodeVersion("330206");
  walk(R"(expect no text "发现更新包需要下载")");
  hotMod::checkCodeVersion("330207");
  walk(R"(wait 300
          tap "确定"
          await text "下载完成，请重启游戏！"
          expect text "总文件数：1/1"
          expect text "正在下载：(0.00M/0.00M"
          expect file patch/notes/330207.txt
          wait 300
          tap "确定"
          expect exit)");
  EXPECT_FALSE(dataModules::exists("assets.data.patchNotes"));

  driver.restart(drive::Walk::Documents::kept);
  hotMod::init("330206");
  EXPECT_EQ(hotMod::timever(), "330207");
  EXPECT_EQ(dataModules::load("assets.data.patchNotes")[1], "修复若干问题");
}

TEST_F(Patches, FailuresAskToRetryOrEndTheApp) {
  RetryOnce host;
  native::setHost(&host);
  hotMod::init("1");
  hotMod::checkCodeVersion("2");
  walk("net down\nwait 300\ntap \"确定\"\nwait 300\nexpect text \"发现更新包需要下载\"\nnet up");
  // Taking the alerts empties the list, so the count in `RetryOnce` starts again: the missing zip
  // below is retried once and then cancelled, which gives two alerts.
  EXPECT_EQ(std::exchange(host.alerts, {}), std::vector<std::string>{"网络连接错误\n是否重新连接？"});

  hotMod::downLoadNewVer({server::url("/missing.zip")});
  walk("expect exit");
  EXPECT_EQ(host.alerts, std::vector<std::string>(2, "下载失败\n是否重新载失败？"));
  // `host` is a local, so the pointer to it is withdrawn before it goes.
  native::setHost(nullptr);
}

TEST_F(Patches, AForeignOrHostileArchiveInstallsNothing) {
  // One archive has a foreign key, the other a path that climbs out of its folder. Both also hold
  // a plain `2.crc`, whose absence shows that a refusal covers the whole archive.
  for (const std::string& archive : {packer::sign({{"2.crc", ""}}, std::string(32, 'x')),
                                     packer::sign({{"2.crc", ""}, {"../a", ""}}, packer::standInKey())}) {
    filelib::write(storage::temporaryPath("2.zip"), archive);
    hotMod::unZipPatch("2.zip", [] { ADD_FAILURE(); });
    walk("wait 100\nexpect exit\nexpect no file patch/2.crc");
  }
  EXPECT_EQ(native::host().alerts, std::vector<std::string>(2, "补丁更新\n补丁安装失败！请重启游戏！"));
}

}  // namespace
