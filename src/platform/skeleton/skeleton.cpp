/*
 * Plays keyed animations on a tree of bones and draws the pictures hung on them. Each advance ages
 * the tracks, gathers the events passed, works out the pose afresh from the setup and only then
 * calls the listeners, so they see the finished pose. Tracks are applied in the order of their
 * index, and drawing reads the resulting bone matrices and slot looks together with the current
 * skin. The handle's methods reach the figure through one helper or a lookup and do nothing, or
 * give an empty answer, on other nodes.
 */
#include "platform/skeleton/skeleton.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/display/object.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/canvas.hpp"
#include "platform/skeleton/skeletonData.hpp"
#include "util/logging.hpp"
#include "util/value.hpp"

namespace {

using namespace skeleton;

// One run of an animation. The pointer leads into the figure's constant data and is null while
// nothing has played.
struct Playing {
  std::string name;
  const Animation* animation = nullptr;
  bool isLooping = false;
  double age = 0;  // seconds

  // With a duration of 1.5, an age of 4 gives 1 when looping and 1.5 when not.
  double time() const {
    return isLooping ? std::fmod(age, animation->duration) : std::min(age, animation->duration);
  }

  // Whether a moment of the animation lies in the stretch of age (from, age].
  bool hasPassed(double moment, double from) const {
    if (!isLooping) return from < moment && moment <= age;
    // Counts how often the moment has come round. With a duration of 2 and a moment of 0.5, going
    // from 2.4 to 2.6 takes the count from 0 to 1. A step over several laps still reports once.
    const auto laps = [&](double at) { return std::floor((at - moment) / animation->duration); };
    // Without the first test a loop would report its end at its start: with a duration of 2, the
    // count for moment 2 rises from -2 to -1 in the very first step.
    return age >= moment && laps(age) > laps(from);
  }
};

// While `now` fades in, `before` is the animation it replaced, still ageing so that it moves as it
// fades.
struct Track {
  Playing now, before;
  std::deque<Playing> queued;
};

// The name is borrowed from a slot or a key in the figure's data, which never changes after
// construction.
struct SlotLook {
  double alpha;
  const std::string* attachment;
};

class SkeletonObject final : public display::Object {
 public:
  SkeletonObject(Data loaded, const Resource& folder, double scale) : data(std::move(loaded)), scale_(scale) {
    isSolid = true;
    for (const auto& [name, skin] : data.skins) {
      for (const auto& [key, attachment] : skin) {
        // Attachments that share a page share one picture.
        if (!pages_.contains(attachment.page))
          pages_[attachment.page] =
              display::requirePicture({folder.name + "/" + attachment.page, folder.base});
      }
    }
    // The pose must exist before the parts are visited, as they need its bones and looks. The
    // bounds are taken this once, with no track playing, so the figure's size stays the same
    // whatever it plays.
    pose();
    forEachPart([&](size_t, const Attachment&, const Matrix& placed, const Bounds& box) {
      setupBounds_.include(placed.apply(box));
    });
    handle().onFrame([this](Millis elapsed) {
      if (isAnimating) advance(elapsed / 1s * timeScale);
    });
  }

  void play(int index, std::string_view name, bool isLooping, bool isQueued) {
    const auto found = data.animations.find(name);
    if (found == data.animations.end()) return logging::error("The figure has no animation '", name, "'");
    const Playing next{found->first, &found->second, isLooping};
    Track& track = tracks[index];
    // On an idle track a queued animation starts at once.
    if (isQueued && track.now.animation) return track.queued.push_back(next);
    // Drops whatever was queued and keeps the old animation, with its age, to fade out.
    track = {next, track.now};
    pose();
  }

  void advance(double seconds) {
    // This form of the test turns NaN away too, so ages only grow.
    if (tracks.empty() || !(seconds > 0)) return;
    std::vector<Callback> reports;
    for (auto& [index, track] : tracks) advance(track, seconds, reports);
    pose();
    // Reports wait until the loop over the tracks is done, since a listener may start or clear a
    // track. It may also remove the figure, which silences the rest.
    for (const Callback& report : reports) {
      if (handle()) report();
    }
  }

