#pragma once

#include <memory>

#include "host/Engine.h"

namespace host {

// Hands on what the operating system reports: fingers, the mouse, keys and the accelerometer to Input; minimising,
// focus, closing, SIGINT and SIGTERM to Application. Without a real window only the signals count.
class EventPump {
public:
    explicit EventPump(Display display);
    ~EventPump();

    void Poll();

private:
    class Devices;

    std::unique_ptr<Devices> _devices;
};

}  // namespace host
