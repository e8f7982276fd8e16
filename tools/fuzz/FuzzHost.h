#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

// What every fuzzer shares: one quiet engine over the shipped content, with a data folder of its own.
class FuzzHost {
public:
    // Starts the engine the first time.
    static void Start();
    static const std::filesystem::path& DataFolder();
    // Writes the bytes as the given file, below the data folder.
    static void Put(const std::filesystem::path& relative, std::string_view bytes);

    static std::string_view Bytes(const uint8_t* data, size_t size) {
        return {reinterpret_cast<const char*>(data), size};
    }
};
