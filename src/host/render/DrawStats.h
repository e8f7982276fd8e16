#pragma once

namespace host {

// How much was drawn, over all passes.
struct DrawStats {
    // The count of the frame in progress. Mesh::Draw adds to it, and so should whatever draws without a Mesh.
    static DrawStats& Running() {
        static DrawStats stats;
        return stats;
    }

    void AddCall(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }

    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace host
