// Dep.db: built by the build's tool from data/depdb and compared with every
// row of the sources read here independently; the upgrade of a database a
// practitioner has used; exact storage of awkward names; the failures a
// window must survive; two writers at once.

#include "services/database/depdatabase.h"
#include "services/database/depdbbuild.h"
#include "services/database/depdbsources.h"

#include <QFile>
#include <QDir>
#include <cstdio>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace tess::depdb;

namespace {

// Exercises the building, upgrading, reading and writing of Dep.db on real SQLite files in
// temporary folders. A test typically prepares a file with buildDatabase or raw SQL, opens a
// DepDatabase on its path, then checks the rows returned and lastStatus, which reflects the latest
// call. The helpers lignesDe, compte and execute do not go through DepDatabase, so expected values
// and counts come by a separate route. Most tests share the folder m_dossier and keep apart by
// file name; those run once per data row must deal with the file the previous row left. This
// constant is the folder of the CSV sources, set by the build.
const QString kSources = QStringLiteral(TESS_DEPDB_SOURCES);

// The sources' data lines split by hand: no shared code with the reader.
QList<QStringList> lignesDe(const QString& fichier)
{
    QFile f(kSources + QLatin1Char('/') + fichier);
    // An unreadable source gives an empty list, which the fixed total of 227 peak flow rows then
    // turns into a failure.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QStringList> lignes;
    bool entete = true;
    for (const QByteArray& brute : f.readAll().split('\n')) {
        // Splitting on LF leaves the CR of a CR LF file at the end of the line; trimming removes
        // it.
        const QString ligne = QString::fromUtf8(brute).trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#'))) continue;
        // The first line that is neither blank nor a comment holds the column names and is
        // dropped.
        if (entete) {
            entete = false;
            continue;
        }
        // Quotes are not understood here: a quoted field with a comma in it would give one field
        // too many, which the callers' checks of the field count would report.
        lignes.append(ligne.split(QLatin1Char(',')));
    }
    return lignes;
}

// Builds a row whose other four numbers are fixed at 1, 2, 3 and 4. They differ from each other so
// that two swapped columns show up when rows are compared.
BiologieRow ligne(const QString& nom, double assi, double sias, const QString& as = QStringLiteral("g/l"))
{
    return BiologieRow{nom, assi, sias, 1, 2, 3, 4, as, QStringLiteral("mmol/l")};
}

// Counts over a connection of its own, without DepDatabase. The result stays -1 if the file does
// not open or the query yields no row, so a failure cannot be taken for a count of 0.
int compte(const QString& chemin, const QString& sql)
{
    const QString nom = QStringLiteral("compte");
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(chemin);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) n = q.value(0).toInt();
        }
        db.close();
    }
    // The inner block has destroyed the query and the database handle by now. Qt requires that
    // before removeDatabase, and the removal is what lets the same connection name serve the next
    // call.
    QSqlDatabase::removeDatabase(nom);
    return n;
}

// Runs one statement on the file. Opening creates the file when it does not exist, which the tests
// that write their own tables rely on. A failed QVERIFY returns from this helper only; the calling
// test goes on.
void execute(const QString& chemin, const QString& sql)
{
    const QString nom = QStringLiteral("execute");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(chemin);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
        db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

}  // namespace

class DepDbTest : public QObject {
    Q_OBJECT

private slots:
    void baseNeuveConformeAuxSources();
    void miseANiveauGardeLesLignesDuPraticien();
    void miseANiveauRemplaceLesTablesDeDep();
    void nomsEnregistresTelsQuels_data();
    void nomsEnregistresTelsQuels();
    void nomDeTableHorsListeRefuse();
    void depLuTelQuEnregistre_data();
    void depLuTelQuEnregistre();
    void defaillances_data();
    void defaillances();
    void codesDeSqlite_data();
    void codesDeSqlite();
    void fichierAbsentJamaisCree();
    void uneFenetreApresLAutre_data();
    void uneFenetreApresLAutre();
    void deuxEcrivainsALaFois();
    void lectureDesSources_data();
    void lectureDesSources();

private:
    // Lives as long as the test object, so files stay from one test, and one data row, to the
    // next.
    QTemporaryDir m_dossier;
};

