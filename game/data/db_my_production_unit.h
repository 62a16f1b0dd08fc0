#pragma once

#include "data/record.h"

namespace game {

/// A business that the player has bought.
struct DBMyProductionUnit : PlayerRecord<DBMyProductionUnit> {
    static constexpr const char* kTable = "my_productionunit";

    int my_product_id = 0;
    /// The unit id of the catalogue, by which the row is read.
    int my_productid = 0;
    int storeid = 0;
    int hasmanager = 0;
    /// 0 means not bought.
    int level = 0;
    int remaintime = 0;
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("my_product_id", my_product_id);
        column("my_productid", my_productid);
        column("storeid", storeid);
        column("hasmanager", hasmanager);
        column("level", level);
        column("remaintime", remaintime);
        spare.visitColumns(column);
    }

    static std::string idColumn() { return "my_productid"; }

    static std::vector<DBMyProductionUnit> allMyProductionUnit() { return readAll(); }
    /// Gives the default values, whatever the id.
    static DBMyProductionUnit getByid(int /*id*/) { return create(); }
};

}  // namespace game
