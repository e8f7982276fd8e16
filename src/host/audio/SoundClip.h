#pragma once

#include <filesystem>
#include <memory>

#include "host/content/Asset.h"

namespace host {

// A sound file. A short one is decoded when it is first played; a long one streams. Only a mono clip has a direction.
class SoundClip : public Asset {
public:
    static std::shared_ptr<SoundClip> Open(const std::string& path);

    explicit SoundClip(std::filesystem::path file);
    SoundClip(const SoundClip&) = delete;
    SoundClip& operator=(const SoundClip&) = delete;
    ~SoundClip() override;

    // In seconds.
    float Length() const { return _length; }

private:
    friend class Voice;

    bool Streams() const;
    unsigned Buffer();

    std::filesystem::path _file;
    float _length = 0;
    unsigned _buffer = 0;
};

}  // namespace host
