#pragma once

#include <string>
#include <string_view>

namespace engine {

// How the app is known on the platform: $<envPrefix>_DATA_DIR and
// $<envPrefix>_ASSETS_DIR override where its files are, and its private
// data directory is called `dataFolder`.
struct AppNames {
    std::string_view envPrefix;
    std::string_view dataFolder;

    std::string variable(std::string_view suffix) const
    {
        return std::string(envPrefix) + "_" + std::string(suffix);
    }
};

}
