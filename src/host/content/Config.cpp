/*
 * Keeps one map of settings, filled from settings.yaml on first use, and lays another file's
 * entries over it. Each laid-over entry must match a known key and convert to the kind already
 * there.
 */
#include "host/content/Config.h"

#include "host/content/Assets.h"
#include "host/content/Yaml.h"
#include "host/core/Immortal.h"
#include "host/storage/Files.h"

namespace host {
namespace {

// Finds a mistake at the start of the game, not when the setting is first used.
void CheckSameKind(const Value& setting, const Value& shipped) {
    // The converted values are dropped; the conversion is run only for the error it raises.
    switch (shipped.GetKind()) {
        case Value::Kind::Bool: FromValue<bool>(setting); break;
        case Value::Kind::Integer: FromValue<int>(setting); break;
        case Value::Kind::Real: FromValue<float>(setting); break;
        default: FromValue<std::string>(setting); break;
    }
}

}  // namespace

void Config::LayOver(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw Error("cannot read {}: there is no such file", file.string());
    const Value settings = ParseYaml(*text, file.string());
    for (const Value& setting : settings.Entries()) {
        const Value* shipped = All().Find(setting.Key());
        if (!shipped) setting.Fail("there is no setting '{}'", setting.Key());
        CheckSameKind(setting, *shipped);
        All().Set(setting.Key(), setting);
    }
}

Value& Config::All() {
    static Immortal<Value> settings;
    // Null marks settings not yet loaded. The copy outlives the document, which UnloadUnused
    // clears; a content root must exist before the first call.
    if (settings->IsNull()) *settings = Assets::ReadYaml("settings.yaml");
    return *settings;
}

}  // namespace host
