// The user's own materials, colours and image maps, kept as POV-Ray texture declarations in
// vendakUser.inc of the user's POV-Ray include folder, which every scene includes.
#pragma once

#include <string>
#include <vector>

namespace trlv {

class PX_MATERIALIPOV {
 public:
  PX_MATERIALIPOV() = default;
  virtual ~PX_MATERIALIPOV() = default;
  PX_MATERIALIPOV(const PX_MATERIALIPOV&) = default;
  PX_MATERIALIPOV& operator=(const PX_MATERIALIPOV&) = default;

  std::string name;        // the declared identifier, without blanks
  bool isTexture = false;  // false: a plain colour; true: an image map
  std::string imageFile;
  double scale = 1.0;
  int red = 120, green = 120, blue = 120;  // 0..255
  double ambient = 0.1;
  double diffuse = 0.6;
  double specular = 0.0;
  double roughness = 0.05;
  double reflection = 0.0;
};

class PXR_MATERIALIPOV {
 public:
  // Starts empty, with the support folder of povSupportFolder.
  PXR_MATERIALIPOV();
  virtual ~PXR_MATERIALIPOV() = default;

  // Empties the table and reads vendakUser.inc: true with no materials when the file cannot
  // be opened; false after the message "Error reading file vendakUser.inc" when a line does
  // not read (the materials before it stay).
  bool load();
  // Writes every material to vendakUser.inc, whole or not at all.
  void save() const;
  // The index of the material of that name (case counts), -1 when none.
  int findByName(const std::string& name) const;

  std::vector<PX_MATERIALIPOV> materials;
  std::string supportFolder;  // the include folder, without a closing separator

 private:
  std::string filePath() const;
};

// [main thread] The user's POV-Ray include folder without a closing separator: the registry
// value povDirSupporto; when that is empty, the include folder is prepared and stored there.
std::string povSupportFolder();

// The renderer's keyword of an image file's format: "jpeg", "gif", "png", "bmp", "tga",
// "tiff" or "ppm" by its extension (case ignored), else "sys" (the system's own format).
std::string imageMapType(const std::string& fileName);

}  // namespace trlv
