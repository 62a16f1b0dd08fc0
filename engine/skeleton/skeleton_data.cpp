/*
 * Turns an atlas and a skeleton, both JSON, into one list of joints and a set of animations, and
 * works out what a track adds to a pose at a given time. The atlas is read first, because slots
 * look up their regions in it. Whatever is missing or malformed throws inside the readers, and the
 * exception becomes a logged asset error and an empty result. Results, failures included, stay in
 * a table for the rest of the run.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Track = SkeletonData::Track;
using Regions = std::map<std::string, std::array<float, 4>>;

const std::map<std::string, Track::Property> kProperties{
    {"x", Track::Property::X},           {"y", Track::Property::Y},           {"rotation", Track::Property::Rotation},
    {"scaleX", Track::Property::ScaleX}, {"scaleY", Track::Property::ScaleY}, {"scale", Track::Property::Scale},
    {"alpha", Track::Property::Alpha}};
const std::map<std::string, Track::Ease> kEases{
    {"linear", Track::Ease::Linear}, {"smooth", Track::Ease::Smooth}, {"step", Track::Ease::Step}};

// Throws on an unknown name, so a misspelt property, bone or region rejects the whole file.
template <class Value>
const Value& named(const std::map<std::string, Value>& known, const std::string& name) {
    const auto found = known.find(name);
    if (found == known.end()) throw std::runtime_error("unknown name \"" + name + '"');
    return found->second;
}

SkeletonData::Pose readPose(const Json& source) {
    return {{source.value("x", 0.0f), source.value("y", 0.0f)},
            source.value("rotation", 0.0f),
            {source.value("scaleX", 1.0f), source.value("scaleY", 1.0f)},
            source.value("alpha", 1.0f)};
}

// Equal times are accepted, which lets a value jump at one instant.
Track readTrack(const Json& source, int joint) {
    Track track{static_cast<std::size_t>(joint), named(kProperties, source.at("property")),
                named(kEases, source.value("ease", "linear")), source.at("keys")};
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &std::pair<float, float>::first)) {
        throw std::runtime_error("a track needs keys in rising time");
    }
    return track;
}

// Bones fill the joint list first and slots follow, so an index into it serves for either.
void readSkeleton(const Json& source, const Regions& regions, SkeletonData& data) {
    std::map<std::string, int> bones;
    std::map<std::string, int> slots;
    for (const Json& bone : source.at("bones")) {
        // A parent that is absent and one that is null both mark a root, which has the index -1.
        const bool isRoot = bone.value("parent", Json()).is_null();
        data.joints.push_back({isRoot ? -1 : named(bones, bone["parent"]), readPose(bone), {}, false});
        // Entered only after its own parent was looked up, so a bone can name neither itself nor a
        // later one, and parents precede children.
        bones[bone.at("name")] = static_cast<int>(data.joints.size()) - 1;
    }
    for (const Json& slot : source.at("slots")) {
        const auto [x, y, width, height] = named(regions, slot.at("region"));
        data.joints.push_back(
            {named(bones, slot.at("bone")), readPose(slot), {{x, y}, {width, height}}, slot.value("additive", false)});
        slots[slot.at("name")] = static_cast<int>(data.joints.size()) - 1;
    }
    for (const auto& [name, described] : source.at("animations").items()) {
        SkeletonData::Animation& animation = data.animations[name];
        animation.duration = described.at("duration");
        if (!(animation.duration > 0)) throw std::runtime_error("an animation needs a duration");
        for (const Json& track : described.at("tracks")) {
            // The slot wins where a track names both.
            const int joint = track.contains("slot") ? named(slots, track["slot"]) : named(bones, track.at("bone"));
            animation.tracks.push_back(readTrack(track, joint));
        }
    }
}

template <class Read>
bool readJson(const std::string& file, Read read) {
    const auto text = files::readAsset(file);
    try {
        if (text) read(Json::parse(*text));
        return text.has_value();
    } catch (const std::exception& failure) {
        log::assetError(file, failure.what());
        return false;
    }
}

// A failure halfway discards the partly filled data.
std::optional<SkeletonData> readFiles(const std::string& skeletonFile, const std::string& atlasFile) {
    SkeletonData data;
    Regions regions;
    const auto readAtlas = [&](const Json& atlas) {
        // The image is sought beside the atlas: "a/b.atlas" with "c.png" gives "a/c.png". Without
        // a slash, `rfind` gives `npos`, which plus one wraps to 0, so no folder is put in front.
        data.image = atlasFile.substr(0, atlasFile.rfind('/') + 1) + atlas.at("image").get<std::string>();
        regions = atlas.at("regions");
    };
    if (!readJson(atlasFile, readAtlas)) return std::nullopt;
    if (!readJson(skeletonFile, [&](const Json& source) { readSkeleton(source, regions, data); })) return std::nullopt;
    return data;
}

}  // namespace

// Holds the first value before the first key and the last value after the last.
float Track::valueAt(float seconds) const {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &std::pair<float, float>::first);
    if (next == keys.begin()) return next->second;
    const auto& [start, value] = *std::prev(next);
    if (next == keys.end() || ease == Ease::Step) return value;
    // Never divides by zero, even with keys of equal time, since `next` is strictly later than
    // `seconds` and `start` is not. With keys (0, 0) and (2, 10), 0.5 seconds gives a progress of
    // 0.25: 2.5 when linear, about 1.56 when smooth.
    const float progress = (seconds - start) / (next->first - start);
    return std::lerp(value, next->second, ease == Ease::Smooth ? progress * progress * (3 - 2 * progress) : progress);
}

// Works relative to the pose passed in: offsets and rotation add, scale and alpha multiply. A
// scale of 2 under a track value of 1.5 becomes 3, and several tracks on one property accumulate.
void Track::apply(Pose& pose, float seconds) const {
    const float value = valueAt(seconds);
    if (property == Property::X) pose.position.x += value;
    if (property == Property::Y) pose.position.y += value;
    if (property == Property::Rotation) pose.rotation += value;
    if (property == Property::ScaleX || property == Property::Scale) pose.scale.x *= value;
    if (property == Property::ScaleY || property == Property::Scale) pose.scale.y *= value;
    if (property == Property::Alpha) pose.alpha *= value;
}

const SkeletonData* SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    static std::map<std::pair<std::string, std::string>, std::optional<SkeletonData>> loaded;
    const auto [entry, isNew] = loaded.try_emplace({skeletonFile, atlasFile});
    // A failed pair keeps its empty entry, so later calls give null without reading again. Map
    // entries do not move, so pointers given out earlier survive later loads.
    if (isNew) entry->second = readFiles(skeletonFile, atlasFile);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace engine
