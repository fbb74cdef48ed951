/*
 * Builds the record of the run and keeps the state around it: sound switches, recent network texts
 * and the product lookup. init clears the record, reads build and device, takes the saved sound
 * and area if the stores are loaded, and sets the codecs last, because that step needs canPrint
 * from the build. getHeadStr later finds the codecs' state by trying them.
 */
#include "data/runtimeData.hpp"

#include "data/clientData.hpp"
#include "data/storageData.hpp"
#include "platform/audio/audio.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "tools/gMusic.hpp"
#include "util/context.hpp"

namespace runtimeData {
namespace {

constexpr std::string_view withheldDeviceID = "00000000-0000-0000-0000-000000000000";
// Both readDevice and isIOS use this constant; isIOS works only while the two agree.
constexpr const char* iosName = "iPhone OS";

void readBuild(Record& record) {
  Value build = clientData::table("runtimeData");
  build.merge(settings::all()["build"]);
  record.sVersion = build["sVersion"].text();
  record.ver = build["ver"].integer();
  record.buildVersionCode = build["buildVersionCode"].integer();
  record.channel = build["channel"].text();
  record.testNet = build["testNet"].flag();
  record.testLordBox = build["testLordBox"].flag();
  record.canPrint = build["canPrint"].flag();
  record.isOurSDK = build["isOurSDK"].flag();
  record.BbsState = build["BbsState"].flag();
}

void readDevice(Record& record) {
  const device::Info device = device::info();
  record.deviceID = record.idfa = device.id;
  record.deviceType = device.model;
  record.deviceOS = device.isIOS() ? iosName : device.isAndroid() ? "Android" : device.platform;
  record.deviceVer = device.systemVersion;
  // idfa already holds the device's id, which stays when the bridge has none or gives the withheld
  // one.
  if (const auto id = nativeBridge::getDeviceID(); id && *id != withheldDeviceID) record.idfa = *id;
}

// With c, b, a held, adding d leaves d, c, b.
void remember(std::vector<std::string>& ring, std::string text) {
  constexpr size_t ringSize = 3;
  ring.insert(ring.begin(), std::move(text));
  if (ring.size() > ringSize) ring.pop_back();
}

}  // namespace

Record& data() { return state<Record>(); }

void init() {
  // Assigns into the existing object, so references to the record stay good, but route data,
  // products and account fields all return to their defaults.
  Record& record = data() = {};
  readBuild(record);
  readDevice(record);
  if (storageData::isLoaded()) {
    const auto [bgm, effect] = storageData::getSoundKey();
    // Only fromArea is restored; areaType stays 0 until setAreaType runs.
    record.fromArea = storageData::getLastArea();
    setSoundOpen(bgm, effect);
  }
  if (device::info().isSimulator) nativeBridge::makeCompressionPlain();
  if (record.canPrint) nativeBridge::makePlain();
}

// Also saves the switches, so init writes back what it has just read. Channels count from 1: the
// music channel follows bgm, the others follow effect.
void setSoundOpen(bool bgm, bool effect) {
  data().soundOpen_bgm = bgm;
  data().soundOpen_effect = effect;
  storageData::saveSoundKey({bgm, effect});
  for (int channel = 1; channel <= audio::channelCount; ++channel) {
    audio::setVolume(channel, (channel == gMusic::musicChannel ? bgm : effect) ? 1 : 0);
  }
}

void setRequestData(std::string text) { remember(data().netRequestData, std::move(text)); }
void setResponseData(std::string text) { remember(data().netResponseData, std::move(text)); }

std::string getHeadStr() {
  const std::string probe = "teststring";
  // A codec that returns the probe unchanged is off. If aes alters it and gzip does not, the two
  // flags differ and the answer is "shade=".
  const bool isEnciphered = nativeBridge::aes(probe) != probe,
             isCompressed = nativeBridge::gzip(probe) != probe;
  if (isEnciphered != isCompressed) return "shade=";
  return isEnciphered ? "zsdat=" : "light=";
}

bool isIOS() { return data().deviceOS == iosName; }

// The pointer leads into the map, so it must not be kept across an init or a change that removes
// the product.
const Product* product(int64_t index) {
  const auto found = data().productList.find(index);
  return found == data().productList.end() ? nullptr : &found->second;
}

const std::string& getAreaRankUrl() { return data().areaRankUrl; }

}  // namespace runtimeData
