#pragma once

#include "data/record.h"

namespace game {

/// The mine's surface storage.
struct DBMyStorage : PlayerRecord<DBMyStorage> {
    static constexpr const char* kTable = "my_storage";

    int my_storageid = 0;
    int storageid = 0;
    int storagetype = 0;
    int level = 1;
    /// -1 during the tutorial, 0 without a manager, 1 with one.
    int managerid = 0;
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("my_storageid", my_storageid);
        column("storageid", storageid);
        column("storagetype", storagetype);
        column("level", level);
        column("managerid", managerid);
        spare.visitColumns(column);
    }

    static std::vector<DBMyStorage> allMyStorage() { return readAll(); }
    void loadByType(int /*type*/) {}
};

}  // namespace game
