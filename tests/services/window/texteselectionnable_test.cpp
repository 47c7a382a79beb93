// Labels whose text can be selected, made so at the user's first approach:
// they look, take the focus and select as labels made selectable at once.

#include "services/window/texteselectionnable.h"

#include <QLabel>
#include <QTest>

// Each row compares two labels in one window, one selectable from the start and one made so on
// demand; the events go to the second, and the first serves as the model.
class TexteSelectionnableTest : public QObject {
    Q_OBJECT

private slots:
    void commeUneEtiquetteSelectionnableDesLeDebut_data();
    void commeUneEtiquetteSelectionnableDesLeDebut();
};

void TexteSelectionnableTest::commeUneEtiquetteSelectionnableDesLeDebut_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("politique");  // set after, -1: none
    QTest::addColumn<int>("approche");   // the event that comes first

    // Flags and event types travel through the columns as plain int and are cast back where they
    // are used.
    const int souris = int(Qt::TextSelectableByMouse);
    const int lesDeux = int(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QTest::newRow("souris, survol") << souris << -1 << int(QEvent::Enter);
    QTest::newRow("souris, clic sans survol") << souris << -1 << int(QEvent::MouseButtonPress);
    QTest::newRow("souris et clavier, sans focus, survol") << lesDeux << int(Qt::NoFocus) << int(QEvent::Enter);
    QTest::newRow("souris et clavier, tabulation, focus") << lesDeux << int(Qt::TabFocus) << int(QEvent::FocusIn);
}

void TexteSelectionnableTest::commeUneEtiquetteSelectionnableDesLeDebut()
{
    QFETCH(int, selection);
    QFETCH(int, politique);
    QFETCH(int, approche);

    QWidget fenetre;
    fenetre.resize(300, 80);
    // The two labels differ only in height on the page: one covers 10 to 36 and the other 45 to
    // 71, so they do not overlap in the 80 pixels of the window.
    auto fabrique = [&](bool aLaDemande) {
        auto* l = new QLabel(QStringLiteral("Clairance : 88,50 ml/min"), &fenetre);
        l->setGeometry(10, aLaDemande ? 45 : 10, 250, 26);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        if (aLaDemande)
            tess::rendTexteSelectionnable(*l, Qt::TextInteractionFlags(selection));
        else
            l->setTextInteractionFlags(Qt::TextInteractionFlags(selection));
        // Set after the flags on purpose. QLabel chooses a focus policy itself when it receives
        // interaction flags, so flags applied late must not undo the policy chosen here.
        if (politique >= 0) l->setFocusPolicy(Qt::FocusPolicy(politique));
        return l;
    };
    QLabel* attendue = fabrique(false);
    QLabel* etiquette = fabrique(true);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    if (QWidget* focus = fenetre.focusWidget()) focus->clearFocus();  // both alike, neither focused

    QCOMPARE(etiquette->focusPolicy(), attendue->focusPolicy());
    // Compared before any approach: until then the label must already look and take the focus like
    // the model.
    QCOMPARE(etiquette->grab().toImage(), attendue->grab().toImage());

    // Half the height of the label, from near its left edge to near its right one; the centred
    // text lies between, so the drag covers it whole.
    const QPoint debut(5, 13), fin(245, 13);
    // A row with MouseButtonPress enters neither branch: the press below is then the first event
    // the label gets.
    if (approche == QEvent::Enter) {
        QEnterEvent entree(debut, etiquette->mapToGlobal(debut), etiquette->mapToGlobal(debut));
        QApplication::sendEvent(etiquette, &entree);
    } else if (approche == QEvent::FocusIn) {
        etiquette->setFocus(Qt::TabFocusReason);
        QVERIFY(etiquette->hasFocus());
    }
    QTest::mousePress(etiquette, Qt::LeftButton, Qt::NoModifier, debut);
    QTest::mouseMove(etiquette, fin);
    QTest::mouseRelease(etiquette, Qt::LeftButton, Qt::NoModifier, fin);

    QCOMPARE(etiquette->selectedText(), QStringLiteral("Clairance : 88,50 ml/min"));
    QCOMPARE(etiquette->focusPolicy(), attendue->focusPolicy());
    QCOMPARE(etiquette->textInteractionFlags(), attendue->textInteractionFlags());
    // Runs for the NoFocus row too, as setFocus() works whatever the policy. Home drops the
    // selection left by the mouse, so the text found afterwards was selected by the keys.
    if (selection & Qt::TextSelectableByKeyboard) {
        etiquette->setFocus(Qt::TabFocusReason);
        QTest::keyClick(etiquette, Qt::Key_Home);
        QTest::keyClick(etiquette, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(etiquette->selectedText(), QStringLiteral("Clairance : 88,50 ml/min"));
    }
}

QTEST_MAIN(TexteSelectionnableTest)
#include "texteselectionnable_test.moc"
