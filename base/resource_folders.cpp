// base/resource_folders.cpp -- the ordered list of data folders: beside the
// program, under its prefix (new and older layouts), then the system's.
#include "base/resource_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace {

const char kDefaultDataFolders[] = "/usr/local/share:/usr/share";

QString decoded(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string encoded(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The same folder, whatever links or dots lead to it; a folder that does
// not exist yet compares by its cleaned spelling.
QString identity(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

}  // namespace

ResourceFolderList listResourceFolders(const std::string& programFolder, const std::string& dataFolders,
                                       const std::string& playerFolder) {
    const QString program = decoded(programFolder);
    QStringList candidates{program + QStringLiteral("/Resources"),
                           program + QStringLiteral("/../share/games/ferrowick"),
                           program + QStringLiteral("/../share/ferrowick")};
    const QString system = decoded(dataFolders.empty() ? std::string(kDefaultDataFolders) : dataFolders);
    for (const QString& folder : system.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        candidates << folder + QStringLiteral("/games/ferrowick");

    ResourceFolderList list;
    const QString player = playerFolder.empty() ? QString() : identity(decoded(playerFolder));
    QStringList seen;
    for (const QString& candidate : candidates) {
        const QString folder = QDir::cleanPath(candidate);
        const QString same = identity(folder);
        if (seen.contains(same)) continue;
        seen << same;
        if (!player.isEmpty() && same == player) {
            list.playerFolderLeftOut = encoded(folder);
            continue;
        }
        list.folders.push_back(encoded(folder));
    }
    return list;
}
