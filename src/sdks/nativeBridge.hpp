#pragma once

#include <optional>
#include <string>
#include <string_view>

// The app's native layer: codecs, identities and a few services. The "native" record of the settings
// describes it; without one the desktop fallback answers, with plain codecs and fixed identities.
namespace nativeBridge {

// --- Codecs of the request channel and the local stores
// True while nothing is enciphered.
bool isLight();
// Base64 of the cipher text; nothing when enciphering fails.
std::optional<std::string> aes(std::string_view text);
// The inverses give the empty text for damaged input.
std::string unaes(std::string_view text);
std::string gzip(std::string_view text);
std::string ungzip(std::string_view text);

// Turns the cipher on, with the key and vector of the settings.
void installCipher();
void makeCompressionPlain();
// Neither compression nor cipher.
void makePlain();

// --- Identities
std::optional<std::string> getGameID();
std::optional<std::string> getChannelID();
std::optional<std::string> getSubAppID();
// The advertising identifier, where the device has one.
std::optional<std::string> getDeviceID();

// --- Services
bool canDownload();
// Fetches a full install package while the app keeps running.
void download(const std::string& address);
void netDetection();
void showGoToMarket();
void cpSaveCrashInfo(const std::string& source, int line, const std::string& kind,
                     const std::string& errorType, const std::string& report);

}  // namespace nativeBridge
