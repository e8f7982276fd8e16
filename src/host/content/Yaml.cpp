/*
 * Lets yaml-cpp parse the text, then copies its nodes into Values, depth first, giving each its
 * place in the file. Parser errors leave as ContentError, like the errors found while copying.
 */
#include "host/content/Yaml.h"

#include <yaml-cpp/yaml.h>

namespace host {
namespace {

// An alias can make a document contain itself.
constexpr int kDeepestNesting = 100;

SourceLocation Locate(SourceLocation file, const YAML::Mark& mark) {
    return {file.file, mark.line + 1, mark.column + 1};
}

Value Convert(const YAML::Node& node, const SourceLocation& where, int depth) {
    if (depth > kDeepestNesting) throw ContentError(where, "nested too deeply");
    Value value;
    if (node.IsScalar()) {
        // yaml-cpp tags quoted scalars with "!", so "true" in quotes stays text.
        const bool isQuoted = node.Tag() == "!";
        value = isQuoted ? Value(node.Scalar()) : Value::Unquoted(node.Scalar());
    } else if (node.IsSequence()) {
        value = Value::List();
        for (const YAML::Node& item : node) value.Append(Convert(item, Locate(where, item.Mark()), depth + 1));
    } else if (node.IsMap()) {
        value = Value::Map();
        for (const auto& entry : node) {
            const std::string& key = entry.first.Scalar();
            const SourceLocation keyLocation = Locate(where, entry.first.Mark());
            // Set would silently replace the first value.
            if (value.Find(key)) throw ContentError(keyLocation, fmt::format("'{}' is given twice", key));
            // A map's value gets the place of its key.
            value.Set(key, Convert(entry.second, keyLocation, depth + 1));
        }
    }
    // Set last, because the branches above assign a whole new value.
    value.SetWhere(where);
    return value;
}

}  // namespace

Value ParseYaml(const std::string& text, const std::string& fileName) {
    const SourceLocation start = SourceLocation::In(fileName, 1);
    try {
        return Convert(YAML::Load(text), start, 0);
    } catch (const YAML::Exception& error) {
        throw ContentError(Locate(start, error.mark), error.msg);
    }
}

}  // namespace host
