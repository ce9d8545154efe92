#pragma once

#include <fstream>
#include <string>

#include "engine/json/json.h"
#include "support/engine_test.h"

namespace Testing {

/// The events of the sandbox's analytics file, each as its values without the time: "progression start Level-0".
inline Texts ReportedEvents(const Sandbox& sandbox) {
    Texts events;
    std::ifstream file(sandbox.DataFile("analytics.jsonl"));
    for (std::string line; std::getline(file, line);) {
        const Engine::Json event = Engine::Json::Parse(line);
        std::string& text = events.emplace_back();
        for (const auto& [key, value] : event.AsObject()) {
            if (key != "time") text += (text.empty() ? "" : " ") + (value.IsText() ? value.AsText() : value.Dump());
        }
    }
    return events;
}

}  // namespace Testing
