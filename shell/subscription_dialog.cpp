// shell/subscription_dialog.cpp -- the newsletter dialog: an explanation, the
// address field, and a mailto: link opened only when the player asks.
#include "shell/subscription_dialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Collects an address and turns it into a mailto: link for the desktop to open. The typed text
// drives the Subscribe button through the plausibility check, and pressing the button runs the
// same check again before the link is built and opened. The check and the link builder are static
// and keep no state, so they work without a dialog.
const char* const kNewsletterAddress = "newsletter@pellanor.com";

}  // namespace

SubscriptionDialog::SubscriptionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SubscriptionDialog"));
    setWindowTitle(tr("Subscribe Free Newsletter"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("<p>The Pellanor newsletter comes a few times a year with news of our games: new "
                               "levels, updates and the next projects of the workshop.</p>"
                               "<p>Enter your e-mail address below. <b>Subscribe</b> opens your mail program with a "
                               "short request addressed to us; nothing is sent until you send that mail yourself. "
                               "You can leave the list at any time by answering any newsletter.</p>"),
                            this);
    text->setWordWrap(true);
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("address"));
    address_->setPlaceholderText(tr("name@example.org"));
    auto* buttons = new QDialogButtonBox(this);
    subscribe_ = buttons->addButton(tr("Subscribe"), QDialogButtonBox::AcceptRole);
    // The field starts empty and textChanged fires only on a change, so the button has to be
    // disabled here by hand.
    subscribe_->setEnabled(false);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(text);
    layout->addWidget(address_);
    layout->addWidget(buttons);
    connect(address_, &QLineEdit::textChanged, this,
            [this](const QString& value) { subscribe_->setEnabled(isPlausibleAddress(value)); });
    // Accepting goes through subscribe(), not straight to accept(), so the dialog closes only
    // after the link has been handed over.
    connect(buttons, &QDialogButtonBox::accepted, this, &SubscriptionDialog::subscribe);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SubscriptionDialog::showDialog(bool modal, QWidget* parent) {
    if (modal) {
        SubscriptionDialog dialog(parent);
        dialog.exec();
        return;
    }
    auto* dialog = new SubscriptionDialog(parent);
    // No one keeps this pointer, so the dialog deletes itself when closed. The modal one lives on
    // the stack and must not have this attribute.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

bool SubscriptionDialog::isPlausibleAddress(const QString& address) {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s.]+$"));
    return pattern.match(address.trimmed()).hasMatch();
}

QUrl SubscriptionDialog::subscriptionMail(const QString& address) {
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(QString::fromLatin1(kNewsletterAddress));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Subscribe"));
    // The address is trimmed here too, because the check accepts surrounding spaces without
    // removing them from the field.
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("Please add %1 to the Pellanor newsletter.").arg(address.trimmed()));
    mail.setQuery(query);
    return mail;
}

void SubscriptionDialog::subscribe() {
    if (!isPlausibleAddress(address_->text())) return;
    QDesktopServices::openUrl(subscriptionMail(address_->text()));
    accept();
}