void DepDbTest::baseNeuveConformeAuxSources()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("neuve/Dep.db"));
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(m_dossier.filePath(QStringLiteral("neuve")));
    QProcess outil;
    // Runs the build's real tool as a separate process: the two sources, then the database to
    // write.
    outil.start(QStringLiteral(TESS_DEPDB_GENERER),
                {kSources + QStringLiteral("/peak_flow.csv"), kSources + QStringLiteral("/biologie.csv"), chemin});
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitCode(), 0);

    DepDatabase base(chemin);
    const QList<QStringList> dep = lignesDe(QStringLiteral("peak_flow.csv"));
    // 15 * 7 * 2 + 17 = 227 rows. With the per-table counts checked below, that is 30 tables of 7
    // rows and ENF with 17.
    QCOMPARE(dep.size(), 15 * 7 * 2 + 17);
    for (const QStringList& l : dep) {
        QCOMPARE(l.size(), 3);
        QCOMPARE(base.lookupDep(l[0], l[1]).value_or(QStringLiteral("absent")), l[2]);
    }
    // The lookups above prove that each source row is present; only a count shows that there are
    // no extra ones.
    for (const QString& table : peakFlowTables())
        QCOMPARE(compte(chemin, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)), table == "ENF" ? 17 : 7);

    const QList<QStringList> bio = lignesDe(QStringLiteral("biologie.csv"));
    const std::vector<BiologieEntry> lues = base.biologie();
    QCOMPARE(base.lastStatus(), Status::Ok);
    QCOMPARE(qsizetype(lues.size()), bio.size());
    // Rows are compared by position, so biologie() must also list them in the order of the source.
    for (qsizetype i = 0; i < bio.size(); ++i) {
        const QStringList& l = bio[i];
        QCOMPARE(l.size(), 9);
        const BiologieRow& r = lues[std::size_t(i)].row;
        QCOMPARE(r.Item, l[0]);
        // Same order as columns 1 to 6 of the CSV; column 0 is the name and 7 and 8 are the units.
        const double nombres[] = {r.ConvASSI, r.ConvSIAS, r.ASbas, r.AShaut, r.SIbas, r.SIhaut};
        // QCOMPARE on doubles tolerates a tiny relative difference, about one part in 10^12.
        for (int k = 0; k < 6; ++k) QCOMPARE(nombres[k], l[k + 1].toDouble());
        QCOMPARE(r.AS, l[7]);
        QCOMPARE(r.SI, l[8]);
    }
    // A second run on the same file changes nothing and keeps one row per name.
    outil.start(QStringLiteral(TESS_DEPDB_GENERER),
                {kSources + QStringLiteral("/peak_flow.csv"), kSources + QStringLiteral("/biologie.csv"), chemin});
    QVERIFY(outil.waitForFinished(60000));
    QCOMPARE(outil.exitCode(), 0);
    QCOMPARE(compte(chemin, QStringLiteral("SELECT COUNT(*) FROM Biologie")), bio.size());
}

