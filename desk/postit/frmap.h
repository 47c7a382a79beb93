#pragma once
// FrmAP, the about box of the sticky notes: a black tool window with the
// note's picture and "POST-IT ". Any mouse button, any key or the loss of
// the focus closes it.

#include <QWidget>

class QLabel;

namespace tess::postit {

class FrmAP : public QWidget {
    Q_OBJECT
public:
    explicit FrmAP(const QPixmap& picture);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dismiss();
};

}  // namespace tess::postit
