#include "engine/app/configuration.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/base/log.h"

namespace engine::configuration {
namespace {

/// Far deeper than any real file. Reading costs stack for each level, so a deeper file is refused.
constexpr int kMaxDepth = 64;

std::map<std::string, std::string> values;

void addMembers(const std::string& prefix, const nlohmann::json& object) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            addMembers(prefix + key + '.', value);
        } else {
            values[prefix + key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

}  // namespace

void load(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw StartupError("cannot read " + log::quoted(file) + "; are the assets built?");
    // The parser itself keeps its levels on the heap; once too deep, the rest is read but dropped.
    bool isTooDeep = false;
    const auto keepWhileShallow = [&isTooDeep](int depth, nlohmann::json::parse_event_t /*event*/, nlohmann::json&) {
        isTooDeep = isTooDeep || depth > kMaxDepth;
        return !isTooDeep;
    };
    const auto document = nlohmann::json::parse(stream, keepWhileShallow, false);
    if (isTooDeep)
        throw StartupError(log::quoted(file) + " nests deeper than " + std::to_string(kMaxDepth) + " levels");
    if (!document.is_object()) throw StartupError(log::quoted(file) + " is not a JSON object");
    values.clear();
    addMembers({}, document);
}

void set(const std::string& key, const std::string& value) {
    values[key] = value;
}

std::string text(const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

const std::map<std::string, std::string>& all() {
    return values;
}

}  // namespace engine::configuration
