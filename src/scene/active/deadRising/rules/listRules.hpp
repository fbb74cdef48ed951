#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/deadRising/march.hpp"
#include "scene/active/deadRising/rules/rows.hpp"

// The words of the camp list, the zombie list, the rank views and the offline summary. Nothing here draws.
namespace deadRising {

// A kind's picture on the lists and the fight view; none outside kinds 1 to 5.
std::optional<std::string> battlePicture(int kind, bool isArea);

// "城门伤害：" with the extra over the base, when there is one.
std::string gateDamageLine(int64_t base, int64_t withBuff);
// Current and full hit points in Chinese units, joined by "/".
std::string hpPair(double hp, double full);
// The zombie list's count: red once it has reached the cap.
std::string incomingCountLine(int64_t onMap, int64_t mapCap);

// A dispatch-message card's values and its two status lines.
struct DeployCard {
  int64_t fullHP = 0, gateDamage = 0;
  std::string time, time2;  // `time2` empty: hidden
  bool isCounting = false;  // on the way, still counting down
};
DeployCard deployCard(const DeployMsg& message, const ZombieKind& kind, const BuffTable& targetBuffs,
                      double eliminatedPercent, int64_t now);
// The countdown of a card on the way; none once the zombie should have arrived.
std::optional<std::string> deployCountdown(int64_t arrival, int64_t now);
// The countdown of an incoming zombie; none once it has arrived.
std::optional<std::string> incomingCountdown(int64_t arrival, int64_t now);

// One kind's total in the offline summary, against the count stored when the player left.
std::string offlineTotal(const std::string& name, int64_t now, int64_t stored);

// A defend message: its title, body and battle line (empty: hidden).
struct DefenceText {
  std::string title, body, battle;
};
DefenceText defenceText(const DefenceMsg& message, const std::string& kindName, const std::string& areaLabel,
                        bool isArea);

// The camp row's name, member and power lines.
struct CampText {
  std::string name, members, power, gate;
  double gatePercent = 0;
};
CampText campText(const CampRow& camp, const std::string& areaLabel, bool isArea, int64_t fullGateHP);

}  // namespace deadRising
