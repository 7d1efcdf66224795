// shell/menu_bar_style.h -- the menu bar's style: the platform's own, except
// that Alt alone never puts the bar in keyboard navigation, where the next
// arrow key would open a menu instead of steering the train.
#pragma once

#include <QProxyStyle>

class MenuBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
