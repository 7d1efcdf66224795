// tests/base/resource_folders_test.cpp -- the order of the data folders, the
// system's defaults, and the player's own folder never taken as one of them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "base/resource_folders.h"

namespace {

using Folders = std::vector<std::string>;

// One call of listResourceFolders and what must come back; the first three strings go in as its
// arguments, in this order.
struct FolderCase {
    const char* what;
    const char* program;
    // A colon-separated list. Empty stands for the system's defaults; empty parts, repeats and a
    // trailing slash add no folders of their own, so "/opt/f/share:/srv/share/::/opt/f/share"
    // counts as two.
    const char* dataFolders;
    const char* player;
    // Compared as a whole, so a changed order or a folder listed twice fails the case.
    Folders expected;
    // The path dropped for being the player's folder, in its plain spelling without dots or
    // trailing slash; empty when nothing was dropped.
    const char* leftOut;
};

}  // namespace

TEST(ResourceFoldersTest, OrderDefaultsAndThePlayersFolder) {
    const FolderCase cases[] = {
        {"a system install",
         "/usr/games",
         "",
         "/home/p/.local/share/ferrowick",
         {"/usr/games/Resources", "/usr/share/games/ferrowick", "/usr/share/ferrowick",
          "/usr/local/share/games/ferrowick"},
         ""},
        {"the data folders named, each once",
         "/opt/f/games",
         "/opt/f/share:/srv/share/::/opt/f/share",
         "/home/p/.local/share/ferrowick",
         {"/opt/f/games/Resources", "/opt/f/share/games/ferrowick", "/opt/f/share/ferrowick",
          "/srv/share/games/ferrowick"},
         ""},
        // The README's install into the player's own prefix: the older
        // layout's folder is where the editor saves, so it is never read.
        {"an install into ~/.local",
         "/home/p/.local/games",
         "/usr/share",
         "/home/p/.local/share/ferrowick",
         {"/home/p/.local/games/Resources", "/home/p/.local/share/games/ferrowick", "/usr/share/games/ferrowick"},
         "/home/p/.local/share/ferrowick"},
        {"the player's folder spelt with a trailing slash and dots",
         "/home/p/.local/bin",
         "/usr/share",
         "/home/p/.local/x/../share/ferrowick/",
         {"/home/p/.local/bin/Resources", "/home/p/.local/share/games/ferrowick", "/usr/share/games/ferrowick"},
         "/home/p/.local/share/ferrowick"},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ResourceFolderList list = listResourceFolders(c.program, c.dataFolders, c.player);
        EXPECT_EQ(list.folders, c.expected);
        EXPECT_EQ(list.playerFolderLeftOut, c.leftOut);
    }
}

// A link that leads to the player's folder is the player's folder.
TEST(ResourceFoldersTest, ALinkToThePlayersFolderIsLeftOut) {
    QTemporaryDir root;
    const QString player = root.filePath(QStringLiteral("data/ferrowick"));
    ASSERT_TRUE(QDir().mkpath(player));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("prefix/bin"))));
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("prefix/share"))));
    // The target comes first, the new link's name second. A program in prefix/bin looks in
    // prefix/share/ferrowick, so the link stands exactly where the older layout's folder would be.
    ASSERT_TRUE(QFile::link(player, root.filePath(QStringLiteral("prefix/share/ferrowick"))));
    const ResourceFolderList list = listResourceFolders(root.filePath(QStringLiteral("prefix/bin")).toStdString(),
                                                        "/usr/share", player.toStdString());
    // The path reported is the link's own, not the player's folder it leads to.
    EXPECT_EQ(list.playerFolderLeftOut, root.filePath(QStringLiteral("prefix/share/ferrowick")).toStdString());
    for (const std::string& folder : list.folders) EXPECT_NE(folder, list.playerFolderLeftOut);
    // What remains is prefix/bin/Resources, prefix/share/games/ferrowick and
    // /usr/share/games/ferrowick. The first two are never created here, so a folder is listed
    // whether or not it exists.
    EXPECT_EQ(list.folders.size(), 3u);
}
