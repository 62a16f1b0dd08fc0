#pragma once

#include "data/record.h"

namespace game {

/// One of the player's shafts.
struct DBMyMine : PlayerRecord<DBMyMine> {
    static constexpr const char* kTable = "my_mine";

    int my_mineid = 0;
    int mineid = 0;
    int minetype = 0;
    int level = 1;
    /// -1 during the tutorial, 0 without a manager, 1 with one.
    int managerid = 0;
    /// The ore that the shaft holds.
    std::string storage = "0";
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("my_mineid", my_mineid);
        column("mineid", mineid);
        column("minetype", minetype);
        column("level", level);
        column("managerid", managerid);
        column("storage", storage);
        spare.visitColumns(column);
    }

    static std::vector<DBMyMine> allMyMine() { return readAll(); }
    void loadByType(int /*type*/) {}
};

}  // namespace game
