#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/raiseArmy/rules/rows.hpp"
#include "util/fn.hpp"

// What the attack screen decides without drawing anything.
namespace raiseArmy {

enum class Weapon { cannon = 0, special = 1 };

struct Ammunition {
  int64_t cannons = 0, specials = 0;
  int64_t of(Weapon weapon) const { return weapon == Weapon::cannon ? cannons : specials; }
};

// The cannon unless only special cannons are held; the range plays no part.
Weapon initialWeapon(const Ammunition& held);

enum class FireCheck { fire, noCannonDialog, loadSpecial, noSpecialToast };
FireCheck fireCheck(Weapon loaded, const Ammunition& held);

// The last `stopMinutes` of play, from their first second on: the fifty-fold recruit and the five-shot
// attack are refused there, while the five-shot check box of a screen opened in that very second still shows.
bool isInStopWindow(const ActivityTime& time, int64_t now, double stopMinutes);
bool isFiveShotsHidden(const ActivityTime& time, int64_t now, double stopMinutes);

// The shots the sequence plays; the answer's hit list may hold another number.
int shotCount(bool isFiveShots, int64_t held);

// The camp picture of a target holding this many cannons.
int backdropOf(int64_t cannons);

struct ShotStep {
  double x = 0, y = 0;
  Millis wait{};
};
inline constexpr std::array<ShotStep, 5> shotSteps{{
    {600, 500, Millis{450}},
    {300, 700, Millis{400}},
    {200, 600, Millis{420}},
    {380, 400, Millis{450}},
    {300, 800, Millis{410}},
}};

bool anyHit(const std::vector<Shot>& shots);
// What the hits took from the target, at each general's power per piece.
int64_t lostPower(const std::vector<Shot>& shots, const std::map<int, General>& generals);

// What a draw adds to the army: the cannon adds none.
int64_t recruitGain(const std::vector<GeneralCount>& drawn, const std::map<int, General>& generals);
// The target's place before and after a shot, as the result tells it.
std::string rankChange(const Rank& before, const Rank& after);

// "{rank}（攻击范围内）" or "…外"; an unranked target reads "未进榜".
std::string rankNote(const Rank& rank, bool isWithin);

}  // namespace raiseArmy
