#pragma once

#include <string>
#include <vector>

namespace game {

// A notification text shown after a level: read-only level data.
struct NotificationAsset {
    std::string assetName;
    std::string _title;
    std::string _startMessage;
    std::string _endMessage;
    std::vector<std::string> _notificationList;
};

}
