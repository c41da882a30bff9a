// What acdbEntMake keeps between calls: the block being defined (BLOCK ... ENDBLK) and the
// complex entity being built (INSERT ... ATTRIB ... SEQEND, POLYLINE ... VERTEX ... SEQEND).
// Entities of an unfinished block are held here, outside the drawing, so they are never the
// last entity; a complex entity joins the drawing with its SEQEND.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dbapi.h"

namespace trlvhost {

class EntMakeSequence {
 public:
  // Starts a block definition; an unfinished one (and its entities) is dropped.
  void beginBlock(AcDbDatabase* db, std::string name, std::int16_t flags, const AcGePoint3d& origin);
  // Adds the block to the drawing with its entities; RTNORM and the block's name (a new
  // "*U" name for an anonymous block), RTREJ with no block open.
  int endBlock(AcDbDatabase* db, std::string& name);

  bool hasComplex() const { return m_complex != nullptr; }
  AcDbEntity* complexParent() const { return m_complex.get(); }
  void beginComplex(std::unique_ptr<AcDbEntity> parent) { m_complex = std::move(parent); }
  std::unique_ptr<AcDbEntity> takeComplex() { return std::move(m_complex); }
  void dropComplex() { m_complex.reset(); }

  // Puts a finished entity where it belongs: into the block being defined, or the current
  // space of db. RTNORM, or RTREJ when the drawing refuses it.
  int place(AcDbDatabase* db, std::unique_ptr<AcDbEntity> entity);

  // Drops the block definition and the complex entity under way, with what they hold.
  void cancel() {
    m_block.reset();
    m_complex.reset();
  }

  // Forgets everything unfinished when the drawing changed (another document, a new one).
  void follow(AcDbDatabase* db);

 private:
  struct Block {
    std::string name;
    std::int16_t flags = 0;
    AcGePoint3d origin;
    std::vector<std::unique_ptr<AcDbEntity>> entities;
  };
  const AcDbDatabase* m_db = nullptr;
  std::unique_ptr<Block> m_block;
  std::unique_ptr<AcDbEntity> m_complex;
};

EntMakeSequence& entMakeSequence();

}  // namespace trlvhost
