// DXF groups through a DWG filer.
#include "db/dxf_groups_dwg.h"

#include <string>
#include <typeinfo>
#include <vector>

#include "db/dwg_stream_filer.h"
#include "db/resbuf_dxf_filer.h"
#include "db/xdata_store.h"

namespace trlvhost {
namespace {

enum class IdKind { SoftPointer, HardPointer, SoftOwnership, HardOwnership };

IdKind idKindOf(int code) {
  if (code >= 340 && code <= 349) return IdKind::HardPointer;
  if (code >= 350 && code <= 359) return IdKind::SoftOwnership;
  if (code >= 360 && code <= 369) return IdKind::HardOwnership;
  if (code >= 390 && code <= 399) return IdKind::HardPointer;
  return IdKind::SoftPointer;
}

Acad::ErrorStatus writeId(AcDbDwgFiler* filer, int code, const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);  // a name of no live object files as the null id
  switch (idKindOf(code)) {
    case IdKind::HardPointer: return filer->writeHardPointerId(id);
    case IdKind::SoftOwnership: return filer->writeSoftOwnershipId(id);
    case IdKind::HardOwnership: return filer->writeHardOwnershipId(id);
    case IdKind::SoftPointer: break;
  }
  return filer->writeSoftPointerId(id);
}

Acad::ErrorStatus readId(AcDbDwgFiler* filer, int code, ads_name& name) {
  AcDbObjectId id;
  Acad::ErrorStatus es = Acad::eOk;
  switch (idKindOf(code)) {
    case IdKind::HardPointer: es = filer->readHardPointerId(&id); break;
    case IdKind::SoftOwnership: es = filer->readSoftOwnershipId(&id); break;
    case IdKind::HardOwnership: es = filer->readHardOwnershipId(&id); break;
    case IdKind::SoftPointer: es = filer->readSoftPointerId(&id); break;
  }
  acdbGetAdsName(name, id);  // the null id gives the null name
  return es;
}

Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const resbuf& rb) {
  switch (acdbGroupCodeToType(rb.restype)) {
    case RTSTR: return filer->writeString(rb.resval.rstring ? rb.resval.rstring : "");
    case RTREAL: return filer->writeDouble(rb.resval.rreal);
    case RT3DPOINT:
      return filer->writePoint3d(AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]));
    case RTSHORT: return filer->writeInt16(rb.resval.rint);
    case RTLONG: return filer->writeInt32(rb.resval.rlong);
    case RTENAME: return writeId(filer, rb.restype, rb.resval.rlname);
    default: return filer->filerStatus();  // a group without a value (-3)
  }
}

// Groups read from a DWG filer, held in one block: the nodes are linked in order and their
// strings point into the filer's string table or into texts, which never grows past the room
// reserved for it.
struct GroupBlock {
  std::vector<resbuf> nodes;
  std::vector<std::string> texts;
  const resbuf* head() const { return nodes.empty() ? nullptr : nodes.data(); }
};

// The filer as a stream filer, or null. Files and copies are read through memory: that type
// is told at once, where a cast would search the classes for every list.
DwgStreamFiler* streamOf(AcDbDwgFiler* filer) {
  if (typeid(*filer) == typeid(MemoryDwgFiler)) return static_cast<MemoryDwgFiler*>(filer);
  return dynamic_cast<DwgStreamFiler*>(filer);
}

// Reads a string of the filer: *shared is a text of the stream's string table (null when the
// string was written out, or the filer has no table), else text holds it.
Acad::ErrorStatus readString(AcDbDwgFiler* filer, DwgStreamFiler* stream, const std::string** shared,
                             std::string& text) {
  *shared = nullptr;
  return stream != nullptr ? stream->readSharedString(shared, &text) : filer->readString(&text);
}

// A text of the stream's string table is pointed at where it is (the block lives within the
// read, the table through it); any other text is held in texts, which takes room for the
// strings left (at most left) at its first one.
Acad::ErrorStatus readText(AcDbDwgFiler* filer, DwgStreamFiler* stream, resbuf& rb,
                           std::vector<std::string>& texts, std::size_t left) {
  std::string text;
  const std::string* shared = nullptr;
  Acad::ErrorStatus es = readString(filer, stream, &shared, text);
  if (shared == nullptr) {
    if (texts.capacity() == 0) texts.reserve(left);
    shared = &texts.emplace_back(std::move(text));
  }
  // Group lists are read, never written, through their strings.
  rb.resval.rstring = const_cast<char*>(shared->c_str());
  return es;
}

