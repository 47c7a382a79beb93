#pragma once
// CmdFocus, the focus holder: a plain button kept out of sight that takes
// the keyboard focus after each choice made with the mouse, so that no
// visible control keeps a focus frame. A choice made from the keyboard
// leaves the focus where it is, so that keyboard users keep their place.

#include <QObject>

class QPushButton;
class QWidget;

namespace tess::score {

class SupportFocus : public QObject {
    Q_OBJECT
public:
    explicit SupportFocus(QWidget* fenetre);

    QPushButton* bouton() const { return m_cmdFocus; }
    // Moves the holder out of the visible area (start-up).
    void sortDeLaVue();
    // After a choice: the holder takes the focus unless the choice came
    // from the keyboard. A failure to take the focus is ignored.
    void reprend();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* m_fenetre;
    QPushButton* m_cmdFocus;
    bool m_dernierEvenementClavier = false;
};

}  // namespace tess::score
