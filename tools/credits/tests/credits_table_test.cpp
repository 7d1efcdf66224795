// tools/credits/tests/credits_table_test.cpp -- the credits' table: the
// shipped one complete in every language, a broken one refused with its
// reason, and what the credits say of each role.
#include <gtest/gtest.h>

#include <QFile>

#include "tools/credits/credits_lines.h"
#include "tools/credits/credits_table.h"

namespace {

// Checks the credits from the table's text to the finished lines and page. The shipped table is
// read from the source tree and must parse, be translated and reach the page in full. A small
// generated table, sound as it stands, is damaged in one way per case to see that the parser
// refuses it with a fitting message. The last test follows the shipped English words through
// creditLines.
QString shippedText() {
    QFile file(QStringLiteral(FERROWICK_SOURCE_DIR "/assets/text/credits.tsv"));
    // An unreadable file gives empty text, which the parser refuses with "no header", so the
    // calling test fails with that message.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A table of two languages with every row.
QString smallTable() {
    QString text = QStringLiteral("# a comment\nkey\ten\tde\n");
    // Built from creditsKeys, so a new key is covered without a change here. The row for "thanks"
    // holds "thanks en" and "thanks de".
    for (const QString& key : creditsKeys()) text += key + QStringLiteral("\t%1 en\t%1 de\n").arg(key);
    return text;
}

}  // namespace

TEST(CreditsTable, TheShippedTableHoldsEveryTextInTheNineteenLanguages) {
    CreditsTable table;
    QString error;
    ASSERT_TRUE(parseCreditsTable(shippedText(), table, error)) << error.toStdString();
    // Compares the order of the columns as well as the set of languages.
    EXPECT_EQ(table.codes.join(QLatin1Char(' ')),
              QStringLiteral("en fr de es it pt nl sv da no fi pl cs hu tr el ru zh ja"));
    for (const QString& code : table.codes) {
        SCOPED_TRACE(code.toStdString());
        // Every language's words are its own, but for names shared by all.
        if (code != QStringLiteral("en")) {
            // One heading stands as a sample: a column still holding the English words would fail
            // here.
            EXPECT_NE(table.text(QStringLiteral("design"), code),
                      table.text(QStringLiteral("design"), QStringLiteral("en")));
        }
        const QString page = creditsPage(table, code);
        for (const CreditRole& role : creditRoles(table, code)) {
            EXPECT_FALSE(role.role.isEmpty());
            EXPECT_FALSE(role.who.isEmpty());
            // The page holds escaped text, so the heading is escaped before the search; a plain
            // ampersand would otherwise not be found.
            EXPECT_TRUE(page.contains(role.role.toHtmlEscaped())) << role.role.toStdString();
        }
        // Matches inside longer words and in any case, so no translation may contain these four
        // letters in a row.
        EXPECT_FALSE(page.contains(QStringLiteral("team"), Qt::CaseInsensitive));
    }
}

TEST(CreditsTable, ABrokenTableIsRefusedWithItsReason) {
    CreditsTable table;
    QString error;
    ASSERT_TRUE(parseCreditsTable(smallTable(), table, error)) << error.toStdString();
    EXPECT_EQ(table.text(QStringLiteral("thanks"), QStringLiteral("de")), QStringLiteral("thanks de"));
    // The small table has no French column, so the lookup gives empty text.
    EXPECT_TRUE(table.text(QStringLiteral("thanks"), QStringLiteral("fr")).isEmpty());
    // Each case pairs a damaged table with a fragment of the expected message. Taking "thanks de"
    // away with its tab leaves two cells where two languages need three, hence "cells"; putting a
    // blank in its place keeps the count and reaches the empty cell check.
    const struct {
        const char* what;
        QString text;
        const char* reason;
    } cases[] = {
        {"no header", QString(smallTable()).remove(QStringLiteral("key\ten\tde\n")), "header"},
        {"a missing cell", QString(smallTable()).replace(QStringLiteral("\tthanks de"), QString()), "cells"},
        {"an empty cell", QString(smallTable()).replace(QStringLiteral("thanks de"), QStringLiteral(" ")),
         "no de text"},
        {"an unknown row", smallTable() + QStringLiteral("team\ta\tb\n"), "unknown or repeated"},
        {"a repeated row", smallTable() + QStringLiteral("thanks\ta\tb\n"), "unknown or repeated"},
        {"a missing row", QString(smallTable()).remove(QStringLiteral("levels_by\tlevels_by en\tlevels_by de\n")),
         "no row \"levels_by\""},
        {"nothing", QString(), "header"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same table serves all the cases, which works because parsing clears it first.
        EXPECT_FALSE(parseCreditsTable(c.text, table, error));
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
    }
}

// Each role names who or what made that part, and every library and
// typeface comes with its licence.
TEST(CreditsLines, RolesLibrariesAndTypefacesWithTheirLicences) {
    CreditsTable table;
    QString error;
    ASSERT_TRUE(parseCreditsTable(shippedText(), table, error));
    const std::vector<CreditLine> lines = creditLines(table, QStringLiteral("en"));
    QStringList text;
    for (const CreditLine& line : lines) text << line.text;
    // Joining with line breaks lets an expected string span two lines: "SDL_mixer 1.2\nZlib" is
    // found only if the licence directly follows the name.
    const QString all = text.join(QLatin1Char('\n'));
    for (const char* expected :
         {"Game design", "Programming", "Pictures and movies", "Music and sound", "Levels", "Translations",
          "painted with Qt by our own art generator", "rendered by our movie generator, encoded with FFmpeg",
          "SDL 1.2\nLGPL-2.1-or-later", "SDL_mixer 1.2\nZlib", "Qt 6\n", "FFmpeg\n", "Comfortaa\nOFL-1.1",
          "WenQuanYi Micro Hei\nApache-2.0", "Thank you for playing!"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(expected))) << expected;
    EXPECT_EQ(lines.front().kind, CreditKind::Title);
}
