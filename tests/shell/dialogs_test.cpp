// tests/shell/dialogs_test.cpp -- the About box's contents, the product
// picture, the newsletter dialog's address check and mail, the help pages'
// places and the error box's text.
#include <gtest/gtest.h>

#include <QLabel>
#include <QUrlQuery>

#include <set>

#include "shell/about_dialog.h"
#include "shell/app_main.h"
#include "shell/help_manager.h"
#include "shell/product_picture.h"
#include "shell/product_resources.h"
#include "shell/subscription_dialog.h"

namespace {

// Tests the small parts of the shell around the game: the About box, the painted product picture,
// the newsletter sign-up, the help paths and the error text. Most are checked through static or
// free functions that return a value, so no dialog has to be opened. The About box is the
// exception: it is built and filled through its setters, then read back through its child labels,
// which needs a running QApplication.
TEST(AboutDialog, ShowsTheNameVersionYearsAndTheCompiledInCredits) {
    // Comes before the credits page is set, as a path starting with ':/' is looked up among the
    // resources compiled into the program.
    registerProductResources();
    AboutDialog dialog;
    dialog.setFullProductName(QStringLiteral("Pellanor Ferrowick"));
    dialog.setVersion(QStringLiteral("1.0"));
    dialog.setCopyrightYears(QStringLiteral("2025"));
    dialog.setCreditsPage(QStringLiteral(":/productinfo/credits.html"));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Pellanor Ferrowick")));
    EXPECT_TRUE(labels.contains(QStringLiteral("Version 1.0")));
    EXPECT_TRUE(labels.join(QLatin1Char(' ')).contains(QStringLiteral("2025")));
    EXPECT_TRUE(dialog.creditsHtml().contains(QStringLiteral("Built with")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Pellanor Ferrowick"));
}

TEST(ProductPicture, IsAPaintedSceneNotAFlatFill) {
    const QImage picture = paintProductPicture(QSize(240, 180));
    // Stops here on a wrong size, since the counts below are meant for 240 by 180 pixels.
    ASSERT_EQ(picture.size(), QSize(240, 180));
    std::set<QRgb> colours;
    int reddish = 0;
    // Every second pixel both ways is enough: 120 by 90, or 10800 samples.
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QRgb c = picture.pixel(x, y);
            colours.insert(c);
            if (qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110) ++reddish;
        }
    }
    // A flat fill would give one colour and a plain two-colour picture two, so more than 200 needs
    // real shading.
    EXPECT_GT(colours.size(), 200u);
    EXPECT_GT(reddish, 20) << "the red engine is in the picture";
}

TEST(SubscriptionDialog, AcceptsOnlyPlausibleAddresses) {
    struct Case {
        const char* address;
        bool plausible;
    };
    // Blanks around an address are accepted but one inside is not; there must be exactly one '@'
    // with a name before it, and the part after it needs a dot with something behind.
    const Case cases[] = {
        {"ann@example.org", true},    {"  ann.b@mail.example.org ", true},
        {"ann@example", false},       {"ann.example.org", false},
        {"ann@@example.org", false},  {"@example.org", false},
        {"ann b@example.org", false}, {"", false},
        {"ann@example.", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SubscriptionDialog::isPlausibleAddress(QString::fromLatin1(c.address)), c.plausible) << c.address;
}

TEST(SubscriptionDialog, TheMailNamesTheAddressAndGoesToTheNewsletter) {
    const QUrl mail = SubscriptionDialog::subscriptionMail(QStringLiteral(" ann@example.org "));
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(mail.path(), QStringLiteral("newsletter@pellanor.com"));
    // The body is read fully decoded below, so an '@' written as %40 in the link still matches.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject")), QStringLiteral("Subscribe"));
    EXPECT_TRUE(
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).contains(QStringLiteral("ann@example.org")));
}

TEST(HelpManager, PagesAndTheManualLieInTheResourcesFolder) {
    // Only the ends of the paths are compared, because the folder in front depends on where the
    // program lies.
    EXPECT_TRUE(HelpManager::pagePath(HelpPage::Support).endsWith(QStringLiteral("Resources/help/support.html")));
    EXPECT_TRUE(HelpManager::pagePath(HelpPage::Feedback).endsWith(QStringLiteral("/help/feedback.html")));
    EXPECT_TRUE(HelpManager::manualPath().endsWith(QStringLiteral("Resources/ferrowick-manual.pdf")));
    EXPECT_FALSE(HelpManager::openLocalFile(QStringLiteral("/nonexistent/nothing.html")));
}

TEST(ErrorBox, JoinsItsTwoSentencesWithOneBlank) {
    EXPECT_EQ(errorBoxTitle(), QStringLiteral("An error occurred."));
    EXPECT_EQ(errorBoxText(), QStringLiteral("The application will be terminated by an application error. "
                                             "Please verify your installation to solve this problem."));
}

}  // namespace
