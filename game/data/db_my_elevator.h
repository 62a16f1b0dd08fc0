#pragma once

#include "data/record.h"

namespace game {

/// The mine's lift tower.
struct DBMyElevator : PlayerRecord<DBMyElevator> {
    static constexpr const char* kTable = "my_elevator";

    int my_elevatorid = 0;
    int elevatorid = 0;
    int elevatortype = 0;
    int level = 1;
    /// -1 during the tutorial, 0 without a manager, 1 with one.
    int managerid = 0;
    /// The ore that the tower holds.
    std::string storage = "0";
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("my_elevatorid", my_elevatorid);
        column("elevatorid", elevatorid);
        column("elevatortype", elevatortype);
        column("level", level);
        column("managerid", managerid);
        column("storage", storage);
        spare.visitColumns(column);
    }

    static std::vector<DBMyElevator> allMyElevator() { return readAll(); }
    void loadByType(int /*type*/) {}
};

}  // namespace game
