// The drawing's LINEs by layer and plan box, kept current by a database reactor.
#include "core/geometry/line_index.h"

#include <algorithm>
#include <cctype>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "core/geometry/working_database.h"

namespace trlv {
namespace {

// A window's edges hold what lies this near them, relative to its largest coordinate (at
// least 1), as the host's window selection holds them.
constexpr double kWindowEdgeRelTol = 1e-9;

std::string layerKeyOf(const char* layer) {
  std::string key = layer != nullptr ? layer : "";
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// The window of a crossing selection, held as the host holds it: its corners in order, and
// the distance within which a point counts as on its edges.
struct Window {
  Point3 corners[4];
  double tol = 0.0;
};

double cross(const Point3& o, const Point3& a, const Point3& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool onEdge(const Point3& p, const Point3& a, const Point3& b, double tol) {
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  if (len <= tol) return std::hypot(p.x - a.x, p.y - a.y) <= tol;
  if (std::fabs(cross(a, b, p)) / len > tol) return false;
  const double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (len * len);
  return t >= -tol / len && t <= 1.0 + tol / len;
}

// Inside, or within tol of an edge; the crossing count decides off the edges.
bool pointIn(const Point3& p, const Window& w) {
  bool inside = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    const Point3& a = w.corners[j];
    const Point3& c = w.corners[i];
    if (onEdge(p, a, c, w.tol)) return true;
    if ((c.y > p.y) != (a.y > p.y) && p.x < (a.x - c.x) * (p.y - c.y) / (a.y - c.y) + c.x) inside = !inside;
  }
  return inside;
}

// The segments cross at a point inside both; exact signs: touching is no crossing.
bool properlyCross(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
  const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool windowHolds(const IndexedLine& line, const Window& w) {
  if (pointIn(line.start, w) || pointIn(line.end, w)) return true;
  for (int i = 0, j = 3; i < 4; j = i++) {
    if (properlyCross(line.start, line.end, w.corners[j], w.corners[i])) return true;
  }
  return false;
}

Point3 pointOf(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

class LineIndex;
// The index of each drawing; those left when the module's statics go (a process that ends
// with the module loaded) leave their drawings first, which may be destroyed later and tell
// their reactors goodbye.
struct Indexes {
  std::map<const AcDbDatabase*, std::unique_ptr<LineIndex>> byDatabase;
  ~Indexes();
};
std::map<const AcDbDatabase*, std::unique_ptr<LineIndex>>& indexes() {
  static Indexes all;
  return all.byDatabase;
}

class LineIndex : public AcDbDatabaseReactor {
 public:
  explicit LineIndex(AcDbDatabase* db) : m_db(db) {
    scanLayouts();
    db->addReactor(this);
  }
  ~LineIndex() override = default;
  LineIndex(const LineIndex&) = delete;
  LineIndex& operator=(const LineIndex&) = delete;

  void detach() { m_db->removeReactor(this); }

  void objectAppended(const AcDbDatabase*, const AcDbObject* object) override { note(object); }
  // The host tells an erase or unerase as a modification too.
  void objectModified(const AcDbDatabase*, const AcDbObject* object) override { note(object); }
  void goodbye(const AcDbDatabase* db) override {
    detach();
    indexes().erase(db);  // deletes this: nothing may follow
  }

  double longest() const { return m_longest; }

  void watch(LineChangeWatch* w) { m_watches.push_back(w); }
  void unwatch(LineChangeWatch* w) { std::erase(m_watches, w); }

  // Visits the live lines whose box meets the box, in no particular order.
  template <class Visit>
  void eachInBox(const PlanBox& box, Visit visit) {
    m_lines.eachInBox(box, [&](const Entry& e) { visit(e.line); });
  }
  // Visits the live INSERTs carrying the application (its name in capitals) whose box meets
  // the box, in no particular order.
  template <class Visit>
  void eachInsertInBox(const std::string& appKey, const PlanBox& box, Visit visit) {
    m_inserts.eachInBox(box, [&](const Entry& e) {
      if (std::find(e.apps.begin(), e.apps.end(), appKey) != e.apps.end()) visit(e.line);
    });
  }

 private:
  // A LINE, or an INSERT: its id, space and handle in line, and for an INSERT its box (the
  // insertion point and every world position of its extended data) from line.start to line.end.
  struct Entry {
    IndexedLine line;
    std::vector<std::string> apps;  // an INSERT's applications, in capitals
    bool live = false;
    int level = -1;   // the level whose tree holds it, or -1 when none does
    int treeId = -1;  // its id in that tree
  };

  // Entities of one kind under their handles, held in trees of at most 1, 2, 4, ... boxes, as
  // the bits of a counter: one made or changed goes into the smallest, merged with the ones
  // below it, so that an edit costs a few tree builds on average and a query a few trees,
  // however large the floor.
  class Shelf {
   public:
    Entry& operator[](std::uint64_t handle) { return m_entries[handle]; }

    template <class Visit>
    void eachInBox(const PlanBox& box, Visit visit) {
      for (Level& level : m_levels) {
        if (!level.tree) continue;
        level.tree->eachInBox(box, [&](int id) { visit(m_entries.at(level.handles[id])); });
      }
    }

    // Every entry of the list in one tree, at the level of their number.
    void fill(std::vector<std::uint64_t> handles) {
      const std::size_t level = std::bit_width(handles.size());
      m_levels.resize(level + 1);
      build(level, std::move(handles));
    }

    // The entry's new state into the smallest tree.
    void renew(std::uint64_t handle) {
      Entry& e = m_entries.at(handle);
      if (e.level >= 0) m_levels[e.level].tree->erase(e.treeId);
      e.level = -1;
      std::vector<std::uint64_t> carry = {handle};
      std::size_t level = 0;
      for (; level < m_levels.size() && m_levels[level].tree; ++level) {
        for (std::uint64_t held : m_levels[level].handles) {
          if (m_entries.at(held).level == static_cast<int>(level)) carry.push_back(held);
        }
        m_levels[level] = Level();
      }
      if (level == m_levels.size()) m_levels.emplace_back();
      build(level, std::move(carry));
    }

   private:
    struct Level {
      std::unique_ptr<SegmentTree> tree;
      std::vector<std::uint64_t> handles;  // by tree id; a handle another level now holds is stale
    };

    // The live entries of the list (each once) as the tree of the level.
    void build(std::size_t level, std::vector<std::uint64_t> handles) {
      std::vector<Segment> segments;
      Level& into = m_levels[level];
      into.handles.clear();
      for (std::uint64_t handle : handles) {
        Entry& e = m_entries.at(handle);
        e.level = -1;
        if (!e.live) continue;
        e.level = static_cast<int>(level);
        e.treeId = static_cast<int>(segments.size());
        segments.push_back({e.line.start, e.line.end});
        into.handles.push_back(handle);
      }
      into.tree = into.handles.empty() ? nullptr : std::make_unique<SegmentTree>(segments, 0.0);
    }

    std::map<std::uint64_t, Entry> m_entries;  // by handle
    std::vector<Level> m_levels;
  };

  void scanLayouts() {
    AcDbBlockTable* table = nullptr;
    if (m_db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return;
    AcDbObjectIdArray blocks = table->recordIds();
    table->close();
    std::vector<std::uint64_t> lines, inserts;
    for (AcDbObjectId block : blocks) {
      if (!isLayout(block)) continue;
      AcDbBlockTableRecord* record = nullptr;
      if (acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) continue;
      AcDbObjectIdArray ids = record->entityIds();
      record->close();
      for (AcDbObjectId id : ids) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead, true) != Acad::eOk) continue;
        if (Shelf* shelf = store(*entity)) (shelf == &m_lines ? lines : inserts).push_back(id.handle().value());
        entity->close();
      }
    }
    m_lines.fill(std::move(lines));
    m_inserts.fill(std::move(inserts));
  }

  bool isLayout(AcDbObjectId block) {
    auto known = m_layouts.find(block.handle().value());
    if (known != m_layouts.end()) return known->second;
    AcDbBlockTableRecord* record = nullptr;
    bool layout = false;
    if (acdbOpenObject(record, block, AcDb::kForRead, true) == Acad::eOk) {
      layout = record->isLayout();
      record->close();
    }
    m_layouts.emplace(block.handle().value(), layout);
    return layout;
  }

  // Takes in the state of a LINE or an INSERT of a layout: the shelf that holds it, null for
  // anything else.
  Shelf* store(const AcDbObject& object) {
    const AcDbEntity* entity = AcDbEntity::cast(&object);
    if (entity == nullptr || !isLayout(entity->ownerId())) return nullptr;
    const AcDbLine* line = AcDbLine::cast(&object);
    const AcDbBlockReference* insert = line == nullptr ? AcDbBlockReference::cast(&object) : nullptr;
    if (line == nullptr && insert == nullptr) return nullptr;
    Shelf& shelf = line != nullptr ? m_lines : m_inserts;
    std::uint64_t handle = object.objectId().handle().value();
    Entry& e = shelf[handle];
    e.line.id = object.objectId();
    e.line.space = entity->ownerId();
    e.line.handle = handle;
    e.line.layerKey = layerKeyOf(entity->layer());
    if (insert != nullptr) {
      const Entry before = e;
      e.live = !object.isErased();
      storeInsert(*insert, e);
      // Most changes of an object leave its place and applications as they were: its tree
      // stays as it is.
      m_unchanged = before.level >= 0 && e.live && before.apps == e.apps && sameBox(before.line, e.line);
      return &shelf;
    }
    e.live = !object.isErased();
    m_unchanged = false;
    e.line.start = pointOf(line->startPoint());
    e.line.end = pointOf(line->endPoint());
    m_longest = std::max(m_longest, std::hypot(e.line.end.x - e.line.start.x, e.line.end.y - e.line.start.y,
                                               e.line.end.z - e.line.start.z));
    return &shelf;
  }

  // The INSERT's applications and the box of its insertion and extended data positions.
  static void storeInsert(const AcDbBlockReference& insert, Entry& e) {
    PlanBox box;
    box.add(pointOf(insert.position()));
    e.apps.clear();
    resbuf* data = insert.xData();
    for (const resbuf* r = data; r != nullptr; r = r->rbnext) {
      if (r->restype == 1001) e.apps.push_back(layerKeyOf(r->resval.rstring));
      // World positions: displacements and directions (1012, 1013) are no places.
      if (r->restype == 1011) box.add({r->resval.rpoint[0], r->resval.rpoint[1], 0.0});
    }
    acutRelRb(data);
    e.line.start = {box.minX, box.minY, 0.0};
    e.line.end = {box.maxX, box.maxY, 0.0};
  }

  // Exact: the same stored corners.
  static bool sameBox(const IndexedLine& a, const IndexedLine& b) {
    return a.start.x == b.start.x && a.start.y == b.start.y && a.end.x == b.end.x && a.end.y == b.end.y;
  }

  void note(const AcDbObject* object) {
    Shelf* shelf = store(*object);
    if (shelf == nullptr || m_unchanged) return;
    shelf->renew(object->objectId().handle().value());
    if (shelf != &m_lines) return;
    for (LineChangeWatch* w : m_watches) w->note(object->objectId());
  }

  AcDbDatabase* m_db;
  Shelf m_lines, m_inserts;
  std::map<std::uint64_t, bool> m_layouts;  // block record handle: is it a layout
  std::vector<LineChangeWatch*> m_watches;
  double m_longest = 0.0;  // of every line stored since the index was made
  bool m_unchanged = false;  // the last INSERT stored kept its tree's box
};

Indexes::~Indexes() {
  for (auto& [db, index] : byDatabase) index->detach();
}

LineIndex* indexOf(AcDbDatabase* db) {
  if (db == nullptr) return nullptr;
  auto& all = indexes();
  auto found = all.find(db);
  if (found == all.end()) found = all.emplace(db, std::make_unique<LineIndex>(db)).first;
  return found->second.get();
}

bool byHandle(const IndexedLine& a, const IndexedLine& b) { return a.handle < b.handle; }

}  // namespace

std::vector<IndexedLine> linesInBox(const PlanBox& box) {
  std::vector<IndexedLine> found;
  LineIndex* index = indexOf(workingDatabase());
  if (index == nullptr) return found;
  index->eachInBox(box, [&](const IndexedLine& line) { found.push_back(line); });
  std::sort(found.begin(), found.end(), byHandle);
  return found;
}

std::vector<IndexedLine> linesCrossingWindow(const Point3& corner1, const Point3& corner2) {
  const double x0 = std::min(corner1.x, corner2.x), x1 = std::max(corner1.x, corner2.x);
  const double y0 = std::min(corner1.y, corner2.y), y1 = std::max(corner1.y, corner2.y);
  Window w{{{x0, y0, 0.0}, {x1, y0, 0.0}, {x1, y1, 0.0}, {x0, y1, 0.0}}, 0.0};
  w.tol = kWindowEdgeRelTol * std::max({1.0, std::fabs(x0), std::fabs(x1), std::fabs(y0), std::fabs(y1)});
  PlanBox box;
  box.add({x0 - w.tol, y0 - w.tol, 0.0});
  box.add({x1 + w.tol, y1 + w.tol, 0.0});
  std::vector<IndexedLine> found = linesInBox(box);
  AcDbDatabase* db = workingDatabase();
  AcDbObjectId space = db != nullptr ? db->currentSpaceId() : AcDbObjectId();
  std::erase_if(found, [&](const IndexedLine& line) { return line.space != space || !windowHolds(line, w); });
  return found;
}

std::vector<IndexedLine> linesInBoxOnLayers(const PlanBox& box, const std::vector<std::string>& layers) {
  std::map<std::string, std::size_t> rank;
  for (const std::string& layer : layers) rank.emplace(layerKeyOf(layer.c_str()), rank.size());
  std::vector<std::pair<std::size_t, IndexedLine>> ranked;
  LineIndex* index = indexOf(workingDatabase());
  if (index == nullptr) return {};
  index->eachInBox(box, [&](const IndexedLine& line) {
    auto r = rank.find(line.layerKey);
    if (r != rank.end()) ranked.emplace_back(r->second, line);
  });
  std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : byHandle(a.second, b.second);
  });
  std::vector<IndexedLine> found;
  found.reserve(ranked.size());
  for (auto& [r, line] : ranked) found.push_back(std::move(line));
  return found;
}

