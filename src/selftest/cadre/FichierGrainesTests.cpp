/*
 * Carries the seeds of failed tests across runs through two pieces of process-wide state: the
 * records in StatistiquesTests() and the path in FichierCourant(). Loading empties the records,
 * remembers the path, parses the file and books the write-back with Qt's post routines. The
 * write-back turns the records still marked as failed into bytes, then empties both, so a load
 * must come before it for anything to be written.
 */
#include "selftest/cadre/FichierGrainesTests.h"

#include "core/fichiers/FluxTexte.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "platform/system/FichierEntier.h"
#include "selftest/cadre/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>

#include <cstdint>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogGrainesTests, "orv.autotests")

// The file the application's end writes; empty while none was loaded.
QString& FichierCourant()
{
    static QString fichier;
    return fichier;
}

// A signed 32-bit integer written in decimal: an optional sign, then digits only.
bool LireEntierDecimal(const QString& ATexte, int32_t& AValeur)
{
    const qsizetype debut = ATexte.startsWith(QLatin1Char('-')) || ATexte.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (ATexte.size() == debut)
        return false;
    // Digits are checked by hand because toLongLong skips surrounding blanks: " 12" would
    // otherwise pass as 12.
    for (qsizetype i = debut; i < ATexte.size(); ++i)
        if (ATexte[i] < QLatin1Char('0') || ATexte[i] > QLatin1Char('9'))
            return false;
    bool ok = false;
    const qlonglong valeur = ATexte.toLongLong(&ok, 10);
    // The 64-bit parse lets 2147483648 be read and then refused here, rather than wrapped to a
    // negative seed.
    if (!ok || valeur < INT32_MIN || valeur > INT32_MAX)
        return false;
    AValeur = int32_t(valeur);
    return true;
}

// Gives qAddPostRoutine the void signature it takes; the status can be dropped because a failed
// write is already logged.
void EnregistrerALaFin()
{
    (void)EnregistrerGrainesTests();
}

} // namespace

QString CheminFichierGrainesTests()
{
    const QString nom = QString::fromLatin1(NomFichierGrainesTests);
    // applicationDirPath needs a live application object, hence the current folder without one.
    const QString programme = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    if (QFileInfo(programme).isWritable())
        return QDir(programme).filePath(nom);
    // An installed program's folder is not writable: the user's data folder takes its place.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(nom);
}

void LireGrainesTests(const QByteArray& AOctets, TStatistiquesTests& AStatistiques)
{
    // Lines end with CR LF, LF or CR alone.
    QString texte = DecoderTexte(AOctets, TypeEncodage::Ansi);
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& ligne : texte.split(QLatin1Char('\n'))) {
        const QStringList parties = ligne.split(QLatin1Char(','));
        // Names already in AStatistiques before the call also win. A line refused for its seed
        // reserves nothing: after "A,x", "A,5" still gives 5.
        if (parties.size() != 2 || AStatistiques.contains(parties[0]))
            continue;
        int32_t graine = 0;
        if (LireEntierDecimal(parties[1], graine))
            AStatistiques.emplace(parties[0], TTestCaseSarvex::TStatsTest{graine, true});
    }
}

QByteArray EcrireGrainesTests(const TStatistiquesTests& AStatistiques)
{
    QString texte;
    for (const auto& [nom, stats] : AStatistiques)
        if (stats.FLastFailed)
            texte += nom + QLatin1Char(',') + QString::number(stats.FRandSeed) + QStringLiteral("\r\n");
    return VersCp1252(texte);
}

void ChargerGrainesTests(const QString& AFichier)
{
    // Cleared before reading, since LireGrainesTests would keep an old record over the file's.
    StatistiquesTests().clear();
    FichierCourant() = AFichier;
    QFile fichier(AFichier);
    if (fichier.open(QIODevice::ReadOnly))
        LireGrainesTests(fichier.readAll(), StatistiquesTests());
    // A second load changes the path but does not register the routine again.
    static bool enregistrementPrevu = false;
    if (!enregistrementPrevu) {
        enregistrementPrevu = true;
        qAddPostRoutine(&EnregistrerALaFin);
    }
}

TStatut EnregistrerGrainesTests()
{
    const QString fichier = FichierCourant();
    TStatut statut;
    if (!fichier.isEmpty() && CasDeTestsConstruits()) {
        try {
            QDir().mkpath(QFileInfo(fichier).absolutePath());
            // With no failure left the content is empty, which wipes the lines of tests that now
            // pass.
            statut = EnregistrerFichierEntier(fichier, EcrireGrainesTests(StatistiquesTests()));
        } catch (const Exception& e) {
            statut = TStatut::Echec(e.Message());
        }
        if (!statut)
            qCWarning(LogGrainesTests).noquote()
                << QString::fromUtf8(MessagesCadreTests::GrainesNonEcrites).arg(QDir::toNativeSeparators(fichier), statut.Message());
    }
    StatistiquesTests().clear();
    // With the path emptied, a second call writes nothing until another load.
    FichierCourant().clear();
    return statut;
}

} // namespace orv
