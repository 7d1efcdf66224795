// tools/credits/credits_table.cpp -- reading and checking the credits' table.
#include "tools/credits/credits_table.h"

// Reads tab-separated text into a CreditsTable and looks up single cells in it. The header fixes
// the languages, and a row keeps its cells in header order without the key, so a code's position
// in codes is also its index in the row. creditsKeys serves twice in parsing: to refuse strange
// keys during the read and to find absent ones after it. After a refusal the table may be partly
// filled and should not be used.
QString CreditsTable::text(const QString& key, const QString& code) const {
    const int column = codes.indexOf(code);
    const auto row = rows.find(key);
    // The size test matters for tables filled by other means, as the members are public; the
    // parser accepts only rows of full length.
    if (column < 0 || row == rows.end() || column >= row->size()) return {};
    return row->at(column);
}

const QStringList& creditsKeys() {
    static const QStringList keys = {
        QStringLiteral("credits"),     QStringLiteral("subtitle"),  QStringLiteral("about"),
        QStringLiteral("design"),      QStringLiteral("code"),      QStringLiteral("pictures"),
        QStringLiteral("sound"),       QStringLiteral("levels"),    QStringLiteral("translations"),
        QStringLiteral("libraries"),   QStringLiteral("typefaces"), QStringLiteral("developers"),
        QStringLiteral("pictures_by"), QStringLiteral("movies_by"), QStringLiteral("sound_by"),
        QStringLiteral("levels_by"),   QStringLiteral("licence"),   QStringLiteral("licence_text"),
        QStringLiteral("thanks"),
    };
    return keys;
}

bool parseCreditsTable(const QString& text, CreditsTable& table, QString& error) {
    // Clearing first lets a table be reused; rows left from an earlier parse would be refused as
    // repeated.
    table = CreditsTable{};
    int lineNumber = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // Skipped lines count too, so the number in a message is the line's place in the file.
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        // Empty codes mean the header is still to come. A header needs at least one language, so
        // this branch is taken no more once one is accepted.
        if (table.codes.isEmpty()) {
            if (cells.size() < 2 || cells.front() != QStringLiteral("key")) {
                error = QStringLiteral("line %1: the header must start with \"key\"").arg(lineNumber);
                return false;
            }
            table.codes = cells.mid(1);
            continue;
        }
        if (cells.size() != table.codes.size() + 1) {
            error = QStringLiteral("line %1: %2 cells for %3 languages")
                        .arg(lineNumber)
                        .arg(cells.size() - 1)
                        .arg(table.codes.size());
            return false;
        }
        const QString key = cells.front();
        if (!creditsKeys().contains(key) || table.rows.contains(key)) {
            error = QStringLiteral("line %1: unknown or repeated row \"%2\"").arg(lineNumber).arg(key);
            return false;
        }
        // Cell 0 is the key, so cell c belongs to language c - 1. A cell of blanks counts as
        // empty.
        for (int c = 1; c < cells.size(); ++c) {
            if (cells[c].trimmed().isEmpty()) {
                error = QStringLiteral("line %1: no %2 text for \"%3\"").arg(lineNumber).arg(table.codes[c - 1], key);
                return false;
            }
        }
        table.rows.insert(key, cells.mid(1));
    }
    if (table.codes.isEmpty()) {
        error = QStringLiteral("no header");
        return false;
    }
    // Strange and repeated keys are already refused, so passing here means the rows are exactly
    // the listed keys.
    for (const QString& key : creditsKeys()) {
        if (!table.rows.contains(key)) {
            error = QStringLiteral("no row \"%1\"").arg(key);
            return false;
        }
    }
    return true;
}
