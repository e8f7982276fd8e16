/*
 * Collects one camera's draw items and turns them into ordered batches of instances. Calls go
 * Begin, Add for each item, then Finish, which sorts the entries, merges like neighbours and sorts
 * the resulting batches. Batches and sorted entries point into the entry list, so results last
 * only until the next Add or Begin.
 */
#include "host/render/DrawList.h"

#include <tuple>

namespace host {
namespace {

bool IsTransparent(const DrawItem& item) {
    return item.material->queue > Material::kSkyQueue;
}

bool AreAlike(const PropertyBlock* a, const PropertyBlock* b) {
    return a == b || (a && b && *a == *b);
}

}  // namespace

void DrawList::Begin(const Viewpoint& viewpoint) {
    _viewpoint = viewpoint;
    _entries.clear();
    _sorted.clear();
    _batches.clear();
    _instances.clear();
}

void DrawList::Add(const DrawItem& item) {
    if (!item.material || item.mesh->GetSubmesh(item.submesh).count == 0) return;
    // A negative determinant means the matrix mirrors the mesh, which reverses its triangles'
    // winding.
    _entries.push_back({item, _distance, glm::determinant(glm::mat3(item.matrix)) < 0});
}

void DrawList::Finish() {
    // Pointers are taken only now because adding an entry may move the others.
    for (const Entry& entry : _entries) _sorted.push_back(&entry);
    std::ranges::sort(_sorted, GoesBefore);

    for (const Entry* entry : _sorted) {
        if (_batches.empty() || !CanJoin(_batches.back(), *entry)) {
            _batches.push_back(
                {&entry->item, static_cast<int>(_instances.size()), 0, entry->isMirrored, entry->distance});
        }
        ++_batches.back().instanceCount;
        _instances.push_back({entry->item.matrix, entry->item.tint});
    }

    // The first sort grouped opaque items by material, not distance. If A has items at 5 and 9 and
    // B one at 2, B's batch now goes first. Instances stay put, as batches refer to them by index.
    std::ranges::sort(_batches, {}, [](const Batch& batch) {
        const DrawItem& item = *batch.item;
        return std::tuple(item.material->queue, IsTransparent(item) ? -batch.distance : batch.distance, &item);
    });
}

// Brings like opaque items together. Ties keep the order of submission, which is that of the entries' addresses.
bool DrawList::GoesBefore(const Entry* a, const Entry* b) {
    const int queue = a->item.material->queue;
    if (queue != b->item.material->queue) return queue < b->item.material->queue;
    if (IsTransparent(a->item)) return std::tuple(-a->distance, a) < std::tuple(-b->distance, b);
    const auto key = [](const Entry* entry) {
        const DrawItem& item = entry->item;
        return std::tuple(item.material, item.mesh, item.submesh, entry->isMirrored, entry->distance, entry);
    };
    return key(a) < key(b);
}

bool DrawList::CanJoin(const Batch& batch, const Entry& entry) {
    const DrawItem& a = *batch.item;
    const DrawItem& b = entry.item;
    // A batch draws with its first item's block, so blocks must match in content; skinned items
    // are always drawn alone.
    return a.mesh == b.mesh && a.submesh == b.submesh && a.material == b.material && a.bones.empty() &&
           b.bones.empty() && batch.isMirrored == entry.isMirrored && AreAlike(a.block, b.block);
}

}  // namespace host
