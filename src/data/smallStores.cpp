/*
 * Each value here lives in its own plain JSON file, opened anew at each call, so no copy is held
 * that could go stale. Getters turn missing or malformed content into a usable default, and savers
 * replace the whole file.
 */
#include "data/storageData.hpp"
#include "data/store.hpp"

namespace storageData {
namespace {

// A file that holds one value under one name.
struct Note {
  const char* file;
  const char* name;

  Value read() const { return Store(file).read()[name]; }
  void write(const Value& value) const { Store(file).write({{name, value}}); }
};

constexpr Note lastArea{"dataArea.jpg", "areaType"};
constexpr Note oldAreas{"dataOldArea.jpg", "t_oldArea"};
constexpr Note chatBans{"dataChat.jpg", "chatBan"};
constexpr Note sound{"sound.jpg", "tsound"};
constexpr const char* pointFile = "point.jpg";

Value tableOrEmpty(const Value& value) { return value.isTable() ? value : Value::list(); }

}  // namespace

// The fallback comes from the main store, so it counts only once `init` has loaded that.
int64_t getLastArea() { return lastArea.read().integer(data()["UserData"]["areaType"].integer()); }
void saveLastArea(int64_t area) { lastArea.write(area); }
Value getOldAreaTable() { return tableOrEmpty(oldAreas.read()); }
void saveOldAreaTable(const Value& areas) { oldAreas.write(areas); }
Value getChatBan() { return tableOrEmpty(chatBans.read()); }
void saveChatBan(const Value& bans) { chatBans.write(bans); }
Value getPoint() { return tableOrEmpty(Store(pointFile).read()); }
void savePoint(const Value& record) { Store(pointFile).write(record); }

// A switch that was never saved reads as on, so a new install has both sounds.
SoundSwitches getSoundKey() {
  const Value switches = sound.read();
  return {switches["soundOpen_bgm"].flag(true), switches["soundOpen_effect"].flag(true)};
}

void saveSoundKey(SoundSwitches switches) {
  sound.write({{"soundOpen_bgm", switches.soundOpen_bgm}, {"soundOpen_effect", switches.soundOpen_effect}});
}

}  // namespace storageData
