// The remembering style draws what the plain style draws: the same pixels
// the first time (drawn, then kept) and the next (blitted), and the new
// pixels as soon as anything that shows changes.

#include "services/window/stylememoire.h"

#include "services/window/cadretitre.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPixmapCache>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Fabrique = std::function<QWidget*()>;
using Changement = std::function<void(QWidget*)>;

// Largest difference of one channel between two pictures of the same size;
// a text drawn into a transparent picture then blended may round one level
// apart from the same text drawn in place.
int ecart(const QImage& a, const QImage& b)
{
    // A size mismatch counts as 256, more than the 255 two channels can differ by, so it exceeds
    // the tolerance and the loops below never read outside the smaller picture.
    if (a.size() != b.size()) return 256;
    // One common format first, so that the result does not depend on the formats the two pictures
    // came in.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int pire = 0;
    for (int ligne = 0; ligne < x.height(); ++ligne)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, ligne), q = y.pixel(col, ligne);
            // Keeps the worst channel of the worst pixel, not a sum: opaque (255,128,0) against
            // (254,128,3) gives 3, which already fails a tolerance of 2.
            pire = std::max({pire, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return pire;
}

// Renders the widget, which need not be on screen, as the given style draws it. The widget does
// not take ownership of the style, so the style must outlive the widget or be replaced before it
// goes.
QImage image(QWidget* w, QStyle* style)
{
    w->setStyle(style);
    // A style set on a widget is not passed on to its children, so the inner views and buttons of
    // a calendar or a combo box would keep the former one. The search is recursive.
    for (QWidget* enfant : w->findChildren<QWidget*>()) enfant->setStyle(style);
    return w->grab().toImage();
}

// Gives a widget known colours and a size, and hands it back so that the call can be chained. The
// text colour goes into two roles because some widgets read WindowText and others ButtonText.
// Callers needing another size resize afterwards.
QWidget* surFond(QWidget* w, const QColor& texte, const QColor& fond)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::ButtonText, texte);
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::Button, fond);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->resize(180, 28);
    return w;
}

// Draws through the style a caption that is not to be clipped, in a box
// narrower than the caption unless widened.
class TexteDebordant : public QWidget {
public:
    TexteDebordant() { resize(180, 28); }
    // Changed directly by a row of the test. No repaint is asked for, since the next grab() runs
    // paintEvent() again. At 170 the box, which starts at 10, reaches the right edge of the 180
    // pixels.
    int largeur = 40;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(Qt::black);
        // Goes through style(), so the style set by image() does the drawing. No text role is
        // passed, which leaves the black pen in force.
        style()->drawItemText(&p, QRect(10, 4, largeur, 20), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                              palette(), true, QStringLiteral("Formule de Cockroft"));
    }
};

}  // namespace

