// How a ProductBody is put together and taken apart.

#include "modes/village/product_body.h"

#include "app/asset_paths.h"
#include "app/game_application.h"
#include "engine/base/log.h"
#include "engine/storage/property_list.h"
#include "modes/village/body_rules.h"
#include "modes/village/db_product_joint.h"
#include "modes/village/number_fields.h"

namespace game {
namespace {

/// Stands in for a product that has no joint row.
constexpr int kFallbackProduct = 2808;
constexpr int kSkeletonZ = 10;
/// The value of the column c1 that leaves positions as they are.
constexpr float kUnitPositionScale = 50;

/// Empty when none of them exists.
std::string firstExisting(std::initializer_list<std::string> paths) {
    // The order of the paths is the order of preference.
    for (const std::string& path : paths) {
        if (GameApplication::isFileExists(path)) return path;
    }
    return {};
}

/// The start of the names of a product's files in the writable folder.
std::string writableStem(int productId) {
    return GameApplication::documentDirectoryForProduct(productId) + '/' + std::to_string(productId);
}

/// Reads "{{x,y},{width,height}}".
Rect rectFromString(const std::string& plistPath, std::string text) {
    // "{{2,4},{30,50}}" becomes "2,4,30,50": origin (2, 4), size 30 by 50.
    std::erase_if(text, [](char character) { return character == '{' || character == '}'; });
    const NumberFields fields(plistPath, text, ",");
    // Checked here because a missing field would otherwise quietly read as 0.
    if (fields.size() < 4) {
        fields.report("a frame needs four numbers");
        return {};
    }
    return {{fields.decimal(0), fields.decimal(1)}, {fields.decimal(2), fields.decimal(3)}};
}

}  // namespace

bool ProductBody::init(int productId, int ageCode, bool walks) {
    return init(productId, ageCode, walks, folder::kAnimal + std::to_string(productId) + '/');
}

bool ProductBody::init(int productId, int ageCode, bool walks, const std::string& baseFolder) {
    // Must be set before construction starts, since the paths of the skeleton, texture and plist
    // are built from it.
    baseFolder_ = baseFolder;
    startConstract(productId, ageCode, walks);
    return true;
}

void ProductBody::startConstract(int productId, int ageCode, bool walks) {
    productId_ = productId;
    constructBodyWithLevel(ageCode, walks);
}

// A skeleton file takes precedence over parts. Otherwise the order matters: the joints may change
// `productId_`, which the later file names and the animation lookup use; the rectangles must be
// known before the sprites are cut; and the keyframe lists are sized by the number of parts.
// Without joints the figure stays empty.
void ProductBody::constructBodyWithLevel(int ageCode, bool walks) {
    walks_ = walks;
    ageSuffix_ = body_rules::ageSuffix(ageCode);

    const std::string skeletonStem = baseFolder_ + std::to_string(productId_) + 'b';
    if (GameApplication::isFileExists(skeletonStem + ".skel")) return loadSkeleton(skeletonStem, ageCode);

    if (!loadJoints()) return;
    getPartRectFromPlist(findPlist());
    loadParts(findTexture());
    loadAnimFrames();
}

void ProductBody::loadSkeleton(const std::string& fileStem, int ageCode) {
    skeleton_ = addChild(Skeleton::create(fileStem + ".skel", fileStem + ".atlas"), kSkeletonZ);
    skeleton_->setScale(body_rules::skeletonScale(ageCode));
    skeleton_->setCompletionHandler([this] { triggerFinishesSequence(); });
    // Set before playing, because `playSkeleton` takes the animation's name from it.
    currentSequence_ = kSkeletonSequence;
    playSkeleton();
}

bool ProductBody::loadJoints() {
    std::optional<ProductJoint> joints = DBProductJoint::readJointData(productId_, ageLetter());
    // The fallback row is looked up at the same age as the product's own.
    if (!joints) joints = DBProductJoint::readJointData(kFallbackProduct, ageLetter());
    if (!joints) {
        log::assetError("figure " + std::to_string(productId_) + ageLetter(), "no joint row, and none to fall back on");
        return false;
    }
    joints_ = std::move(*joints);
    joints_.rehangStrayParts();
    // The figure takes on the id of the row that was found, so that its file names and animation
    // match its joints.
    productId_ = joints_.productId;
    // A c1 of 100 gives a position scale of 2, and one of 25 gives 0.5.
    const float c1 = NumberFields(DBProductJoint::kTable, joints_.spare.front(), ",").decimal(0);
    positionScale_ = kSizeFactor * c1 / kUnitPositionScale;
    return true;
}

// A texture in the writable folder wins over the one in the base folder. The base path is returned
// without a check that the file exists.
std::string ProductBody::findTexture() const {
    const std::string stem = writableStem(productId_) + ageSuffix_;
    const std::string written = firstExisting({stem + ".png", stem + "-hd.png"});
    return written.empty() ? baseFolder_ + std::to_string(productId_) + ageSuffix_ + ".png" : written;
}

// Here the base folder comes first, the reverse of the texture. The writable names carry only the
// age letter: for the suffix "ay" the base file ends in "ay.plist", the writable ones in
// "a-hd.plist" or "a.plist".
std::string ProductBody::findPlist() const {
    const std::string stem = writableStem(productId_) + ageLetter();
    const std::string shipped = baseFolder_ + std::to_string(productId_) + ageSuffix_ + ".plist";
    return firstExisting({shipped, stem + "-hd.plist", stem + ".plist"});
}

void ProductBody::getPartRectFromPlist(const std::string& plistPath) {
    // Carries on without rectangles; `loadParts` then cuts each sprite with a default one.
    if (plistPath.empty()) return log::line("no plist found - can't get parts rect");
    const PropertyList sheet = PropertyList::load(plistPath);
    for (const PropertyList& entry : sheet["frames"].entries) {
        partRects_[entry.key] = rectFromString(plistPath, entry["frame"].text);
    }
}

void ProductBody::loadParts(const std::string& texture) {
    for (const ProductJointPart& joint : joints_.parts) {
        // Frame names count from 1, so at age "b" the third joint takes "b3.png". Sprites are
        // added in joint order, which lets a joint's index, and its `parent`, serve as an index
        // into `parts_`.
        const std::string frameName = ageLetter() + std::to_string(parts_.size() + 1) + ".png";
        parts_.push_back(Sprite::create(texture, partRects_[frameName]));
        parts_.back()->setAnchor(joint.anchor);
    }
    // Only now, because a part may hang on a later one.
    for (std::size_t index = 0; index < parts_.size(); ++index) {
        const ProductJointPart& joint = joints_.parts[index];
        if (joint.parent == ProductJointPart::kFigure) {
            addChild(parts_[index], joint.z);
        } else {
            parts_[joint.parent]->addChildAt(partPosition(index, joint.offset), parts_[index],
                                             joints_.relativeZ(joint));
        }
    }
}

void ProductBody::loadAnimFrames() {
    // Without an animation row the figure still stands in its joint pose, with an empty animation
    // to look keyframes up in.
    animation_ = DBProductJoint::readAnimData(productId_, ageLetter()).value_or(ProductAnimation::create(productId_));
    keyframeLists_.resize(parts_.size());
}

Vec2 ProductBody::getPointFromParentLeft(Vec2 point, int parentIndex) const {
    if (parentIndex == ProductJointPart::kFigure) return point;
    const Sprite& parentPart = *parts_.at(parentIndex);
    // The anchor is a fraction of the part's size. In a parent 80 by 40 anchored at (0.5, 0.5),
    // the point (10, -5) becomes (50, 15).
    return parentPart.anchor() * Vec2(parentPart.width(), parentPart.height()) + point;
}

Vec2 ProductBody::partPosition(std::size_t index, Vec2 offset) const {
    // Only the offset is scaled; the parent's anchor point comes from its sprite size as it is.
    return getPointFromParentLeft(offset * positionScale_, joints_.parts[index].parent);
}

void ProductBody::removeFromParent(bool cleanup) {
    if (Node* shadow = childNamed(kShadowName)) shadow->removeAllChildren(cleanup);
    // Parts hang on one another, so each is emptied in turn; removing the figure's own children
    // alone would leave the deeper links in place.
    for (Sprite* part : parts_) part->removeAllChildren(cleanup);
    removeAllChildren(cleanup);
    // Comes last, since leaving the parent may drop the last reference to the figure.
    Node::removeFromParent(cleanup);
}

void ProductBody::vanish() {
    stopAllActions();
    removeFromParent();
}

}  // namespace game
