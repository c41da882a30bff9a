// The singly linked lists of the view computation: each node owned by the list it is in.
#pragma once

namespace trlv {

// Frees every node of the list, iteratively so that a long list cannot exhaust the stack.
template <typename Node>
void freeNodeList(Node*& head) {
  while (head) {
    Node* next = head->next;
    delete head;
    head = next;
  }
}

}  // namespace trlv
