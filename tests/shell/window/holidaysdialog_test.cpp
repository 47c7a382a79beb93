// The " Jours fériés" dialogue: the question asked, and the list shown.

#include "platform/scriptedplatform.h"
#include "shell/window/holidaysdialog.h"

#include <QTest>

using namespace tess;

// Runs showHolidaysList with scripted answers. It asks for a year, then shows one message with the
// list or, if the answer is no usable year, ends without a word. Both steps happen inside the
// call, so the tests queue their answers first and read the platform's records afterwards.
class HolidaysDialogTest : public QObject {
    Q_OBJECT

private slots:
    void asksForTheYearWithThisYearAsDefault()
    {
        ScriptedPlatform platform;
        // A fixed date keeps the expected default at 2024 whatever day the test is run.
        platform.setToday(QDate(2024, 6, 1));
        // An empty optional stands for a cancelled question, as opposed to an empty text.
        platform.queueInputAnswer(std::nullopt);
        showHolidaysList(platform);
        QCOMPARE(int(platform.inputs().size()), 1);
        QCOMPARE(platform.inputs().front().prompt, QStringLiteral("Pour l'année ?"));
        QCOMPARE(platform.inputs().front().title, QStringLiteral("Jours fériés"));
        QCOMPARE(platform.inputs().front().defaultText, QStringLiteral("2024"));
        QVERIFY(platform.messages().empty());
    }

    void listsTheThirteenHolidaysOf2024()
    {
        ScriptedPlatform platform;
        platform.queueInputAnswer(QStringLiteral("2024"));
        platform.queueMessageAnswer(MessageAnswer::Ok);
        showHolidaysList(platform);
        QCOMPARE(int(platform.messages().size()), 1);
        const auto& shown = platform.messages().front();
        // The movable feasts count from Easter, 31 March in 2024: 1 day later gives 01/04, 39 days
        // 09/05, 49 days 19/05 and 50 days 20/05. Only fixed dates carry their weekday in
        // brackets, as the others always fall on the same one.
        QCOMPARE(shown.prompt,
                 QStringLiteral("Liste des 13 jours fériés de l'année 2024 :\n\n"
                                "01/01     Jour de l'an   (lundi)\n"
                                "31/03     Pâques\n"
                                "01/04     Lundi de Pâques\n"
                                "01/05     Fête du travail   (mercredi)\n"
                                "08/05     Victoire 1945   (mercredi)\n"
                                "09/05     Jeudi de l'Ascencion\n"
                                "19/05     Pentecôte\n"
                                "20/05     Lundi de Pentecôte\n"
                                "14/07     Fête nationale   (dimanche)\n"
                                "15/08     Assomption   (jeudi)\n"
                                "01/11     Toussaint   (vendredi)\n"
                                "11/11     Armistice 1918   (lundi)\n"
                                "25/12     Noël   (mercredi)\n\n"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(shown.icon, MessageIcon::None);
        QCOMPARE(shown.title, QString());  // the program's title
    }

    void answersThatAreNoYearGiveNoList_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(QString());
        QTest::newRow("two characters") << std::optional<QString>(QStringLiteral("24"));
        // With the row before it, this covers both sides of the required length of four.
        QTest::newRow("five characters") << std::optional<QString>(QStringLiteral("20245"));
        QTest::newRow("four letters") << std::optional<QString>(QStringLiteral("deux"));
        // Has the right length, and a number conversion that skips leading spaces would read 202,
        // so each character must be a digit.
        QTest::newRow("four characters with a space") << std::optional<QString>(QStringLiteral(" 202"));
        // Four digits, yet QDate knows no year 0.
        QTest::newRow("year zero") << std::optional<QString>(QStringLiteral("0000"));
    }

    void answersThatAreNoYearGiveNoList()
    {
        QFETCH(std::optional<QString>, answer);
        ScriptedPlatform platform;
        platform.queueInputAnswer(answer);
        showHolidaysList(platform);
        // Not even an error message is expected: a refused answer is treated like a cancelled one.
        QVERIFY(platform.messages().empty());
    }
};

QTEST_MAIN(HolidaysDialogTest)
#include "holidaysdialog_test.moc"
