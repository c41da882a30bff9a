// Reading and writing vendakUser.inc, three lines a material.
#include "views/pov/user_materials.h"

#include <strings.h>

#include <cmath>
#include <cstdio>

#include "core/registry_values.h"
#include "core/support_save.h"
#include "core/text_file.h"
#include "uicommon.h"
#include "views/format_text.h"
#include "views/pov/pov_includes.h"

namespace trlv {
namespace {

// Keeps a table of materials in step with a text file that POV-Ray can include. load() takes the
// lines in threes (name and kind, then colour or image, then finish) and stops at the first three
// that do not parse, while save() prints the same shapes from the table. The scan formats and the
// print formats mirror each other, so a change to one needs the same change to the other. Both
// work in the folder that the constructor took from povSupportFolder().
constexpr const char* kFolderValue = "povDirSupporto";
constexpr const char* kFileName = "vendakUser.inc";
constexpr const char* kReadError = "Error reading file vendakUser.inc";
// The scan formats repeat this number as %258s, and their buffers hold one character more for the
// closing null. All of these have to change together.
constexpr std::size_t kMaxLine = 258;

struct ImageType {
  const char* extension;
  const char* keyword;
};

// The extensions of three letters the format has always been told by, then those of the
// renderer's other formats.
constexpr ImageType kImageTypes[] = {{"jpg", "jpeg"}, {"gif", "gif"},   {"png", "png"},
                                     {"bmp", "bmp"},  {"jpeg", "jpeg"}, {"tga", "tga"},
                                     {"tif", "tiff"}, {"tiff", "tiff"}, {"ppm", "ppm"}};

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// A component of a colour read back: a fraction of 255, or false when it is none.
bool colourComponent(double fraction, int& component) {
  // Scanning a real also accepts "nan" and "inf", so the value is checked before it is rounded to
  // an integer.
  if (!std::isfinite(fraction) || fraction < 0.0 || fraction > 1.0) return false;
  // Rounding makes up for the six decimals in the file: 120 is saved as 0.470588, which times 255
  // is 119.99994 and would be cut to 119.
  component = static_cast<int>(std::lround(fraction * 255.0));
  return true;
}

bool readColour(const std::string& line, PX_MATERIALIPOV& material) {
  double rgb[3];
  if (std::sscanf(line.c_str(), " < %lf, %lf, %lf > }", &rgb[0], &rgb[1], &rgb[2]) != 3) return false;
  return colourComponent(rgb[0], material.red) && colourComponent(rgb[1], material.green) &&
         colourComponent(rgb[2], material.blue);
}

bool readImageMap(const std::string& line, PX_MATERIALIPOV& material) {
  char type[kMaxLine + 1];
  char file[kMaxLine + 1];
  // The file name is read up to the closing quote and may contain blanks. The type is only stepped
  // over, since save() works it out again from the extension.
  if (std::sscanf(line.c_str(), " { %258s \"%258[^\"]\" } scale %lf }", type, file,
                  &material.scale) != 3 ||
      !std::isfinite(material.scale))
    return false;
  material.imageFile = file;
  material.isTexture = true;
  return true;
}

bool readFinish(const std::string& line, PX_MATERIALIPOV& m) {
  return std::sscanf(line.c_str(),
                     " finish { ambient %lf diffuse %lf specular %lf roughness %lf reflection { %lf } } }",
                     &m.ambient, &m.diffuse, &m.specular, &m.roughness, &m.reflection) == 5 &&
         std::isfinite(m.ambient) && std::isfinite(m.diffuse) && std::isfinite(m.specular) &&
         std::isfinite(m.roughness) && std::isfinite(m.reflection);
}

// The material of the three lines from at; false when one does not read.
bool readMaterial(const std::vector<std::string>& lines, std::size_t at, PX_MATERIALIPOV& material) {
  char name[kMaxLine + 1];
  char kind[kMaxLine + 1];
  // A last group of fewer than three lines counts as unreadable: with four lines in the file, the
  // second material fails here.
  if (at + 2 >= lines.size() ||
      std::sscanf(lines[at].c_str(), "#declare %258s = texture { pigment { %258s", name, kind) != 2)
    return false;
  material.name = name;
  // Any kind other than rgb is tried as an image map, and fails on the next line when that does
  // not have the form of one.
  const bool colour = strcasecmp(kind, "rgb") == 0;
  if (!(colour ? readColour(lines[at + 1], material) : readImageMap(lines[at + 1], material)))
    return false;
  return readFinish(lines[at + 2], material);
}

}  // namespace

// Only the text after the last dot counts: "roof.v2.JPG" gives "jpeg". A dot in a folder name, as
// in "a.b/c", leaves "b/c", which matches no extension and gives "sys".
std::string imageMapType(const std::string& fileName) {
  const std::size_t dot = fileName.find_last_of('.');
  // A name that is only an extension names no format.
  if (dot == std::string::npos || dot == 0 || isSeparator(fileName[dot - 1])) return "sys";
  const std::string extension = fileName.substr(dot + 1);
  for (const ImageType& type : kImageTypes) {
    if (strcasecmp(extension.c_str(), type.extension) == 0) return type.keyword;
  }
  return "sys";
}

std::string povSupportFolder() {
  std::string folder;
  readRegistryVariable(kFolderValue, nullptr, nullptr, &folder);
  if (folder.empty()) {
    installPovIncludes(&folder);
    // Stored only when the folder could be prepared; otherwise the value stays empty and the next
    // call tries again.
    if (!folder.empty()) writeRegistryVariable(kFolderValue, nullptr, nullptr, folder.c_str());
  }
  // Cuts the separator from the returned copy only, because filePath() adds its own.
  if (!folder.empty() && isSeparator(folder.back())) folder.pop_back();
  return folder;
}

// The folder is looked up once, so a later change of the registry value does not reach this
// object. Creating the object may itself prepare the include folder and write that value.
PXR_MATERIALIPOV::PXR_MATERIALIPOV() : supportFolder(povSupportFolder()) {}

std::string PXR_MATERIALIPOV::filePath() const { return supportFolder + "/" + kFileName; }

bool PXR_MATERIALIPOV::load() {
  materials.clear();
  const auto lines = readTextLines(filePath(), kMaxLine);
  if (!lines) return true;
  for (std::size_t at = 0; at < lines->size(); at += 3) {
    // A new object for each group, so that what its lines do not give keeps the default, such as
    // the scale of a plain colour.
    PX_MATERIALIPOV material;
    if (!readMaterial(*lines, at, material)) {
      (void)AfxMessageBox(kReadError, MB_OK);  // OK is the only answer
      return false;
    }
    materials.push_back(material);
  }
  return true;
}

void PXR_MATERIALIPOV::save() const {
  std::string text;
  for (const PX_MATERIALIPOV& m : materials) {
    // The word at the end of this line is what readMaterial() goes by to choose how the next line
    // is read.
    appendFormatted(text, "#declare %s = texture { pigment { %s\n", m.name.c_str(),
                    m.isTexture ? "image_map" : "rgb");
    if (m.isTexture) {
      appendFormatted(text, " { %s \"%s\" } scale %f }\n", imageMapType(m.imageFile).c_str(),
                      m.imageFile.c_str(), m.scale);
    } else {
      appendFormatted(text, " < %f, %f, %f > }\n", m.red / 255.0, m.green / 255.0, m.blue / 255.0);
    }
    appendFormatted(text,
                    " finish { ambient %f diffuse %f specular %f roughness %f reflection { %f } } }\n",
                    m.ambient, m.diffuse, m.specular, m.roughness, m.reflection);
  }
  // A folder that cannot be written keeps the file it has; the writer says so.
  (void)writeSupportFile(filePath(), text);
}

// Of several materials with the same name, the first is found.
int PXR_MATERIALIPOV::findByName(const std::string& name) const {
  for (std::size_t i = 0; i < materials.size(); ++i) {
    if (materials[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace trlv
