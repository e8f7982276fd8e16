#include "host/nav/Navigation.h"

#include "host/core/Error.h"
#include "host/core/Immortal.h"
#include "host/nav/Crowd.h"

namespace host {

AreaMask Navigation::Area(std::string_view name) {
    constexpr size_t kMostAreas = 16;
    // A name keeps the bit that it got when it was first used, whether by a surface or by a caller.
    static Immortal<std::vector<std::string>> names;
    if (names->empty()) names->push_back(kWalkable);
    const size_t index = std::ranges::find(*names, name) - names->begin();
    if (index == kMostAreas) throw Error("too many navigation areas to add '{}'", name);
    if (index == names->size()) names->emplace_back(name);
    return {static_cast<uint16_t>(1 << index)};
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 position, float radius, AreaMask areas) {
    const auto spot = Crowd::Get().Mesh().FindNearest(position, radius, areas);
    return spot ? std::optional(spot->position) : std::nullopt;
}

void Navigation::MoveAgents() {
    Crowd::Get().Update();
}

}  // namespace host
