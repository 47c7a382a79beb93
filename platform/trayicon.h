#pragma once
// One icon in the notification area. Created by Platform::createTrayIcon,
// hidden at creation; the owner shows and hides it (the "add" and "delete"
// of the tray) and answers its clicks.

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

class QMenu;

namespace tess {

enum class TrayClick {
    Left,         // left button pressed
    DoubleClick,  // left button double-clicked
    Right,        // right button: the owner pops up its menu at `where`
};

class TrayIcon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~TrayIcon() override = default;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual QString toolTip() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;

signals:
    // `where` is the mouse position on the screen.
    void clicked(tess::TrayClick click, QPoint where);
};

}  // namespace tess
