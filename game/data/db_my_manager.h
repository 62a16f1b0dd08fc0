#pragma once

#include "data/record.h"

namespace game {

/// A mine manager's kind and power. No mode keeps any.
struct DBMyManager : PlayerRecord<DBMyManager> {
    static constexpr const char* kTable = "my_manager";

    int my_managerid = 0;
    int managertype = 0;
    int powertype = 0;
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("my_managerid", my_managerid);
        column("managertype", managertype);
        column("powertype", powertype);
        spare.visitColumns(column);
    }
};

}  // namespace game
