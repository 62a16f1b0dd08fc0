#include "modes/mine/machine_record.h"

namespace game {

template <class Table>
Table MachineRecord::inserted(int Table::*id, int Table::*type) {
    Table row = Table::create();
    row.*id = row.*type = kType;
    row.managerid = kTutorial;
    row.insertIntoDatabase();
    return row;
}

DBMyMine MachineRecord::insertShaft() {
    return inserted(&DBMyMine::mineid, &DBMyMine::minetype);
}

DBMyElevator MachineRecord::insertElevator() {
    return inserted(&DBMyElevator::elevatorid, &DBMyElevator::elevatortype);
}

DBMyStorage MachineRecord::insertStorage() {
    return inserted(&DBMyStorage::storageid, &DBMyStorage::storagetype);
}

int MachineRecord::level() const {
    return std::visit([](const auto& row) { return row.level; }, row_);
}

void MachineRecord::raiseLevel() {
    std::visit([](auto& row) { ++row.level; }, row_);
    save();
}

void MachineRecord::saveOre(const std::string& amount) {
    const auto write = [&](auto& row) {
        if constexpr (requires { row.storage; }) {
            row.storage = amount;
            row.updateDatabase();
        }
    };
    std::visit(write, row_);
}

int MachineRecord::managerId() const {
    return std::visit([](const auto& row) { return row.managerid; }, row_);
}

void MachineRecord::setManagerId(int managerId) {
    std::visit([managerId](auto& row) { row.managerid = managerId; }, row_);
    save();
}

void MachineRecord::save() {
    std::visit([](auto& row) { row.updateDatabase(); }, row_);
}

}  // namespace game
