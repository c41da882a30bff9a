// A list of reactors that tolerates changes while it notifies: a reactor removed during a
// notification gets no further call, one added during it waits for the next notification.
#pragma once

#include <algorithm>
#include <vector>

namespace trlvhost {

template <class Reactor>
class ReactorList {
 public:
  void add(Reactor* reactor) {
    if (reactor != nullptr && std::find(m_items.begin(), m_items.end(), reactor) == m_items.end()) {
      m_items.push_back(reactor);
    }
  }
  void remove(Reactor* reactor) { std::erase(m_items, reactor); }
  void clear() { m_items.clear(); }
  bool contains(const Reactor* reactor) const {
    return std::find(m_items.begin(), m_items.end(), reactor) != m_items.end();
  }
  // Calls notify(reactor) for each reactor present now and still present when its turn comes.
  template <class Notify>
  void notify(Notify&& call) const {
    std::vector<Reactor*> snapshot = m_items;
    for (Reactor* reactor : snapshot) {
      if (contains(reactor)) call(reactor);
    }
  }

 private:
  std::vector<Reactor*> m_items;
};

}  // namespace trlvhost
