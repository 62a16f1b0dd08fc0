#pragma once

#include <string>
#include <variant>

#include "data/db_my_elevator.h"
#include "data/db_my_mine.h"
#include "data/db_my_storage.h"

namespace game {

/// A machine's row in the save, whichever of the three tables it is in. Every change is written at once.
class MachineRecord {
public:
    using Row = std::variant<DBMyMine, DBMyElevator, DBMyStorage>;

    /// The id and type of every machine: there is one sort of each.
    static constexpr int kType = 1;

    // Each adds a row at level 1, with its step of the tutorial still to do.
    static DBMyMine insertShaft();
    static DBMyElevator insertElevator();
    static DBMyStorage insertStorage();

    MachineRecord() = default;
    explicit MachineRecord(Row row) : row_(std::move(row)) {}

    int level() const;
    void raiseLevel();

    bool isInTutorial() const { return managerId() < kNoManager; }
    void finishTutorial() { setManagerId(kNoManager); }
    bool hasManager() const { return managerId() > kNoManager; }
    void hireManager() { setManagerId(kHiredManager); }

    /// The storage's table has no place for ore, so its row is left alone.
    void saveOre(const std::string& amount);

private:
    // The column `managerid` also tells how far the tutorial has come.
    static constexpr int kTutorial = -1;
    static constexpr int kNoManager = 0;
    static constexpr int kHiredManager = 1;

    template <class Table>
    static Table inserted(int Table::*id, int Table::*type);

    int managerId() const;
    void setManagerId(int managerId);
    void save();

    Row row_;
};

}  // namespace game
