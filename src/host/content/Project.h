#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/content/Asset.h"

namespace host {

// The names that all content shares, from content/project.yaml.
class Project : public Asset {
public:
    static const Project& Get();

    void Describe(Fields& field) override;

    std::string title;
    // As the player sees them. The first is the default.
    std::vector<std::string> languages{"English"};
    // Paths by build index. The game starts with the first.
    std::vector<std::string> scenes;
    std::vector<std::string> tags;
    // At most 32. An object is on the first unless it names another.
    std::vector<std::string> layers;
    // Pairs of layers whose colliders never meet. "*" in a list stands for every layer.
    std::map<std::string, std::vector<std::string>> ignoredContacts;
};

}  // namespace host
