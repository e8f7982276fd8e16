#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {
class Fields;
class Template;
}  // namespace host

namespace OrvaneCommon {

// One kind of pooled object: its template, and how many copies are made at the start.
struct PoolObject {
    void Describe(host::Fields& field);

    int id = 0;
    std::shared_ptr<host::Template> ob;
    int amount = 0;
};

// Pooled kinds that belong together.
struct PoolGroup {
    void Describe(host::Fields& field);

    std::string name;
    int id = 0;
    std::vector<PoolObject> listPoolObject;
};

}  // namespace OrvaneCommon
