// shell/about_dialog.cpp -- the About box laid out: picture on the left,
// name, version and years beside it, the credits below, one Close button.
#include "shell/about_dialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextBrowser>

// Builds the whole box once, with its labels and credits view still empty, and lets the setters
// fill them in afterwards in any order. Child widgets are parented to the dialog, which deletes
// them with itself. The product name is also kept as a string, because the window title is
// composed from it.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutDialog"));
    auto* layout = new QGridLayout(this);
    picture_ = new QLabel(this);
    name_ = new QLabel(this);
    QFont big = name_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    name_->setFont(big);
    version_ = new QLabel(this);
    years_ = new QLabel(this);
    credits_ = new QTextBrowser(this);
    credits_->setObjectName(QStringLiteral("credits"));
    credits_->setOpenExternalLinks(true);
    credits_->setMinimumSize(420, 220);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // Close has the reject role in QDialogButtonBox, so its click arrives as rejected, not
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* text = new QVBoxLayout;
    text->addWidget(name_);
    text->addWidget(version_);
    text->addWidget(years_);
    text->addStretch(1);
    layout->addWidget(picture_, 0, 0);
    layout->addLayout(text, 0, 1);
    layout->addWidget(credits_, 1, 0, 1, 2);
    layout->addWidget(buttons, 2, 0, 1, 2);
}

void AboutDialog::updateTitle() { setWindowTitle(tr("About %1").arg(productName_)); }

void AboutDialog::setFullProductName(const QString& name) {
    productName_ = name;
    name_->setText(name);
    updateTitle();
}

void AboutDialog::setVersion(const QString& version) {
    // An empty version blanks the label instead of leaving the word without a number.
    version_->setText(version.isEmpty() ? QString() : tr("Version %1").arg(version));
}

void AboutDialog::setProductPicture(const QImage& picture) { picture_->setPixmap(QPixmap::fromImage(picture)); }

void AboutDialog::setCreditsPage(const QString& resource) {
    QFile file(resource);
    // If the resource cannot be opened, the credits shown before stay in place and no error is
    // reported.
    if (file.open(QIODevice::ReadOnly)) credits_->setHtml(QString::fromUtf8(file.readAll()));
}

void AboutDialog::setCopyrightYears(const QString& years) {
    years_->setText(QStringLiteral("\u00a9 %1 Pellanor").arg(years));
}

// This is Qt's own serialisation of the loaded document, so it will not match the resource's text
// character for character.
QString AboutDialog::creditsHtml() const { return credits_->toHtml(); }
