/*
 * Builds a Data from the two parsed JSON values, turning the names in them into indexes, and reads
 * curves at a given time. Data::from fills bones, then slots, then skins and animations; the order
 * matters, because each step looks names up in the lists filled before it. The pose fields are
 * walked through one table, which serves both setup poses and bone tracks.
 */
#include "platform/skeleton/skeletonData.hpp"

#include <algorithm>
#include <cmath>

#include "util/value.hpp"

namespace skeleton {
namespace {

constexpr std::pair<const char*, double Pose::*> poseFields[] = {{"x", &Pose::x},
                                                                 {"y", &Pose::y},
                                                                 {"rotation", &Pose::rotation},
                                                                 {"scaleX", &Pose::scaleX},
                                                                 {"scaleY", &Pose::scaleY}};

template <class Named>
int indexOf(const std::vector<Named>& all, const Value& name) {
  // The first of several equal names wins; -1 stands for no match.
  const auto found = std::ranges::find(all, name.text(), &Named::name);
  return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

Pose poseFrom(const Value& record) {
  Pose pose;
  // The field's present value goes in as the fallback, so a record without "scaleX" keeps 1 rather
  // than 0.
  for (const auto& [name, field] : poseFields) pose.*field = record[name].number(pose.*field);
  return pose;
}

// Keys that go back in time are dropped.
Curve curveFrom(const Value& keys) {
  Curve curve;
  for (const Value& key : keys) {
    // Two keys at the same time are both kept and make a jump: with (1, 0) and (1, 5),
    // Curve::at(1) gives 5.
    if (curve.keys.empty() || key[1].number() >= curve.keys.back().x)
      curve.keys.push_back({key[1].number(), key[2].number()});
  }
  return curve;
}

std::vector<NamedKey> namedKeysFrom(const Value& keys) {
  std::vector<NamedKey> named;
  for (const Value& key : keys) named.push_back({key[1].number(), key[2].text()});
  return named;
}

Skin skinFrom(const Value& slots, const Value& atlas, const Data& data) {
  Skin skin;
  for (const auto& [slot, attachments] : slots.fields()) {
    for (const auto& [name, attachment] : attachments.fields()) {
      // Without a "region" of its own, an attachment takes the atlas region that bears its name.
      const Value& region = atlas[attachment["region"].text(name.text())];
      if (region.isAbsent()) continue;
      const Bounds box = Bounds::at(region["x"].number(), region["y"].number(), region["width"].number(),
                                    region["height"].number());
      skin[{indexOf(data.slots, slot), name.text()}] = {region["page"].text(), box, poseFrom(attachment)};
    }
  }
  return skin;
}

Animation animationFrom(const Value& record, const Data& data) {
  // The lower bound keeps the duration above zero: 0 becomes 0.001.
  Animation animation{.duration = std::clamp(record["duration"].number(), 0.001, 3600.0),
                      .events = namedKeysFrom(record["events"])};
  for (const auto& [name, tracks] : record["bones"].fields()) {
    const int bone = indexOf(data.bones, name);
    for (const auto& [property, field] : poseFields) {
      // Curve::at needs at least one key, so a property without keys gets no track.
      if (bone >= 0 && !tracks[property].empty())
        animation.bones.push_back({bone, field, curveFrom(tracks[property])});
    }
  }
  for (const auto& [name, tracks] : record["slots"].fields()) {
    const int slot = indexOf(data.slots, name);
    // The alpha curve may stay empty here, for a slot that only changes attachments.
    if (slot >= 0)
      animation.slots.push_back({slot, curveFrom(tracks["alpha"]), namedKeysFrom(tracks["attachment"])});
  }
  return animation;
}

}  // namespace

// Holds the first value before the first key and the last value after the last. Must not be called
// on a curve without keys, since `next` would be dereferenced at the end.
double Curve::at(double time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Point::x);
  if (next == keys.begin()) return next->y;
  const Point& last = *std::prev(next);
  // `next` is strictly later than `time` and `last` is not, so the divisor is above zero. Keys (0,
  // 10) and (2, 20) at 0.5 give 10 + 0.25 * 10 = 12.5.
  return next == keys.end() ? last.y : std::lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
}

Data Data::from(const Value& skeleton, const Value& atlas) {
  Data data;
  for (const Value& bone : skeleton["bones"]) {
    // The parent is looked up before the bone is added, so a bone that names itself or a later one
    // gets -1.
    data.bones.push_back({bone["name"].text(), indexOf(data.bones, bone["parent"]), poseFrom(bone)});
  }
  for (const Value& slot : skeleton["slots"]) {
    const int bone = indexOf(data.bones, slot["bone"]);
    // A dropped slot leaves no gap: slot indexes count the kept slots, not the records.
    if (bone >= 0)
      data.slots.push_back({slot["name"].text(), bone, slot["attachment"].text(), slot["isAdditive"].flag()});
  }
  for (const auto& [name, skin] : skeleton["skins"].fields())
    data.skins[name.text()] = skinFrom(skin, atlas, data);
  for (const auto& [name, animation] : skeleton["animations"].fields())
    data.animations[name.text()] = animationFrom(animation, data);
  return data;
}

}  // namespace skeleton