Acad::ErrorStatus readValue(AcDbDwgFiler* filer, DwgStreamFiler* stream, resbuf& rb,
                            std::vector<std::string>& texts, std::size_t left) {
  switch (acdbGroupCodeToType(rb.restype)) {
    case RTSTR: return readText(filer, stream, rb, texts, left);
    case RTREAL: return filer->readDouble(&rb.resval.rreal);
    case RT3DPOINT: {
      AcGePoint3d p;
      Acad::ErrorStatus es = filer->readPoint3d(&p);
      rb.resval.rpoint[0] = p.x;
      rb.resval.rpoint[1] = p.y;
      rb.resval.rpoint[2] = p.z;
      return es;
    }
    case RTSHORT: return filer->readInt16(&rb.resval.rint);
    case RTLONG: return filer->readInt32(&rb.resval.rlong);
    case RTENAME: return readId(filer, rb.restype, rb.resval.rlname);
    default: return filer->filerStatus();
  }
}

// The codes of a list, each a zigzag LEB128 varint: one string per shape of list, which a
// filer with a string table writes once for the whole file.
std::string shapeOf(const resbuf* list) {
  std::string shape;
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    auto bits = static_cast<std::uint32_t>((rb->restype << 1) ^ (rb->restype >> 15)) & 0xFFFF;
    do {
      shape.push_back(static_cast<char>(bits >= 0x80 ? (bits & 0x7F) | 0x80 : bits));
      bits >>= 7;
    } while (bits != 0);
  }
  return shape;
}

// The next code of shape from at (which moves past it); false when shape is no list of codes.
bool nextCode(const std::string& shape, std::size_t& at, short& code) {
  std::uint32_t bits = 0;
  for (int shift = 0; at < shape.size(); shift += 7) {
    auto byte = static_cast<std::uint8_t>(shape[at++]);
    bits |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
    if (bits > 0xFFFF) return false;
    if ((byte & 0x80) == 0) {
      code = static_cast<short>((bits >> 1) ^ -(bits & 1));
      return true;
    }
  }
  return false;
}

// The list's shape, its codes, comes first, then the values; the codes are decoded as the
// values are read. A shape has at least a byte per code, which bounds the room taken.
Acad::ErrorStatus readGroupBlock(AcDbDwgFiler* filer, GroupBlock& block) {
  DwgStreamFiler* stream = streamOf(filer);
  const std::string* shared = nullptr;
  std::string written;  // a shape the filer has no table for
  Acad::ErrorStatus es = readString(filer, stream, &shared, written);
  if (es != Acad::eOk) return es;
  const std::string& shape = shared != nullptr ? *shared : written;
  block.nodes.reserve(shape.size());
  for (std::size_t at = 0; at < shape.size();) {
    short code = 0;
    if (!nextCode(shape, at, code)) return Acad::eFilerError;
    resbuf& rb = block.nodes.emplace_back();  // zeroed
    rb.restype = code;
    if (block.nodes.size() > 1) block.nodes[block.nodes.size() - 2].rbnext = &rb;
    es = readValue(filer, stream, rb, block.texts, shape.size() - at + 1);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

}  // namespace

Acad::ErrorStatus writeGroupsToDwg(AcDbDwgFiler* filer, const resbuf* list) {
  Acad::ErrorStatus es = filer->writeString(shapeOf(list));
  for (const resbuf* rb = list; rb != nullptr && es == Acad::eOk; rb = rb->rbnext) {
    es = writeValue(filer, *rb);
  }
  return es;
}

Acad::ErrorStatus readGroupsFromDwg(AcDbDwgFiler* filer, ResbufPtr& list) {
  GroupBlock block;
  Acad::ErrorStatus es = readGroupBlock(filer, block);
  list.reset(copyList(block.head()));
  if (block.head() != nullptr && list == nullptr) return Acad::eOutOfMemory;
  return es;
}

Acad::ErrorStatus dwgOutThroughDxf(const AcDbObject& object, AcDbDwgFiler* filer) {
  ResbufDxfWriter writer(filer->database(), filer->filerType());
  writer.setComplete(true);
  Acad::ErrorStatus es = object.dxfOutFields(&writer);
  if (es != Acad::eOk) return es;
  return writeGroupsToDwg(filer, writer.list());
}

Acad::ErrorStatus dwgInThroughDxf(AcDbObject& object, AcDbDwgFiler* filer) {
  GroupBlock groups;
  Acad::ErrorStatus es = readGroupBlock(filer, groups);
  if (es != Acad::eOk) return es;
  ResbufDxfReader reader(groups.head(), filer->database(), filer->filerType());
  return object.dxfInFields(&reader);
}

}  // namespace trlvhost
