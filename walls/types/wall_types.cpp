// The wall type lists and the default type.
#include "walls/types/wall_types.h"

#include <algorithm>

#include "walls/editing/wall_side_data.h"

namespace trlv {
namespace {

constexpr int kUndefinedScale = 200;

// The list iterator of the element at position; end() when it is not in the list.
template <typename T>
typename std::list<T>::iterator iteratorIn(std::list<T>& list, const T* position) {
  // Elements are matched by address, not by content, so two layers with equal values remain
  // distinct. A null position matches nothing and gives end().
  return std::find_if(list.begin(), list.end(), [position](const T& e) { return &e == position; });
}

template <typename T>
void eraseAt(std::list<T>& list, const T* position) {
  // A position that is not in this list is ignored, since erasing end() would be undefined.
  auto it = iteratorIn(list, position);
  if (it != list.end()) list.erase(it);
}

CStrato undefinedLayer() {
  CStrato layer;
  layer.material = "0";
  layer.hatch = "0";
  layer.hatchScale = 0.0;
  // Half the wall thickness, "$" standing for the whole.
  layer.thickness = "$*0.5";
  layer.layer = "lDaDefinire";
  return layer;
}

}  // namespace

CStrato* CListStrati::findById(std::int32_t id) {
  auto it = std::find_if(m_layers.begin(), m_layers.end(), [id](const CStrato& l) { return l.id == id; });
  return it == m_layers.end() ? nullptr : &*it;
}

std::list<CStrato>::iterator CListStrati::iteratorOf(const CStrato* position) {
  return iteratorIn(m_layers, position);
}

// The position matters only for kBefore and kAfter. Both failing cases return before the counter
// moves, so a refused addition uses up no number.
CStrato* CListStrati::add(CStrato* position, const CStrato& layer, int mode) {
  std::list<CStrato>::iterator at;
  switch (mode) {
    case kAtEnd: at = m_layers.end(); break;
    case kAtHead: at = m_layers.begin(); break;
    case kBefore:
    case kAfter:
      at = iteratorOf(position);
      if (at == m_layers.end()) return nullptr;
      // insert places the new element in front of the iterator, so kAfter steps one further; after
      // the last layer that is end(), which appends.
      if (mode == kAfter) ++at;
      break;
    default: return nullptr;
  }
  ++m_nextNumber;
  CStrato numbered = layer;
  // The first layer added gets number 1 and so the id 1 * 65536 + 4 = 65540. The id of the layer
  // passed in is overwritten in the copy.
  numbered.id = static_cast<std::int32_t>(m_nextNumber) * 65536 + kLayerLevel;
  return &*m_layers.insert(at, numbered);
}

void CListStrati::removeAt(CStrato* position) { eraseAt(m_layers, position); }

CScala* CListScale::findScale(int scale) {
  auto it = std::find_if(m_scales.begin(), m_scales.end(), [scale](const CScala& s) { return s.scale == scale; });
  return it == m_scales.end() ? nullptr : &*it;
}

// The list never moves its elements, so the returned reference stays valid while others are added
// or removed.
CScala& CListScale::append(CScala buildUp) { return m_scales.emplace_back(std::move(buildUp)); }

CScala& CListScale::prepend(CScala buildUp) { return m_scales.emplace_front(std::move(buildUp)); }

void CListScale::removeAt(CScala* position) { eraseAt(m_scales, position); }

CMuro* CListMuri::findByDescription(const std::string& description) {
  // The comparison is exact, case included, and the first match wins.
  auto it = std::find_if(m_types.begin(), m_types.end(),
                         [&description](const CMuro& t) { return t.description == description; });
  return it == m_types.end() ? nullptr : &*it;
}

CMuro& CListMuri::append(CMuro type) { return m_types.emplace_back(std::move(type)); }

void CListMuri::removeAt(CMuro* position) {
  auto it = iteratorIn(m_types, position);
  if (it == m_types.end()) return;
  // The build-ups go with the type, even where a copy of it still shares them.
  if (it->scales) it->scales->removeAll();
  m_types.erase(it);
}

void ensureDefaultWallTypes(CListMuri& list) {
  // The generic type is added before the loop below, so it receives its scale 200 build-up there
  // like the others.
  if (list.findByDescription(kGenericWallType) == nullptr) {
    CMuro generic;
    generic.description = kGenericWallType;
    generic.colour = 7;
    generic.wallLayer = "0";
    list.append(generic);
  }
  for (CMuro& type : list.types()) {
    // Types that have the scale already are left alone, so a repeated call adds nothing. This also
    // covers types sharing one list: the first gets the build-up, and the next finds it.
    if (type.scales && type.scales->findScale(kUndefinedScale) != nullptr) continue;
    if (!type.scales) type.scales = std::make_shared<CListScale>();
    CScala undefined;
    undefined.scale = kUndefinedScale;
    // Two layers of half the thickness fill the wall: 30 gives 15 and 15. Being appended rather
    // than added, they keep id 0 and leave the running number at 0.
    undefined.layers.append(undefinedLayer());
    undefined.layers.append(undefinedLayer());
    type.scales->prepend(std::move(undefined));
  }
}

}  // namespace trlv
