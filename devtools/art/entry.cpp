/*
 * Reads picture lists into a map from path to Entry. readLists passes each list to readList, which
 * splits lines into words, builds an Entry from them and lets addLine spell out the path's ranges;
 * claim then settles which line owns a path. The lists share one map, so conflicts between two of
 * them are noticed too. Later the Entry getters resolve an option's text for that entry's place in
 * its range.
 */
#include "art/entry.hpp"

#include <stdexcept>

#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace art {
namespace {

const std::map<std::string, std::string> palette{
    {"red", "8e2a20"},    {"scarlet", "c4402e"}, {"gold", "d9b56a"}, {"bronze", "8a6a32"},
    {"yellow", "c8962e"}, {"wood", "43291c"},    {"jade", "3f7a76"}, {"cream", "fff9d7"},
    {"paper", "e6d5ac"},  {"ink", "1e1612"},     {"blue", "35689a"}, {"purple", "70449a"},
    {"green", "3f7d4c"},  {"orange", "b8742a"},  {"pink", "c9688a"}, {"silver", "aab4bd"},
    {"stone", "7d7468"},  {"white", "ffffff"},   {"black", "000000"}};

// The first end sets the padding: "08..10" gives 08, 09, 10 while "8..10" gives 8, 9, 10. An item
// without ".." is taken as it stands, and a start above its end yields nothing.
std::vector<std::string> valuesOf(const std::string& range) {
  std::vector<std::string> values;
  for (const std::string& item : stringUtil::split(range, ",")) {
    const auto ends = stringUtil::split(item, "..");
    if (ends.size() != 2) {
      values.push_back(item);
      continue;
    }
    for (int64_t number = std::stoll(ends[0]); number <= std::stoll(ends[1]); ++number) {
      const std::string digits = std::to_string(number);
      values.push_back(std::string(std::max(ends[0].size(), digits.size()) - digits.size(), '0') + digits);
    }
  }
  return values;
}

std::vector<std::string> wordsOf(const std::string& line) {
  std::vector<std::string> words(1);
  bool isQuoted = false;
  for (const char letter : line) {
    // A '#' starts a comment only at the beginning of a word outside quotes, so label=#1 keeps it.
    if (letter == '#' && !isQuoted && words.back().empty()) break;
    if (letter == '"') {
      isQuoted = !isQuoted;
    } else if (letter != ' ' || isQuoted) {
      words.back() += letter;
    } else {
      words.emplace_back();
    }
  }
  std::erase(words, "");
  return words;
}

Entry entryFrom(const std::vector<std::string>& words) {
  Entry entry;
  size_t at = 1;
  // A leading digit marks the optional size, which is rounded up: 99.5x40 becomes 100x40. A
  // missing word makes at() throw, and readList adds the line to the message.
  if (std::isdigit(words.at(at)[0])) {
    const auto sides = stringUtil::split(words[at++], "x");
    entry.width = std::ceil(std::stod(sides.at(0)));
    entry.height = std::ceil(std::stod(sides.at(1)));
  }
  entry.style = words.at(at++);
  for (; at < words.size(); ++at) {
    const size_t equals = words[at].find('=');
    entry.options[words[at].substr(0, equals)] =
        equals == std::string::npos ? "" : words[at].substr(equals + 1);
  }
  return entry;
}

// With icon{1..9}.png and icon3.png both listed, the range sizes are 9 and 1, so the single line
// gets icon3.png whichever comes first. Two single lines for one path are an error; between equal
// longer ranges the earlier one stays.
void claim(std::map<std::string, Entry>& entries, const Entry& entry) {
  const auto [held, isNew] = entries.try_emplace(entry.path, entry);
  if (!isNew && entry.rangeSize == 1 && held->second.rangeSize == 1) {
    throw std::runtime_error(concat(entry.path, " is already listed at ", held->second.origin));
  }
  if (entry.rangeSize < held->second.rangeSize) held->second = entry;
}

void addLine(std::map<std::string, Entry>& entries, Entry entry, const std::string& pattern) {
  const auto paths = expand(pattern);
  const std::string style = entry.style;
  entry.rangeSize = paths.size();
  for (const auto& [path, value] : paths) {
    entry.path = entry.seed = path;
    entry.rangeValue = value;
    entry.style = style == "{}" ? value : style;
    claim(entries, entry);
    if (entry.has("pressed")) {
      // The pressed twin keeps the seed and the index, so it makes the same choices as the plain
      // picture. Its range size is one larger, which lets a line written for the _over file itself
      // win without counting as a duplicate.
      Entry over = entry;
      over.path.insert(path.rfind('.'), "_over");
      over.options.try_emplace("shade", entry.text("pressed").empty() ? "0.3" : entry.text("pressed"));
      ++over.rangeSize;
      claim(entries, over);
    }
    ++entry.rangeIndex;
  }
}

void readList(std::map<std::string, Entry>& entries, const std::string& file) {
  std::string folder;
  int lineNumber = 0;
  for (const std::string& line : stringUtil::split(filelib::read(file).value_or(""), "\n")) {
    const std::string origin = concat(file, ":", ++lineNumber);
    const auto words = wordsOf(line);
    if (words.empty()) continue;
    try {
      // A dir line holds for the lines after it in the same list; dir alone goes back to no
      // folder.
      if (words[0] == "dir") {
        folder = words.size() > 1 ? words[1] + (words[1].ends_with('/') ? "" : "/") : "";
        continue;
      }
      Entry entry = entryFrom(words);
      entry.origin = origin;
      addLine(entries, entry, folder + words[0]);
    } catch (const std::exception& failure) {
      throw std::runtime_error(concat(origin, ": ", failure.what()));
    }
  }
}

}  // namespace

