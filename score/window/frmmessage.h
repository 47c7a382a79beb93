#pragma once
// FrmMessage, the notice shown when the risk-score window closes: the
// result is on the clipboard. "  Ne plus afficher" turns it off for the
// next runs; the choice is written to Mess.cfg only by "Fermer".

#include <QFrame>

class LumenButton;
class QCheckBox;

namespace tess {
class Platform;
}

namespace tess::score {

class FrmMessage : public QFrame {
    Q_OBJECT
public:
    explicit FrmMessage(Platform& platform, QWidget* parent = nullptr);

    bool noticeDesactivee() const { return m_noticeDesactivee; }

    QCheckBox* ChkM = nullptr;
    LumenButton* CmdFerme = nullptr;

private:
    void ChkM_Click();
    void CmdFerme_Click();

    Platform& m_platform;
    bool m_noticeDesactivee = false;
};

}  // namespace tess::score
