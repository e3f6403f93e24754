#pragma once

#include <filesystem>
#include <string>

namespace host {

/// The name of the id's file in the folder.
inline constexpr const char* kDeviceIdFile = "device-id";

/// Tells the game the project's version, as a phone does at start-up.
void reportVersion();

/// The random id kept in the folder, made on first use. Where it cannot be kept, each call makes a new one.
std::string deviceId(const std::filesystem::path& folder);

}  // namespace host
