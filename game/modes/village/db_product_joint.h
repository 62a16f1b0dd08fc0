#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/columns.h"
#include "modes/village/product_animation.h"
#include "modes/village/product_joint.h"

namespace game {

/// The row of the joint table that describes one figure at one age (see docs/figures.md).
struct DBProductJoint {
    static constexpr const char* kTable = "product_joint";

    /// The product that was asked for; after an insert, the new row's id.
    int id = 0;
    /// 0 when there is no such row.
    int productid = 0;
    std::string age;
    std::string parts;
    std::string animations;
    std::string frames;
    std::string distance;
    std::string scale;
    columns::Spare<5> spare{""};

    void visitColumns(auto&& column) {
        column("productid", productid);
        column("age", age);
        column("parts", parts);
        column("animations", animations);
        column("frames", frames);
        column("distance", distance);
        column("scale", scale);
        spare.visitColumns(column);
    }

    /// A row that exists is read once and then shared for the run, unless a `fresh` record is asked for.
    static std::shared_ptr<DBProductJoint> create(int productId, const std::string& ageLetter, bool fresh = false);
    bool init(int productId, const std::string& ageLetter);

    /// Both are empty when there is no such row.
    static std::optional<ProductJoint> readJointData(int productId, const std::string& ageLetter);
    static std::optional<ProductAnimation> readAnimData(int productId, const std::string& ageLetter);

    /// Splits at a whole separator and keeps empty pieces.
    static std::vector<std::string> componentsSeparatedByString(const std::string& text, const std::string& separator);
    static ProductJointPart JointFromString(const std::string& text);
    static ProductAnimationFrame FrameFromString(const std::string& text);

    /// Gives the new row's id, or 0 when the row could not be written.
    long insertIntoDatabase(engine::Database& database);
    void updateDatabase(int productId, const std::string& ageLetter, engine::Database& database);
    /// Deletes the product's rows of all ages.
    static void deleteDatabase(int productId, engine::Database& database);
};

}  // namespace game
