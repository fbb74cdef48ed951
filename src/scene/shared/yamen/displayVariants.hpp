#pragma once

#include <string>

#include "scene/shared/yamen/court.hpp"

// Where the activities' yamen screens look different. Whatever is not here is the same in every variant.
namespace yamen {

struct ReplayStage {
  const char* background;
  double enemyScale;
  const char* table;  // in front of the enemy
  double tableY;      // below the centre
  double tableScale;
};

// What the replay hands its duel result box.
enum class EndParams { callers, replayGroup, damageLabel };

enum class PreFightLayout { hall, field };

// Where a figure beside a name comes from.
enum class Figure { none, enemyScore, enemySufferDamage, ownScore, ownCausedHurt };

struct FigureLine {
  Figure source = Figure::none;
  const char* label = "";  // "分数" in "（分数：120）"
  bool isUnderName = false;
};

// The bonus lines of the one-key result.
enum class OneKeyBonus { chaseOnly, cityAndChase };

struct Look {
  ReplayStage replay;
  EndParams fightEndParams;
  bool hasDebateCountdown;
  PreFightLayout preFight;
  FigureLine targetFigure, ownFigure;
  const char* oneKeyClosedText;
  // Null: the caller's, "衙门分数" by default.
  const char* resultScoreLabel;
  const char* chaseLine;
  const char* oneKeyScoreLabel;
  double oneKeyMaskAlpha;
  OneKeyBonus oneKeyBonus;
  bool isCampInQuestion;  // the camp's name follows the target's in the question before a visit
  const char* killStreakKey;
  const char* countdownLabel;  // of the debate's time left; empty without one
};

const Look& look(Variant variant);

// "（分数：120）"; empty for no figure.
std::string figureText(const FigureLine& line, int64_t value);
// The value a figure shows, from the model; 0 without one.
int64_t figureValue(const yamen::Model* model, Figure source);

inline constexpr const char* defaultScoreLabel = "衙门分数";

}  // namespace yamen
