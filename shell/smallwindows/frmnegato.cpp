/*
 * Covers one screen with a white, frameless window that stays on top until a key or mouse press
 * closes it.
 */
#include "shell/smallwindows/frmnegato.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

FrmNegato::FrmNegato(QScreen* screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmNegato"));
    setWindowTitle(QStringLiteral("Négatoscope"));
    setAccessibleName(QStringLiteral("Négatoscope : appuyez sur une touche ou cliquez pour le fermer"));
    // close() also deletes the object, so it must be created with new, and a plain pointer to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    if (!screen) screen = QGuiApplication::primaryScreen();
    // primaryScreen() can be null too; the window then keeps its default geometry.
    if (screen) {
        setScreen(screen);
        setGeometry(screen->geometry());
    }
}

void FrmNegato::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);
}

void FrmNegato::keyPressEvent(QKeyEvent* event)
{
    event->accept();
    close();
}

void FrmNegato::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    close();
}
