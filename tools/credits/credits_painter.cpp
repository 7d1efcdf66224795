// tools/credits/credits_painter.cpp -- painting the credits' strip: each
// line centred, long ones wrapped rather than shrunk past reading.
#include "tools/credits/credits_painter.h"

#include <QPainter>

#include "graphics/credits_layout.h"
#include "tools/art/pages_common.h"

namespace {

// Measures first and paints second. paintCreditsStrip turns the credit lines into placed rows,
// with wrapped splitting the long ones, and adds up the row heights to size the image. It then
// walks the same rows from the top, moving down by the stored heights, so measuring and painting
// cannot disagree. Both passes use one text width, the panel less this margin on either side.
constexpr double kMargin = 26.0;

double lineHeight(CreditKind kind) {
    switch (kind) {
    case CreditKind::Title: return 118;
    case CreditKind::Heading: return 64;
    case CreditKind::Text: return 51;
    case CreditKind::Small: return 36;
    case CreditKind::Gap: return 44;
    }
    // Reached only by a value outside the enumeration; the switch names all the kinds.
    return 51;
}

double fontSize(CreditKind kind) {
    switch (kind) {
    case CreditKind::Title: return 79;
    case CreditKind::Heading: return 38;
    case CreditKind::Text: return 34;
    case CreditKind::Small: return 24;
    case CreditKind::Gap: return 12;
    }
    return 26;
}

// Unicode's East Asian blocks start at 0x2E80 with the CJK radicals; kana and Han characters lie
// above it, Latin, Greek and Cyrillic letters below.
bool isWide(QChar c) { return c.unicode() >= 0x2E80; }

// Breaks a text into pieces that each fit the width at the size: at blanks
// for alphabets, between any two characters for Chinese and Japanese.
QStringList wrapped(const QString& text, paint::FontFace face, double size, double width) {
    const QFont font = paint::artFont(face, size);
    if (pages::inkWidth(font, text) <= width) return {text};
    QStringList pieces;
    QString current;
    // A trailing blank does not count against the width, since pieces are stored trimmed.
    const auto fits = [&](const QString& s) { return pages::inkWidth(font, s.trimmed()) <= width; };
    int i = 0;
    while (i < text.size()) {
        // The next unit: a word with its trailing blank, or one wide letter.
        int end = i + 1;
        // For "to be" the first unit is "to ": the scan stops once the character before end is a
        // blank. A wide letter ends a word as well.
        if (!isWide(text[i]))
            while (end < text.size() && !isWide(text[end]) && text[end - 1] != QLatin1Char(' ')) ++end;
        const QString unit = text.mid(i, end - i);
        // A unit too wide by itself is not split: with current empty it is taken whole.
        if (!current.isEmpty() && !fits(current + unit)) {
            pieces << current.trimmed();
            current.clear();
        }
        current += unit;
        i = end;
    }
    if (!current.trimmed().isEmpty()) pieces << current.trimmed();
    return pieces;
}

}  // namespace

QImage paintCreditsStrip(const std::vector<CreditLine>& lines, paint::FontFace face) {
    const double width = kCreditsPanelSize - 2 * kMargin;
    struct Placed {
        CreditKind kind;
        QString text;
        double height;
    };
    std::vector<Placed> placed;
    for (const CreditLine& line : lines) {
        // Titles stay on one row however long they are, and gaps have nothing to wrap.
        if (line.kind == CreditKind::Gap || line.kind == CreditKind::Title) {
            placed.push_back({line.kind, line.text, lineHeight(line.kind)});
            continue;
        }
        const QStringList pieces = wrapped(line.text, face, fontSize(line.kind), width);
        // Continuation rows sit closer than separate entries: a Text line in three pieces takes 51
        // + 44.2 + 44.2 = 139.4 pixels.
        for (int k = 0; k < pieces.size(); ++k)
            placed.push_back({line.kind, pieces[k], k == 0 ? lineHeight(line.kind) : fontSize(line.kind) * 1.3});
    }
    // Painting starts at 0, so these 40 pixels stay empty at the bottom; they also absorb the
    // fraction lost when the height becomes an integer.
    double height = 40;
    for (const Placed& p : placed) height += p.height;
    QImage strip(kCreditsPanelSize, static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    double y = 0;
    for (const Placed& line : placed) {
        if (line.kind != CreditKind::Gap) {
            const paint::FontFace lineFace = line.kind == CreditKind::Title ? paint::FontFace::Rounded : face;
            const QFont font = pages::fittedFont(lineFace, line.text, width, fontSize(line.kind), 14.0);
            const QRgb fill = line.kind == CreditKind::Heading ? paint::kLacquerYellow
                              : line.kind == CreditKind::Small ? 0xFFEAD9B8
                                                               : paint::kCream;
            // The anchor is the middle of the row: a title in the first row, 118 high, is placed
            // at y = 59.
            pages::paintSignText(p, font, line.text, QPointF(kCreditsPanelSize / 2.0, y + line.height / 2),
                                 line.kind == CreditKind::Small ? 1.6 : 2.6, fill);
        }
        y += line.height;
    }
    return strip;
}
