/*
 * Holds the stores that stay in memory between load and save, and decides when each is read,
 * completed with defaults and written. `init` loads those that belong to no area; the area's
 * configuration and the user store follow once an area is chosen. Changing area saves the store in
 * use before it is replaced. The current player's record is worked on apart from the user store
 * and put back into it before that is saved.
 */
#include "data/storageData.hpp"

#include "data/clientData.hpp"
#include "data/currentPlayer.hpp"
#include "data/gDebug.hpp"
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/store.hpp"
#include "platform/system/native.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/tablelib.hpp"

namespace storageData {
namespace {

using logServerUtil::doLog;
using logServerUtil::LogType;

constexpr auto enciphered = Store::Cipher::channel;

struct Stores {
  Store main{"data.jpg", enciphered};
  Store common{"commonData.jpg", enciphered};
  Store juedi{"juediData.jpg", enciphered};
  Store redPoints{"readPointData.jpg"};
  Store numbers{"number.jpg"};
  Store battlefieldTeam{"battlefieldTeamFile.jpg"};
  // Without a file name until an area is chosen; not being loaded, they are skipped by `save`
  // until then.
  Store area, userArea;
  // Changes made here reach `userArea` through `putPlayerBack`.
  Value player;
  // 0 while no player is selected, which turns off both putting back and saving.
  int64_t playerID = 0;
};

Stores& stores() { return state<Stores>(); }
const Value& defaults(const char* store) { return clientData::table("storageDefaults")[store]; }

void loadMainStore() {
  Store& main = stores().main;
  // Content moves over from `data.json` only while the main file is missing. This has to precede
  // `loadOrCreate`, which creates that file.
  if (const Store older{"data.json", enciphered}; !main.exists() && older.exists()) main.write(older.read());
  main.loadOrCreate(defaults("main"));
  for (const char* movedOut : {"CommonConfig", "AreaConfig", "tjueDiPerSonRank", "tjueDiAllianceRank"}) {
    main.content.erase(movedOut);
  }
  // Filled in as a default, so that a stamp from an earlier start stays.
  tablelib::fillDefaults(main.content.slot("Application").slot("installTime"),
                         timelib::formatStamp(timelib::deviceTime()));
  initUserData();
}

// Once the flag is set, the first start has been reported. It reaches the file with the next save
// of the main store.
void reportFirstStart() {
  if (data()["isFirstIn"].flag()) return;
  doLog({LogType::deviceActivate});
  doLog({LogType::activate});
  data().set("isFirstIn", 1);
}

void listenToSystem() {
  native::Events& events = native::events();
  events.exit.listen(stage(), saveDataAll);
  events.suspend.listen(stage(), [] {
    // Saved here as well as on exit, since a mobile system may end a suspended app without any
    // further event.
    saveDataAll();
    doLog({LogType::deviceSuspend});
  });
  events.resume.listen(stage(), [] { doLog({LogType::deviceResume}); });
}

void putPlayerBack() {
  if (stores().playerID != 0) tUserAreaData().set(stores().playerID, tUserPerData());
}

}  // namespace

void init() {
  // Asked before the main store is loaded, so that a second `init` reads the files again without
  // adding a second set of listeners.
  if (!isLoaded()) listenToSystem();
  loadMainStore();
  stores().juedi.loadOrCreate(defaults("juedi"));
  stores().redPoints.load();
  stores().numbers.load({{"t_oldNumber", Value::record()}});
  stores().battlefieldTeam.load();
  stores().common.loadOrCreate({{"CommonConfig", Value::record()}});
  reportFirstStart();
}

bool isLoaded() { return stores().main.isLoaded(); }

void saveDataAll() {
  for (const auto save : {saveStroage, saveCommonConfig, saveAreaConfig, saveJuediData, saveYaMenNumberInfo,
                          saveRedPointData, saveBFTeamData, saveUserAreaStroage}) {
    save();
  }
}

Value& data() { return stores().main.content; }
void initUserData() { tablelib::fillDefaults(data().slot("UserData"), defaults("user")); }
void saveStroage() { stores().main.save(); }

Value& commonData() { return stores().common.content; }
void saveCommonConfig() { stores().common.save(); }

void initAreaConfig(int64_t area) {
  saveAreaConfig();
  Store& store = stores().area = Store(concat("areaData_", area, ".jpg"), enciphered);
  // Loaded without defaults, so that content of the wrong type can still be reported before the
  // record below is filled in. A new, empty file reads as absent and is not reported.
  store.loadOrCreate(Value());
  if (store.content.isPresent() && !store.content.isTable())
    gDebug::errorUploading("areaData_error", store.content);
  tablelib::fillDefaults(store.content, {{"AreaConfig", Value::record()}});
}

// Looks in whichever area store is loaded, and makes what is missing: for area 3, `AreaConfig`,
// then 3, then its two records.
Value& getAreaConfig(int64_t area) {
  Value& record = stores().area.content.slot("AreaConfig").slot(area);
  tablelib::fillDefaults(record, {{"server", Value::record()}, {"client", Value::record()}});
  return record;
}

void saveAreaConfig() { stores().area.save(); }

Value& tUserAreaData() { return stores().userArea.content; }
Value& tUserPerData() { return stores().player; }

void getUserAreaStroage() {
  saveUserAreaStroage();
  // Cleared after the save and before the new store is loaded; otherwise `initUserAreaData` would
  // put the former player's record into the new area's store.
  stores().playerID = 0;
  stores().userArea = Store(concat("userData_", runtimeData::data().areaType, ".jpg"));
  stores().userArea.loadOrCreate(Value::record());
  initUserAreaData();
}

void initUserAreaData() {
  // Comes before the id changes, so that the former player's record goes back under its own id.
  putPlayerBack();
  tablelib::fillDefaults(tUserAreaData(), defaults("userArea"));
  stores().playerID = currentPlayer::summary().userID;
  tUserPerData() = tUserAreaData()[stores().playerID];
  tablelib::fillDefaults(tUserPerData(), defaults("player"));
}

void saveUserAreaStroage() {
  if (stores().playerID == 0) return;
  putPlayerBack();
  stores().userArea.save();
}

Value& juediData() { return stores().juedi.content; }
void saveJuediData() { stores().juedi.save(); }
Value& tRedPointData() { return stores().redPoints.content; }
void saveRedPointData() { stores().redPoints.save(); }
Value& tYaMenAndMarriage() { return stores().numbers.content; }
void saveYaMenNumberInfo() { stores().numbers.save(); }
Value& battlefieldTeamData() { return stores().battlefieldTeam.content; }
void saveBFTeamData() { stores().battlefieldTeam.save(); }

}  // namespace storageData
