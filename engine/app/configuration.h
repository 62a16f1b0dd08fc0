#pragma once

#include <map>
#include <string>

/// The values of `config.json`, all as text. Nested objects are flattened to keys such as "remote.adViewType".
namespace engine::configuration {

/// Replaces all values. Throws `StartupError` when the file is missing or is not a JSON object.
void load(const std::string& file);

void set(const std::string& key, const std::string& value);
/// Empty for an unknown key.
std::string text(const std::string& key);
const std::map<std::string, std::string>& all();

}  // namespace engine::configuration
