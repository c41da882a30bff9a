// acedSSGet's filter lists: compiled once, then tested against each entity's list.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "adsapi.h"

namespace trlvhost {

class SelectionFilter {
 public:
  // The filter of list; nullopt when the list is malformed (an unclosed or unknown -4
  // group, a <NOT without one test or <XOR without two, -3 without applications).
  static std::optional<SelectionFilter> compile(const resbuf* list);
  // True when the entity's list (with the data of every application) passes.
  bool matches(const resbuf* entityList) const;

  struct Node;
  SelectionFilter();
  ~SelectionFilter();
  SelectionFilter(SelectionFilter&&) noexcept;
  SelectionFilter& operator=(SelectionFilter&&) noexcept;

 private:
  std::vector<Node> m_tests;
};

}  // namespace trlvhost
