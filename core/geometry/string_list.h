// StringNode lists: names with a value, each name a heap copy owned by its node.
//
// Ownership: the holder of a head owns the list (freeStringList; StringList frees it when it
// goes). Heap copies of text are HeapString, freed when they go.
#pragma once

#include <cstdint>
#include <memory>

namespace trlv {

using HeapString = std::unique_ptr<char[]>;

struct StringNode {
  HeapString text;
  std::int32_t value = 0;
  StringNode* next = nullptr;
};

// A heap copy of the text (of "" for null).
HeapString duplicateString(const char* text);
// Frees the old copy and returns a heap copy of the text.
HeapString replaceString(HeapString old, const char* text);
// Appends a node with a copy of the name and the value; an empty name changes nothing.
StringNode* appendStringNode(const char* name, StringNode* head, std::int32_t value);
// Inserts before the first node whose name compares greater by character code; an empty name,
// or one already in the list without regard to case, changes nothing.
StringNode* addStringSorted(const char* name, StringNode* head, std::int32_t value);
// The first node whose name equals the name without regard to case; null when none.
StringNode* findStringNode(const char* name, StringNode* head);
// That node's value; -1 when none.
std::int32_t lookupStringValue(const char* name, StringNode* head);
StringNode* freeStringList(StringNode* head);

struct StringListDeleter {
  void operator()(StringNode* head) const { freeStringList(head); }
};
using StringList = std::unique_ptr<StringNode, StringListDeleter>;

}  // namespace trlv
