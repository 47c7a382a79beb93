#include "services/window/texteselectionnable.h"

#include <QEvent>
#include <QLabel>

namespace tess {
namespace {

// Watches one label until the user may start a selection in it.
class SelectionAVenir : public QObject {
public:
    SelectionAVenir(QLabel& label, Qt::TextInteractionFlags selection)
        : QObject(&label),
          m_label(label),
          m_selection(selection)
    {
        label.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::Enter:
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const Qt::FocusPolicy politique = m_label.focusPolicy();  // Qt would change it
            m_label.removeEventFilter(this);
            m_label.setTextInteractionFlags(m_selection);
            m_label.setFocusPolicy(politique);
            deleteLater();
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    QLabel& m_label;
    Qt::TextInteractionFlags m_selection;
};

}  // namespace

void rendTexteSelectionnable(QLabel& label, Qt::TextInteractionFlags selection)
{
    // The focus a selectable label takes from Qt, at once; a policy set
    // after this call holds.
    label.setFocusPolicy(Qt::ClickFocus);
    new SelectionAVenir(label, selection);
}

}  // namespace tess
