/*
 * Loads an XML property list with pugixml and copies its top dictionary into a tree of
 * `PropertyList` values, which no longer needs the document.
 */
#include "engine/storage/property_list.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

/// Keeps a hostile file from exhausting the stack.
constexpr int kDeepestNesting = 32;

PropertyList read(std::string key, pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The tags `true` and `false` carry their value in their name, so that becomes the text.
    PropertyList value{std::move(key), kind == "true" || kind == "false" ? element.name() : element.text().get(), {}};
    // A dictionary at depth 32 is kept, but without its entries.
    if (kind != "dict" || depth == kDeepestNesting) return value;
    for (const pugi::xml_node entryKey : element.children("key")) {
        // The value is whatever element follows the key; a key with nothing after it gets an empty
        // text.
        value.entries.push_back(read(entryKey.text().get(), entryKey.next_sibling(), depth + 1));
    }
    return value;
}

}  // namespace

PropertyList PropertyList::load(const std::string& path) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(files::resolve(path).c_str());
    const pugi::xml_node top = document.child("plist").child("dict");
    if (parsed && top) return read({}, top, 0);
    log::assetError(path, parsed ? "not a property list" : parsed.description());
    return {};
}

const PropertyList& PropertyList::operator[](const std::string& entryKey) const {
    // Static, so the returned reference stays valid and lookups can be chained through missing
    // entries.
    static const PropertyList kMissing;
    const auto found = std::ranges::find(entries, entryKey, &PropertyList::key);
    return found == entries.end() ? kMissing : *found;
}

}  // namespace engine