void DepDbTest::miseANiveauGardeLesLignesDuPraticien()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("niveau.db"));
    const std::vector<BiologieRow> v1{ligne("Inchangé", 1, 1), ligne("Corrigé", 2, 0.5), ligne("Modifié", 3, 0.3),
                                      ligne("Supprimé", 4, 0.25), ligne("Homonyme", 5, 0.2)};
    // Only the first four rows are shipped. "Homonyme" stays out, so that the practitioner can add
    // a test under a name that the next sources will also use.
    QVERIFY(buildDatabase(chemin, {}, {v1.begin(), v1.begin() + 4}).ok);

    // What the practitioner did meanwhile.
    {
        DepDatabase base(chemin);
        QVERIFY(base.addBiologie(ligne("Mon examen", 7, 0.14)));
        QVERIFY(base.addBiologie(ligne("Homonyme", 9, 0.11, "mg/l")));
        const auto supprime = base.findBiologie("Supprimé");
        QVERIFY(supprime && base.deleteBiologie(supprime->rowId));
    }
    // Raw SQL stands for an edit of a shipped row; from here on that row no longer matches what
    // the first build wrote.
    execute(chemin, "UPDATE Biologie SET AShaut = 99 WHERE Item = 'Modifié'");

    // The new sources correct three rows and ship two more names.
    std::vector<BiologieRow> v2{ligne("Inchangé", 1, 1), ligne("Corrigé", 2.2, 0.45), ligne("Modifié", 3.3, 0.33),
                                ligne("Supprimé", 4.4, 0.22), ligne("Homonyme", 5, 0.2), ligne("Nouveau", 6, 0.16)};
    const BuildReport rapport = buildDatabase(chemin, {}, v2);
    QVERIFY2(rapport.ok, qPrintable(rapport.error));
    QVERIFY(!rapport.created);
    // Added: "Nouveau". Updated: "Corrigé", which was still as shipped. Left alone: "Modifié",
    // "Supprimé" and "Homonyme", where the practitioner's action wins. "Inchangé" has the same
    // values in both sources and counts in none of the three.
    QCOMPARE(rapport.biologieAdded, 1);
    QCOMPARE(rapport.biologieUpdated, 1);
    QCOMPARE(rapport.biologieLeftAlone, 3);

    DepDatabase base(chemin);
    QCOMPARE(base.findBiologie("Inchangé")->row, v2[0]);
    QCOMPARE(base.findBiologie("Corrigé")->row, v2[1]);
    // An edited row is kept whole: it has the old factors 3 and 0.3 beside the 99, and is not
    // merged with the new 3.3 and 0.33.
    BiologieRow modifie = ligne("Modifié", 3, 0.3);
    modifie.AShaut = 99;
    QCOMPARE(base.findBiologie("Modifié")->row, modifie);
    // A deleted row must not come back just because the new sources still ship it.
    QVERIFY(!base.findBiologie("Supprimé"));
    QCOMPARE(base.findBiologie("Homonyme")->row, ligne("Homonyme", 9, 0.11, "mg/l"));
    QCOMPARE(base.findBiologie("Nouveau")->row, v2[5]);
    QCOMPARE(base.findBiologie("Mon examen")->row, ligne("Mon examen", 7, 0.14));
    // Inchangé, Corrigé, Modifié, Homonyme, Nouveau and Mon examen.
    QCOMPARE(base.biologie().size(), std::size_t(6));

    // Upgrading again with the same sources touches nothing.
    const BuildReport encore = buildDatabase(chemin, {}, v2);
    QVERIFY(encore.ok);
    // The left-alone count is 0 as well, although three names still differ from v2: what was
    // passed over once is not reported again for the same sources.
    QCOMPARE(encore.biologieAdded + encore.biologieUpdated + encore.biologieLeftAlone, 0);
}

void DepDbTest::miseANiveauRemplaceLesTablesDeDep()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("dep.db"));
    QVERIFY(buildDatabase(chemin, {{"H15", "160", 523}, {"ENF", "100", 100}}, {}).ok);
    // The second build ships no ENF row. Unlike Biologie, the peak flow tables are replaced, so
    // the 523 becomes 530 and the ENF row goes.
    QVERIFY(buildDatabase(chemin, {{"H15", "160", 530}}, {}).ok);
    DepDatabase base(chemin);
    QCOMPARE(base.lookupDep("H15", "160"), std::optional<QString>("530"));
    QCOMPARE(base.lookupDep("ENF", "100"), std::nullopt);
    // No value together with Ok means that the table was read and has no such height, as opposed
    // to a failed lookup.
    QCOMPARE(base.lastStatus(), Status::Ok);
}

void DepDbTest::nomsEnregistresTelsQuels_data()
{
    QTest::addColumn<QString>("nom");
    QTest::newRow("apostrophe") << QStringLiteral("Test d'O'Sullivan");
    QTest::newRow("guillemets") << QStringLiteral("Examen \"rapide\" « français »");
    QTest::newRow("point-virgule") << QStringLiteral("A; B;");
    // Pasted into the statement, this text would close the value and drop the table. The row count
    // checked in the test shows that the table survived.
    QTest::newRow("injection") << QStringLiteral("x'); DROP TABLE Biologie; --");
    // 200 characters but 201 bytes in UTF-8, so a limit counted in bytes would damage the last
    // letter.
    QTest::newRow("200 caractères") << QString(199, QLatin1Char('e')) + QStringLiteral("é");
    QTest::newRow("espaces autour") << QStringLiteral("  Fer  ");
}

