/*
 * Reads and writes a machine's row by visiting whichever table the variant holds. A change is set
 * in memory first and written next, so a failed write leaves the new value in `row_` until it is
 * undone or written again. `managerid` carries two facts: -1 during the tutorial, 0 after it and 1
 * with a manager.
 */
#include "modes/mine/machine_record.h"

namespace game {

template <class Table>
bool MachineRecord::insert(Table& row, int Table::*id, int Table::*type) {
    row = Table::create();
    // The columns have a different name in each table, so the caller passes them as member
    // pointers.
    row.*id = row.*type = kType;
    row.managerid = kTutorial;
    return row.insertIntoDatabase();
}

bool MachineRecord::insertShaft(DBMyMine& row) {
    return insert(row, &DBMyMine::mineid, &DBMyMine::minetype);
}

DBMyElevator MachineRecord::insertElevator() {
    DBMyElevator row;
    insert(row, &DBMyElevator::elevatorid, &DBMyElevator::elevatortype);
    return row;
}

DBMyStorage MachineRecord::insertStorage() {
    DBMyStorage row;
    insert(row, &DBMyStorage::storageid, &DBMyStorage::storagetype);
    return row;
}

bool MachineRecord::saveIfUnsaved() {
    // The check comes first, so a row that is already stored is not inserted again.
    return std::visit([](auto& row) { return row.hasRow() || row.insertIntoDatabase(); }, row_);
}

int MachineRecord::level() const {
    return std::visit([](const auto& row) { return row.level; }, row_);
}

bool MachineRecord::raiseLevel() {
    std::visit([](auto& row) { ++row.level; }, row_);
    return save();
}

bool MachineRecord::saveOre(const std::string& amount) {
    // Nothing to write counts as success; false would tell the caller of `deposit` that the ore
    // was refused.
    if (!holdsOre()) return true;
    setOre(amount);
    return save();
}

void MachineRecord::setOre(const std::string& amount) {
    std::visit(
        [&](auto& row) {
            // Decided at compile time for each table: where there is no `storage` column the
            // assignment is left out, as it would not compile.
            if constexpr (requires { row.storage; }) row.storage = amount;
        },
        row_);
}

bool MachineRecord::saveAll(const std::string& ore) {
    setOre(ore);
    return save();
}

std::string MachineRecord::name() {
    return std::visit([](auto& row) { return row.rowName(); }, row_);
}

bool MachineRecord::holdsOre() const {
    return !std::holds_alternative<DBMyStorage>(row_);
}

int MachineRecord::managerId() const {
    return std::visit([](const auto& row) { return row.managerid; }, row_);
}

bool MachineRecord::setManagerId(int managerId) {
    std::visit([managerId](auto& row) { row.managerid = managerId; }, row_);
    return save();
}

bool MachineRecord::save() {
    return std::visit([](auto& row) { return row.updateDatabase(); }, row_);
}

}  // namespace game
