/*
 * Culls and groups the canvas items, then lays their vertices out in one array with a range per
 * batch. Add picks a batch for each visible item and counts its corners; Build turns the counts
 * into offsets, and Write fills the ranges. The pieces point into _items and into the graphics'
 * own meshes, so neither may change between Add and the last Write.
 */
#include "host/ui/CanvasBatcher.h"

namespace host {

void CanvasBatcher::Build() {
    // A copy, since building a mesh runs the game's mesh effects.
    const std::span<const CanvasItem> items = CollectCanvasItems();
    _items.assign(items.begin(), items.end());
    _pieces.clear();
    _batches.clear();
    for (const CanvasItem& item : _items) Add(item);

    // Counts of 6, 12 and 6 give firsts of 0, 6 and 18. The counts restart from 0 because Write
    // uses them as cursors and brings them back to their full values.
    int total = 0;
    for (Batch& batch : _batches) {
        batch.first = total;
        total += std::exchange(batch.count, 0);
    }
    _vertices.resize(total);
    for (const Piece& piece : _pieces) Write(piece);
}

void CanvasBatcher::Add(const CanvasItem& item) {
    Graphic& graphic = *item.graphic;
    if (item.alpha * graphic.GetColor().a * graphic.Tint().a <= 0 || item.clip.IsEmpty()) return;
    // This must come before MeshBounds, since it is what rebuilds a stale mesh and its bounds.
    const UiMesh& mesh = graphic.GetMesh();
    if (mesh.empty()) return;

    const Bounds bounds = graphic.MeshBounds().Transformed(graphic.GetTransform().LocalToWorld());
    const Rect seen = item.clip.Intersection({bounds.Min(), bounds.Size()});
    if (seen.IsEmpty()) return;

    Piece piece{&item, &mesh, seen.min, seen.Max()};
    piece.batch = ChooseBatch(piece);
    _batches[piece.batch].count += static_cast<int>(mesh.size());
    _pieces.push_back(piece);
}

// The first batch of the piece's kind that is not drawn before anything that the piece covers.
size_t CanvasBatcher::ChooseBatch(const Piece& piece) {
    // With plain in batch 0 and glyphs in batch 1, a plain piece over a glyph starts looking at 1
    // and opens batch 2; one clear of all glyphs joins batch 0.
    size_t index = 0;
    for (const Piece& below : _pieces) {
        if (below.batch > index && below.min.x < piece.max.x && piece.min.x < below.max.x &&
            below.min.y < piece.max.y && piece.min.y < below.max.y) {
            index = below.batch;
        }
    }

    const Batch wanted{piece.item->graphic->GetPaint(), piece.item->graphic->GetTexture()};
    for (; index < _batches.size(); ++index) {
        if (_batches[index].paint == wanted.paint && _batches[index].texture == wanted.texture) return index;
    }
    _batches.push_back(wanted);
    return _batches.size() - 1;
}

void CanvasBatcher::Write(const Piece& piece) {
    const CanvasItem& item = *piece.item;
    const Mat4& matrix = item.graphic->GetTransform().LocalToWorld();
    const Vec2 right = matrix[0];
    const Vec2 up = matrix[1];
    const Vec2 origin = matrix[3];
    const Color tint = item.graphic->Tint() * kWhite.WithAlpha(item.alpha);
    const Vec4 clip(item.clip.min, item.clip.Max());

    Batch& batch = _batches[piece.batch];
    for (UiVertex corner : *piece.mesh) {
        corner.position = origin + right * corner.position.x + up * corner.position.y;
        corner.color = corner.color * tint;
        corner.borderColor = corner.borderColor * tint;
        _vertices[batch.first + batch.count++] = {corner, clip};
    }
}

}  // namespace host
