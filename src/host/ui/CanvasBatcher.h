#pragma once

#include <span>

#include "host/ui/CanvasItems.h"

namespace host {

// Turns the canvases into triangles on the screen, in as few runs of one paint and texture as their overlaps allow.
class CanvasBatcher {
public:
    // Its position is a screen point.
    struct Vertex {
        UiVertex corner;
        // Left, bottom, right, top.
        Vec4 clip;
    };

    struct Batch {
        Graphic::Paint paint;
        const Texture* texture = nullptr;
        int first = 0;
        int count = 0;
    };

    void Build();

    std::span<const Vertex> Vertices() const { return _vertices; }
    // In the order in which to draw them.
    std::span<const Batch> Batches() const { return _batches; }

private:
    struct Piece {
        const CanvasItem* item;
        const UiMesh* mesh;
        Vec2 min;
        Vec2 max;
        size_t batch = 0;
    };

    void Add(const CanvasItem& item);
    size_t ChooseBatch(const Piece& piece);
    void Write(const Piece& piece);

    std::vector<CanvasItem> _items;
    std::vector<Piece> _pieces;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
};

}  // namespace host