  void pose() {
    changing();
    std::vector<Pose> poses;
    for (const Bone& bone : data.bones) poses.push_back(bone.setup);
    looks_.clear();
    for (const Slot& slot : data.slots) looks_.push_back({1, &slot.attachment});
    for (const auto& [index, track] : tracks) {
      // With a mix of 0.2 s and an age of 0.05 s the share is 0.25. For a setup value of 0, an old
      // animation at 40 and a new one at 20, the value goes to 30 and then to 27.5.
      const double share =
          track.before.animation && mixSeconds > 0 ? std::min(track.now.age / mixSeconds, 1.0) : 1;
      if (share < 1) apply(track.before, 1 - share, poses);
      apply(track.now, share, poses);
    }
    bones.clear();
    for (size_t at = 0; at < poses.size(); ++at) {
      // A parent has to come before its children in the data, since its matrix is read here. The
      // figure's scale enters at the roots and reaches the rest through them.
      const int parent = data.bones[at].parent;
      bones.push_back((parent < 0 ? Matrix::placing({}, 0, scale_, scale_) : bones[parent]) *
                      poses[at].matrix());
    }
  }

  void setFillColor(Color color) override {
    changing();
    fill = color;
  }

  void draw(render::Canvas& canvas, const render::State& state) const override {
    forEachPart([&](size_t slot, const Attachment& attachment, const Matrix& placed, const Bounds& box) {
      // The constructor entered the page of every attachment in every skin, so the lookup
      // succeeds; a null picture leaves the part out.
      const display::Picture* page = pages_.at(attachment.page);
      render::State part = state;
      part.matrix = state.matrix * placed;
      part.isAdditive |= data.slots[slot].isAdditive;
      if (page)
        canvas.drawPicture(part, *page, attachment.region, box, fill.withAlpha(fill.a * looks_[slot].alpha));
    });
  }

  const Data data;
  std::map<int, Track> tracks;
  std::vector<Matrix> bones;
  std::string skin = "default";
  double timeScale = 1, mixSeconds = 0.2;
  bool isAnimating = true;
  Fn<void(const std::string&)> onEvent, onComplete;

 private:
  Bounds measure() const override { return setupBounds_; }
  bool isSizedByChildren() const override { return false; }
  // A pose may reach past the setup's bounds.
  Bounds drawnArea() const override { return display::anywhere; }

  void advance(Track& track, double seconds, std::vector<Callback>& reports) {
    Playing& now = track.now;
    const double from = now.age > 0 ? now.age : -1e-9;  // so that an event at time 0 is heard
    now.age += seconds;
    track.before.age += seconds;
    for (const NamedKey& event : now.animation->events) {
      // Names are copied into the reports because `now` may be replaced below before they run.
      if (now.hasPassed(event.time, from)) reports.push_back([this, name = event.name] { onEvent(name); });
    }
    // A loop reports this at the end of a lap, other animations once.
    if (now.hasPassed(now.animation->duration, from))
      reports.push_back([this, name = now.name] { onComplete(name); });
    // A looping animation gives way as well, at the first step that finds its age at one duration
    // or more.
    if (track.queued.empty() || now.age < now.animation->duration) return;
    // The next one starts at age 0, and the finished one fades out under it.
    track.before = std::exchange(now, track.queued.front());
    track.queued.pop_front();
  }

  // Keys move and turn a bone from its setup pose, and multiply its scale.
  void apply(const Playing& playing, double weight, std::vector<Pose>& poses) {
    const double time = playing.time();
    for (const auto& [bone, property, curve] : playing.animation->bones) {
      const double setup = data.bones[bone].setup.*property;
      const bool isScale = property == &Pose::scaleX || property == &Pose::scaleY;
      double& value = poses[bone].*property;
      // A setup value of 30 and a key of 15 give 45, while a setup scale of 2 and a key of 1.5
      // give 3. At full weight this replaces what lower tracks set; properties without a curve
      // keep it.
      value = std::lerp(value, isScale ? setup * curve.at(time) : setup + curve.at(time), weight);
    }
    for (const auto& [slot, alpha, attachments] : playing.animation->slots) {
      // Without alpha keys the slot keeps the alpha it has.
      if (!alpha.keys.empty()) looks_[slot].alpha = std::lerp(looks_[slot].alpha, alpha.at(time), weight);
      for (const NamedKey& key : attachments) {
        // Names cannot be blended, so the heavier animation decides; at an even 0.5 the new one
        // wins because it is applied last. Among the keys already reached, the last in the list
        // counts.
        if (key.time <= time && weight >= 0.5) looks_[slot].attachment = &key.name;
      }
    }
  }

  const Attachment* attachmentOf(int slot) const {
    // A skin may hold only what differs: whatever it lacks, even the whole skin, is looked up in
    // the default one. Null means that the slot shows nothing.
    for (const std::string_view name : {std::string_view(skin), std::string_view("default")}) {
      const auto worn = data.skins.find(name);
      if (worn == data.skins.end()) continue;
      const auto found = worn->second.find({slot, *looks_[slot].attachment});
      if (found != worn->second.end()) return &found->second;
    }
    return nullptr;
  }

