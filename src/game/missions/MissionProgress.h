#pragma once

#include <map>
#include <string>

#include "host/content/Fields.h"
#include "host/core/TypeName.h"

namespace Game {

enum class MissionStatus { Idle, Start, Completion, Rewards, Done };

// Where a running chain stands: its step, that step's status, and what the step's conditions have counted so far.
struct MissionProgress {
    void Describe(host::Fields& field);

    // The record under the key if it is a T; otherwise the default, which is stored in its place.
    template <class T>
    T Get(const std::string& key, T defaultValue) {
        const auto found = data.find(key);
        if (found != data.end() && found->second.type == host::TypeName<T>()) {
            return host::FromValue<T>(found->second.fields, host::kLenient);
        }
        Set(key, defaultValue);
        return defaultValue;
    }

    template <class T>
    void Set(const std::string& key, const T& value) {
        data.insert_or_assign(key, Record{host::TypeName<T>(), host::ToValue(value)});
    }

    // A condition's record, saved with the name of its type so that it is read back as the same type.
    struct Record {
        void Describe(host::Fields& field) {
            field("type", type);
            field("fields", fields);
        }

        std::string type;
        host::Value fields;
    };

    std::string missionChainID;
    std::string missionStepID;
    std::string missionName;
    MissionStatus missionStatusCurrent = MissionStatus::Start;
    // Keyed by the name of the condition's kind.
    std::map<std::string, Record, std::less<>> data;
};

}  // namespace Game
