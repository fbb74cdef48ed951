/*
 * Stands in for the device's native layer, using the settings and two shared switches. The
 * switches decide whether the codec functions transform a text or hand it back unchanged, and the
 * install and make functions set them. A text has to be decoded under the same switches it was
 * encoded with. Identities and service addresses come from the "native" record.
 */
#include "sdks/nativeBridge.hpp"

#include "platform/codec/crypto.hpp"
#include "platform/codec/gzip.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"

namespace nativeBridge {
namespace {

struct Codecs {
  bool isEnciphering = false, isCompressing = false;
};

const Value& layer() { return settings::all()["native"]; }
std::string cipherSetting(const char* name) { return settings::all()["cipher"][name].text(); }

// There are three cases: without a native record the fallback answers, a record with the name
// gives its text, and a record that lacks the name gives nothing, not the fallback.
std::optional<std::string> identity(const char* name, std::optional<std::string> fallback) {
  if (layer().isAbsent()) return fallback;
  return layer().has(name) ? std::optional(layer()[name].text()) : std::nullopt;
}

}  // namespace

bool isLight() { return !state<Codecs>().isEnciphering; }

std::optional<std::string> aes(std::string_view text) {
  if (isLight()) return std::string(text);
  const auto cipher = crypto::aesEncrypt(text, cipherSetting("key"), cipherSetting("vector"));
  return cipher ? std::optional(crypto::toBase64(*cipher)) : std::nullopt;
}

std::string unaes(std::string_view text) {
  if (isLight()) return std::string(text);
  // Undoes aes() from the outside in, Base64 first. Damaged Base64 becomes an empty cipher text,
  // and a failed decryption becomes the empty text.
  return crypto::aesDecrypt(crypto::fromBase64(text).value_or(""), cipherSetting("key"),
                            cipherSetting("vector"))
      .value_or("");
}

std::string gzip(std::string_view text) {
  return state<Codecs>().isCompressing ? ::gzip::compress(text) : std::string(text);
}

std::string ungzip(std::string_view text) {
  return state<Codecs>().isCompressing ? ::gzip::decompress(text).value_or("") : std::string(text);
}

// The desktop fallback has no compression of its own.
void installCipher() { state<Codecs>() = {true, layer().isPresent()}; }
// Leaves the cipher as it is, unlike makePlain(), which resets both switches.
void makeCompressionPlain() { state<Codecs>().isCompressing = false; }
void makePlain() { state<Codecs>() = {}; }

std::optional<std::string> getGameID() { return identity("gameID", "2000"); }
std::optional<std::string> getChannelID() { return identity("channelID", "200"); }
std::optional<std::string> getSubAppID() { return identity("subAppID", "1"); }
std::optional<std::string> getDeviceID() { return identity("deviceID", std::nullopt); }

bool canDownload() { return layer()["download"].flag(); }
void download(const std::string& address) { native::openURL(address); }
void netDetection() { native::openURL(layer()["netDetectionUrl"].text()); }
void showGoToMarket() { native::openURL(layer()["marketUrl"].text()); }

void cpSaveCrashInfo(const std::string& source, int line, const std::string& kind,
                     const std::string& errorType, const std::string& report) {
  filelib::write(storage::documentsPath("lastReport.txt"),
                 concat(source, ":", line, " ", kind, " ", errorType, "\n", report));
}

}  // namespace nativeBridge
