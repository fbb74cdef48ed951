/*
 * Installs patch archives and works out the client's version from what is installed. unZipPatch
 * unpacks an archive and moves its files from the temporary directory to the patch folder; init
 * decodes the manifests there, hands the text of each module to dataModules and moves the version
 * on with each manifest.
 */
#include "app/hotModel/hotMod.hpp"
#include "app/hotModel/security.hpp"
#include "boot_model/dataModules.hpp"
#include "boot_model/signedPack.hpp"
#include "platform/system/native.hpp"
#include "sdks/nativeBridge.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"

namespace hotMod {
namespace {

struct Store {
  std::string timever;
};

std::string patchPath(const std::string& name = "") { return storage::documentsPath("patch/" + name); }
bool isManifest(const std::string& name) { return name.ends_with("crc"); }

// The manifest goes last: it must not exist before its files do.
bool moveIn(const std::vector<std::string>& names) {
  // Names of the kind not asked for count as done. The first move that fails stops the pass, and
  // the manifests are then not tried.
  const auto moveAll = [&names](bool manifests) {
    return std::ranges::all_of(names, [manifests](const std::string& name) {
      return isManifest(name) != manifests || filelib::move(storage::temporaryPath(name), patchPath(name));
    });
  };
  return moveAll(false) && moveAll(true);
}

}  // namespace

void init(const std::string& version) {
  if (version.empty()) throw std::invalid_argument("please init current code ver");
  state<Store>().timever = version;
  filelib::makeDir(patchPath());
  for (const std::string& name : filelib::listDir(patchPath())) {
    // Compared as text with the suffix on: for version "105", "104.crc" is skipped, while
    // "105.crc" and "106.crc" are applied.
    if (!isManifest(name) || name <= version) continue;
    const Value manifest =
        Value::fromJson(nativeBridge::unaes(security::loadEncryptedData(patchPath(name)).value_or("")));
    for (const auto& [module, text] : manifest.fields()) dataModules::patch(module.text(), text.text());
    state<Store>().timever = name.substr(0, name.rfind(".crc"));
  }
}

const std::string& timever() { return state<Store>().timever; }

void unZipPatch(const std::string& fileName, Callback done) {
  signedPack::unpack(storage::temporaryPath(fileName), [done](const archive::Names& names) {
    if (names && moveIn(*names)) return done();
    native::showAlert("补丁更新", "补丁安装失败！请重启游戏！", {"确定"}, &native::requestExit);
  });
}

}  // namespace hotMod