std::vector<AcDbObjectId> insertsCarryingInBox(const char* app, const PlanBox& box) {
  std::vector<IndexedLine> found;
  LineIndex* index = indexOf(workingDatabase());
  if (index == nullptr) return {};
  index->eachInsertInBox(layerKeyOf(app), box, [&](const IndexedLine& insert) { found.push_back(insert); });
  std::sort(found.begin(), found.end(), byHandle);
  std::vector<AcDbObjectId> ids;
  ids.reserve(found.size());
  for (const IndexedLine& insert : found) ids.push_back(insert.id);
  return ids;
}

double longestIndexedLine() {
  LineIndex* index = indexOf(workingDatabase());
  return index != nullptr ? index->longest() : 0.0;
}

LineChangeWatch::LineChangeWatch() : m_db(workingDatabase()) {
  if (LineIndex* index = indexOf(m_db)) index->watch(this);
}

LineChangeWatch::~LineChangeWatch() {
  // The drawing may have gone meanwhile, and its index with it.
  auto found = indexes().find(m_db);
  if (found != indexes().end()) found->second->unwatch(this);
}

void LineChangeWatch::note(AcDbObjectId id) {
  std::uint64_t handle = id.handle().value();
  auto at = std::lower_bound(m_seen.begin(), m_seen.end(), handle);
  if (at != m_seen.end() && *at == handle) return;
  m_seen.insert(at, handle);
  m_lines.push_back(id);
}

void dropLineIndexes() {
  for (auto& [db, index] : indexes()) index->detach();
  indexes().clear();
}

}  // namespace trlv
