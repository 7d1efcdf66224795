// tests/shell/manual_markup_test.cpp -- the markup of the manual and the help
// pages: blocks, tables, links, and text that must not turn into HTML.
#include <gtest/gtest.h>

#include <QFile>

#include "tools/manual/manual_markup.h"

namespace {

TEST(ManualMarkup, ReadsTitlesHeadingsParagraphsListsAndTables) {
    const ManualDocument d =
        parseManual(QStringLiteral("= Title\n~ Sub\n\n# One\nFirst paragraph.\nSecond paragraph.\n"
                                   "- a\n- b\n\n- c\n## Two\n| P | pause |\n| H | hint | \n"));
    EXPECT_EQ(d.title, QStringLiteral("Title"));
    EXPECT_EQ(d.subtitle, QStringLiteral("Sub"));
    // The seven blocks are the heading One, two paragraphs, the list a and b, the list c, the
    // heading Two and the table. Each text line makes a paragraph of its own, even without a blank
    // line between, and the title and subtitle are kept outside the blocks. This is an ASSERT
    // because the checks below index up to block 6.
    ASSERT_EQ(d.blocks.size(), 7);
    EXPECT_EQ(d.blocks[0].kind, BlockKind::Section);
    EXPECT_EQ(d.blocks[1].kind, BlockKind::Paragraph);
    EXPECT_EQ(d.blocks[2].text, QStringLiteral("Second paragraph."));
    EXPECT_EQ(d.blocks[3].items, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(d.blocks[4].items, QStringList{QStringLiteral("c")}) << "a blank line starts a new list";
    EXPECT_EQ(d.blocks[5].kind, BlockKind::Subsection);
    ASSERT_EQ(d.blocks[6].rows.size(), 2);
    // This row has a space after its closing bar in the input; that must not add a third, empty
    // cell.
    EXPECT_EQ(d.blocks[6].rows[1], (QStringList{QStringLiteral("H"), QStringLiteral("hint")}));
}

TEST(ManualMarkup, EscapesTextAndWritesLinks) {
    struct Case {
        const char* text;
        const char* html;
    };
    // A link needs its round bracket directly after the square one: a space between them leaves
    // the text as it stands.
    const Case cases[] = {
        {"Ctrl & E <now>", "Ctrl &amp; E &lt;now&gt;"},
        {"write [to us](mailto:a@b.org) soon", "write <a href=\"mailto:a@b.org\">to us</a> soon"},
        {"[a](x) and [b](y)", "<a href=\"x\">a</a> and <a href=\"y\">b</a>"},
        {"not a [link] (here)", "not a [link] (here)"},
        {"$ saves", "$ saves"},
    };
    for (const Case& c : cases) EXPECT_EQ(inlineHtml(QString::fromUtf8(c.text)).toStdString(), c.html);
}

TEST(ManualMarkup, TheShippedManualHasItsSections) {
    // The real text is read from the source tree, so renaming one of the sections below or the
    // title in manual.txt fails here.
    QFile file(QStringLiteral(FERROWICK_SOURCE_DIR "/assets/manual/manual.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ManualDocument d = parseManual(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(d.title, QStringLiteral("Pellanor Ferrowick"));
    QStringList sections;
    for (const ManualBlock& b : d.blocks)
        if (b.kind == BlockKind::Section) sections << b.text;
    for (const char* wanted : {"Playing", "Options", "The level editor", "The window and its menus"})
        EXPECT_TRUE(sections.contains(QString::fromLatin1(wanted))) << wanted;
    const QString html = manualHtml(d, QString());
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"key\">F12</td>")));
}

}  // namespace
