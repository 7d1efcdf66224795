// tools/credits/credits_lines.h -- what the credits say, in order: the
// roles and who or what filled them, the libraries and typefaces with their
// licences, in one language.
#pragma once

#include <QString>
#include <vector>

#include "tools/credits/credits_table.h"

enum class CreditKind { Title, Heading, Text, Small, Gap };

struct CreditLine {
    CreditKind kind;
    QString text;
};

// The role headings with the people or programs under them.
struct CreditRole {
    QString role;
    QStringList who;
};

// A library or typeface and its licence (an SPDX expression, the same in
// every language).
struct CreditPart {
    const char* name;
    const char* licence;
};

std::vector<CreditRole> creditRoles(const CreditsTable& table, const QString& code);
const std::vector<CreditPart>& creditLibraries();
const std::vector<CreditPart>& creditTypefaces();

// The lines of the scrolling credits.
std::vector<CreditLine> creditLines(const CreditsTable& table, const QString& code);

// The About box's credits page.
QString creditsPage(const CreditsTable& table, const QString& code);
