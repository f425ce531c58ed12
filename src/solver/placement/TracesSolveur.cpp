/*
 * Sends solver text to one logging category and, when one is installed, to a sink.
 * TracerResolution obeys the process-wide switch; EcrireSortieDebogage ignores it and writes one
 * line per part.
 */
#include "solver/placement/TracesSolveur.h"

#include <QLoggingCategory>

namespace orv {

namespace {

Q_LOGGING_CATEGORY(LogSolveur, "orvanel.solveur")

bool GTracesSolveur = false;

std::function<void(const QString&)>& PuitsTracesSolveur()
{
    // Built at first use, so it is ready even if called during static initialisation.
    static std::function<void(const QString&)> p;
    return p;
}

} // namespace

bool TracesSolveurActives()
{
    return GTracesSolveur;
}

void ActiverTracesSolveur(bool AActif)
{
    GTracesSolveur = AActif;
}

void DefinirPuitsTracesSolveur(std::function<void(const QString&)> APuits)
{
    PuitsTracesSolveur() = std::move(APuits);
}

QString LigneTraceResolution(uint32_t ANiveau, const QString& AMessage)
{
    // The width 2 pads but does not cut: level 100 keeps its three digits.
    return QStringLiteral("%1").arg(ANiveau, 2) + QStringLiteral(".   ").repeated(int(ANiveau)) + AMessage;
}

void TracerResolution(uint32_t ANiveau, const std::function<QString()>& AMessage)
{
    if (!GTracesSolveur)
        return;
    // AMessage is called after the switch test, so it must have no side effect that callers rely
    // on.
    const QString ligne = LigneTraceResolution(ANiveau, AMessage());
    qCDebug(LogSolveur).noquote() << ligne;
    if (PuitsTracesSolveur())
        PuitsTracesSolveur()(ligne);
}

QStringList MorceauxSortieDebogage(const QString& ATexte)
{
    if (!ATexte.contains(QLatin1Char('\r')))
        return {ATexte};
    // Empty parts are kept, so consecutive carriage returns give empty lines.
    QStringList morceaux = ATexte.split(QLatin1Char('\r'));
    for (QString& p : morceaux)
        if (p.startsWith(QLatin1Char('\n')))
            p.remove(0, 1);
    return morceaux;
}

void EcrireSortieDebogage(const QString& ATexte)
{
    for (const QString& morceau : MorceauxSortieDebogage(ATexte)) {
        qCDebug(LogSolveur).noquote() << morceau;
        if (PuitsTracesSolveur())
            PuitsTracesSolveur()(morceau);
    }
}

} // namespace orv
