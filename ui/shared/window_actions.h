#pragma once

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace zendaro {

// What the keys do alike in the main window and in "Altri dati", wherever the focus is: each made
// once, as an action whose key its menu items show.
struct WindowActions {
  QAction* copyAll;          // "Copia tutti i risultati", Ctrl+Shift+C
  QAction* moreFigures;      // "Altri dati", Ctrl+I
  QAction* comparedScreens;  // "Schermi confrontati", Ctrl+L
  QAction* scaleRanges;      // "Diagonali per ogni scala", Ctrl+D
  QAction* ruler;            // "Righello", Ctrl+R
  QAction* close;            // the window it is pressed in, by the desktop's key (Ctrl+W)
  QAction* quit;             // the program, by the desktop's key (Ctrl+Q)
  QAction* openMenu;         // the focused control's menu, Shift+F10, as the Menu key
};

// Made on the main window, whose life they share; closing it ends the program. Copying,
// opening each window and the menu are what the features that own them connect.
WindowActions MakeWindowActions(QWidget& mainWindow);

// Makes the keys of `actions` live in `window`.
void BindWindowActions(QWidget& window, const WindowActions& actions);

// Ends a control's menu with what the main window's menus all offer: copying all results, "Altri
// dati", "Schermi confrontati", "Diagonali per ogni scala" and the ruler.
void AddWindowActions(QMenu& menu, const WindowActions& actions);

}  // namespace zendaro