void DepDbTest::nomsEnregistresTelsQuels()
{
    QFETCH(QString, nom);
    const QString chemin = m_dossier.filePath(QStringLiteral("noms.db"));
    // The data rows share this file name. Without the removal buildDatabase would upgrade the
    // previous row's file and the count of 2 below would be wrong.
    QFile::remove(chemin);
    QVERIFY(buildDatabase(chemin, {}, {ligne("Glycémie", 5.55, 0.18)}).ok);
    DepDatabase base(chemin);
    // The awkward text goes into the two unit columns as well as the name, so three text fields
    // are checked for exact storage.
    BiologieRow r = ligne(nom, 1.5, 0.66, nom);
    r.SI = nom;
    const auto cle = base.addBiologie(r);
    QVERIFY(cle);
    const auto lue = base.findBiologie(nom);
    QVERIFY(lue);
    // The key returned by the insertion must be the one that a search finds, since deletion works
    // by that key.
    QCOMPARE(lue->rowId, *cle);
    QCOMPARE(lue->row, r);
    QCOMPARE(base.biologie().size(), std::size_t(2));
    QVERIFY(base.findBiologie("Glycémie"));
}

void DepDbTest::nomDeTableHorsListeRefuse()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("tables.db"));
    QVERIFY(buildDatabase(chemin, {{"H20", "160", 567}}, {}).ok);
    DepDatabase base(chemin);
    // SQL cannot bind a table name as a parameter, so lookupDep has to refuse names outside its
    // list. "Biologie" exists in the file but is not a peak flow table, and "h20" would match in
    // SQLite, which ignores case in table names.
    for (const QString& table : {QStringLiteral("H20\"; DROP TABLE \"H20"), QStringLiteral("Biologie"),
                                 QStringLiteral("h20"), QStringLiteral("H90")}) {
        QCOMPARE(base.lookupDep(table, "160"), std::nullopt);
        QCOMPARE(base.lastStatus(), Status::Failed);
    }
    // The height is a value, not a name: a quote in it simply matches nothing, and the status
    // stays Ok.
    QCOMPARE(base.lookupDep("H20", "160' OR '1'='1"), std::nullopt);
    QCOMPARE(base.lastStatus(), Status::Ok);
    // Still readable, so the DROP TABLE in the first refused name was never run.
    QCOMPARE(base.lookupDep("H20", "160"), std::optional<QString>("567"));
}

// A DEP stored as a number is written as that number; one stored as text
// (a column without type, as another tool may leave it) is given as stored.
void DepDbTest::depLuTelQuEnregistre_data()
{
    QTest::addColumn<QString>("taille");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("entier") << "160" << "523";
    // A fractional number comes back with a decimal comma: 412.5 gives "412,5".
    QTest::newRow("réel") << "161" << "412,5";
    QTest::newRow("texte à zéro en tête") << "162" << "0523";
    QTest::newRow("texte à point décimal") << "163" << "523.0";
}

void DepDbTest::depLuTelQuEnregistre()
{
    QFETCH(QString, taille);
    QFETCH(QString, attendu);
    const QString chemin = m_dossier.filePath(QStringLiteral("dep-texte.db"));
    // The first data row creates the file and the next ones reuse it, because m_dossier outlives
    // them.
    if (!QFile::exists(chemin)) {
        // DEP has no declared type on purpose. With a numeric type SQLite would turn '0523' into
        // the number 523 on insertion, and the text cases could not be tested.
        execute(chemin, "CREATE TABLE F30 (Taille TEXT, DEP)");
        execute(chemin, "INSERT INTO F30 VALUES ('160', 523), ('161', 412.5), ('162', '0523'), ('163', '523.0')");
    }
    DepDatabase base(chemin);
    QCOMPARE(base.lookupDep("F30", taille), std::optional<QString>(attendu));
    QCOMPARE(base.lastStatus(), Status::Ok);
}

void DepDbTest::defaillances_data()
{
    QTest::addColumn<QByteArray>("contenu");  // empty: an SQLite file without tables
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<int>("lecture");
    QTest::addColumn<int>("ecriture");
    QTest::newRow("pas une base") << QByteArray("Ceci n'est pas une base de données.\r\n").repeated(200) << false
                                  << int(Status::NotADatabase) << int(Status::NotADatabase);
    QTest::newRow("tables absentes") << QByteArray() << false << int(Status::MissingTable)
                                     << int(Status::MissingTable);
    // "complete" is a marker, not file content: the test builds a real database for it. Reading
    // works and only the write is refused.
    QTest::newRow("lecture seule") << QByteArray("complete") << true << int(Status::Ok) << int(Status::ReadOnly);
}

