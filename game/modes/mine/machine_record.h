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

    // Each adds a row at level 1, with its step of the tutorial still to do. The lift's and the storage's are used
    // also when the save did not take them.
    static bool insertShaft(DBMyMine& row);
    static DBMyElevator insertElevator();
    static DBMyStorage insertStorage();

    /// Adds the row as it is, if the save refused it before. Gives whether the save now holds it.
    bool saveIfUnsaved();

    MachineRecord() = default;
    explicit MachineRecord(Row row) : row_(std::move(row)) {}

    // A change is written at once. Those that the player buys answer whether the row took them.
    int level() const;
    bool raiseLevel();

    bool isInTutorial() const { return managerId() < kNoManager; }
    /// Gives whether the row took it.
    bool finishTutorial() { return setManagerId(kNoManager); }
    bool hasManager() const { return managerId() > kNoManager; }
    bool hireManager() { return setManagerId(kHiredManager); }

    /// Gives whether the row took it. The storage's table has no place for ore, so its row is left alone.
    bool saveOre(const std::string& amount);
    /// Sets the ore without writing it: after a refused write, what the save still holds, so that the next write of the
    /// row does not save the amount that was refused.
    void setOre(const std::string& amount);
    /// Writes every column, with `ore` where the table keeps ore, and gives whether the row took it.
    bool saveAll(const std::string& ore);
    /// Names the row, for a write of it that is kept for later.
    std::string name();

private:
    // The column `managerid` also tells how far the tutorial has come.
    static constexpr int kTutorial = -1;
    static constexpr int kNoManager = 0;
    static constexpr int kHiredManager = 1;

    template <class Table>
    static bool insert(Table& row, int Table::*id, int Table::*type);

    bool holdsOre() const;
    int managerId() const;
    bool setManagerId(int managerId);
    bool save();

    Row row_;
};

}  // namespace game
