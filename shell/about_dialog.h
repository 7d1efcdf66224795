// shell/about_dialog.h -- the About box: the product's picture and name, its
// version and years, and the credits page from the program's resources.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;
class QTextBrowser;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    void setFullProductName(const QString& name);
    void setVersion(const QString& version);
    void setProductPicture(const QImage& picture);
    // A Qt resource path such as ":/productinfo/credits.html".
    void setCreditsPage(const QString& resource);
    void setCopyrightYears(const QString& years);

    QString creditsHtml() const;

private:
    void updateTitle();

    QLabel* picture_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* years_ = nullptr;
    QTextBrowser* credits_ = nullptr;
    QString productName_;
};
