// Desktop entries (autostart and launcher): a name typed by the user is
// accepted exactly when the rule allows it, and an accepted one gives one
// file in the folder asked, never elsewhere; the text of an entry holds one
// line per key, and the name, comment, folder and command with its
// arguments read back from it as given: a typed text never becomes another
// key or another argument.

#include "tests/fuzz/fuzzcheck.h"

#include "platform/desktopentry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

using namespace tess;

namespace {

bool regleDuNom(const QString& nom)
{
    if (nom.trimmed().isEmpty() || nom.size() > 200 || nom.startsWith(QLatin1Char('.'))) return false;
    // The file name on the disk, as the system holds it.
    if (nom.toUtf8().size() + 8 > 255) return false;
    for (const QChar c : nom)
        if (c == QLatin1Char('/') || c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return true;
}

// The general escapes of a value: \s \n \t \r \\.
std::optional<QString> sansEchappement(const QString& v)
{
    QString r;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != QLatin1Char('\\')) { r += v[i]; continue; }
        if (++i == v.size()) return std::nullopt;
        switch (v[i].unicode()) {
        case 's': r += QLatin1Char(' '); break;
        case 'n': r += QLatin1Char('\n'); break;
        case 't': r += QLatin1Char('\t'); break;
        case 'r': r += QLatin1Char('\r'); break;
        case '\\': r += QLatin1Char('\\'); break;
        default: return std::nullopt;
        }
    }
    return r;
}

// The arguments of an Exec value, as a desktop launches it.
std::optional<QStringList> argumentsExec(const QString& exec)
{
    QStringList args;
    qsizetype i = 0;
    while (i < exec.size()) {
        if (exec[i] == QLatin1Char(' ')) { ++i; continue; }
        QString a;
        if (exec[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= exec.size()) return std::nullopt;
                const QChar c = exec[i++];
                if (c == QLatin1Char('"')) break;
                if (c == QLatin1Char('\\')) {
                    if (i >= exec.size()) return std::nullopt;
                    const QChar e = exec[i++];
                    if (e != QLatin1Char('"') && e != QLatin1Char('`') && e != QLatin1Char('$') && e != QLatin1Char('\\'))
                        return std::nullopt;
                    a += e;
                } else {
                    a += c;
                }
            }
            if (i < exec.size() && exec[i] != QLatin1Char(' ')) return std::nullopt;
        } else {
            while (i < exec.size() && exec[i] != QLatin1Char(' ')) {
                if (QStringLiteral("\t\"'\\><~|&;$*?#()`").contains(exec[i])) return std::nullopt;
                a += exec[i++];
            }
        }
        // "%%" is a percent sign; any other field code is not ours.
        QString b;
        for (qsizetype k = 0; k < a.size(); ++k) {
            if (a[k] != QLatin1Char('%')) { b += a[k]; continue; }
            if (k + 1 >= a.size() || a[k + 1] != QLatin1Char('%')) return std::nullopt;
            b += QLatin1Char('%');
            ++k;
        }
        args << b;
    }
    return args;
}

QString morceau(fuzz::Octets& e)
{
    const std::string_view m = e.jusqua('\0');
    return QString::fromUtf8(m.data(), qsizetype(m.size()));
}

bool saut(const QString& t) { return t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Octets e(data, size);
    const QString nom = morceau(e);
    LauncherEntry entree;
    entree.name = morceau(e);
    entree.program = morceau(e);
    entree.comment = morceau(e);
    entree.workingFolder = morceau(e);
    const QString args = morceau(e);
    if (!args.isEmpty()) entree.arguments = args.split(QChar(1));

    FUZZ_CHECK(isSafeEntryName(nom) == regleDuNom(nom));

    const QString texte = desktopEntryText(entree);
    bool refuse = entree.program.isEmpty() || saut(entree.program) || saut(entree.workingFolder);
    for (const QString& a : entree.arguments) refuse = refuse || saut(a);
    FUZZ_CHECK(texte.isEmpty() == refuse);
    if (!texte.isEmpty()) {
        QStringList lignes = texte.split(QLatin1Char('\n'));
        FUZZ_CHECK(lignes.takeLast().isEmpty() && lignes.takeFirst() == QLatin1String("[Desktop Entry]"));
        QMap<QString, QString> cles;
        for (const QString& l : lignes) {
            const qsizetype egal = l.indexOf(QLatin1Char('='));
            FUZZ_CHECK(egal > 0);
            const auto valeur = sansEchappement(l.mid(egal + 1));
            FUZZ_CHECK(valeur.has_value());
            FUZZ_CHECK(!cles.contains(l.left(egal)));
            cles.insert(l.left(egal), *valeur);
        }
        for (const QString& k : cles.keys())
            FUZZ_CHECK((QStringList{"Type", "Version", "Name", "Comment", "Exec", "Path", "Icon", "Terminal"}.contains(k)));
        FUZZ_CHECK(cles.value(QStringLiteral("Name")) == entree.name);
        FUZZ_CHECK(cles.value(QStringLiteral("Comment")) == entree.comment);
        FUZZ_CHECK(cles.value(QStringLiteral("Path")) == entree.workingFolder);
        const auto lance = argumentsExec(cles.value(QStringLiteral("Exec")));
        FUZZ_CHECK(lance.has_value());
        FUZZ_CHECK(*lance == QStringList{entree.program} + entree.arguments);
    }

    // Written in a folder: the one file asked for, then removed.
    const auto& d = fuzz::dossierDuProcessus();
    d.vider();
    const QString dossierEntrees = QString::fromStdString((d.chemin() / "autostart").string());
    const LauncherResult r = writeDesktopEntry(dossierEntrees, nom, entree, true, false);
    if (!regleDuNom(nom)) {
        FUZZ_CHECK(r == LauncherResult::InvalidName);
    } else if (!texte.isEmpty()) {
        FUZZ_CHECK(r == LauncherResult::Created);
        FUZZ_CHECK(desktopEntryExists(dossierEntrees, nom));
        const QStringList presents = QDir(dossierEntrees).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        FUZZ_CHECK(presents == QStringList{nom + QLatin1String(".desktop")});
        QFile f(dossierEntrees + QLatin1Char('/') + nom + QLatin1String(".desktop"));
        FUZZ_CHECK(f.open(QIODevice::ReadOnly) && f.readAll() == texte.toUtf8());
        FUZZ_CHECK(removeDesktopEntry(dossierEntrees, nom));
        FUZZ_CHECK(!desktopEntryExists(dossierEntrees, nom));
    }
    // Nothing outside the folder of the entries.
    const auto noms = d.noms();
    FUZZ_CHECK(noms.empty() || noms == std::set<std::string>{"autostart"});
    FUZZ_CHECK(d.noms("autostart").empty());
    return 0;
}
