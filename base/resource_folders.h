// base/resource_folders.h -- the folders the game's data is looked for in,
// in order, and the rule that keeps the player's own folder out of them.
#pragma once

#include <string>
#include <vector>

struct ResourceFolderList {
    std::vector<std::string> folders;
    // A candidate that is the player's own data folder: never taken, since
    // the editor writes there and would overwrite a shipped file. Empty
    // when no candidate was.
    std::string playerFolderLeftOut;
};

// From the program's folder: Resources/ beside it (the build tree), then
// ../share/games/ferrowick/ (an installed tree, the program in games/),
// ../share/ferrowick/ (older installs, the program in bin/), then
// games/ferrowick/ in each folder of the colon-separated data folders
// (XDG_DATA_DIRS; "/usr/local/share:/usr/share" when empty). Paths are
// cleaned, each folder appears once, and one that is the player's folder
// (compared after links are resolved) is left out.
ResourceFolderList listResourceFolders(const std::string& programFolder, const std::string& dataFolders,
                                       const std::string& playerFolder);
