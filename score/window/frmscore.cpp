#include "score/window/frmscore.h"

#include "common/atomicfile.h"
#include "platform/platform.h"
#include "platform/stdconversions.h"
#include "platform/twipsgeometry.h"
#include "score/core/fichiersscore.h"
#include "score/window/bandeonglets.h"
#include "score/window/couleurs.h"
#include "score/window/frmmessage.h"
#include "score/window/pageframingham.h"
#include "score/window/pagehta.h"
#include "score/window/pageinsuffisance.h"
#include "score/window/pageldl.h"
#include "score/window/pagescore2.h"
#include "score/window/supportfocus.h"
#include "services/window/fenetrecommune.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <filesystem>

namespace tess::score {
namespace {

struct Onglet {
    const char* titre;
    int coupure;  // where the caption goes on its second line in the strip (-1: one line)
};

// Four captions on one line would make the window twice as wide as its
// pages: the strip shows each on two lines, and screen readers and tooltips
// give the caption whole.
constexpr std::array<Onglet, 5> kOnglets{{{"Facteurs de risque et LDL-C", 18},
                                          {"Score de Framingham", 8},
                                          {"Risque d' insuffisance cardiaque", 22},
                                          {"Risque CV et HTA", 9},
                                          {"SCORE2", -1}}};

std::optional<std::string> lisFichier(const Platform& platform, const char* nom)
{
    return files::readFile(toStdPath(platform.programFile(QString::fromLatin1(nom))));
}

}  // namespace

FrmScore::FrmScore(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform)
{
    setObjectName(QStringLiteral("FrmScore"));
    setWindowTitle(QStringLiteral("    Autres Tessaline"));
    couleurs::peint(this, couleurs::kFenetre, couleurs::kNoir);
    createControls();
    Load();
}

FrmScore::~FrmScore() { delete m_notice.data(); }

void FrmScore::createControls()
{
    m_focus = new SupportFocus(this);
    Tbs = new BandeOnglets(this);
    Tbs->setObjectName(QStringLiteral("Tbs"));
    Tbs->setExpanding(false);
    Tbs->setDrawBase(false);
    // The window is never narrower than its tabs, so the strip needs no
    // scroll buttons; with them, Qt would measure every caption again for
    // each tab added and each place asked, before the window is shown.
    Tbs->setUsesScrollButtons(false);
    for (std::size_t i = 0; i < kOnglets.size(); ++i) {
        const QString titre = QString::fromUtf8(kOnglets[i].titre);
        QString deuxLignes = titre;
        if (kOnglets[i].coupure >= 0) deuxLignes[kOnglets[i].coupure] = QLatin1Char('\n');
        const int index = Tbs->addTab(deuxLignes);
        Tbs->setTabToolTip(index, titre);
        Tbs->setAccessibleTabName(index, titre);
    }

    // The focus holder comes first in the tab order, so that Tab from it
    // reaches the page's first control.
    QWidget::setTabOrder(m_focus->bouton(), Tbs);
}

void FrmScore::Load()
{
    m_noticeDesactivee = tess::score::noticeDesactivee(lisFichier(m_platform, "Mess.cfg"));
    const int onglet = ongletInitial(lisFichier(m_platform, "score.ini"));
    m_focus->sortDeLaVue();

    // The window opens at its drawn size, or larger when the desktop's font
    // needs more room than the original one did.
    QSize taille = twips::size(4785, 5775);
    taille.setWidth(std::max(taille.width(), Tbs->sizeHint().width()));
    setMinimumSize(taille);
    resize(taille);

    m_ongletCourant = onglet;
    {
        const QSignalBlocker sansClic(Tbs);
        Tbs->setCurrentIndex(onglet - 1);
    }
    Frame(onglet - 1)->show();
    connect(Tbs, &QTabBar::currentChanged, this, &FrmScore::Tbs_Click);

    tess::centreSurEcran(*this, QGuiApplication::primaryScreen());
}

PageScore* FrmScore::Frame(int index)
{
    PageScore*& page = m_frames[static_cast<std::size_t>(index)];
    if (!page) {
        page = creePage(index);
        agrandisPour(*page);
        placePages();
    }
    return page;
}

PageLdl* FrmScore::pageLdl() { return static_cast<PageLdl*>(Frame(0)); }
PageFramingham* FrmScore::pageFramingham() { return static_cast<PageFramingham*>(Frame(1)); }
PageInsuffisance* FrmScore::pageInsuffisance() { return static_cast<PageInsuffisance*>(Frame(2)); }
PageHta* FrmScore::pageHta() { return static_cast<PageHta*>(Frame(3)); }
PageScore2* FrmScore::pageScore2() { return static_cast<PageScore2*>(Frame(4)); }

PageScore* FrmScore::creePage(int index)
{
    const ServicesPage services{m_platform, *m_focus};
    PageScore* page = nullptr;
    switch (index) {
    case 0: page = new PageLdl(services, this); break;
    case 1: page = new PageFramingham(services, this); break;
    case 2: page = new PageInsuffisance(services, this); break;
    case 3: page = new PageHta(services, this); break;
    default: page = new PageScore2(services, this); break;
    }
    page->hide();
    return page;
}

void FrmScore::agrandisPour(const PageScore& page)
{
    const QSize besoin = page.minimumSizeHint() + QSize(0, Tbs->sizeHint().height());
    const QSize minimum = minimumSize().expandedTo(besoin);
    if (minimum == minimumSize()) return;
    setMinimumSize(minimum);
    resize(size().expandedTo(minimum));
}

FrmMessage* FrmScore::notice() const { return m_notice.data(); }

void FrmScore::placePages()
{
    const int hautTbs = Tbs->sizeHint().height();
    Tbs->setGeometry(0, 0, width(), hautTbs);
    for (PageScore* page : m_frames) {
        if (page) page->setGeometry(0, hautTbs, width(), height() - hautTbs);
    }
}

void FrmScore::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    placePages();
}

void FrmScore::Tbs_Click(int index)
{
    if (index < 0) return;
    Frame(m_ongletCourant - 1)->hide();
    m_ongletCourant = index + 1;
    Frame(index)->show();
    m_focus->reprend();
}

bool FrmScore::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::WindowActivate && m_ongletCourant == 1) m_focus->reprend();
    return QWidget::event(evenement);
}

void FrmScore::closeEvent(QCloseEvent* evenement)
{
    // Closing is never refused; the report is made once even if the window
    // is asked to close again.
    evenement->accept();
    if (m_rapportFait) return;
    m_rapportFait = true;
    if (!m_noticeDesactivee) {
        m_notice = new FrmMessage(m_platform);
        m_notice->setAttribute(Qt::WA_DeleteOnClose);
        m_notice->show();
    }
    m_platform.setClipboardText(Frame(m_ongletCourant - 1)->rapport());
}

}  // namespace tess::score
