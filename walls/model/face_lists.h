// The link operations the floor walls model's singly linked lists share (faces, segments,
// arcs, references): a node taken out of a list, or put at its end.
#pragma once

namespace trlv {

// Unlinks the node from the list (nothing when it is not in it); its link is cleared.
template <class Node>
void unlinkNode(Node*& head, Node* node) {
  for (Node** at = &head; *at != nullptr; at = &(*at)->next) {
    if (*at == node) {
      *at = node->next;
      node->next = nullptr;
      return;
    }
  }
}

// Puts the node (and whatever follows it) at the end of the list.
template <class Node>
void appendNode(Node*& head, Node* node) {
  Node** end = &head;
  while (*end != nullptr) end = &(*end)->next;
  *end = node;
}

}  // namespace trlv
