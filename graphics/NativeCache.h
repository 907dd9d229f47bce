#pragma once
// A few native objects (QPen, QBrush, ...) kept by the values they were built from. A block
// switches its pen and brush between a handful of states on every paint (shadow, fill,
// gradient, outline); keeping the last few natives means a repaint of an unchanged block
// finds each one again instead of building it anew, while a change still takes effect at
// the next drawing call because the key changes with it.
#include <cstdint>
#include <memory>
#include <vector>

namespace tarnwick {

template <class Key, class Native, int Slots = 6>
class TNativeCache {
 public:
  // The native built for AKey; ABuild makes it when no slot holds that key, replacing the
  // least recently used slot when all are taken, and counting one build in ABuilds. The
  // reference stays valid until that slot is reused or the cache is cleared.
  template <class Build>
  const Native& Get(const Key& AKey, Build&& ABuild, uint64_t& ABuilds) {
    TEntry* victim = nullptr;
    for (const std::unique_ptr<TEntry>& e : FEntries) {
      if (e->K == AKey) {
        e->Stamp = ++FClock;
        return e->Value;
      }
      if (!victim || e->Stamp < victim->Stamp) victim = e.get();
    }
    Native built = ABuild();
    // Slots are made as they are needed: most pens and brushes only ever take one or two
    // states, and a large drawing has one of each for every control.
    if (static_cast<int>(FEntries.size()) < Slots) {
      if (FEntries.empty()) FEntries.reserve(Slots);
      FEntries.push_back(std::make_unique<TEntry>());
      victim = FEntries.back().get();
    }
    victim->K = AKey;
    victim->Value = std::move(built);
    victim->Stamp = ++FClock;
    ++ABuilds;
    return victim->Value;
  }

  void Clear() { FEntries.clear(); }

 private:
  struct TEntry {
    Key K{};
    Native Value{};
    uint64_t Stamp = 0;
  };
  // Each slot on its own, so a reference handed out stays put while later slots are added.
  std::vector<std::unique_ptr<TEntry>> FEntries;
  uint64_t FClock = 0;
};

}  // namespace tarnwick
