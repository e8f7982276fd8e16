#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/core/Color.h"

namespace host {

// Pixels in memory: four bytes each (red, green, blue, alpha), in rows from the bottom up.
struct Picture {
    static constexpr int kChannels = 4;

    // These take the path of a PNG asset, and raise an Error if it is not one.
    static Picture Load(const std::string& path);
    static Vec2i SizeOf(const std::string& path);
    // What has been drawn to the bound framebuffer.
    static Picture OfFramebuffer(Vec2i size);

    Color At(Vec2i pixel) const;
    // Gives clear pixels the colour of the nearest visible one, so that filtering leaves no dark fringe.
    void BleedEdges();
    // Leaves out the alpha channel. Makes missing folders, and raises an Error if it cannot write.
    void SavePng(const std::filesystem::path& file) const;

    Vec2i size;
    std::vector<uint8_t> bytes;
};

}  // namespace host
