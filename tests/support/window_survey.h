#pragma once

#include <QStringList>
#include <QWidget>

// A window as a screen reader finds it.

// The visible controls, in tab order.
QList<QWidget*> ControlsOf(QWidget* window);
// What a control is called: its accessible name, its label's text, its own text.
QStringList CaptionsOf(QWidget* control);
// What a control holds or shows.
QString ValueOf(QWidget* control);
// The rows of a list or drop-down list, with tabs between columns.
QStringList EntriesOf(QWidget* control);
// Every text in the window, for a failure's message.
QString Describe(QWidget* window);
// The notes that the windows show for their fields, each whole where its room cuts it short.
QStringList ShownNotes();
// The controls that a shown note lies over, by their first captions.
QStringList CoveredByNotes();
// Where each control of the window stands on the screen, and how large it is, in a line each under its first caption.
QStringList ControlPlaces(QWidget* window);

// What is wrong with one of our windows: larger than a small screen, a control without a caption, a caption cut off
// or on two lines, a letter underlined twice in the window or one of its menus, no help page.
QStringList FaultsOf(QWidget* window);
// Empty when the window fits a screen of 1366 x 768.
QString SizeFault(QWidget* window);
