/*
 * Builds SQL text with a ? for each value, so the fields must be bound in the order of the names.
 */
#include "data/columns.h"

namespace game::columns {

std::string insertSql(const std::string& table, const std::vector<std::string>& names) {
    std::string listed;
    std::string parameters;
    for (const std::string& name : names) {
        listed += (listed.empty() ? "" : ",") + name;
        parameters += parameters.empty() ? "?" : ",?";
    }
    return "INSERT INTO " + table + " (" + listed + ") VALUES(" + parameters + ')';
}

// The condition is copied in as it stands; parameters of its own come after those of the
// assignments.
std::string updateSql(const std::string& table, const std::vector<std::string>& names, const std::string& condition) {
    std::string assignments;
    for (const std::string& name : names) assignments += (assignments.empty() ? "" : ", ") + name + "=?";
    return "UPDATE " + table + " SET " + assignments + " WHERE " + condition;
}

}  // namespace game::columns
