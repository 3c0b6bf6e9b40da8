#include "core/EngineService.h"

namespace {
EngineService*& SlotRef(ServiceSlot slot) {
    // Function-local, so static initialisers of other libraries may register in any order.
    static EngineService* sSlots[static_cast<int>(ServiceSlot::Count)] = {};
    return sSlots[static_cast<int>(slot)];
}
}  // namespace

namespace EngineServices {
void Set(ServiceSlot slot, EngineService* service) { SlotRef(slot) = service; }
EngineService* Get(ServiceSlot slot) { return SlotRef(slot); }
}  // namespace EngineServices
