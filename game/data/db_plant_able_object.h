#pragma once

#include "data/record.h"

namespace game {

/// A fish that the player has placed in a tank.
struct DBPlantAbleObject : PlayerRecord<DBPlantAbleObject> {
    static constexpr const char* kTable = "my_plantableobject";

    int my_plantableobjectid = 0;
    /// The fish id of the catalogue.
    int plantableobjectid = 1;
    /// The tank and the slot in it, both counted from 0.
    int aquarium = 0;
    int position = 0;
    int level = 1;
    columns::Spare<9> spare;

    void visitColumns(auto&& column) {
        column("my_plantableobjectid", my_plantableobjectid);
        column("plantableobjectid", plantableobjectid);
        column("aquarium", aquarium);
        column("position", position);
        column("level", level);
        spare.visitColumns(column);
    }

    static std::vector<DBPlantAbleObject> allMyPlantAble() { return readAll(); }
    void loadByType(int /*type*/) {}
};

}  // namespace game
