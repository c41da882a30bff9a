// The wall type records and their lists: a wall type (CMuro) holds, per drawing scale, a
// build-up (CScala) of material layers (CStrato), outermost first. A position in a list is
// the address of its element, null for none; it stays valid until that element is removed.
//
// Ownership: the type list owns each type's build-ups through `scales`, which copies of a
// type share; a build-up owns its layer list.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace trlv {

inline constexpr const char* kDefaultTypeWallLayer = "2DWALLS";
// The low half of a layer's id: the level code of layer items in the wall types tree.
inline constexpr std::int32_t kLayerLevel = 4;

struct CStrato {
  std::int32_t id = 0;  // low 16 bits kLayerLevel, high 16 bits the running number
  std::string material;
  std::string hatch = "0";
  double hatchScale = 1.0;
  std::string thickness;  // an expression; "$" stands for the wall thickness
  std::string layer;
};

// The layers of one build-up. `nextNumber` grows with each addition and is never lowered, so
// ids stay unique within the build-up.
class CListStrati {
 public:
  enum Mode { kAtEnd = 0, kAtHead = 1, kBefore = 2, kAfter = 3 };

  CStrato* findById(std::int32_t id);
  // Numbers a copy of the layer and inserts it by mode (before or after position for 2 and
  // 3); its position, null (nothing inserted) for another mode or a missing position.
  CStrato* add(CStrato* position, const CStrato& layer, int mode);
  // Appends the layer as it is, its id untouched.
  void append(const CStrato& layer) { m_layers.push_back(layer); }
  void removeAt(CStrato* position);
  void removeAll() { m_layers.clear(); }

  std::uint16_t nextNumber() const { return m_nextNumber; }
  bool empty() const { return m_layers.empty(); }
  std::size_t size() const { return m_layers.size(); }
  std::list<CStrato>& layers() { return m_layers; }
  const std::list<CStrato>& layers() const { return m_layers; }

 private:
  std::list<CStrato>::iterator iteratorOf(const CStrato* position);
  std::list<CStrato> m_layers;
  std::uint16_t m_nextNumber = 0;
};

struct CScala {
  int scale = 0;  // the denominator of the drawing scale
  CListStrati layers;
};

class CListScale {
 public:
  CScala* findScale(int scale);
  CScala& append(CScala buildUp);
  CScala& prepend(CScala buildUp);
  void removeAt(CScala* position);
  void removeAll() { m_scales.clear(); }

  bool empty() const { return m_scales.empty(); }
  std::list<CScala>& scales() { return m_scales; }
  const std::list<CScala>& scales() const { return m_scales; }

 private:
  std::list<CScala> m_scales;
};

struct CMuro {
  std::string description;
  std::string fileName;        // without folder and extension
  std::string storedFileName;  // as line 2 of the file holds it
  int colour = 2;
  int priority = 0;
  std::string wallLayer = kDefaultTypeWallLayer;
  std::shared_ptr<CListScale> scales;  // null when the type has no build-up

  // [main thread] Reads the type's file from the configuration folder; false (the type
  // unchanged) when it cannot be opened or is refused.
  bool readMxt();
  // [main thread] Writes the type's file into the configuration folder; false, writing
  // nothing, when fileName is empty or the file cannot be written.
  bool writeMxt() const;
};

class CListMuri {
 public:
  CMuro* findByDescription(const std::string& description);
  CMuro& append(CMuro type);
  void removeAt(CMuro* position);
  void removeAll() { m_types.clear(); }
  // [working drawing] Reads every type file of the configuration folder into the list, in
  // name order; a refused file is reported and skipped. False, after the message "Didn't
  // found any MXT file", when the folder holds none.
  bool loadWallTypes();

  bool empty() const { return m_types.empty(); }
  std::size_t size() const { return m_types.size(); }
  std::list<CMuro>& types() { return m_types; }
  const std::list<CMuro>& types() const { return m_types; }

 private:
  std::list<CMuro> m_types;
};

// [main thread] Renames every type file of the configuration folder to its backup (".mxk",
// replacing an older one; a shipped type file the user has no copy of is copied to its backup
// in the configuration folder instead); "Didn't found any MXT file" when there is none.
void backupMxtFiles();
// [main thread] Nothing when every type with a file name is as its file says and every type
// file is in the list. Otherwise backs up, then writes every type of the list that has a file
// name into the configuration folder: a type not changed with the very bytes of its file. A
// type whose file cannot be written is reported and its backup becomes its file again.
void saveWallTypes(const CListMuri& list);
// Adds the type "Generic wall" when missing and gives every type without a build-up of
// scale 200 one still to be defined, at the head of its build-ups.
void ensureDefaultWallTypes(CListMuri& list);

}  // namespace trlv
