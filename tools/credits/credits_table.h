// tools/credits/credits_table.h -- the credits' words (assets/text/
// credits.tsv): one row per text, one column per language.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct CreditsTable {
    QStringList codes;                // "en", "fr", ... from the header
    QMap<QString, QStringList> rows;  // key -> one cell per code
    // The text of a row in a language; empty when either is unknown.
    QString text(const QString& key, const QString& code) const;
};

// The keys every table must hold, in no particular order.
const QStringList& creditsKeys();

// Parses the table's text. Refuses (false, with a reason in `error`) a table
// without its header, a row of the wrong number of cells, an empty cell, an
// unknown or repeated key, or a missing one.
bool parseCreditsTable(const QString& text, CreditsTable& table, QString& error);
