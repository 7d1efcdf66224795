// tools/manual/manual_markup.cpp -- reading the manual's markup and writing
// it as HTML, the one form both the PDF and the help pages are made from.
#include "tools/manual/manual_markup.h"

#include <QRegularExpression>

namespace {

// Turns marked-up text into a list of blocks, and those blocks into an HTML page. parseManual
// reads the source line by line and fills a ManualDocument, joining neighbouring bullets or table
// rows into one block. manualHtml then walks the blocks in order and passes headings, paragraphs,
// bullets and cells through inlineHtml, which escapes the text and builds the links. Link markup
// therefore stays raw in the document until the page is written.
QString cell(const QString& raw) { return raw.trimmed(); }

}  // namespace

// Each line is judged by its first characters after trimming, and open is the only memory carried
// from one line to the next. A marker with nothing behind it, such as a lone "#", has lost its
// trailing space by then and becomes a paragraph. A second title or subtitle line replaces the
// first.
ManualDocument parseManual(const QString& source) {
    ManualDocument document;
    ManualBlock* open = nullptr;  // the paragraph, list or table being filled
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty()) {
            // A blank line ends the list or table, so bullets on both sides of it become two
            // lists.
            open = nullptr;
            continue;
        }
        if (line.startsWith(QLatin1String("= "))) {
            document.title = line.mid(2).trimmed();
            open = nullptr;
        } else if (line.startsWith(QLatin1String("~ "))) {
            document.subtitle = line.mid(2).trimmed();
            open = nullptr;
        } else if (line.startsWith(QLatin1String("## "))) {
            document.blocks.append({BlockKind::Subsection, line.mid(3).trimmed(), {}, {}});
            open = nullptr;
        } else if (line.startsWith(QLatin1String("# "))) {
            document.blocks.append({BlockKind::Section, line.mid(2).trimmed(), {}, {}});
            open = nullptr;
        } else if (line.startsWith(QLatin1String("- "))) {
            if (open == nullptr || open->kind != BlockKind::Bullets) {
                document.blocks.append({BlockKind::Bullets, {}, {}, {}});
                // The pointer leads into the block list, which may move its elements when it
                // grows, so each branch that appends also clears open or points it at the new last
                // block.
                open = &document.blocks.last();
            }
            open->items.append(line.mid(2).trimmed());
        } else if (line.startsWith(QLatin1Char('|'))) {
            if (open == nullptr || open->kind != BlockKind::Table) {
                document.blocks.append({BlockKind::Table, {}, {}, {}});
                open = &document.blocks.last();
            }
            QStringList cells = line.mid(1).split(QLatin1Char('|'));
            // The closing bar leaves an empty last piece: "| a | b |" splits into a, b and
            // nothing, and the nothing is dropped. Only one piece goes, so "| a | |" keeps its
            // empty second cell.
            if (!cells.isEmpty() && cells.last().trimmed().isEmpty()) cells.removeLast();
            QStringList row;
            for (const QString& c : cells) row.append(cell(c));
            open->rows.append(row);
        } else {
            // A line of text is a paragraph of its own: the source keeps one
            // paragraph a line.
            document.blocks.append({BlockKind::Paragraph, line, {}, {}});
            open = nullptr;
        }
    }
    return document;
}

QString inlineHtml(const QString& text) {
    // The label may hold anything but a closing bracket, the address anything but a closing
    // parenthesis or white space, so "[a](b c)" stays plain text.
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]+)\\]\\(([^)\\s]+)\\)"));
    QString out;
    qsizetype at = 0;
    auto it = link.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        // Both values go into one arg call, so a "%2" inside an address is not taken for a
        // placeholder.
        out +=
            QStringLiteral("<a href=\"%1\">%2</a>").arg(m.captured(2).toHtmlEscaped(), m.captured(1).toHtmlEscaped());
        // In "See [x](y) now" the link covers 4 to 10, so at becomes 10 and " now" is added after
        // the loop.
        at = m.capturedEnd();
    }
    out += text.mid(at).toHtmlEscaped();
    return out;
}

QString manualHtml(const ManualDocument& document, const QString& coverImage) {
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
                .arg(document.title.toHtmlEscaped());
    html += QStringLiteral(
        "<style>\n"
        "body { font-family: 'Noto Sans', sans-serif; color: #2b2118; background: #fbf6ec; margin: 2em; }\n"
        "h1, h2, h3 { font-family: 'Comfortaa', 'Noto Sans', sans-serif; color: #4a2f1b; }\n"
        "h1 { font-size: 26pt; margin-bottom: 0; }\n"
        "p.subtitle { font-size: 14pt; color: #7a5a3a; margin-top: 0; }\n"
        "h2 { font-size: 16pt; border-bottom: 2px solid #e2bc86; margin-top: 1.4em; }\n"
        "h3 { font-size: 12pt; margin-top: 1em; }\n"
        "table { border-collapse: collapse; margin: 0.5em 0; }\n"
        "td { padding: 3px 10px; border-bottom: 1px solid #e2bc86; vertical-align: top; }\n"
        "td.key { font-weight: bold; white-space: nowrap; color: #4a2f1b; }\n"
        "a { color: #2f6fc2; }\n"
        "</style>\n</head>\n<body>\n");
    html += QStringLiteral("<h1>%1</h1>\n").arg(document.title.toHtmlEscaped());
    if (!document.subtitle.isEmpty())
        html += QStringLiteral("<p class=\"subtitle\">%1</p>\n").arg(document.subtitle.toHtmlEscaped());
    if (!coverImage.isEmpty())
        html += QStringLiteral("<p align=\"center\"><img src=\"%1\"></p>\n").arg(coverImage.toHtmlEscaped());
    for (const ManualBlock& block : document.blocks) {
        switch (block.kind) {
        case BlockKind::Section: html += QStringLiteral("<h2>%1</h2>\n").arg(inlineHtml(block.text)); break;
        case BlockKind::Subsection: html += QStringLiteral("<h3>%1</h3>\n").arg(inlineHtml(block.text)); break;
        case BlockKind::Paragraph: html += QStringLiteral("<p>%1</p>\n").arg(inlineHtml(block.text)); break;
        case BlockKind::Bullets:
            html += QStringLiteral("<ul>\n");
            for (const QString& item : block.items) html += QStringLiteral("<li>%1</li>\n").arg(inlineHtml(item));
            html += QStringLiteral("</ul>\n");
            break;
        case BlockKind::Table:
            html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\">\n");
            for (const QStringList& row : block.rows) {
                html += QStringLiteral("<tr>");
                // The first cell of a row gets the key class, which the style sheet makes bold and
                // keeps on one line.
                for (qsizetype c = 0; c < row.size(); ++c)
                    html += QStringLiteral("<td%1>%2</td>")
                                .arg(c == 0 ? QStringLiteral(" class=\"key\"") : QString(), inlineHtml(row[c]));
                html += QStringLiteral("</tr>\n");
            }
            html += QStringLiteral("</table>\n");
            break;
        }
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}
