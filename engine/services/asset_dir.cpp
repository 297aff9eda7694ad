/*
 * Finds the assets folder by trying the environment, then the folder beside the executable's own,
 * then the path built in.
 */
#include "engine/services/asset_dir.hpp"

#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path executableDir()
{
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path {} : exe.parent_path();
}

}

std::filesystem::path assetDir(const AppNames& names)
{
    if (const char* overridden = std::getenv(names.variable("ASSETS_DIR").c_str()); overridden && *overridden)
        return overridden;
    // An executable at /opt/app/bin/game gives /opt/app/assets.
    auto beside = executableDir().parent_path() / "assets";
    std::error_code error;
    if (std::filesystem::is_directory(beside, error))
        return beside;
    return ENGINE_BUILD_ASSETS_DIR;
}

}
