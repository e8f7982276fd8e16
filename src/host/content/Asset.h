#pragma once

#include <string>

#include "host/content/Value.h"

namespace host {

// A piece of content that is loaded once and shared. Hold it by `std::shared_ptr`.
//
// An asset comes from YAML through its Describe: a whole file, an entry of one ("tables/fish.yaml#Perch") or a map
// written in place of a path. A type with another file format adds `static std::shared_ptr<T> Open(const
// std::string&)`.
class Asset : public Object {
public:
    // Empty for an asset made by code.
    const std::string& Path() const { return _path; }
    // The entry's key, or the file's name without its extension.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    std::string Label() const override { return _path.empty() ? Object::Label() : _path; }

private:
    friend class Assets;

    // Reads the described fields, unless the type has a syntax of its own.
    virtual void Read(const Value& value);
    // Runs once the fields are read. An Error raised here is reported at the asset's file and line.
    virtual void OnLoaded() {}

    std::string _path;
    std::string _name;
};

}  // namespace host
