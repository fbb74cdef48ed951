#include "scene/active/chuHanBattle/rules/rules.hpp"

#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

const RoundRow* roundAfter(int64_t time, const std::vector<RoundRow>& rounds) {
  for (const RoundRow& round : rounds) {
    if (round.outTime > time) return &round;
  }
  return nullptr;
}

PhaseResult untilEnd(int64_t left, int endKind = 0) { return {.left = left, .endKind = endKind}; }

}  // namespace

int roundStateAt(int64_t time, const std::vector<RoundRow>& rounds, const ActivityTime& run) {
  // Not the clock's phases: the preview here lacks its first second, and play ends at `aEnd` whatever
  // `aStart` says, also at a fighting end not yet stored (0).
  if (run.iStart < time && time < run.aStart) return 0;
  if ((!rounds.empty() && rounds.back().outTime <= time) || run.aEnd <= time) return -1;
  const RoundRow* round = roundAfter(time, rounds);
  return round ? round->roundID : -1;
}

ActivityTime fightingClock(ActivityTime run, int64_t fightingEnd) {
  run.aEnd = fightingEnd;
  return run;
}

std::optional<PhaseResult> phaseAt(int64_t now, const PhaseInput& input) {
  const ActivityTime& run = input.run;
  const ActivityTime fighting = fightingClock(run, input.fightingEnd);
  const Phase phase = fighting.phaseAt(now);
  // The settlement runs to its own end, even where it outlasts the end of claiming.
  if (fighting.isSettlingAt(now))
    return PhaseResult{.phase = Phase::settling, .left = fighting.settledAt() - now};
  // After a win the count runs to the fighting end, its last second included, then to the end of claiming.
  if (input.isActiveOver) {
    const int64_t end = input.fightingEnd;
    return now <= end ? untilEnd(end - now, 1) : untilEnd(run.iEnd - now, 2);
  }
  switch (phase) {
    case Phase::before: return std::nullopt;
    case Phase::preview: return PhaseResult{.phase = Phase::preview, .left = run.aStart - now, .outKind = 3};
    case Phase::running:
      if (const RoundRow* round = roundAfter(now, input.rounds))
        return PhaseResult{.phase = Phase::running,
                           .left = round->outTime - now,
                           .outKind = static_cast<int>(round->kind),
                           .outNum = round->outNum,
                           .outTime = round->outTime};
      return untilEnd(run.iEnd - now);
    default: return untilEnd(run.iEnd - now);
  }
}

std::vector<MainEntry> mainList(const std::vector<GeneralRow>& generals, const RoundRow& round,
                                bool isActiveOver, int64_t now) {
  std::vector<MainEntry> entries;
  if (isActiveOver) {
    for (const GeneralRow& row : generals)
      entries.push_back({row.isOutAt(now) ? EntryKind::eliminated : EntryKind::safe, row});
    return entries;
  }
  // Below the line from this place on.
  // Wide, so that a line at the last place of the range still stands below every general.
  const int64_t firstAtRisk = round.kind == OutKind::belowLine ? int64_t{round.outNum} + 1 : round.outNum;
  int64_t place = 1;
  for (; place < firstAtRisk && place <= std::ssize(generals); ++place)
    entries.push_back({EntryKind::safe, generals[static_cast<size_t>(place - 1)]});
  entries.push_back({.kind = EntryKind::line, .lineText = stringUtil::format("{1}名淘汰线", round.outNum)});
  for (; place <= std::ssize(generals); ++place) {
    const GeneralRow& row = generals[static_cast<size_t>(place - 1)];
    entries.push_back({row.isOutAt(now) ? EntryKind::eliminated : EntryKind::atRisk, row});
  }
  return entries;
}

JoinState joinStateOf(const JoinFacts& facts) {
  if (!facts.isEntitled) return JoinState::none;
  const auto isRanked = [](const Rank& rank) { return rank.text() != outsideText; };
  if (isRanked(facts.servantRank) && facts.certificates >= 1) return JoinState::general;
  if (isRanked(facts.personalRank) && facts.vouchers >= 1) return JoinState::participant;
  return JoinState::none;
}

bool isRedDot(const StoredRecord& record, const std::optional<ActivityTime>& run, int64_t now) {
  const ActivityTime time = fightingClock(run.value_or(ActivityTime{}), record.iEndTime);
  if (record.iCanGetAward) return true;
  if (record.iStart != time.iStart) return true;
  if (!record.isCanJoin) return false;
  const int64_t claimFrom = time.settledAt();
  if (now >= claimFrom && record.iExitTime < claimFrom) return true;
  if (record.iExitTime == 0) return false;
  return roundStateAt(record.iExitTime, record.tRoundConfig, time) !=
         roundStateAt(now, record.tRoundConfig, time);
}

}  // namespace chuHanBattle
