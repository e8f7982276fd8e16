#pragma once

namespace host {

// Owns one GL object, which is made when it is first asked for.
class GpuObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Program };

    explicit GpuObject(Kind kind) : _kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject();

    unsigned Get() const;

private:
    Kind _kind;
    mutable unsigned _name = 0;
};

}  // namespace host
