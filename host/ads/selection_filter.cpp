// The selection filter: -4 logic groups, relational tests, -3 application tests and plain
// groups; strings compare as wildcards without regard to case.
#include "ads/selection_filter.h"

#include <strings.h>

#include <cmath>
#include <cstdint>

#include "ads/wildcard.h"

namespace trlvhost {

// Compiles a filter list into a tree of nodes once, then evaluates that tree against the list of
// each entity. compile runs parse, which calls itself for every logic group and lets testNode make
// the leaves; matches then runs passes on the top-level nodes, which must all hold. Value tests
// stop at the start of the entity's application data, while application tests search the whole
// list. Strings are copied into the tree, so matching never goes back to the filter list.
struct SelectionFilter::Node {
  enum class Kind { And, Or, Xor, Not, Test, Apps };
  Kind kind = Kind::Test;
  std::vector<Node> children;
  std::string op = "=";            // Test: the relational operator ("<,>,*" for points)
  int code = 0;                    // Test: the group code
  resbuf value{};                  // Test: the value (a string points into text)
  std::string text;
  std::vector<std::string> apps;   // Apps
};

namespace {

using Node = SelectionFilter::Node;
using Kind = Node::Kind;

struct LogicTag {
  const char* open;
  const char* close;
  Kind kind;
};
const LogicTag kLogic[] = {
    {"<AND", "AND>", Kind::And}, {"<OR", "OR>", Kind::Or},
    {"<XOR", "XOR>", Kind::Xor}, {"<NOT", "NOT>", Kind::Not},
};

const char* textOf(const resbuf* rb) { return rb->resval.rstring != nullptr ? rb->resval.rstring : ""; }

// testPasses compares this code with the raw restype of the entity's groups, so a group 0 test
// finds nodes typed 0, not ones still typed RTDXF0.
int codeOf(const resbuf* rb) { return rb->restype == RTDXF0 ? 0 : rb->restype; }

Node testNode(const resbuf* rb, std::string op) {
  Node n;
  n.op = std::move(op);
  n.code = codeOf(rb);
  n.value = *rb;
  // The copied link would still lead into the caller's list, which may be gone when the filter is
  // used.
  n.value.rbnext = nullptr;
  if (acdbGroupCodeIsString(n.code)) {
    n.text = textOf(rb);
    n.value.resval.rstring = nullptr;  // read from text
  }
  return n;
}

const char* const kRelational[] = {"*", "=", "==", "!=", "/=", "<>", "<", "<=", ">", ">=", "&", "&="};

// One operator, or one per coordinate separated by commas ("<,>,*").
bool isRelational(const std::string& tag) {
  std::size_t start = 0;
  while (true) {
    std::size_t comma = tag.find(',', start);
    std::string op = tag.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    bool known = false;
    for (const char* r : kRelational) known = known || op == r;
    // "<,>,*" yields three known pieces. "<," leaves an empty last piece, which equals no
    // operator, so the tag is refused, as is an empty tag.
    if (!known) return false;
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

// passes indexes children[0] for Not and children[0] and [1] for Xor without checking, so this
// test at parse time is what keeps those reads in range.
bool arityFits(const Node& n) {
  if (n.kind == Kind::Not) return n.children.size() == 1;
  if (n.kind == Kind::Xor) return n.children.size() == 2;
  return !n.children.empty();
}

// Reads tests up to the closing tag (none at the top level); false when malformed.
bool parse(const resbuf*& rb, const char* closing, std::vector<Node>& out) {
  // rb is a reference: a nested call moves the caller's position too, and the outer loop goes on
  // behind the inner group.
  while (rb != nullptr) {
    if (rb->restype == -4) {
      const char* tag = textOf(rb);
      rb = rb->rbnext;
      // The tag was stepped over before this comparison, so the caller resumes after it. A closing
      // tag of another group is neither an opening tag nor an operator: "<OR", a test, "AND>"
      // fails below.
      if (closing != nullptr && strcasecmp(tag, closing) == 0) return true;
      const LogicTag* logic = nullptr;
      for (const LogicTag& t : kLogic) {
        if (strcasecmp(tag, t.open) == 0) logic = &t;
      }
      if (logic != nullptr) {
        Node n;
        n.kind = logic->kind;
        if (!parse(rb, logic->close, n.children) || !arityFits(n)) return false;
        out.push_back(std::move(n));
        continue;
      }
      // An operator belongs to the one group that follows it, so it may not end the list or stand
      // before another -4 group.
      if (!isRelational(tag) || rb == nullptr || rb->restype == -4) return false;
      out.push_back(testNode(rb, tag));
      rb = rb->rbnext;
      continue;
    }
    if (rb->restype == -3) {
      Node n;
      n.kind = Kind::Apps;
      // The loop leaves rb on the first group that is not 1001, where the outer loop carries on.
      for (rb = rb->rbnext; rb != nullptr && rb->restype == 1001; rb = rb->rbnext) n.apps.push_back(textOf(rb));
      if (n.apps.empty()) return false;
      out.push_back(std::move(n));
      continue;
    }
    out.push_back(testNode(rb, "="));
    rb = rb->rbnext;
  }
  // Running out of groups is right only at the top level; inside a logic group it means the
  // closing tag never came.
  return closing == nullptr;
}

// Groups the platform compares with their default when an entity leaves them out.
bool defaultOf(int code, resbuf& value) {
  value = resbuf{};
  value.restype = static_cast<short>(code);
  switch (code) {
    case 62: value.resval.rint = 256; return true;   // BYLAYER
    case 67: value.resval.rint = 0; return true;     // model space
    // The literal is only read, through textOf; this node lives on the caller's stack and must not
    // be given to acutRelRb, which would free the text.
    case 6: value.resval.rstring = const_cast<char*>("BYLAYER"); return true;
    default: return false;
  }
}

template <class T>
bool compare(const std::string& op, T have, T want) {
  if (op == "*") return true;
  if (op == "=" || op == "==") return have == want;  // exact: filters compare stored values
  if (op == "!=" || op == "/=" || op == "<>") return have != want;
  if (op == "<") return have < want;
  if (op == "<=") return have <= want;
  if (op == ">") return have > want;
  if (op == ">=") return have >= want;
  // Reached by operators parse accepts but this kind cannot use, such as "&" on a real or "<,>" on
  // a single number: the test fails instead of the list being refused.
  return false;
}

// With have 6 and want 3 the common bits are 2: "&" passes because they are not zero, "&=" fails
// because they are not all of 3.
bool compareBits(const std::string& op, std::int64_t have, std::int64_t want) {
  if (op == "&") return (have & want) != 0;
  if (op == "&=") return (have & want) == want;
  return compare(op, have, want);
}

std::vector<std::string> splitOps(const std::string& op) {
  std::vector<std::string> ops;
  std::size_t start = 0;
  for (std::size_t comma; (comma = op.find(',', start)) != std::string::npos; start = comma + 1) {
    ops.push_back(op.substr(start, comma - start));
  }
  ops.push_back(op.substr(start));
  return ops;
}

bool comparePoint(const std::string& op, const double* have, const double* want) {
  std::vector<std::string> ops = splitOps(op);
  // One operator covers the whole point. For "!=" one differing coordinate is enough: (1,2,3)
  // against (1,2,4) passes, whereas a test per coordinate would fail at the equal x.
  if (ops.size() == 1) {
    bool equal = have[0] == want[0] && have[1] == want[1] && have[2] == want[2];  // exact, as above
    if (op == "!=" || op == "/=" || op == "<>") return !equal;
    ops.assign(3, op);
  }
  // Coordinates without an operator are not tested: "<,<" leaves z free. Operators past the third
  // are ignored.
  for (std::size_t i = 0; i < ops.size() && i < 3; ++i) {
    if (!compare(ops[i], have[i], want[i])) return false;
  }
  return true;
}

bool sameName(const resbuf& a, const resbuf& b) {
  return a.resval.rlname[0] == b.resval.rlname[0] && a.resval.rlname[1] == b.resval.rlname[1];
}

bool groupPasses(const Node& test, const resbuf& have) {
  switch (acdbGroupCodeToType(test.code)) {
    case RTSTR: {
      // The entity's text is the subject and the filter's text the pattern, so the order of the
      // arguments matters.
      bool match = wildcardMatch(textOf(&have), test.text, LetterCase::Ignore);
      if (test.op == "*") return true;
      if (test.op == "=" || test.op == "==") return match;
      if (test.op == "!=" || test.op == "/=" || test.op == "<>") return !match;
      return false;
    }
    case RTREAL: return compare(test.op, have.resval.rreal, test.value.resval.rreal);
    case RTSHORT: return compareBits(test.op, have.resval.rint, test.value.resval.rint);
    case RTLONG: return compareBits(test.op, have.resval.rlong, test.value.resval.rlong);
    case RT3DPOINT: return comparePoint(test.op, have.resval.rpoint, test.value.resval.rpoint);
    case RTENAME: return (test.op == "=" || test.op == "==") == sameName(have, test.value);
    default: return false;
  }
}

bool isXData(const resbuf* rb) { return rb->restype == -3 || rb->restype == 1001; }

// A code may occur several times in a list, and one passing occurrence is enough, for "!=" too.
// The default counts only when the code is absent: 62 = 256 passes for an entity without group 62,
// but not for one that holds 62 = 1.
bool testPasses(const Node& test, const resbuf* list) {
  bool present = false;
  for (const resbuf* rb = list; rb != nullptr && !isXData(rb); rb = rb->rbnext) {
    if (rb->restype != test.code) continue;
    present = true;
    if (groupPasses(test, *rb)) return true;
  }
  resbuf fallback;
  return !present && defaultOf(test.code, fallback) && groupPasses(test, fallback);
}

bool hasApp(const resbuf* list, const std::string& pattern) {
  for (const resbuf* rb = list; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1001 && wildcardMatch(textOf(rb), pattern, LetterCase::Ignore)) return true;
  }
  return false;
}

bool passes(const Node& n, const resbuf* list) {
  switch (n.kind) {
    case Kind::Test: return testPasses(n, list);
    case Kind::Apps:
      // Each pattern needs a match, though one application may satisfy several patterns.
      for (const std::string& app : n.apps) {
        if (!hasApp(list, app)) return false;
      }
      return true;
    case Kind::Not: return !passes(n.children[0], list);
    case Kind::Xor: return passes(n.children[0], list) != passes(n.children[1], list);
    case Kind::Or:
      for (const Node& c : n.children) {
        if (passes(c, list)) return true;
      }
      return false;
    case Kind::And:
      for (const Node& c : n.children) {
        if (!passes(c, list)) return false;
      }
      return true;
  }
  return false;
}

}  // namespace

// These are defined here because the header only declares Node, and the vector needs the complete
// type to destroy or move its elements.
SelectionFilter::SelectionFilter() = default;
SelectionFilter::~SelectionFilter() = default;
SelectionFilter::SelectionFilter(SelectionFilter&&) noexcept = default;
SelectionFilter& SelectionFilter::operator=(SelectionFilter&&) noexcept = default;

// A null list parses to no tests at all, and such a filter matches every entity.
std::optional<SelectionFilter> SelectionFilter::compile(const resbuf* list) {
  SelectionFilter filter;
  const resbuf* rb = list;
  if (!parse(rb, nullptr, filter.m_tests)) return std::nullopt;
  return filter;
}

bool SelectionFilter::matches(const resbuf* entityList) const {
  for (const Node& n : m_tests) {
    if (!passes(n, entityList)) return false;
  }
  return true;
}

}  // namespace trlvhost
