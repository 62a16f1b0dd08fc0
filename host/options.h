#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace host {

/// What the command line says.
struct Options {
    std::optional<int> panel;
    engine::Size frameSize{540, 960};
    /// The part of the frame that a phone's notch and bars leave free; all of it when empty.
    std::optional<engine::Rect> safeArea;
    std::string dataFolder;
    std::string assetsFolder;
    /// Each is KEY=VALUE.
    std::vector<std::string> overrides;
    std::optional<std::string> script;
    std::optional<std::uint32_t> seed;

    /// Empty after printing the help. Throws `engine::StartupError` for a bad command line.
    static std::optional<Options> parse(int argumentCount, const char* const* arguments);
};

/// The id that a mode's name or a panel's number stands for. Throws `std::invalid_argument` for anything else.
int panelIdOf(const std::string& name);

/// The folder of the running program, where its library, Java classes and assets lie.
std::string programFolder();

}  // namespace host
