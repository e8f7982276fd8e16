#pragma once

#include "host/services/JavaBridge.h"
#include "host/services/RumbleMotor.h"

namespace host {

// Answers the Java bridge on a desktop: a device of API level 26 whose one service is a vibrator.
class DesktopDevice final : public JavaBridge {
public:
    explicit DesktopDevice(std::unique_ptr<RumbleMotor> motor);
    ~DesktopDevice() override;

    JavaHandle FindClass(std::string_view name) override;
    JavaHandle Activity() override;
    void Vibrate() override;

private:
    class Vibrator;

    std::shared_ptr<Vibrator> _vibrator;
};

}  // namespace host
