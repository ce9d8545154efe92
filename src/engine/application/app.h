#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/json.h"

/// What any code may ask of the running application.
namespace Engine::App {

/// The content of "app.json".
const Json& Settings();
const std::string& Identifier();
const std::string& Version();

/// The application's own data, with the folder that has the last word first.
const std::vector<std::filesystem::path>& AssetFolders();
/// The file at that path below the first asset folder that has it.
std::filesystem::path FindAsset(const std::filesystem::path& relative);
/// Where the player's files are kept.
const std::filesystem::path& PersistentFolder();

/// Whether the editor hooks run.
bool IsEditor();

/// Ends the loop after the current frame.
void RequestQuit();

/// How fast the loop runs.
struct Pacing {
    int targetFrameRate = 60;   ///< Frames a second; 0 or less is as many as can be.
    int verticalSyncCount = 1;  ///< Refreshes of the display to a frame; 0 does not wait for it.
};
Pacing& FramePacing();

}  // namespace Engine::App
