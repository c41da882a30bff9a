// The host class to construct for an entity read by DXF name and group 70 flags.
#include <strings.h>

#include "dbapi.h"
#include "rx/host_class.h"

namespace trlvhost {

namespace {

AcRxClass* polylineClass(int flags) {
  if ((flags & 64) != 0) return AcDbPolyFaceMesh::desc();
  if ((flags & 16) != 0) return nullptr;  // polygon meshes are not host entities
  if ((flags & 8) != 0) return AcDb3dPolyline::desc();
  return AcDb2dPolyline::desc();
}

AcRxClass* vertexClass(int flags) {
  if ((flags & 128) != 0) return (flags & 64) != 0 ? AcDbPolyFaceMeshVertex::desc() : AcDbFaceRecord::desc();
  if ((flags & 64) != 0) return nullptr;  // polygon mesh vertices
  if ((flags & 32) != 0) return AcDb3dPolylineVertex::desc();
  return AcDb2dVertex::desc();
}

// Radius, diameter, three-point angular and ordinate dimensions are not host entities.
AcRxClass* dimensionClass(int flags) {
  switch (flags & 7) {
    case AcDb::kDimRotated: return AcDbRotatedDimension::desc();
    case AcDb::kDimAligned: return AcDbAlignedDimension::desc();
    case AcDb::kDimAngular: return AcDb2LineAngularDimension::desc();
    default: return nullptr;
  }
}

struct SharedName {
  const char* dxfName;
  AcRxClass* (*classFor)(int flags);
};
constexpr SharedName kSharedNames[] = {
    {"POLYLINE", &polylineClass},
    {"VERTEX", &vertexClass},
    {"DIMENSION", &dimensionClass},
};

}  // namespace

AcRxClass* entityClassForDxf(const char* dxfName, int flags70) {
  if (dxfName == nullptr) return nullptr;
  for (const SharedName& shared : kSharedNames)
    if (strcasecmp(shared.dxfName, dxfName) == 0) return shared.classFor(flags70);
  return findClassByDxfName(dxfName);
}

}  // namespace trlvhost
