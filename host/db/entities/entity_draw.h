// Drawing targets of the entity classes: one that measures what is drawn (extents), and one
// that passes drawing through a transform (block references).
#pragma once

#include "dbapi.h"

namespace trlvhost {

// Grows an extents box with everything drawn into it.
class ExtentsGeometry : public AcGiWorldGeometry {
 public:
  bool polyline(std::uint32_t count, const AcGePoint3d* points) override;
  bool polygon(std::uint32_t count, const AcGePoint3d* points) override;
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle) override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
            const AcGeVector3d& direction, double height, double widthFactor, double oblique,
            const char* text) override;
  AcDbExtents extents;
};

// A world draw whose geometry is some target, with traits that keep nothing but the colour.
class WorldDrawOn : public AcGiWorldDraw, private AcGiSubEntityTraits {
 public:
  explicit WorldDrawOn(AcGiWorldGeometry& geometry, std::uint16_t color = AcDb::kColorByLayer)
      : m_geometry(geometry), m_color(color) {}
  AcGiWorldGeometry& geometry() const override { return m_geometry; }
  AcGiSubEntityTraits& subEntityTraits() const override {
    return const_cast<WorldDrawOn&>(*this);
  }

 private:
  void setColor(std::uint16_t colorIndex) override { m_color = colorIndex; }
  void setLayer(const AcDbObjectId& /*layerId*/) override {}
  std::uint16_t color() const override { return m_color; }
  AcGiWorldGeometry& m_geometry;
  std::uint16_t m_color;
};

// Transforms what is drawn before passing it on; circles and arcs under a non-uniform
// transform become polylines.
class TransformedGeometry : public AcGiWorldGeometry {
 public:
  TransformedGeometry(AcGiWorldGeometry& target, const AcGeMatrix3d& xform);
  bool polyline(std::uint32_t count, const AcGePoint3d* points) override;
  bool polygon(std::uint32_t count, const AcGePoint3d* points) override;
  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) override;
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle) override;
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal,
            const AcGeVector3d& direction, double height, double widthFactor, double oblique,
            const char* text) override;

 private:
  std::vector<AcGePoint3d> transformed(std::uint32_t count, const AcGePoint3d* points) const;
  AcGiWorldGeometry& m_target;
  AcGeMatrix3d m_xform;
  bool m_uniform;
};

// The extents of what the entity draws; eNotApplicable when it draws nothing.
Acad::ErrorStatus extentsByDrawing(const AcDbEntity& entity, AcDbExtents& extents);

// Marks a block as being walked (drawn, collected for picks) while it lives, so that a block
// that holds a reference of itself, directly or through other blocks, is not followed again:
// such a block is drawn once, without the reference that would repeat it.
class BlockWalk {
 public:
  explicit BlockWalk(AcDbObjectId block);
  ~BlockWalk();
  BlockWalk(const BlockWalk&) = delete;
  BlockWalk& operator=(const BlockWalk&) = delete;
  // False when the block is already being walked further out.
  bool entered() const { return m_entered; }

 private:
  bool m_entered;
};

// Draws the entities of a block record (block coordinates) through a transform to world
// coordinates, open for read one by one; a block already being drawn further out is not.
void drawBlockEntities(AcDbObjectId block, const AcGeMatrix3d& xform, AcGiWorldDraw& mode);

}  // namespace trlvhost
