// tests/shell/manual_output_test.cpp -- the manual generator writes the PDF
// and the four help pages, and the same texts give the same bytes.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString generator() { return QStringLiteral(FERROWICK_BUILD_DIR "/tools/manual/gen_manual"); }

// The generator takes the folder of texts first and the output folder second. A program that does
// not start or runs longer than 60 seconds makes waitForFinished return false; the exit status is
// tested before the code because the code means nothing after a crash.
bool generate(const QString& into) {
    QProcess run;
    run.start(generator(), {QStringLiteral(FERROWICK_SOURCE_DIR "/assets/manual"), into});
    return run.waitForFinished(60000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// Hashes each name and then its content in a fixed order, so equal digests mean equal files under
// equal names. A file that cannot be opened gives an empty array, which no SHA-256 result is;
// callers must test for that, as two empty results would compare equal.
QByteArray digestOf(const QString& folder) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : {QStringLiteral("ferrowick-manual.pdf"), QStringLiteral("help/product.html"),
                                QStringLiteral("help/website.html"), QStringLiteral("help/support.html"),
                                QStringLiteral("help/feedback.html")}) {
        QFile file(QDir(folder).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result();
}

TEST(ManualOutput, WritesEveryFileAndTheSameBytesTwice) {
    if (!QFile::exists(generator())) GTEST_SKIP() << "the generator is not built";
    // Two separate folders keep the second run from finding anything the first one wrote.
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(generate(first.path()));
    ASSERT_TRUE(generate(second.path()));
    const QByteArray a = digestOf(first.path());
    ASSERT_FALSE(a.isEmpty()) << "a file is missing";
    // If only the second run lacks a file, its digest is empty and differs from the first, so this
    // catches that too.
    EXPECT_EQ(a, digestOf(second.path()));

    QFile pdf(QDir(first.path()).filePath(QStringLiteral("ferrowick-manual.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // The newline or space after the word keeps the page tree's "/Type /Pages" out of the count.
    // More than 2 asks for at least three pages.
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2) << "a manual of several pages";
}

// The support page tells where the game really looks for its data (it said
// the data must lie beside the program) and where a crash report goes.
TEST(ManualOutput, TheSupportPageSaysWhereTheDataAndTheReportsAre) {
    if (!QFile::exists(generator())) GTEST_SKIP() << "the generator is not built";
    QTemporaryDir out;
    ASSERT_TRUE(generate(out.path()));
    QFile page(QDir(out.path()).filePath(QStringLiteral("help/support.html")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    for (const char* words : {"share/games/ferrowick", "share/ferrowick", "XDG_DATA_DIRS", "ferrowick-data",
                              "~/.local/share/ferrowick", "~/.local/state/ferrowick"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(words))) << words;
    EXPECT_FALSE(text.contains(QStringLiteral("needs the folder Resources beside the program")));
}

}  // namespace
