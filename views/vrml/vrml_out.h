// The VRML 2.0 world writer: sky, viewpoints, lights and one Shape per layer of 3D faces.
#pragma once

#include <string>
#include <vector>

#include "core/geometry/point3.h"
#include "views/vrml/vrml_layers.h"

class AcGeMatrix3d;
class AcDbBlockReference;
class AcDbEntity;
class AcDbBlockTableRecord;

namespace trlv {

// One layer's faces: a shared vertex list and faces of up to four vertex indices (-1 unset).
struct VrmlLayerGroup {
  std::string name;
  std::vector<Point3> vertices;
  std::vector<std::vector<int>> faces;  // in the order added; written newest first
};

class CVrmlOut {
 public:
  // Reads the unit factor, the current view, the headlight switch and LAYERVRML.DEF.
  CVrmlOut();
  virtual ~CVrmlOut();

  // The world of the drawing into the file; false (reported) when it cannot be written.
  bool writeWorld(const std::string& path);

  // The text written so far (the world once writeWorld has run).
  const std::string& text() const { return m_text; }

 private:
  void writeHeader();
  void writeSky();
  bool writeVrmlViewpoints();
  void writeViewpoint(const Point3& position, const Point3& target, const std::string& description,
                      const double* fieldOfView);
  void writeVrmlLights();
  void writeVrmlGeometry();
  void writeVrmlBlockFaces(const AcDbBlockReference& reference, const AcGeMatrix3d& parent);
  void collectEntity(AcDbEntity& entity, const AcGeMatrix3d& transform, bool transformed,
                     std::vector<VrmlLayerGroup>& groups);
  // Closes the block, then writes the Shapes of its faces.
  void writeBlockShapes(AcDbBlockTableRecord& block, const AcGeMatrix3d& transform,
                        bool transformed);
  void writeVrmlShape(const VrmlLayerGroup& group);
  void writeShapes(std::vector<VrmlLayerGroup>& groups);
  void line(const char* format, ...) __attribute__((format(printf, 2, 3)));

  double m_unitFactor = 1.0;
  Point3 m_viewDirection{0.0, 0.0, 1.0};
  Point3 m_viewCentre;
  double m_viewSize = 1.0;
  int m_headlight = 0;
  PXR_LAYERVRML m_layerMaterials;
  std::string m_text;
};

// The group of that name (case ignored), added when missing.
VrmlLayerGroup& vrmlLayerGroup(std::vector<VrmlLayerGroup>& groups, const std::string& name);
// The index of the vertex equal to the point within the drawing tolerance, else a new one.
int vrmlVertexIndex(VrmlLayerGroup& group, const Point3& point);

}  // namespace trlv
