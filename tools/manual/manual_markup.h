// tools/manual/manual_markup.h -- the plain-text markup of the manual and the
// help pages, read into blocks: "= title", "~ subtitle", "# section",
// "## subsection", "- bullet", "| cell | cell |" rows, paragraphs otherwise;
// [text](address) links inside text.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class BlockKind { Section, Subsection, Paragraph, Bullets, Table };

struct ManualBlock {
    BlockKind kind = BlockKind::Paragraph;
    QString text;             // headings and paragraphs
    QStringList items;        // bullets
    QList<QStringList> rows;  // table rows of cells
};

struct ManualDocument {
    QString title;
    QString subtitle;
    QList<ManualBlock> blocks;
};

ManualDocument parseManual(const QString& source);

// Text with its links as HTML: special characters escaped, [a](b) as <a>.
QString inlineHtml(const QString& text);

// The whole document as one HTML page; coverImage names an image resource
// to show under the title (empty for none).
QString manualHtml(const ManualDocument& document, const QString& coverImage);
