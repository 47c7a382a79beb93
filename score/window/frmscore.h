#pragma once
// FrmScore, the window of the risk-score program: a tab strip over five
// pages (LDL-C targets, Framingham score, heart-failure risk, hypertension
// risk, and the ESC 2021 risk SCORE2). The tab to open comes from score.ini; at closing, the report of
// the tab in front goes to the clipboard and the notice FrmMessage says so
// unless Mess.cfg turned it off.

#include <QPointer>
#include <QWidget>

#include <array>

class QTabBar;

namespace tess {
class Platform;
}

namespace tess::score {

class FrmMessage;
class PageFramingham;
class PageHta;
class PageInsuffisance;
class PageLdl;
class PageScore2;
class PageScore;
class SupportFocus;

class FrmScore : public QWidget {
    Q_OBJECT
public:
    explicit FrmScore(Platform& platform, QWidget* parent = nullptr);
    // Also destroys the notice if it is still there: it outlives the window
    // on screen, not in memory.
    ~FrmScore() override;

    int ongletCourant() const { return m_ongletCourant; }
    bool noticeDesactivee() const { return m_noticeDesactivee; }
    // The notice opened at closing, while it is open.
    FrmMessage* notice() const;

    QTabBar* Tbs = nullptr;
    // The pages, Frame(0) to Frame(4). Only the page in front is built at
    // start-up; each other page is built the first time it is chosen or
    // asked for, so that the window appears sooner and a page never seen
    // costs nothing.
    PageScore* Frame(int index);
    bool pageConstruite(int index) const { return m_frames[static_cast<std::size_t>(index)] != nullptr; }
    PageLdl* pageLdl();
    PageFramingham* pageFramingham();
    PageInsuffisance* pageInsuffisance();
    PageHta* pageHta();
    PageScore2* pageScore2();
    SupportFocus& supportFocus() const { return *m_focus; }

protected:
    bool event(QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    void createControls();
    void Load();
    void placePages();
    PageScore* creePage(int index);
    // Grows the window when a page needs more room than it has; a page
    // first shown after opening may thus make the window taller (never
    // smaller) than it opened.
    void agrandisPour(const PageScore& page);
    void Tbs_Click(int index);

    Platform& m_platform;
    SupportFocus* m_focus = nullptr;
    std::array<PageScore*, 5> m_frames{};
    int m_ongletCourant = 1;
    bool m_noticeDesactivee = false;
    bool m_rapportFait = false;
    QPointer<FrmMessage> m_notice;
};

}  // namespace tess::score
