#pragma once

#include <string>
#include <string_view>

/// What the program says: debug text on standard output, failures on standard error.
namespace engine::log {

/// Writes to standard output without ending the line.
void print(std::string_view text);
/// Writes to standard output on a line of its own.
void line(std::string_view text);

void error(std::string_view text);

/// `text` in double quotes, with line breaks, quotes, backslashes and every byte beyond printable ASCII escaped (`\n`,
/// `\"`, `\\`, `\x1B`). Text from outside the game goes into a line this way, so that it can neither end the line, nor
/// pass for a script's "@ok", nor reach a terminal as a control sequence.
std::string quoted(std::string_view text);

/// Reports a missing or damaged asset, once for each path.
void assetError(const std::string& path, std::string_view reason);

}  // namespace engine::log
