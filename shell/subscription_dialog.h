// shell/subscription_dialog.h -- the newsletter sign-up: says what the
// newsletter is, takes an address and hands a ready mail to the player's
// mail program. Nothing is sent without the player sending it there.
#pragma once

#include <QDialog>
#include <QUrl>

class QLineEdit;
class QPushButton;

class SubscriptionDialog : public QDialog {
    Q_OBJECT
public:
    explicit SubscriptionDialog(QWidget* parent = nullptr);

    // Shows the dialog modally; modal false shows it and returns.
    static void showDialog(bool modal, QWidget* parent);

    // A plausible address: something, one @, a domain with a dot.
    static bool isPlausibleAddress(const QString& address);
    // The mailto: link that asks for the subscription of that address.
    static QUrl subscriptionMail(const QString& address);

private:
    void subscribe();

    QLineEdit* address_ = nullptr;
    QPushButton* subscribe_ = nullptr;
};
