// Writing and rendering the material preview scene.
#include "views/fullonly/material_preview.h"

#include <filesystem>

#include "core/support_save.h"
#include "edapi.h"
#include "views/format_text.h"
#include "views/pov/pov_engine.h"

namespace trlv {
namespace {

constexpr const char* kSceneName = "$$TEMP$$__$$.POV";

// Three faces of a box seen from above a corner: each outline and the matrix that lays the
// texture onto it.
constexpr const char* kFaces[][2] = {
    {"polygon { 5, <1.0, 1.0, -1.0> <1.0, 1.0, 1.0> <-1.0, 1.0, 1.0> <-1.0, 1.0, -1.0> <1.0, 1.0, -1.0>\n",
     "  matrix <-1.0, 0.0, 0.0, 0.0, -0.0, 1.0, 0.0, 1.0, 0.0,  0.0, 0.0, 0.0> scale 1 } }\n"},
    {"polygon { 5, <1.0, -0.6, -1.0> <1.0, -0.6, 1.0> <1.0, 1.0, 1.0> <1.0, 1.0, -1.0> <1.0, -0.6, -1.0>\n",
     "  matrix <0.0,1.0,0.0,  -0.0,0.0,1.0,  1.0,-0.0,0.0,  0.0,0.0,0.0> scale 1 } }\n"},
    {"polygon { 5, <-1.0, -0.6, -1.0> <1.0, -0.6, -1.0> <1.0, 1.0, -1.0> <-1.0, 1.0, -1.0> <-1.0, -0.6, -1.0>\n",
     "  matrix <-1.0,0.0,-0.0,  0.0,1.0,0.0,  0.0,0.0,-1.0,  0.0,0.0,0.0> scale 1 }  }\n"},
};

}  // namespace

std::string previewSceneText(const PX_MATERIALIPOV& m) {
  std::string text =
      "camera { location <2, 2, -2> look_at  <0, 0,  0> }\n"
      "light_source { <2, 4, -3> color <2.0, 2.0, 2.0> }\n";
  if (m.isTexture) {
    appendFormatted(text, "#declare %s = texture { pigment { image_map\n", m.name.c_str());
    appendFormatted(text, "{ %s \"%s\" } scale %.2f }\n", imageMapType(m.imageFile).c_str(), m.imageFile.c_str(),
                    m.scale);
  } else {
    appendFormatted(text, "#declare %s = texture { pigment { rgb\n", m.name.c_str());
    appendFormatted(text, " < %.2f, %.2f, %.2f > }\n", m.red / 255.0, m.green / 255.0, m.blue / 255.0);
  }
  appendFormatted(text, "finish { ambient %.2f diffuse %.2f specular %.2f roughness %.2f reflection { %.2f } } }\n",
                  m.ambient, m.diffuse, m.specular, m.roughness, m.reflection);
  for (const auto& face : kFaces) {
    text += face[0];
    text += "texture { " + m.name + face[1];
  }
  text += "plane { <0, 1, 0>, -1   pigment {  color <0 0 0 >  } }\n";
  return text;
}

bool renderMaterialPreview(const std::string& folder, const PX_MATERIALIPOV& material) {
  const std::string previews = folder + "/" + kPreviewFolderName;
  // A folder that cannot be made fails the writing of the scene, which says so.
  std::error_code ec;
  std::filesystem::create_directories(previews, ec);
  const std::string scene = previews + "/" + kSceneName;
  if (!writeSupportFile(scene, previewSceneText(material))) {
    acutPrintf("\nThe preview scene %s cannot be written.", scene.c_str());
    return false;
  }
  std::string engine;
  if (!FindPovRayEngine(engine)) return false;
  DWORD exitCode = 0;
  const std::string commandLine =
      " /EXIT +W160 +H120  +I\"" + scene + "\" -D -V +O\"" + previews + "\\_" + material.name + ".bmp\"";
  if (!startPovRayEngine(engine, commandLine, &exitCode)) return false;
  // A picture of an earlier preview may still be there: it is not the one asked for.
  if (exitCode != 0) {
    acutPrintf("\nPOV-Ray could not render the preview of %s (exit code %lu).", material.name.c_str(),
               static_cast<unsigned long>(exitCode));
    return false;
  }
  return true;
}

}  // namespace trlv
