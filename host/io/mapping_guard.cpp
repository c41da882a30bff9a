// The guarded mappings of the process, in a fixed table that the SIGBUS handler reads without
// a lock, and the handler, installed once and left in place: it passes a fault outside the
// table on to the handler it replaced.
#include "io/mapping_guard.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace trlvhost {
namespace {

// Files read at the same time, across the threads of the process.
constexpr int kGuardSlots = 64;

struct GuardSlot {
  std::atomic<bool> taken{false};
  std::atomic<std::uintptr_t> begin{0};
  std::atomic<std::uintptr_t> end{0};  // 0 while the slot guards nothing
  std::atomic<bool> shortened{false};
};

GuardSlot g_slots[kGuardSlots];
struct sigaction g_replaced {};
std::uintptr_t g_pageSize = 0;
static_assert(std::atomic<std::uintptr_t>::is_always_lock_free, "the handler reads the table");

// The slot whose mapping holds address; null when none does.
GuardSlot* slotHolding(std::uintptr_t address) {
  for (GuardSlot& slot : g_slots) {
    if (address >= slot.begin.load() && address < slot.end.load()) return &slot;
  }
  return nullptr;
}

// A fault beyond every guarded mapping goes to the handler that was there before: its own,
// or the default one, which then ends the process as the fault would have without us.
void passOn(int signal, siginfo_t* info, void* context) {
  if ((g_replaced.sa_flags & SA_SIGINFO) != 0 && g_replaced.sa_sigaction != nullptr) {
    g_replaced.sa_sigaction(signal, info, context);
    return;
  }
  if (g_replaced.sa_handler == SIG_IGN) return;
  if (g_replaced.sa_handler == SIG_DFL) {
    ::sigaction(signal, &g_replaced, nullptr);  // the faulting read repeats and ends the process
    return;
  }
  g_replaced.sa_handler(signal);
}

// Only system calls here: mmap over the faulting page gives the read zeros to go on with.
void onBusError(int signal, siginfo_t* info, void* context) {
  auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  GuardSlot* slot = slotHolding(address);
  if (slot != nullptr) {
    void* page = reinterpret_cast<void*>(address & ~(g_pageSize - 1));
    void* zeros = ::mmap(page, g_pageSize, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros != MAP_FAILED) {
      slot->shortened.store(true);
      return;
    }
  }
  passOn(signal, info, context);
}

bool installHandler() {
  static const bool installed = [] {
    g_pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = onBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &g_replaced) == 0;
  }();
  return installed;
}

}  // namespace

bool MappingGuard::begin(void* base, std::size_t size) {
  end();
  if (!installHandler()) return false;
  for (int i = 0; i < kGuardSlots; ++i) {
    GuardSlot& slot = g_slots[i];
    bool expected = false;
    if (!slot.taken.compare_exchange_strong(expected, true)) continue;
    auto first = reinterpret_cast<std::uintptr_t>(base);
    slot.shortened.store(false);
    slot.begin.store(first);
    slot.end.store(first + size);
    m_slot = i;
    return true;
  }
  return false;
}

void MappingGuard::end() {
  if (m_slot < 0) return;
  GuardSlot& slot = g_slots[m_slot];
  slot.end.store(0);
  slot.begin.store(0);
  slot.taken.store(false);
  m_slot = -1;
}

bool MappingGuard::shortened() const { return m_slot >= 0 && g_slots[m_slot].shortened.load(); }

}  // namespace trlvhost
