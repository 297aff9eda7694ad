#pragma once

#include <string>
#include <vector>

namespace game {

// A level's instructions: read-only level data.
struct InstructionsAsset {
    std::string assetName;
    std::string _title;
    std::string _startMessage;
    std::string _endMessage;
    std::vector<std::string> _instructionsList;
};

}
