#include "boot_model/signedPack.hpp"

#include "platform/codec/crypto.hpp"
#include "platform/display/node.hpp"
#include "platform/system/settings.hpp"
#include "util/filelib.hpp"

namespace signedPack {
namespace {

constexpr size_t signatureSize = 64;

std::optional<std::string> verifiedZip(const std::string& packPath) {
  const std::string pack = filelib::read(packPath).value_or("");
  const std::string key = crypto::fromBase64(settings::all()["packKey"].text()).value_or("");
  if (key.empty() || pack.size() <= signatureSize) return std::nullopt;
  std::string zip = pack.substr(0, pack.size() - signatureSize);
  if (!crypto::verify(zip, pack.substr(zip.size()), key)) return std::nullopt;
  return zip;
}

}  // namespace

void extract(const std::string& packPath, const std::string& folder, Fn<void(const archive::Names&)> onDone) {
  const auto zip = verifiedZip(packPath);
  const std::string copy = storage::temporaryPath("fix/" + packPath.substr(packPath.rfind('/') + 1));
  if (zip && filelib::write(copy, *zip)) return archive::extract(copy, folder, onDone);
  stage().after(0ms, [onDone] { onDone(std::nullopt); });
}

}  // namespace signedPack
