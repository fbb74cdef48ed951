// Sheets with their descriptors, skeletal figures and particle files.
#include "art/style.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"
#include "util/value.hpp"

namespace art {
namespace {

// The entry's own style names the product, such as sheet, so the style to paint with comes from
// the "of" option. The caller's entry stays as it was.
Entry inStyle(Entry entry, const std::string& usual) {
  entry.style = entry.text("of", usual);
  return entry;
}

// Without names, a first of 1 and 8 frames give "{1..8}". When names are given, their count
// decides how many frames are painted.
std::vector<Expansion> frameNames(const Entry& entry) {
  const double first = entry.number("first", 1);
  return expand(entry.text("names", concat("{", first, "..", first + entry.number("frames", 1) - 1, "}")));
}

// An animation's frames share their look and differ in phase; an atlas's differ in look.
void sheet(const Entry& entry, const std::string& path, bool isAnimation) {
  // Half the gap lies on each side of a frame, so the first one starts at 1, 1 and neighbours are
  // 2 apart.
  constexpr double gap = 2;
  const auto names = frameNames(entry);
  // Close to a square by default: 10 names give 4 columns and, rounded up, 3 rows. The minimum of
  // 1 keeps the row count from dividing by zero.
  const auto columns =
      std::max<size_t>(1, static_cast<size_t>(entry.number("columns", std::ceil(std::sqrt(names.size())))));
  const size_t rows = (names.size() + columns - 1) / columns;
  const Size cell{entry.width + gap, entry.height + gap}, whole{cell.width * columns, cell.height * rows};
  const double passLength = entry.number("frames", names.size());
  // A frame may be the top of a taller picture, painted whole and cut: a sheet's tops without its bulk.
  const double paintedHeight = entry.number("topOf", 0);
  Brush brush(whole.width, whole.height);
  Value frames, frameIndex;
  for (size_t at = 0; at < names.size(); ++at) {
    Entry frame = inStyle(entry, "glow");
    if (paintedHeight > 0) frame.height = paintedHeight;
    if (isAnimation) {
      // With 8 frames the phases run from 0 by steps of 0.125 to 0.875; 1 is left out, as it would
      // show the first frame again. Names beyond that count start another pass.
      frame.phase = std::fmod(at, passLength) / passLength;
    } else {
      // The index picks among "a|b" choices, while the name seeds the random numbers and replaces
      // "{}".
      frame.rangeIndex = at;
      frame.seed = frame.rangeValue = names[at].text;
    }
    const size_t column = at % columns, row = at / columns;
    const Point corner{column * cell.width + gap / 2, row * cell.height + gap / 2};
    // The clip uses the entry's height and the painting the frame's, which is how only the top of
    // a taller picture is kept.
    brush.transformed(Matrix::placing(corner),
                      [&] { brush.box(areaOf(entry)).clipped([&] { paint(brush, frame); }); });
    Value packed{{"x", corner.x}, {"y", corner.y}, {"width", entry.width}, {"height", entry.height}};
    if (entry.has("untrimmed") || paintedHeight > 0)
      packed.set("sourceHeight", paintedHeight > 0 ? paintedHeight : entry.number("untrimmed", 0));
    frames.push(packed);
    // Positions count from 1, so the first name maps to 1.
    frameIndex.set(names[at].text, at + 1);
  }
  brush.save(path);
  const Value packing{
      {"frames", frames}, {"sheetContentWidth", whole.width}, {"sheetContentHeight", whole.height}};
  filelib::write(path.substr(0, path.rfind('.')) + ".json",
                 Value{{"sheet", packing}, {"frameIndex", frameIndex}}.toJson());
}

// Names containing idle or stand move slowly, over 2.4 seconds, and others over 0.6, unless
// seconds is set. Each wave returns to its rest value, so the animation can repeat without a jump,
// and events are placed halfway, at the peak.
Value swaying(const std::string& name, const Entry& entry) {
  const bool isCalm = stringUtil::contains(name, "idle") || stringUtil::contains(name, "stand");
  const double duration = entry.number("seconds", isCalm ? 2.4 : 0.6);
  const auto wave = [duration](double rest, double peak) {
    return Value::list(
        {Value::list({0, rest}), Value::list({duration / 2, peak}), Value::list({duration, rest})});
  };
  const Value calm{{"scaleY", wave(1, 1.015)}, {"rotation", wave(-0.5, 0.5)}};
  const Value lively{{"y", wave(0, -entry.height * 0.05)}, {"rotation", wave(-4, 4)}};
  Value events = Value::list();
  for (const std::string& event : stringUtil::split(entry.text("events"), ",")) {
    if (!event.empty()) events.push(Value::list({duration / 2, event}));
  }
  return {{"duration", duration}, {"bones", {{"body", isCalm ? calm : lively}}}, {"events", events}};
}

// Treats its path as a folder and puts three files there. The one picture is the region "body",
// held by one slot and moved by one bone under the root, so the figure sways as a single piece.
void skeleton(const Entry& entry, const std::string& folder) {
  Brush brush(entry.width, entry.height);
  paint(brush, inStyle(entry, "figure"));
  brush.save(folder + "/skeleton.png");
  const Value region{
      {"page", "skeleton.png"}, {"x", 0}, {"y", 0}, {"width", entry.width}, {"height", entry.height}};
  filelib::write(folder + "/skeleton.atlas", Value{{"body", region}}.toJson());
  Value animations;
  for (const auto& name : expand("{" + entry.text("animations", "idle") + "}"))
    animations.set(name.text, swaying(name.text, entry));
  // Origins are shares of the picture: with width 200, an originX of 0.25 puts the bone at x 50.
  // The defaults put it at 0, 0.
  const Value feet{{"name", "body"},
                   {"parent", "root"},
                   {"x", entry.width * (0.5 - entry.number("originX", 0.5))},
                   {"y", entry.height * (1 - entry.number("originY", 1))}};
  // Shifts the picture by half its height from the bone, 50 for a height of 100, so that it turns
  // and stretches about an edge and not its middle.
  const Value skin{{"body", {{"body", {{"y", -entry.height / 2}}}}}};
  const Value figure{
      {"bones", Value::list({Value{{"name", "root"}}, feet})},
      {"slots", Value::list({Value{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}}})},
      {"skins", {{"default", skin}}},
      {"animations", animations}};
  filelib::write(folder + "/skeleton.json", figure.toJson());
}

// The size is the area in which particles are born.
void particles(const Entry& entry, const std::string& path) {
  const auto texture = [](const std::string& file) { return file.substr(0, file.rfind('.')) + ".png"; };
  Entry speck = inStyle(entry, "glow");
  // A fixed size, since the entry's own is the birth area. That goes into the parameters as half
  // to either side: a width of 200 gives a variance of 100.
  speck.width = speck.height = 32;
  Brush brush(speck.width, speck.height);
  paint(brush, speck);
  brush.save(texture(path));
  const double size = entry.number("size", 22), speed = entry.number("speed", 70);
  // Named relative to the output folder, while the picture itself is saved under the full path.
  const Value parameters{{"textureFileName", texture(entry.path)},
                         {"maxParticles", entry.number("count", 40)},
                         {"duration", entry.number("seconds", -1)},
                         {"particleLifespan", entry.number("life", 2)},
                         {"angle", entry.number("angle", -90)},
                         {"angleVariance", entry.number("spread", 30)},
                         {"speed", speed},
                         {"speedVariance", speed / 2},
                         {"sourcePositionxVariance", entry.width / 2},
                         {"sourcePositionyVariance", entry.height / 2},
                         {"startParticleSize", size},
                         {"finishParticleSize", size / 2},
                         {"rotationEndVariance", 180},
                         {"finishColorAlpha", 0},
                         {"isAdditive", speck.style == "glow"}};
  filelib::write(path, parameters.toJson());
}

// make finds these by the entry's style. sheet and atlas share one function, and the flag decides
// whether frames differ in phase or in look.
const Registered<Product> products[] = {
    {"sheet", {[](const Entry& entry, const std::string& path) { sheet(entry, path, true); }}},
    {"atlas", {[](const Entry& entry, const std::string& path) { sheet(entry, path, false); }}},
    {"skeleton", {skeleton}},
    {"particles", {particles}}};

}  // namespace
}  // namespace art