void DepDbTest::defaillances()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, lectureSeule);
    QFETCH(int, lecture);
    QFETCH(int, ecriture);
    const QString chemin = m_dossier.filePath(QStringLiteral("defaillance.db"));
    // The file left by the previous data row may be read-only, which can prevent its removal. On
    // the first row there is no file and both calls fail without effect.
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(chemin);
    if (contenu == "complete") {
        QVERIFY(buildDatabase(chemin, {{"F30", "165", 489}}, {ligne("Urée", 16.65, 0.06)}).ok);
    } else if (contenu.isEmpty()) {
        // An unrelated table gives a genuine SQLite file. Merely opening a new one would leave it
        // at zero bytes.
        execute(chemin, "CREATE TABLE Autre (x)");
    } else {
        // The file object ends with this branch, which closes it and flushes the text before it is
        // read back below.
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    if (lectureSeule) QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup));
    QFile avant(chemin);
    QVERIFY(avant.open(QIODevice::ReadOnly));
    // Copy of the file before any call, compared at the end to show that a failed write left it
    // untouched.
    const QByteArray octets = avant.readAll();
    avant.close();

    {
        // The inner block closes the database before the file is read again.
        DepDatabase base(chemin);
        base.biologie();
        QCOMPARE(int(base.lastStatus()), lecture);
        base.lookupDep("F30", "165");
        // Both kinds of read are checked, since each call sets the status anew.
        QCOMPARE(int(base.lastStatus()), lecture);
        QVERIFY(!base.addBiologie(ligne("Nouveau", 1, 1)));
        QCOMPARE(int(base.lastStatus()), ecriture);
        QVERIFY(!base.lastMessage().isEmpty());
        // The practitioner must be told which file is concerned, by its usual name or by its full
        // path.
        QVERIFY(base.lastMessage().contains(QStringLiteral("Dep.db")) || base.lastMessage().contains(chemin));
    }
    QFile apres(chemin);
    QVERIFY(apres.open(QIODevice::ReadOnly));
    QCOMPARE(apres.readAll(), octets);
    // Makes the file writable again so that the temporary folder can be cleaned up.
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
}

// One window closes its Dep.db, the next opens the same name: it reads what
// the file holds then, whatever happened in between.
void DepDbTest::uneFenetreApresLAutre_data()
{
    QTest::addColumn<QString>("entreDeux");   // what happens to the file
    QTest::addColumn<bool>("avantFermeture");  // while the first window still has it open
    QTest::addColumn<QStringList>("noms");     // what the second window lists
    QTest::addColumn<int>("statut");           // its status after listing
    QTest::addColumn<bool>("lectureSeule");

    const QStringList premier{QStringLiteral("Urée")};
    QTest::newRow("rien") << "" << false << premier << int(Status::Ok) << false;
    QTest::newRow("ligne ajoutée par un autre programme")
        << "ajout" << false << QStringList{"Urée", "Glucose"} << int(Status::Ok) << false;
    // This word matches no branch of the change lambda; the first window adds the row itself.
    QTest::newRow("ligne ajoutée par la première fenêtre")
        << "ajoutParLaFenetre" << true << QStringList{"Urée", "Glucose"} << int(Status::Ok) << false;
    QTest::newRow("autre fichier mis à sa place") << "remplace" << false << QStringList{"Sodium"} << int(Status::Ok)
                                                  << false;
    // The first window still holds the old file while another takes over its name. The second must
    // list "Sodium", so it may not reuse anything tied to the name alone.
    QTest::newRow("autre fichier mis à sa place, fenêtre encore ouverte")
        << "remplace" << true << QStringList{"Sodium"} << int(Status::Ok) << false;
    QTest::newRow("fichier supprimé") << "supprime" << false << QStringList{} << int(Status::Missing) << false;
    QTest::newRow("passé en lecture seule") << "lectureSeule" << false << premier << int(Status::Ok) << true;
}

