// tools/credits/credits_lines.cpp -- the credits' content: who made what,
// and what the game is built with, as scrolling lines and as a page.
#include "tools/credits/credits_lines.h"

// Builds the credits in two shapes from the same sources: a flat list of typed lines for the strip
// and an HTML page. The words come from the table under fixed keys in the requested language,
// while the library and typeface names are constants. creditLines and creditsPage both walk
// creditRoles and then the two static lists, so an entry added there appears in both. A key or
// language the table lacks gives empty text rather than an error, so the table should have passed
// parseCreditsTable first.
std::vector<CreditRole> creditRoles(const CreditsTable& t, const QString& code) {
    const auto text = [&](const char* key) { return t.text(QString::fromLatin1(key), code); };
    return {
        {text("design"), {text("developers")}},
        {text("code"), {text("developers")}},
        {text("pictures"), {text("pictures_by"), text("movies_by")}},
        {text("sound"), {text("sound_by")}},
        {text("levels"), {text("levels_by")}},
        {text("translations"), {text("developers")}},
    };
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference or, as the loops below do, its address.
const std::vector<CreditPart>& creditLibraries() {
    // As the packages' copyright files state them.
    static const std::vector<CreditPart> parts = {
        {"SDL 1.2", "LGPL-2.1-or-later"},
        {"SDL_mixer 1.2", "Zlib"},
        {"libmikmod", "LGPL-2.0-or-later"},
        {"Qt 6", "LGPL-3.0-only OR GPL-2.0-or-later"},
        {"FFmpeg", "LGPL-2.1-or-later, GPL-2.0-or-later"},
    };
    return parts;
}

const std::vector<CreditPart>& creditTypefaces() {
    static const std::vector<CreditPart> parts = {
        {"Comfortaa", "OFL-1.1"},
        {"Noto Sans", "OFL-1.1"},
        {"WenQuanYi Micro Hei", "Apache-2.0 OR GPL-3.0-only WITH Font-exception-2.0"},
    };
    return parts;
}

std::vector<CreditLine> creditLines(const CreditsTable& t, const QString& code) {
    const auto text = [&](const char* key) { return t.text(QString::fromLatin1(key), code); };
    std::vector<CreditLine> lines = {
        {CreditKind::Title, QStringLiteral("Ferrowick")},
        {CreditKind::Small, text("subtitle")},
        {CreditKind::Gap, {}},
    };
    for (const CreditRole& role : creditRoles(t, code)) {
        lines.push_back({CreditKind::Heading, role.role});
        // Contributors are told apart by their wording: text equal to the developers' cell becomes
        // a Text line, anything else, such as a generator's description, a Small one.
        for (const QString& who : role.who)
            lines.push_back({who == text("developers") ? CreditKind::Text : CreditKind::Small, who});
    }
    // The pairs hold pointers, so the loop walks the static lists without copying them; the first
    // member is a table key, translated when the heading is added.
    for (const auto& [heading, parts] :
         {std::pair{"libraries", &creditLibraries()}, std::pair{"typefaces", &creditTypefaces()}}) {
        lines.push_back({CreditKind::Gap, {}});
        lines.push_back({CreditKind::Heading, text(heading)});
        for (const CreditPart& part : *parts) {
            lines.push_back({CreditKind::Text, QString::fromUtf8(part.name)});
            lines.push_back({CreditKind::Small, QString::fromUtf8(part.licence)});
        }
    }
    // Two gaps of 44 pixels set the closing thanks 88 pixels below the last licence.
    lines.push_back({CreditKind::Gap, {}});
    lines.push_back({CreditKind::Gap, {}});
    lines.push_back({CreditKind::Heading, text("thanks")});
    return lines;
}

namespace {

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

QString creditsPage(const CreditsTable& t, const QString& code) {
    // Unlike the lambda in creditLines, this one escapes, so its results go into the markup as
    // they are.
    const auto text = [&](const char* key) { return escaped(t.text(QString::fromLatin1(key), code)); };
    QString page;
    // Both values go into one arg call, which fills the markers in a single pass; a percent sign
    // and digit inside a translation is then not taken for a marker.
    page +=
        QStringLiteral(
            "<html lang=\"%1\">\n<head><meta charset=\"utf-8\"><title>Pellanor Ferrowick &ndash; %2</title></head>\n")
            .arg(code, text("credits"));
    page += QStringLiteral("<body style=\"font-family: sans-serif;\">\n<h2>Pellanor Ferrowick</h2>\n");
    page += QStringLiteral("<p>%1</p>\n\n<h3>%2</h3>\n<table cellspacing=\"4\">\n").arg(text("about"), text("credits"));
    for (const CreditRole& role : creditRoles(t, code)) {
        QStringList who;
        // creditRoles returns plain text, so names are escaped here, one by one, before the join;
        // escaping afterwards would turn the line breaks into visible text.
        for (const QString& w : role.who) who << escaped(w);
        page += QStringLiteral("<tr><td valign=\"top\"><b>%1</b></td><td>%2</td></tr>\n")
                    .arg(escaped(role.role), who.join(QStringLiteral("<br>")));
    }
    page += QStringLiteral("</table>\n\n<h3>%1</h3>\n<p>%2</p>\n").arg(text("licence"), text("licence_text"));
    for (const auto& [heading, parts] :
         {std::pair{"libraries", &creditLibraries()}, std::pair{"typefaces", &creditTypefaces()}}) {
        page += QStringLiteral("\n<h3>%1</h3>\n<ul>\n").arg(text(heading));
        for (const CreditPart& part : *parts)
            page += QStringLiteral("<li>%1 (%2)</li>\n")
                        .arg(escaped(QString::fromUtf8(part.name)), escaped(QString::fromUtf8(part.licence)));
        page += QStringLiteral("</ul>\n");
    }
    page += QStringLiteral("\n<p><b>%1</b></p>\n</body>\n</html>\n").arg(text("thanks"));
    return page;
}
