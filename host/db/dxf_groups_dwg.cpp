// DXF groups through a DWG filer.
#include "db/dxf_groups_dwg.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "db/dwg_stream_filer.h"
#include "db/entities/direct_fields.h"
#include "db/resbuf_dxf_filer.h"
#include "db/xdata_store.h"

namespace trlvhost {
namespace {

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
// reserved for it. An object's list mostly fits the block's own room; a longer one takes
// room on the heap.
class GroupBlock {
 public:
  // Room for count nodes at most.
  void reserve(std::size_t count) {
    if (count > m_local.size()) m_heap = std::make_unique<resbuf[]>(count);
    m_nodes = count > m_local.size() ? m_heap.get() : m_local.data();
  }
  // A new zeroed node of code, linked after the last.
  resbuf& append(short code) {
    resbuf& rb = m_nodes[m_count] = resbuf{};
    rb.restype = code;
    if (m_count > 0) m_nodes[m_count - 1].rbnext = &rb;
    ++m_count;
    return rb;
  }
  const resbuf* head() const { return m_count == 0 ? nullptr : m_nodes; }
  resbuf* first() { return m_nodes; }
  std::span<const resbuf> nodes() const { return {m_nodes, m_count}; }
  std::vector<std::string> texts;

 private:
  std::array<resbuf, 32> m_local;
  std::unique_ptr<resbuf[]> m_heap;
  resbuf* m_nodes = m_local.data();
  std::size_t m_count = 0;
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
// read, the table through it); any other text (written) is held in texts, which takes room
// for the strings left (at most left) at its first one.
void keepText(resbuf& rb, const std::string* text, std::string& written, std::vector<std::string>& texts,
              std::size_t left) {
  if (text == &written) {
    if (texts.capacity() == 0) texts.reserve(left);
    text = &texts.emplace_back(std::move(written));
  }
  // Group lists are read, never written, through their strings.
  rb.resval.rstring = const_cast<char*>(text->c_str());
}

Acad::ErrorStatus readValue(AcDbDwgFiler* filer, DwgStreamFiler* stream, resbuf& rb,
                            std::vector<std::string>& texts, std::size_t left) {
  switch (acdbGroupCodeToType(rb.restype)) {
    case RTSTR: {
      std::string written;
      const std::string* shared = nullptr;
      Acad::ErrorStatus es = readString(filer, stream, &shared, written);
      keepText(rb, shared != nullptr ? shared : &written, written, texts, left);
      return es;
    }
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

using GroupCode = DwgStreamFiler::GroupCode;

// The codes of shape with their types; false when shape is no list of codes.
bool decodeShape(const std::string& shape, std::vector<GroupCode>& codes) {
  codes.clear();
  for (std::size_t at = 0; at < shape.size();) {
    short code = 0;
    if (!nextCode(shape, at, code)) return false;
    codes.push_back({code, acdbGroupCodeToType(code)});
  }
  return true;
}

// The decoded codes of shape, null when it is no list of codes. A drawing has few shapes of
// list and its objects come class by class: the shapes met last are kept decoded, each
// checked against the shape's text.
const std::vector<GroupCode>* decodedShape(const std::string& shape) {
  struct Decoded {
    std::string shape;
    std::vector<GroupCode> codes;
  };
  thread_local std::array<Decoded, 16> recent;
  Decoded& slot = recent[std::hash<std::string>()(shape) % recent.size()];
  if (slot.shape == shape) return &slot.codes;  // the codes are always those of the slot's shape
  if (!decodeShape(shape, slot.codes)) {
    slot.shape.clear();
    slot.codes.clear();
    return nullptr;
  }
  slot.shape = shape;
  return &slot.codes;
}

// The list's shape, its codes, comes first, then the values. A shape has at least a byte per
// code, which bounds the room taken. A stream filer reads all the values in one call; other
// filers, and a shape that is no list of codes, are read value by value as the codes are
// decoded (the values before a bad code are read, as the file's reader reports them).
Acad::ErrorStatus readGroupBlock(AcDbDwgFiler* filer, GroupBlock& block) {
  DwgStreamFiler* stream = streamOf(filer);
  const std::string* shared = nullptr;
  std::string written;  // a shape the filer has no table for
  Acad::ErrorStatus es = readString(filer, stream, &shared, written);
  if (es != Acad::eOk) return es;
  const std::string& shape = shared != nullptr ? *shared : written;
  if (shape.empty()) return Acad::eOk;  // an empty list: the extended data of most objects
  block.reserve(shape.size());
  const std::vector<GroupCode>* codes = stream != nullptr ? decodedShape(shape) : nullptr;
  if (codes != nullptr) {
    for (const GroupCode& code : *codes) block.append(code.code);
    return stream->readGroupValues(*codes, block.first(), block.texts);
  }
  for (std::size_t at = 0; at < shape.size();) {
    short code = 0;
    if (!nextCode(shape, at, code)) return Acad::eFilerError;
    resbuf& rb = block.append(code);
    es = readValue(filer, stream, rb, block.texts, shape.size() - at + 1);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

}  // namespace

IdKind idKindOf(int code) {
  if (code >= 340 && code <= 349) return IdKind::HardPointer;
  if (code >= 350 && code <= 359) return IdKind::SoftOwnership;
  if (code >= 360 && code <= 369) return IdKind::HardOwnership;
  if (code >= 390 && code <= 399) return IdKind::HardPointer;
  return IdKind::SoftPointer;
}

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
  if (DirectFields::read(object, groups.nodes(), filer->filerType())) return Acad::eOk;
  ResbufDxfReader reader(groups.head(), filer->database(), filer->filerType());
  return object.dxfInFields(&reader);
}

}  // namespace trlvhost
