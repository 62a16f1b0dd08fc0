#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The two folders of the game. A path that is not absolute names an asset.
namespace engine::files {

void setFolders(const std::string& assets, const std::string& writable);

/// Absolute, and ends in "/".
const std::string& writablePath();
std::string resolve(const std::string& path);

/// Whether there is a file, rather than a folder or nothing.
bool exists(const std::string& path);
/// Also true when the folder is there already.
bool createFolder(const std::string& path);
void remove(const std::string& path);
/// Takes away the write protection of a file, if there is one. Anything but a regular file is left alone.
void allowWriting(const std::string& path);
/// Whether nothing but a regular file stands under the name: no link, pipe or folder.
bool isRegularOrAbsent(const std::string& path);
/// 0 for a file that does not exist.
std::size_t size(const std::string& path);
/// The bytes free on the disk of a file that may not exist yet; where that cannot be told, as many as can be.
std::uintmax_t room(const std::string& path);

std::optional<std::string> read(const std::string& path);
/// The same, but a failure is logged as an asset error.
std::optional<std::string> readAsset(const std::string& path);

/// Replaces the file with `contents`, or leaves it as it was. Nothing but a regular file is ever replaced.
bool write(const std::string& path, std::string_view contents);
/// Adds `bytes` at the end of a regular file, which it makes if there is none. Whatever else is under the name, a link
/// or a pipe, is neither followed nor waited on but refused with "not a regular file". Nothing, or why it failed.
std::optional<std::string> append(const std::string& path, std::string_view bytes);

}  // namespace engine::files
