#include "host/render/DrawList.h"

namespace host {

void DrawList::Begin(const Viewpoint& viewpoint) {
    _viewpoint = viewpoint;
    _entries.clear();
}

void DrawList::Add(const DrawItem& item) {
    if (!item.material || item.mesh->GetSubmesh(item.submesh).count == 0) return;
    _entries.push_back({item, _distance, static_cast<int>(_entries.size())});
}

}  // namespace host
