/*
 * Keeps a figure's keyframes in a map of sequences, each a map of parts. Callers count from 0,
 * while the text keys count from 1, so sequence 0 and part 2 are found under "seq1" and "frames3".
 */
#include "modes/village/product_animation.h"

namespace game {
namespace {

std::string sequenceKey(int sequence) {
    return "seq" + std::to_string(sequence + 1);
}

std::string partKey(int part) {
    return "frames" + std::to_string(part + 1);
}

}  // namespace

ProductAnimation ProductAnimation::create(int productId) {
    ProductAnimation animation;
    animation.init(productId);
    return animation;
}

bool ProductAnimation::init(int id) {
    productId = id;
    return true;
}

// The span looks into the stored list. It must not be used once that list has been replaced or the
// animation is gone.
std::span<const ProductAnimationFrame> ProductAnimation::keyframes(int sequence, int part) const {
    const auto parts = sequences_.find(sequenceKey(sequence));
    if (parts == sequences_.end()) return {};
    const auto list = parts->second.find(partKey(part));
    if (list == parts->second.end()) return {};
    return list->second;
}

void ProductAnimation::setKeyframes(int sequence, int part, std::vector<ProductAnimationFrame> list) {
    sequences_[sequenceKey(sequence)][partKey(part)] = std::move(list);
}

}  // namespace game
