/*
 * Reads and writes the rows of the joint table and decodes their text columns into joints and
 * keyframes. `readJointData` and `readAnimData` both go through `create`, so one query serves both
 * for the same product and age. The animation text is nested: sequences hold parts, parts hold
 * keyframes, and a keyframe is a list of numbers parted by spaces. A `productid` of 0 marks a
 * record without a row.
 */
#include "modes/village/db_product_joint.h"

#include <map>

#include "app/game_application.h"
#include "modes/village/number_fields.h"

namespace game {
namespace {

using columns::Key;

// The spaces belong to the separators. Texts must be split from the outermost level inwards, since
// the innermost split is at a plain space.
const std::string kSequenceSeparator = " seq ";
const std::string kPartSeparator = " part ";
const std::string kKeyframeSeparator = " # ";
const std::string kRowCondition = "productid=? AND age=?";

std::vector<ProductAnimationFrame> keyframesFromString(const std::string& text) {
    std::vector<ProductAnimationFrame> keyframes;
    for (const std::string& piece : DBProductJoint::componentsSeparatedByString(text, kKeyframeSeparator)) {
        keyframes.push_back(DBProductJoint::FrameFromString(piece));
    }
    return keyframes;
}

}  // namespace

// Callers that do not ask for a `fresh` record share one object, so a change to it is seen by all
// of them. A `fresh` one neither comes from the cache nor enters it.
std::shared_ptr<DBProductJoint> DBProductJoint::create(int productId, const std::string& ageLetter, bool fresh) {
    static std::map<std::pair<int, std::string>, std::shared_ptr<DBProductJoint>> cache;
    const std::pair key(productId, ageLetter);
    if (!fresh && cache.contains(key)) return cache[key];

    auto record = std::make_shared<DBProductJoint>();
    record->init(productId, ageLetter);
    // A missing row is not remembered, so a row added later is found by the next call.
    if (!fresh && record->productid != 0) cache[key] = record;
    return record;
}

bool DBProductJoint::init(int productId, const std::string& ageLetter) {
    const std::string sql = std::string("SELECT * FROM ") + kTable + " WHERE " + kRowCondition;
    engine::Statement row = application().jointDatabase.prepare(sql, productId, ageLetter);
    *this = {};
    // `id` is not among the visited columns, so reading the row leaves it alone. Without a row it
    // is the only field set, and `productid` stays 0; the result is true either way.
    id = productId;
    if (row.nextRow()) columns::read(row, *this);
    return true;
}

std::optional<ProductJoint> DBProductJoint::readJointData(int productId, const std::string& ageLetter) {
    const auto record = create(productId, ageLetter);
    if (record->productid == 0) return std::nullopt;

    ProductJoint joints = ProductJoint::create(productId);
    for (const std::string& piece : componentsSeparatedByString(record->parts, kPartSeparator)) {
        // Parts are numbered by their place among the pieces that are kept, and a joint's parent
        // refers to that number.
        if (!piece.empty()) joints.parts.push_back(JointFromString(piece));
    }
    joints.scale = record->scale;
    joints.spare = record->spare;
    return joints;
}

std::optional<ProductAnimation> DBProductJoint::readAnimData(int productId, const std::string& ageLetter) {
    const auto record = create(productId, ageLetter);
    if (record->productid == 0) return std::nullopt;

    ProductAnimation animation = ProductAnimation::create(productId);
    const auto sequenceTexts = componentsSeparatedByString(record->animations, kSequenceSeparator);
    // Here the place in the text is the number of the sequence or part, so empty pieces must keep
    // their place; dropping one would shift all that follow.
    for (int sequence = 0; sequence < std::ssize(sequenceTexts); ++sequence) {
        const auto partTexts = componentsSeparatedByString(sequenceTexts[sequence], kPartSeparator);
        for (int part = 0; part < std::ssize(partTexts); ++part) {
            animation.setKeyframes(sequence, part, keyframesFromString(partTexts[part]));
        }
    }
    animation.frames = record->frames;
    animation.distance = record->distance;
    return animation;
}

std::vector<std::string> DBProductJoint::componentsSeparatedByString(const std::string& text,
                                                                     const std::string& separator) {
    return GameApplication::componentsSeparatedByWord(text, separator);
}

// The fields are parent, anchor x and y, offset x and y, and z. "0 0.5 1 10 -4 2" hangs a part on
// part 0, with anchor (0.5, 1), offset (10, -4) and z 2. Without a parent field the part hangs on
// the figure itself.
ProductJointPart DBProductJoint::JointFromString(const std::string& text) {
    const NumberFields fields(kTable, text, " ");
    return {.parent = fields.integer(0, ProductJointPart::kFigure),
            .anchor = {fields.decimal(1, 0.5f), fields.decimal(2, 0.5f)},
            .offset = {fields.decimal(3), fields.decimal(4)},
            .z = fields.integer(5)};
}

// The fields are frame, position, scale, rotation, opacity and the long-way flag. A short text
// such as "12 3 4" is a pose at frame 12 and position (3, 4), unscaled, unturned and opaque.
ProductAnimationFrame DBProductJoint::FrameFromString(const std::string& text) {
    const NumberFields fields(kTable, text, " ");
    return {.frame = fields.integer(0),
            .position = {fields.decimal(1), fields.decimal(2)},
            .scale = {fields.decimal(3, 1), fields.decimal(4, 1)},
            .rotation = fields.decimal(5),
            .opacity = fields.decimal(6, 1),
            .longWay = fields.integer(7) != 0};
}

long DBProductJoint::insertIntoDatabase(engine::Database& database) {
    const std::string sql = columns::insertSql(kTable, columns::namesOf<DBProductJoint>(Key::Included));
    // The names in the statement and the bound values must both include the key columns, or the
    // values would not line up with their placeholders.
    id = columns::bound(database, sql, *this, Key::Included).run() ? database.lastInsertedRowId() : 0;
    return id;
}

void DBProductJoint::updateDatabase(int productId, const std::string& ageLetter, engine::Database& database) {
    id = productId;
    const std::string sql = columns::updateSql(kTable, columns::namesOf<DBProductJoint>(Key::Excluded), kRowCondition);
    // The condition follows the assigned columns in the statement, so its two values are bound
    // last, in the order that `kRowCondition` names them.
    columns::bound(database, sql, *this, Key::Excluded).bind(productId, ageLetter).run();
}

void DBProductJoint::deleteDatabase(int productId, engine::Database& database) {
    database.prepare(std::string("DELETE FROM ") + kTable + " WHERE productid=?", productId).run();
}

}  // namespace game
