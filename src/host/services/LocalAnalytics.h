#pragma once

#include "host/core/Wait.h"
#include "host/services/Analytics.h"
#include "host/services/Journal.h"

namespace host {

// Analytics that never leave the device: each event is a line of a file.
class LocalAnalytics : public Analytics {
public:
    Task<Status> CheckDependencies() override {
        co_await NextFrame();
        co_return Status::Available;
    }

    void LogEvent(std::string_view name, const Value& parameters) override {
        _journal.Append(Value::Map({{"event", name}, {"parameters", parameters}}));
    }

private:
    Journal _journal{"analytics.jsonl"};
};

}  // namespace host
