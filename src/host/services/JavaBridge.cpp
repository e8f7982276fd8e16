/*
 * Holds the one bridge in a function's static, null until one is installed.
 */
#include "host/services/JavaBridge.h"

#include "host/core/Immortal.h"

namespace host {

namespace {

std::unique_ptr<JavaBridge>& Installed() {
    static Immortal<std::unique_ptr<JavaBridge>> bridge;
    return *bridge;
}

}  // namespace

JavaBridge* JavaBridge::Current() {
    return Installed().get();
}

void JavaBridge::Install(std::unique_ptr<JavaBridge> bridge) {
    // This destroys the bridge before, and with it whatever Current pointed to.
    Installed() = std::move(bridge);
}

}  // namespace host
