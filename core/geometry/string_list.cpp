// StringNode lists.
#include "core/geometry/string_list.h"

#include <strings.h>

#include <cstring>

#include "core/geometry/point_list.h"

namespace trlv {

// Keeps singly linked lists of named integers, where each node owns a copy of its name. The adding
// functions return the head the caller must keep, since a new node may become the first. Lookup
// ignores case, while sorted insertion orders by character code.
HeapString duplicateString(const char* text) {
  if (text == nullptr) text = "";
  std::size_t size = std::strlen(text) + 1;
  HeapString copy(new char[size]);
  std::memcpy(copy.get(), text, size);
  return copy;
}

// The copy is made before the old text goes: the new text may be a part of the old one.
HeapString replaceString(HeapString old, const char* text) {
  HeapString copy = duplicateString(text);
  old.reset();
  return copy;
}

namespace {
bool isEmpty(const char* name) { return name == nullptr || name[0] == '\0'; }

StringNode* newStringNode(const char* name, std::int32_t value, StringNode* next) {
  StringNode* node = new StringNode;
  node->text = duplicateString(name);
  node->value = value;
  node->next = next;
  return node;
}
}  // namespace

StringNode* appendStringNode(const char* name, StringNode* head, std::int32_t value) {
  if (isEmpty(name)) return head;
  // Walking the links rather than the nodes lets an empty list, where the link is head itself,
  // need no special case.
  StringNode** tail = &head;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = newStringNode(name, value, nullptr);
  return head;
}

StringNode* addStringSorted(const char* name, StringNode* head, std::int32_t value) {
  // With "Wall" present, adding "WALL" leaves the list and the stored value as they are.
  if (isEmpty(name) || findStringNode(name, head) != nullptr) return head;
  // "C" goes between "B" and "a", because capitals have lower codes.
  StringNode** slot = &head;
  while (*slot != nullptr && std::strcmp((*slot)->text.get(), name) <= 0) slot = &(*slot)->next;
  *slot = newStringNode(name, value, *slot);
  return head;
}

StringNode* findStringNode(const char* name, StringNode* head) {
  if (name == nullptr) return nullptr;
  for (StringNode* n = head; n != nullptr; n = n->next)
    if (strcasecmp(n->text.get(), name) == 0) return n;
  return nullptr;
}

std::int32_t lookupStringValue(const char* name, StringNode* head) {
  StringNode* node = findStringNode(name, head);
  // A stored value of -1 looks the same as a missing name.
  return node != nullptr ? node->value : -1;
}

StringNode* freeStringList(StringNode* head) { return freeNodes(head); }

}  // namespace trlv