// The reference pictures and sizes come from a separate Fusion style, never from the one handed to
// StyleMemoire, so nothing the remembering style keeps can reach them.
class StyleMemoireTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every test. QPixmapCache is
    // shared by the whole process, so a picture left there by one row would otherwise be at hand
    // in the next, and its first drawing might not be a real one.
    void init() { QPixmapCache::clear(); }

    // Feeds the test of the same name. A row holds a function that builds the widget and one that
    // alters it; the widget therefore exists only while its row runs, and rows sharing a factory
    // do not share a widget.
    void memesPixelsQueLeStyleDeBase_data()
    {
        QTest::addColumn<Fabrique>("fabrique");
        QTest::addColumn<Changement>("changement");
        // For rows without a change: the last comparison of the test then checks one more drawing
        // of the same look.
        const auto rien = Changement([](QWidget*) {});
        const auto etiquette = [](const QString& texte, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
            // Text and alignment are captured by value because the factory is called after this
            // function has returned.
            return Fabrique([texte, a] {
                auto* l = new QLabel(texte);
                l->setAlignment(a);
                return surFond(l, Qt::white, QColor(0, 128, 128));
            });
        };
        QTest::newRow("étiquette") << etiquette(QStringLiteral("Poids idéal (selon sexe)")) << rien;
        QTest::newRow("étiquette centrée") << etiquette(QStringLiteral("24,5"), Qt::AlignCenter) << rien;
        QTest::newRow("étiquette trop longue, coupée")
            << etiquette(QStringLiteral("Un texte bien plus long que la place que l'étiquette lui donne"))
            << rien;
        // One digit differs and the length stays the same, so only the text itself tells the two
        // captions apart.
        QTest::newRow("étiquette, texte changé")
            << etiquette(QStringLiteral("Poids : 60 kg"))
            << Changement([](QWidget* w) { static_cast<QLabel*>(w)->setText(QStringLiteral("Poids : 61 kg")); });
        // Here the text and the font stay; a picture kept without regard to the colour would come
        // back white instead of yellow.
        QTest::newRow("étiquette, couleur changée")
            << etiquette(QStringLiteral("Risque")) << Changement([](QWidget* w) {
                   QPalette p = w->palette();
                   p.setColor(QPalette::WindowText, QColor(255, 255, 0));
                   w->setPalette(p);
               });
        // Same text and colour, another weight: the font has to count when a kept picture is
        // looked up.
        QTest::newRow("étiquette, police changée")
            << etiquette(QStringLiteral("Risque")) << Changement([](QWidget* w) {
                   QFont f = w->font();
                   f.setBold(true);
                   w->setFont(f);
               });
        // Disabling changes neither text nor palette object, only the colour group the palette is
        // read with.
        QTest::newRow("étiquette grisée")
            << etiquette(QStringLiteral("Rapport")) << Changement([](QWidget* w) { w->setEnabled(false); });
        QTest::newRow("étiquette à touche d'accès") << Fabrique([] {
            auto* l = new QLabel(QStringLiteral("&Taille"));
            // A QLabel treats the ampersand as an access key only when it has a buddy; otherwise
            // it shows the character itself. The buddy is a child of the label and is deleted with
            // it.
            l->setBuddy(new QLineEdit(l));
            return surFond(l, Qt::white, Qt::black);
        }) << rien;
        QTest::newRow("étiquette sur plusieurs lignes") << Fabrique([] {
            auto* l = new QLabel(QStringLiteral("Un commentaire qui passe à la ligne suivante"));
            l->setWordWrap(true);
            QWidget* w = surFond(l, Qt::black, Qt::white);
            // Resized after surFond(), whose height of 28 would leave too little room for wrapped
            // lines.
            w->resize(120, 48);
            return w;
        }) << rien;
        const auto caseACocher = Fabrique([] {
            return surFond(new QCheckBox(QStringLiteral("&Constitution")), Qt::white, Qt::black);
        });
        QTest::newRow("case") << caseACocher << rien;
        // The caption is the same before and after; the indicator beside it is what must change.
        QTest::newRow("case, cochée ensuite")
            << caseACocher << Changement([](QWidget* w) { static_cast<QCheckBox*>(w)->setChecked(true); });
        QTest::newRow("case grisée")
            << caseACocher << Changement([](QWidget* w) { w->setEnabled(false); });
        const auto option = Fabrique([] {
            auto* o = new QRadioButton(QStringLiteral("&Femme"));
            return surFond(o, Qt::white, Qt::black);
        });
        QTest::newRow("option") << option << rien;
        QTest::newRow("option, choisie ensuite")
            << option << Changement([](QWidget* w) { static_cast<QRadioButton*>(w)->setChecked(true); });
        const auto barre = Fabrique([] {
            auto* s = new QScrollBar(Qt::Horizontal);
            s->setRange(20, 140);
            s->setValue(60);
            s->resize(280, 20);
            return s;
        });
        QTest::newRow("barre de défilement") << barre << rien;
        // The slider goes from one third to two thirds of its range: (60 - 20) / 120, then (100 -
        // 20) / 120.
        QTest::newRow("barre de défilement, déplacée")
            << barre << Changement([](QWidget* w) { static_cast<QScrollBar*>(w)->setValue(100); });
        // Used by the two rows at the very end of this function.
        const auto champ = Fabrique([] {
            auto* e = new QLineEdit(QStringLiteral("Normal"));
            e->setReadOnly(true);
            e->resize(150, 25);
            return e;
        });
        const auto liste = Fabrique([] {
            auto* l = new QListWidget;
            l->addItems({QStringLiteral("Créatinine"), QStringLiteral("Glycémie"), QStringLiteral("Urée")});
            l->resize(160, 90);
            return l;
        });
        QTest::newRow("liste") << liste << rien;
        // Only the middle row changes, from one word of eight letters to another, while its
        // neighbours must still come out as before.
        QTest::newRow("liste, élément renommé")
            << liste << Changement([](QWidget* w) { static_cast<QListWidget*>(w)->item(1)->setText(QStringLiteral("Kaliémie")); });
        // The text of the last row stays, but it is now drawn in the colours of a selected item.
        QTest::newRow("liste, élément choisi")
            << liste << Changement([](QWidget* w) { static_cast<QListWidget*>(w)->setCurrentRow(2); });
        const auto calendrier = Fabrique([] {
            auto* c = new QCalendarWidget;
            c->setSelectedDate(QDate(2026, 12, 16));
            c->resize(300, 220);
            return c;
        });
        QTest::newRow("calendrier") << calendrier << rien;
        // The new day lies in the month already shown, so the page stays and just the selected
        // cell moves.
        QTest::newRow("calendrier, autre jour")
            << calendrier << Changement([](QWidget* w) { static_cast<QCalendarWidget*>(w)->setSelectedDate(QDate(2026, 12, 3)); });
        const auto choix = Fabrique([] {
            auto* c = new QComboBox;
            c->addItems({QStringLiteral("Homme"), QStringLiteral("Femme")});
            c->resize(100, 24);
            return c;
        });
        QTest::newRow("liste déroulante") << choix << rien;
        // Adding items to an empty combo box selects the first, so the shown text goes from Homme
        // to Femme.
        QTest::newRow("liste déroulante, autre choix")
            << choix << Changement([](QWidget* w) { static_cast<QComboBox*>(w)->setCurrentIndex(1); });
        QTest::newRow("liste déroulante grisée")
            << choix << Changement([](QWidget* w) { w->setEnabled(false); });
        const auto groupe = Fabrique([] {
            auto* g = new QGroupBox(QStringLiteral("Résultats"));
            g->resize(160, 100);
            return g;
        });
        QTest::newRow("cadre de groupe") << groupe << rien;
        // Title and state stay and the size alone changes, from 160 by 100 to 200 by 120: a frame
        // kept at the former size must not be reused.
        QTest::newRow("cadre de groupe, agrandi")
            << groupe << Changement([](QWidget* w) { w->resize(200, 120); });
        QTest::newRow("cadre de groupe, autre titre")
            << groupe << Changement([](QWidget* w) { static_cast<QGroupBox*>(w)->setTitle(QStringLiteral("Gaz du Sang")); });
        QTest::newRow("cadre de groupe grisé") << groupe << Changement([](QWidget* w) { w->setEnabled(false); });
        QTest::newRow("cadre de groupe à cocher, décoché") << groupe << Changement([](QWidget* w) {
            auto* g = static_cast<QGroupBox*>(w);
            // The order matters: setChecked() has no effect on a group box that is not yet
            // checkable, and a box made checkable starts out checked.
            g->setCheckable(true);
            g->setChecked(false);
        });
        const auto cadreTitre = Fabrique([] {
            auto* g = new tess::CadreTitre(QStringLiteral("Coefficient de conversion"), nullptr);
            // The title gets a colour of its own, white, apart from the black text colour that
            // surFond() puts in the palette on the next line.
            g->setCouleurTitre(Qt::white);
            surFond(g, Qt::black, QColor(0, 128, 128))->resize(240, 90);
            return g;
        });
        QTest::newRow("cadre à titre gras") << cadreTitre << rien;
        QTest::newRow("cadre à titre gras, titre en jaune") << cadreTitre << Changement([](QWidget* w) {
            static_cast<tess::CadreTitre*>(w)->setCouleurTitre(Qt::yellow);
        });
        const auto menus = Fabrique([] {
            auto* barre = new QMenuBar;
            // Where the platform has a global menu bar, a native one would be handed over to the
            // system and the widget would have nothing to draw.
            barre->setNativeMenuBar(false);
            barre->addAction(QStringLiteral("Constantes respiratoires"));
            barre->addAction(QStringLiteral("Formule de COCKROFT et GAULT"));
            // The height is asked for once the entries are there; the width is fixed, so that a
            // title can change without resizing the bar.
            barre->resize(420, barre->sizeHint().height());
            return barre;
        });
        QTest::newRow("barre de menus") << menus << rien;
        QTest::newRow("barre de menus, titre changé") << menus << Changement([](QWidget* w) {
            // Changed through the QAction and not through the bar. The new title is longer, so the
            // entry after it moves too.
            w->actions().constFirst()->setText(QStringLiteral("Conversion des paramètres biologiques"));
        });
        QTest::newRow("barre de menus grisée") << menus << Changement([](QWidget* w) { w->setEnabled(false); });
        // A caption not clipped, wider than its box: drawn whole each time.
        const auto debordant = Fabrique([] { return new TexteDebordant; });
        QTest::newRow("texte non coupé, plus large que sa case") << debordant << rien;
        QTest::newRow("texte non coupé, case élargie")
            << debordant << Changement([](QWidget* w) { static_cast<TexteDebordant*>(w)->largeur = 170; });
        const auto onglets = Fabrique([] {
            auto* b = new QTabBar;
            for (const char* titre : {"Facteurs de risque", "Framingham", "Insuffisance", "HTA"})
                b->addTab(QString::fromUtf8(titre));
            b->setCurrentIndex(1);
            // Measured after the tabs have been added, since the hint is the room they need.
            b->resize(b->sizeHint());
            return b;
        });
        QTest::newRow("onglets") << onglets << rien;
        // Two tabs change at once: tab 1 loses the selected look and tab 3 takes it.
        QTest::newRow("onglets, autre choisi")
            << onglets << Changement([](QWidget* w) { static_cast<QTabBar*>(w)->setCurrentIndex(3); });
        QTest::newRow("onglets, couleur changée") << onglets << Changement([](QWidget* w) {
            QPalette p = w->palette();
            p.setColor(QPalette::Window, QColor(150, 120, 90));
            p.setColor(QPalette::Button, QColor(230, 220, 180));
            w->setPalette(p);
        });
        QTest::newRow("onglets grisés") << onglets << Changement([](QWidget* w) { w->setEnabled(false); });
        QTest::newRow("champ") << champ << rien;
        QTest::newRow("champ, texte changé")
            << champ << Changement([](QWidget* w) { static_cast<QLineEdit*>(w)->setText(QStringLiteral("Obèse")); });
    }

    // One widget goes through the whole sequence, so any difference comes from the style:
    // reference, first remembered drawing, second one, then the change, a new reference and a last
    // remembered drawing.
    void memesPixelsQueLeStyleDeBase()
    {
        QFETCH(Fabrique, fabrique);
        QFETCH(Changement, changement);
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        tess::StyleMemoire memoire(QStyleFactory::create(QStringLiteral("Fusion")));

        // Declared after both styles and so destroyed before them, as the widget still points to
        // the last style set on it.
        std::unique_ptr<QWidget> w(fabrique());
        const QImage attendue = image(w.get(), base.get());
        QVERIFY(!attendue.isNull());
        // Two levels leave room for the rounding described at ecart(). A real mistake is far
        // larger: white text missing from the teal background is 255 apart in red.
        QCOMPARE_LE(ecart(image(w.get(), &memoire), attendue), 2);  // drawn, then kept
        QCOMPARE_LE(ecart(image(w.get(), &memoire), attendue), 2);  // blitted

        changement(w.get());
        const QImage nouvelle = image(w.get(), base.get());
        // The same StyleMemoire is used and no cache is cleared in between, so what was kept
        // before the change is still within reach. A stale picture would show here.
        QCOMPARE_LE(ecart(image(w.get(), &memoire), nouvelle), 2);
    }

    // A list sizes its rows from the style: the kept sizes are the sizes
    // the plain style gives, for the very text, font and width asked.
    void tailleDesCellules()
    {
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        tess::StyleMemoire memoire(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOptionViewItem option;
        // Without this flag the style does not measure the text at all, and the steps below would
        // compare sizes that ignore it.
        option.features = QStyleOptionViewItem::HasDisplay;
        option.rect = QRect(0, 0, 120, 20);
        const auto compare = [&] {
            // Asks the plain style once and the remembering one twice, first to compute and then
            // to find the size again. QCOMPARE returns from the lambda only, so a failure does not
            // stop the later steps.
            const QSize attendue = base->sizeFromContents(QStyle::CT_ItemViewItem, &option, {});
            QCOMPARE(memoire.sizeFromContents(QStyle::CT_ItemViewItem, &option, {}), attendue);
            QCOMPARE(memoire.sizeFromContents(QStyle::CT_ItemViewItem, &option, {}), attendue);
        };
        // From here on each step alters one field of the option and keeps the others, so a size
        // filed without regard to that field would come back for the wrong question.
        option.text = QStringLiteral("Urée");
        compare();
        option.text = QStringLiteral("Clairance de la créatinine (Cockcroft)");
        compare();
        option.font.setPointSize(option.font.pointSize() * 2);
        compare();
        option.features |= QStyleOptionViewItem::WrapText;
        compare();
        // Wrapping is on by now, so halving the width from 120 to 60 can change the height of the
        // cell.
        option.rect.setWidth(60);
        compare();
    }

    // A calendar's arrows: the same icon each time, read once.
    void iconesLuesUneFois()
    {
        tess::StyleMemoire memoire(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon premiere = memoire.standardIcon(QStyle::SP_ArrowLeft);
        QVERIFY(!premiere.isNull());
        // Copies of a QIcon share their cacheKey(), so equal keys mean that the same icon came
        // back and not a second one read afresh.
        QCOMPARE(memoire.standardIcon(QStyle::SP_ArrowLeft).cacheKey(), premiere.cacheKey());
        // Guards against the opposite mistake, one kept icon answering for every request.
        QVERIFY(memoire.standardIcon(QStyle::SP_ArrowRight).cacheKey() != premiere.cacheKey());
    }

    // An icon asked for is read only when first drawn or measured, once,
    // and gives the base style's pictures.
    void iconeLueASaPremiereUtilisation()
    {
        // Counts how often the base style is really asked for an icon. The counter is mutable
        // because standardIcon() is const.
        class Compteur : public QProxyStyle {
        public:
            Compteur() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
            mutable int lectures = 0;
            QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
            {
                ++lectures;
                return QProxyStyle::standardIcon(icon, option, widget);
            }
        };
        // The test keeps this pointer just to read the counter and does not delete the object
        // itself.
        auto* compteur = new Compteur;
        tess::StyleMemoire memoire(compteur);
        const QIcon icone = memoire.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // Copied before anything has been read, to check that the copy and the original later
        // share a single reading.
        const QIcon copie = icone;
        QCOMPARE(compteur->lectures, 0);

        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon attendue = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!copie.isNull());
        QCOMPARE(copie.availableSizes(), attendue.availableSizes());
        QCOMPARE(copie.pixmap(16).toImage(), attendue.pixmap(16).toImage());
        // Another size and the disabled mode, asked of the original after the copy has been used:
        // this too must not cause a new reading.
        QCOMPARE(icone.pixmap(32, QIcon::Disabled).toImage(), attendue.pixmap(32, QIcon::Disabled).toImage());
        QCOMPARE(memoire.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage(),
                 attendue.pixmap(16).toImage());
        // One reading serves the copy, the original and the icon requested again. The reference
        // icon comes from a style that is not a Compteur, so it does not count.
        QCOMPARE(compteur->lectures, 1);
    }

    // A scaled painter cannot take a picture drawn at another scale: the
    // caption is drawn as the plain style draws it.
    void peintreAgranditDessineSansMemoire()
    {
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        tess::StyleMemoire memoire(QStyleFactory::create(QStringLiteral("Fusion")));
        // At scale 2 the box covers pixels 4 to 184 across and 4 to 44 down, which fits the 200 by
        // 60 picture.
        const auto dessine = [](QStyle& style) {
            QImage i(200, 60, QImage::Format_ARGB32_Premultiplied);
            i.fill(Qt::white);
            QPainter p(&i);
            p.scale(2, 2);
            p.setPen(Qt::black);
            // Drawn twice on the same spot, so that a picture kept by the first pass would be used
            // by the second.
            for (int fois = 0; fois < 2; ++fois)
                style.drawItemText(&p, QRect(2, 2, 90, 20), Qt::AlignLeft, QPalette(), true,
                                   QStringLiteral("Poids idéal"), QPalette::NoRole);
            return i;
        };
        // Exact equality, without the tolerance used above: the text is expected to be drawn in
        // place by both styles.
        QCOMPARE(dessine(memoire), dessine(*base));
    }
};

// A class with Q_OBJECT defined in a .cpp needs its moc output included in that same file, after
// the class.
QTEST_MAIN(StyleMemoireTest)
#include "stylememoire_test.moc"
