#pragma once

#include "host/content/Assets.h"
#include "host/core/Immortal.h"

namespace Kivro {

// The base of a content table that exists once: content/tables/ScriptableObjectSingletons/<full type name>.yaml.
template <class T>
class ScriptableObjectSingleton : public host::Asset {
public:
    static constexpr std::string_view s_rootFolderName = "ScriptableObjectSingletons";

    // Loaded on first use. Empty while there is no such file.
    static host::Ref<T> instance() {
        static host::Immortal<std::shared_ptr<T>> s_instance;
        if (!*s_instance) *s_instance = host::Assets::FindResource<T>(ResourceName());
        return s_instance->get();
    }

    // What the table is known by among the resources, for messages too.
    static std::string ResourceName() { return fmt::format("{}/{}", s_rootFolderName, host::FullTypeName<T>()); }
};

}  // namespace Kivro
