/*
 * Makes sprites from sheets whose frames may be packed in any order. A sheet is found by name and
 * folder, its frame names are read as numbers, and the positions sorted by those numbers become
 * the sequence to play. `played` then attaches the callbacks and starts the effects, at once or
 * after a delay. `createRole` shares the sorting but not `played`, so its sprite is neither
 * started nor removed here.
 */
#include "gamelib/media/effectSprite.hpp"

#include <limits>
#include <map>

#include "gamelib/media/shippedSheet.hpp"
#include "util/logging.hpp"
#include "util/stringUtil.hpp"
#include "util/value.hpp"

namespace {

constexpr std::string_view effectFolder = "assets/sheet/effect/";

// Frame number to position in the sheet, which is packed in no useful order.
using NumberedFrames = std::map<double, int>;

// Read anew each time, for a newer pack may have replaced it.
Sheet downloadedSheet(const Resource& path) {
  // Whatever does not parse to a table is logged and ends as an empty sheet.
  const Value descriptor = Value::fromJson(storage::read({path.name + ".json", path.base}).value_or(""));
  if (descriptor.isTable()) return Sheet::fromDescriptor({path.name + ".png", path.base}, descriptor);
  logging::error("No sheet descriptor for ", path.name);
  return {};
}

Sheet effectSheet(const std::string& name, const Resource& folder = {}) {
  if (folder.name.empty()) return shippedSheet(concat(effectFolder, name));
  // Adds the slash only where it is missing, so "fx" and "fx/" lead to the same sheet.
  const std::string path = concat(folder.name, folder.name.ends_with('/') ? "" : "/", name);
  // Only the documents folder is read as downloaded; a folder with another base goes to
  // `shippedSheet`.
  return folder.base == BaseDir::documents ? downloadedSheet({path, folder.base}) : shippedSheet(path);
}

// The map does the sorting: frames named "10", "2", "1" at positions 1, 2, 3 come out as positions
// 3, 2, 1. Names that are not numbers are left out, and of two equal numbers the later position
// stays.
NumberedFrames numberedFrames(const Sheet& sheet) {
  NumberedFrames numbered;
  for (int position = 1; position <= sheet.frameCount(); ++position) {
    if (const auto number = parseNumber(sheet.frame(position)->name)) numbered[*number] = position;
  }
  return numbered;
}

// The range is over frame numbers, not positions: from 5 with a count of 3 it takes 5, 6 and 7,
// and just two frames if 6 is missing. The default has no upper end but leaves out negative
// numbers.
std::vector<int> inNumberOrder(const NumberedFrames& numbered, double first = 0,
                               double count = std::numeric_limits<double>::infinity()) {
  std::vector<int> positions;
  for (const auto& [number, position] : numbered) {
    if (number >= first && number < first + count) positions.push_back(position);
  }
  return positions;
}

// A start below 1 is raised to 1; one past the last frame gives an empty list.
std::vector<int> inPackedOrder(const Sheet& sheet, int start = 1) {
  std::vector<int> positions;
  for (int position = std::max(start, 1); position <= sheet.frameCount(); ++position)
    positions.push_back(position);
  return positions;
}

struct Playback {
  Millis delay = 0ms;
  bool noRemove = false;
  Callback onStart, onComplete;
};

Sprite played(Sprite sprite, const Playback& playback) {
  // Attached before `play`, so that the `began` event finds its listener.
  sprite.onEvent([sprite, playback](Sprite::Event event) {
    if (event == Sprite::Event::began) playback.onStart();
    if (event != Sprite::Event::ended) return;
    // The sprite goes before `onComplete` runs, so the callback must not count on it still being
    // on screen unless `noRemove` is set.
    if (!playback.noRemove) sprite.removeSelf();
    playback.onComplete();
  });
  if (playback.delay <= 0ms) return sprite.play();
  sprite.after(playback.delay, [sprite] { sprite.play(); });
  return sprite;
}

}  // namespace

namespace gUI {

Sprite createEffectSprite(const EffectOptions& options) {
  const Sheet sheet = effectSheet(options.name, options.loadPath);
  const NumberedFrames numbered = numberedFrames(sheet);
  // One numbered frame is enough to choose number order, and `start` then has no effect.
  const Sprite sprite = newSprite(
      sheet, {{.frames = numbered.empty() ? inPackedOrder(sheet, options.start) : inNumberOrder(numbered),
               .time = options.time,
               .loopCount = options.loop,
               .isBouncing = options.loopDirection == LoopDirection::bounce}});
  sprite.setAnchor(options.xAnchor, options.yAnchor);
  // These two sheets are blended by adding their light to what lies beneath.
  sprite.setAdditive(options.name == "box_light" || options.name == "circle_light_3");
  return played(sprite, {options.delayTime, options.noRemove, options.onStart, options.onComplete});
}

Sprite createNewEffectSprite(const SequencedEffectOptions& options) {
  const Sheet sheet = effectSheet(options.name);
  const NumberedFrames numbered = numberedFrames(sheet);
  std::vector<SpriteSequence> sequences;
  for (const EffectSequence& cut : options.sequenceData) {
    // Each cut is taken from the same numbered frames, so cuts may share frames.
    sequences.push_back({cut.name, inNumberOrder(numbered, cut.start1, cut.count1), cut.time, cut.loopCount,
                         cut.loopDirection == LoopDirection::bounce});
  }
  const Sprite sprite = newSprite(sheet, sequences).setAnchor(options.xAnchor, options.yAnchor);
  return played(sprite.setSequence(options.playName),
                {.delay = options.delayTime, .noRemove = options.noRemove, .onComplete = options.onComplete});
}

Sprite createRole(std::string_view name, Callback onSpriteComplete) {
  const Sheet sheet = shippedSheet(concat("assets/sheet/role/", name));
  std::map<std::string, NumberedFrames> byAction;
  for (int position = 1; position <= sheet.frameCount(); ++position) {
    const auto pieces = stringUtil::split(sheet.frame(position)->name, "/");
    // "left_fight/3" becomes frame 3 of "left_fight". A name with more or fewer parts is left out,
    // and a second part that is no number counts as 0.
    if (pieces.size() == 2) byAction[pieces[0]][parseNumber(pieces[1]).value_or(0)] = position;
  }
  std::vector<SpriteSequence> sequences;
  for (const auto& [action, numbered] : byAction) {
    // A loop count of 0 repeats without end, so `onSpriteComplete` belongs to the actions that
    // play once.
    const bool playsOnce = stringUtil::contains(action, "dead") || stringUtil::contains(action, "fight");
    sequences.push_back({.name = action, .frames = inNumberOrder(numbered), .loopCount = playsOnce ? 1 : 0});
  }
  return newSprite(sheet, sequences).onEvent([onSpriteComplete](Sprite::Event event) {
    if (event == Sprite::Event::ended) onSpriteComplete();
  });
}

}  // namespace gUI

Sprite spriteMod::newEffect(const EffectOptions& options) {
  const Sheet sheet = effectSheet(options.name, "assets/image/sheet/effect/");
  return played(
      newSprite(sheet,
                {{.frames = inPackedOrder(sheet), .time = options.time, .loopCount = options.loopCount}}),
      {.noRemove = options.noRemove, .onComplete = options.onComplete});
}
