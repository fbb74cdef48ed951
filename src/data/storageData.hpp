#pragma once

#include <cstdint>

#include "util/value.hpp"

// What the client remembers between runs. Stores are changed in place, as in
// `storageData::tUserPerData().slot("chouHeung").set("award", 1)`, and written by their savers, on suspend
// and on exit. Their defaults are the client table `storageDefaults`.
namespace storageData {

// Loads every store that belongs to no area, and reports a first start.
void init();
bool isLoaded();
void saveDataAll();

// The main store.
Value& data();
// Fills the user defaults into its `UserData`.
void initUserData();
void saveStroage();

// The configuration caches.
Value& commonData();
void saveCommonConfig();
// Saves the area store before it, if any, and loads that of `area`.
void initAreaConfig(int64_t area);
// {server, client}
Value& getAreaConfig(int64_t area);
void saveAreaConfig();

// The chosen area's store, and the current player's record in it.
Value& tUserAreaData();
Value& tUserPerData();
// Saves the store before it, if any, and loads that of the chosen area for the current player.
void getUserAreaStroage();
// Selects the current player's record in the loaded store.
void initUserAreaData();
// Always writes under the area and the player that it was loaded for.
void saveUserAreaStroage();

Value& juediData();
void saveJuediData();
Value& tRedPointData();
void saveRedPointData();
// {t_oldNumber}
Value& tYaMenAndMarriage();
void saveYaMenNumberInfo();
Value& battlefieldTeamData();
void saveBFTeamData();

// These are read from their files at each call.
int64_t getLastArea();  // 0 when there is none
void saveLastArea(int64_t area);
Value getOldAreaTable();
void saveOldAreaTable(const Value& areas);
// User id to a list of [banned user id, name].
Value getChatBan();
void saveChatBan(const Value& bans);
// Account guid to area to the bury points already sent.
Value getPoint();
void savePoint(const Value& record);

struct SoundSwitches {
  bool soundOpen_bgm = true;
  bool soundOpen_effect = true;
};
SoundSwitches getSoundKey();
void saveSoundKey(SoundSwitches switches);

}  // namespace storageData