void DepDbTest::uneFenetreApresLAutre()
{
    QFETCH(QString, entreDeux);
    QFETCH(bool, avantFermeture);
    QFETCH(QStringList, noms);
    QFETCH(int, statut);
    QFETCH(bool, lectureSeule);
    // A folder for each data row, so no replaced, deleted or read-only file carries over.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Dep.db"));
    QVERIFY(buildDatabase(chemin, {}, {ligne("Urée", 16.65, 0.06)}).ok);

    // Called at one of two moments, inside the first window's block or after it, as avantFermeture
    // says. A failed QVERIFY leaves only the lambda.
    const auto change = [&] {
        if (entreDeux == QLatin1String("ajout")) {
            execute(chemin, QStringLiteral("INSERT INTO Biologie (Item, ConvASSI, ConvSIAS) VALUES ('Glucose', 5.55, 0.18)"));
        } else if (entreDeux == QLatin1String("remplace")) {
            const QString neuf = dossier.filePath(QStringLiteral("neuf.db"));
            QVERIFY(buildDatabase(neuf, {}, {ligne("Sodium", 1, 1)}).ok);
            // std::rename puts the new file over the existing one in a single step on POSIX
            // systems; QFile::rename refuses when the target exists.
            QVERIFY(std::rename(QFile::encodeName(neuf).constData(), QFile::encodeName(chemin).constData()) == 0);
        } else if (entreDeux == QLatin1String("supprime")) {
            QVERIFY(QFile::remove(chemin));
        } else if (entreDeux == QLatin1String("lectureSeule")) {
            QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup));
        }
    };
    {
        DepDatabase premiere(chemin);
        // Makes the first window really read the file before it changes, so that there is
        // something outdated to carry over.
        QCOMPARE(premiere.biologie().size(), std::size_t(1));
        if (entreDeux == QLatin1String("ajoutParLaFenetre")) QVERIFY(premiere.addBiologie(ligne("Glucose", 5.55, 0.18)));
        if (avantFermeture) change();
    }
    if (!avantFermeture) change();

    DepDatabase seconde(chemin);
    QStringList lus;
    for (const BiologieEntry& e : seconde.biologie()) lus.append(e.row.Item);
    // Order counts too: "Glucose", added later, comes after "Urée".
    QCOMPARE(lus, noms);
    QCOMPARE(int(seconde.lastStatus()), statut);
    QCOMPARE(seconde.readOnly(), lectureSeule);
    if (lectureSeule) {
        // Being able to list is not enough: the refusal must show up as ReadOnly when a row is
        // added.
        QVERIFY(!seconde.addBiologie(ligne("Nouveau", 1, 1)));
        QCOMPARE(seconde.lastStatus(), Status::ReadOnly);
    }
    // Restores write access so that the folder can be removed.
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
}

// SQLite's result codes as the windows are told them. "Locked" cannot be
// met from outside: SQLite answers it for a lock of the same connection or
// of a shared cache, and Qt SQL opens every connection with its own cache.
void DepDbTest::codesDeSqlite_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("statut");
    QTest::newRow("occupée") << 5 << "database is locked" << int(Status::Busy);
    QTest::newRow("verrouillée") << 6 << "database table is locked" << int(Status::Busy);
    // An extended code keeps the primary one in its low byte: 262 = 256 + 6 is a form of 6, and
    // 517 = 2 * 256 + 5 a form of 5. Comparing the whole number would miss both.
    QTest::newRow("verrouillée, cache partagé (code étendu)") << 262 << "database table is locked" << int(Status::Busy);
    QTest::newRow("occupée, instantané (code étendu)") << 517 << "database is locked" << int(Status::Busy);
    QTest::newRow("lecture seule") << 8 << "attempt to write a readonly database" << int(Status::ReadOnly);
    QTest::newRow("pas une base") << 26 << "file is not a database" << int(Status::NotADatabase);
    QTest::newRow("abîmée") << 11 << "database disk image is malformed" << int(Status::NotADatabase);
    // SQLite gives code 1 for a missing table as for a syntax error, so only the text tells the
    // two apart.
    QTest::newRow("table absente") << 1 << "no such table: Biologie" << int(Status::MissingTable);
    QTest::newRow("autre erreur") << 1 << "near \"x\": syntax error" << int(Status::Failed);
    QTest::newRow("impossible à ouvrir") << 14 << "unable to open database file" << int(Status::Missing);
    QTest::newRow("disque plein") << 13 << "database or disk is full" << int(Status::Failed);
}

void DepDbTest::codesDeSqlite()
{
    QFETCH(int, code);
    QFETCH(QString, texte);
    QFETCH(int, statut);
    // Needs no database: the function is given the code and the text. The casts to int let a
    // failure print the two values.
    QCOMPARE(int(statusOfSqliteError(code, texte)), statut);
}