Color colorNamed(const std::string& name) {
  const std::string digits = palette.contains(name) ? palette.at(name) : name;
  // The whole text is checked first because stoul would accept the start of something like 12zzzz.
  if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    throw std::runtime_error("unknown colour " + name);
  }
  return Color::hex(std::stoul(digits, nullptr, 16));
}

std::string Entry::text(const std::string& option, const std::string& fallback) const {
  // The index wraps, so with "a|b|c" the fourth file gets a again. An option that is present but
  // empty still beats the fallback.
  const auto choices = stringUtil::split(has(option) ? options.at(option) : fallback, "|");
  const std::string chosen = stringUtil::replaceAll(choices[rangeIndex % choices.size()], "{}", rangeValue);
  return stringUtil::replaceAll(chosen, "\\n", "\n");
}

double Entry::number(const std::string& option, double fallback) const {
  return parseNumber(text(option)).value_or(fallback);
}
Color Entry::color(const std::string& option, const std::string& fallback) const {
  return colorNamed(text(option, fallback));
}
// Seeded from the path unless a seed option is given, which lets several files share one sequence.
rng::Generator Entry::chance() const { return rng::Generator(std::hash<std::string>()(text("seed", seed))); }

std::string Entry::recipe() const {
  // The map sorts the options, so their order in the list does not matter. The index is included
  // because text picks choices by it.
  std::string all = concat(width, "x", height, " ", style, " ", rangeIndex);
  for (const auto& [name, value] : options) all += concat(" ", name, "=", value);
  return all;
}

// Spells out the first range and recurses on the rest, so the last range varies fastest:
// "{a,b}{1..2}" gives a1, a2, b1, b2 with the last values 1, 2, 1, 2. A pattern without braces
// comes back as it is, with an empty value.
std::vector<Expansion> expand(const std::string& pattern) {
  const size_t open = pattern.find('{'), close = pattern.find('}');
  if (close == std::string::npos || open > close) return {{pattern, ""}};
  std::vector<Expansion> all;
  for (const std::string& value : valuesOf(pattern.substr(open + 1, close - open - 1))) {
    for (const auto& [rest, later] : expand(pattern.substr(close + 1))) {
      all.push_back({pattern.substr(0, open) + value + rest, later.empty() ? value : later});
    }
  }
  return all;
}

std::map<std::string, Entry> readLists(const std::string& folder) {
  std::map<std::string, Entry> entries;
  for (const std::string& name : filelib::listFiles(folder)) {
    if (name.ends_with(".pictures")) readList(entries, folder + "/" + name);
  }
  return entries;
}

}  // namespace art
