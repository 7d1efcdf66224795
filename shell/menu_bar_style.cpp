// shell/menu_bar_style.cpp -- the menu bar without Alt-key navigation.
#include "shell/menu_bar_style.h"

// Answers the hint for Alt-key menu navigation with 0 and hands every other query to the base
// style unchanged.
int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const {
    if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
