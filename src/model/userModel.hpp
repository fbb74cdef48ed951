#pragma once

#include "model/applyAward.hpp"
#include "model/playerData.hpp"
#include "model/sceneData.hpp"

// The client's picture of the logged-in role. Awards are in applyAward.hpp, questions in queries.hpp and
// honors.hpp.
namespace userModel {

PlayerData& data();
SceneData& sceneData();

// Null for an id that the record lacks. Good until the next login: screens keep ids, not pointers.
Servant* servant(int servantID);
Wife* wife(int wifeID);
Prop* prop(int propID);
Skin* skin(int skinID);
Child* child(int childID);
int64_t propNumber(int propID);
bool ownsServant(int servantID);
bool ownsWife(int wifeID);

// Back to the defaults.
void init();
// Another role than the stored one starts with an empty user store.
void setGuid(const std::string& guid);
// One locked object for each configured servant, prop, skin and wife.
void initUserData();
void initBookID();
void initCountryData(const Value& loginAnswer);
void initUnlockWife(const std::vector<int>& ownedIDs);
void initHanlinAdd(int academyLevel);
// Rebuilds what the wives' skills add to every servant.
void initWifeAdd();

// Also queues his ceremony.
void unLockServant(int servantID);
void initExileServant(const std::vector<int>& servantIDs);
void initExileWife(const std::vector<int>& wifeIDs);
void recallServant(int servantID);
void recallWife(int wifeID);

// The VIP decorations on another role's card: above 0 shown, 0 not held, -1 switched off here.
std::map<int, int> initHasVipProp(const std::vector<int>& propIDs);

struct GiftPurchase {
  int giftID = 0;
  // The new count; without it, one more.
  std::optional<int> num;
  // 0 plain, 1 weekly, 2 monthly, 4 for returning players.
  int sType = 0;
};
void setRmbGiftBuyNum(const GiftPurchase& purchase);

// The fief welfares that raise a servant's power, and the levels reached in them.
const std::set<int>& getServantIndex();
void setServantAdd(const std::vector<Leveled>& welfare);

// Ends the 30-second poll.
void stopLoop();

// The ids of a list; a single id counts as a list of one.
std::vector<int> idsFrom(const Value& list);

}  // namespace userModel
