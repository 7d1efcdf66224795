// screens/menu_keys.h -- the player's chosen controls as the menus read them:
// a key or pad button given to a direction, to the pause menu or to the
// screenshot arrives at every page as the arrow, Escape or F12 it stands for.
#pragma once

#include <SDL.h>

// Which of a page's keys follow the chosen controls: all of them, or only the
// pad's buttons (a page that types text keeps every key of the keyboard).
enum class MenuKeys { All, PadOnly };

// Rewrites a pressed key as the menus read it. A key or button given to a
// direction becomes that arrow (from the pad, a press of its stick), one
// given to the pause menu Escape (the pad's back button), one given to the
// screenshot F12. Every other key stays as it is: the arrows, Return and
// Escape keep their work in the menus unless the player gave them to one of
// those actions, and a default key given to the pause, the hint or the
// restart (which mean nothing in a menu) still does its menu work. A click
// made into Return is left alone.
void followChosenControls(SDL_keysym& key, MenuKeys which);
