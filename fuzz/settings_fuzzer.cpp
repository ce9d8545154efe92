// The stored settings: the game starts on them, and the player buys each upgrade and runs.

#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "support/fuzzing.h"

void Fuzzing::TryInput(std::string_view input) {
    WholeGame game;
    Engine::Files::Replace(game.DataFile("settings.json"), input);
    game.Boot();
    game.LongFrames(3);
    for (const Engine::Vector2& share : {Engine::Vector2{0.2f, 0.1f}, {0.5f, 0.1f}, {0.8f, 0.1f}, {0.5f, 0.55f}}) {
        game.TapAt(Engine::Screen::Size() * share);
    }
    game.LongFrames(2);
}
