#pragma once

#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QImage>

#include <utility>
#include <vector>

// The style, font and colours of both programs. Call it once, after the QApplication is made.
void ApplyLook();

// A drawing of resources/icons, by its name without extension.
QIcon ShippedIcon(const QString& name);
// The picture that a painter has drawn, without the painter's engine and the buffers that its drawing grew, which the
// picture would otherwise keep for as long as it lives: a copy of its pixels alone. On any thread.
QImage WithoutPainter(QImage drawn);

// The icons that a window shows first, drawn beforehand at the sizes that it will ask for. IconsToDraw names them
// and KeepDrawnIcons keeps them where ShippedIcon's pictures of those sizes are then found, both on the window thread;
// DrawIcons may run on any thread, and uses nothing but what it is given.
struct DrawnIcon {
    QString path;
    QSize size;
    QImage picture;
};
std::vector<DrawnIcon> IconsToDraw(const std::vector<std::pair<QString, QSize>>& wanted);
void DrawIcons(std::vector<DrawnIcon>& icons);
void KeepDrawnIcons(std::vector<DrawnIcon> drawn);

// The window that a new dialog belongs to; null before there is one.
QWidget* FrontWindow();
// Asks a window for its help page: a box sends it to the window that it came from, since it has no page of its own.
inline constexpr QEvent::Type HelpRequested = QEvent::Type(QEvent::User + 1);
// Runs a dialog, with the arrow in place of any wait cursor.
int RunModal(QDialog& dialog);
// Moves a window to an edge or the middle of its screen's work area.
void SetWindowLocation(QWidget& window, Qt::Alignment place);
// Gives a control the keyboard focus, first turning to the page that holds it.
void FocusControl(QWidget* control);

// A control as a message names it: its caption, and the tab that it is on ("Email 1 (Personal #1 tab)").
QString FieldPlace(const QWidget* control);
// A caption as a person reads it: without mnemonic, padding or shortcut.
QString PlainCaption(const QString& caption);
// Any text as a caption, with its ampersands shown instead of taken for mnemonics.
QString LiteralCaption(QString text);
// Any text as a tool tip: wrapped, and never taken for markup.
QString PlainToolTip(const QString& text);
