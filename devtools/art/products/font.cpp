/*
 * Makes a font file by asking fontconfig for the installed fonts that match the entry's face and
 * copying the file of the first one to the output.
 */
#include <fontconfig/fontconfig.h>

#include <stdexcept>

#include "art/style.hpp"
#include "util/filelib.hpp"

namespace art {
namespace {

void font(const Entry& entry, const std::string& path) {
  const std::string face = entry.text("face");
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
  FcObjectSet* facts = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* found = FcFontList(nullptr, wanted, facts);
  FcChar8* file = nullptr;
  if (found->nfont > 0) FcPatternGetString(found->fonts[0], FC_FILE, 0, &file);
  // The name points into the found set, so the file is read before that set is destroyed.
  const auto bytes = file ? filelib::read(reinterpret_cast<const char*>(file)) : std::nullopt;
  FcFontSetDestroy(found);
  FcObjectSetDestroy(facts);
  FcPatternDestroy(wanted);
  if (!bytes) throw std::runtime_error("the font " + face + " is not installed");
  filelib::write(path, *bytes);
}

const Registered<Product> product{"font", {font}};

}  // namespace
}  // namespace art
