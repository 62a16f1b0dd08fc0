#pragma once

#include <string>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, or anything else read as text.
struct PropertyList {
    /// Under which this value stands in its dictionary.
    std::string key;
    std::string text;
    /// In the order of the file.
    std::vector<PropertyList> entries;

    /// The file's top dictionary. A missing or damaged file is an asset error and gives an empty one.
    static PropertyList load(const std::string& path);

    /// An empty value when there is no such entry.
    const PropertyList& operator[](const std::string& entryKey) const;
};

}  // namespace engine