void DepDbTest::fichierAbsentJamaisCree()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("absent/Dep.db"));
    DepDatabase base(chemin);
    // The status is already Missing after construction, before any call.
    QCOMPARE(base.lastStatus(), Status::Missing);
    QVERIFY(base.biologie().empty());
    QVERIFY(!base.addBiologie(ligne("X", 1, 1)));
    QCOMPARE(base.lookupDep("H15", "160"), std::nullopt);
    // A lookup without a file also gives no value, and it is the status that separates this from a
    // height not in the table.
    QCOMPARE(base.lastStatus(), Status::Missing);
    QVERIFY(base.lastMessage().startsWith(QStringLiteral("La base de données « ")));
    QVERIFY(!QFile::exists(chemin));
}

void DepDbTest::deuxEcrivainsALaFois()
{
    const QString chemin = m_dossier.filePath(QStringLiteral("concurrence.db"));
    QVERIFY(buildDatabase(chemin, {}, {}).ok);
    // Two programs adding tests at once, each far faster than a person:
    // every addition of one collides with a commit of the other.
    constexpr int kParEcrivain = 40;
    // Atomic because both threads may add to it at the same time.
    std::atomic<int> echecs{0};
    const auto ecrivain = [&](const QString& prefixe) {
        // Opened inside the thread, since a Qt SQL connection may only be used by the thread that
        // created it. This also gives each writer a connection of its own, as two programs would
        // have.
        DepDatabase base(chemin);
        for (int i = 0; i < kParEcrivain; ++i) {
            // The prefix keeps the names apart, A0 to A39 and B0 to B39, so a failure cannot come
            // from a duplicate name.
            if (!base.addBiologie(ligne(prefixe + QString::number(i), 1, 1))) ++echecs;
            // Leaves the other writer a gap to take the lock in; each thread therefore runs for at
            // least 40 * 20 = 800 ms.
            QThread::msleep(20);
        }
    };
    std::unique_ptr<QThread> a(QThread::create(ecrivain, QStringLiteral("A")));
    std::unique_ptr<QThread> b(QThread::create(ecrivain, QStringLiteral("B")));
    a->start();
    b->start();
    // wait gives false when the time runs out, so a deadlock fails the test instead of hanging it.
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));
    QCOMPARE(echecs.load(), 0);
    // No failure reported is not enough: the 2 * 40 = 80 rows must really be in the file.
    QCOMPARE(compte(chemin, QStringLiteral("SELECT COUNT(*) FROM Biologie")), 2 * kParEcrivain);
}

void DepDbTest::lectureDesSources_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("enregistrements");
    QTest::addColumn<QString>("dernierNom");  // first field of the last record, or the error's start
    const QString entete = QStringLiteral("# source\r\nItem,Valeur\r\n");
    QTest::newRow("CR LF et commentaires") << entete + "A,1\r\n# note\r\n\r\nB,2\r\n" << 2 << "B";
    QTest::newRow("virgule entre guillemets") << entete + "\"Fer, sérique\",1\n" << 1 << "Fer, sérique";
    QTest::newRow("guillemet doublé") << entete + "\"Test \"\"rapide\"\"\",1\n" << 1 << "Test \"rapide\"";
    QTest::newRow("guillemet non fermé") << entete + "\"Fer,1\n" << 0 << "ligne 3";
    // Three fields under a header of two.
    QTest::newRow("champ en trop") << entete + "A,1,2\n" << 0 << "ligne 3";
    QTest::newRow("en-tête faux") << QStringLiteral("Nom,Valeur\nA,1\n") << 0 << "ligne 1";
    QTest::newRow("sans en-tête") << QStringLiteral("# rien\n") << 0 << "en-tête absent";
}

void DepDbTest::lectureDesSources()
{
    QFETCH(QString, texte);
    QFETCH(int, enregistrements);
    QFETCH(QString, dernierNom);
    QString erreur;
    const auto lus = parseSource(texte, {QStringLiteral("Item"), QStringLiteral("Valeur")}, &erreur);
    // After an error the list must be empty: no partial result is handed over.
    QCOMPARE(int(lus.size()), enregistrements);
    if (enregistrements > 0) {
        QVERIFY(erreur.isEmpty());
        QCOMPARE(lus.back().front(), dernierNom);
    } else {
        QVERIFY2(erreur.startsWith(dernierNom), qPrintable(erreur));
    }
}

// No widget is used, so the tests run without a display.
QTEST_GUILESS_MAIN(DepDbTest)
#include "depdb_test.moc"