  void forEachPart(Fn<void(size_t, const Attachment&, const Matrix&, const Bounds&)> visit) const {
    for (size_t slot = 0; slot < data.slots.size(); ++slot) {
      const Attachment* part = attachmentOf(slot);
      if (!part) continue;
      // The attachment's own pose applies first, then its bone's, around a box centred on the
      // attachment's origin.
      visit(slot, *part, bones[data.slots[slot].bone] * part->pose.matrix(),
            Bounds::centred({part->region.width(), part->region.height()}));
    }
  }

  double scale_;
  std::map<std::string, const display::Picture*> pages_;
  std::vector<SlotLook> looks_;
  Bounds setupBounds_;
};

SkeletonObject* figureOf(Node node) { return display::objectOf<SkeletonObject>(node); }

template <class Change>
Skeleton changing(Skeleton figure, Change change) {
  if (SkeletonObject* object = figureOf(figure)) change(*object);
  return figure;
}

}  // namespace

Skeleton Skeleton::setAnimationByName(int track, std::string_view name, bool isLooping) const {
  return changing(*this, [&](SkeletonObject& figure) { figure.play(track, name, isLooping, false); });
}

Skeleton Skeleton::addAnimationByName(int track, std::string_view name, bool isLooping) const {
  return changing(*this, [&](SkeletonObject& figure) { figure.play(track, name, isLooping, true); });
}

Skeleton Skeleton::clearTrack(int track) const {
  // No new pose is made here. Once no track is left, advance() returns early and the figure holds
  // its last pose until the next play.
  return changing(*this, [&](SkeletonObject& figure) { figure.tracks.erase(track); });
}

Skeleton Skeleton::setSkin(std::string_view name) const {
  display::Object::changed();
  // The skin is read while drawing, so the pose need not be worked out again.
  return changing(*this, [&](SkeletonObject& figure) { figure.skin = name; });
}

Skeleton Skeleton::setTimeScale(double scale) const {
  return changing(*this, [&](SkeletonObject& figure) { figure.timeScale = scale; });
}

Skeleton Skeleton::setMixTime(Millis time) const {
  // At 0 a new animation takes over without a blend.
  return changing(*this, [&](SkeletonObject& figure) { figure.mixSeconds = time / 1s; });
}

Skeleton Skeleton::setAnimating(bool isAnimating) const {
  return changing(*this, [&](SkeletonObject& figure) { figure.isAnimating = isAnimating; });
}

Skeleton Skeleton::update(Millis elapsed) const {
  // Works while the figure is not animating too, and leaves the time scale out.
  return changing(*this, [&](SkeletonObject& figure) { figure.advance(elapsed / 1s); });
}

Skeleton Skeleton::onEvent(Fn<void(const std::string&)> listener) const {
  return changing(*this, [&](SkeletonObject& figure) { figure.onEvent = listener; });
}

Skeleton Skeleton::onComplete(Fn<void(const std::string&)> listener) const {
  return changing(*this, [&](SkeletonObject& figure) { figure.onComplete = listener; });
}

bool Skeleton::isFigure() const { return figureOf(*this) != nullptr; }

bool Skeleton::hasAnimation(std::string_view name) const {
  return figureOf(*this) && figureOf(*this)->data.animations.contains(name);
}

std::string Skeleton::animation(int track) const {
  const SkeletonObject* figure = figureOf(*this);
  // An animation that has run out still gives its name, as it stays on the track.
  return figure && figure->tracks.contains(track) ? figure->tracks.at(track).now.name : "";
}

Point Skeleton::bonePosition(std::string_view bone) const {
  const SkeletonObject* figure = figureOf(*this);
  // Matrices and data bones share their indices. The point is in the figure's own coordinates with
  // its scale applied, and (0, 0) when no bone has the name.
  for (size_t at = 0; figure && at < figure->bones.size(); ++at) {
    if (figure->data.bones[at].name == bone) return figure->bones[at].apply(Point{});
  }
  return {};
}

Skeleton newSkeleton(const Resource& folder, double scale) {
  const auto read = [&](const char* file) {
    return Value::fromJson(storage::read({folder.name + file, folder.base}).value_or(""));
  };
  const Value skeleton = read("/skeleton.json"), atlas = read("/skeleton.atlas");
  // Both files must hold a table; otherwise the handle comes back empty and no object is made.
  if (!skeleton.isTable() || !atlas.isTable()) return {};
  return display::make<SkeletonObject>(Data::from(skeleton, atlas), folder, scale).as<Skeleton>();
}
