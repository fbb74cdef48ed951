#include "boot_model/signedPack.hpp"

#include "platform/codec/crypto.hpp"
#include "platform/display/node.hpp"
#include "platform/system/settings.hpp"
#include "util/filelib.hpp"

namespace signedPack {
namespace {

std::optional<std::string> verifiedZip(const std::string& path) {
  constexpr size_t signatureSize = 64;
  const auto key = crypto::fromBase64(settings::all()["packKey"].text());
  std::string pack = filelib::read(path).value_or("");
  if (!key || pack.size() <= signatureSize) return std::nullopt;
  const std::string signature = pack.substr(pack.size() - signatureSize);
  pack.resize(pack.size() - signatureSize);
  return crypto::verify(pack, signature, *key) ? std::optional(std::move(pack)) : std::nullopt;
}

}  // namespace

bool isGenuine(const std::string& path) { return verifiedZip(path).has_value(); }

// The very bytes that were verified are unpacked, from a copy.
void unpack(const std::string& path, Fn<void(const archive::Names&)> onDone) {
  const std::string copy = storage::temporaryPath("fix/" + path.substr(path.rfind('/') + 1));
  const auto zip = verifiedZip(path);
  if (zip && filelib::write(copy, *zip)) return archive::extract(copy, storage::temporaryPath(), onDone);
  stage().after(0ms, [onDone] { onDone(std::nullopt); });
}

}  // namespace signedPack
