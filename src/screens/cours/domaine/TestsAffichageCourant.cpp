/*
 * Decides which grid is on screen by exact, case-sensitive comparison of an identifier with fixed
 * codes. The forms without an identifier fetch the current one and hand it to the form that takes
 * it, so each code is spelled in one place. Nothing is cached: a call made after the display
 * changes sees the new one.
 */
#include "screens/cours/domaine/TestsAffichageCourant.h"

#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/ServicesClient.h"

namespace orv {

QString IdentifiantAffichageCourantNiveau2()
{
    // The engine is looked up on each call; when there is none, the empty identifier equals none
    // of the codes and the tests answer false.
    IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur ? moteur->DonnerIDAffichageCourant(2) : QString();
}

bool EstAffichageGrilleEmploiDuTemps(const QString& AIdentifiant)
{
    return AIdentifiant == QStringLiteral("GRILLEOZMNG");
}

bool EstAffichagePlanningHebdo(const QString& AIdentifiant)
{
    return AIdentifiant == QStringLiteral("PLANNINGHEBDONG");
}

bool EstAffichagePlanningRessource(const QString& AIdentifiant)
{
    return AIdentifiant == QStringLiteral("PLANNINGRESSNG");
}

bool EstAffichagePlanningGeneral(const QString& AIdentifiant)
{
    return AIdentifiant == QStringLiteral("PLANNINGGENERALNG");
}

bool EstAffichageGrilleIndisponibilite(const QString& AIdentifiant, int32_t AGenre)
{
    const bool ancienne = AIdentifiant == QStringLiteral("GRILLEINDISPO");
    const bool nouvelle = AIdentifiant == QStringLiteral("GRILLEINDISPONG");
    // For GRILLEINDISPO, kinds 0 and 2 give true, kinds 1 and 3 give false.
    switch (AGenre) {
    case 0: return ancienne;
    case 1: return nouvelle;
    case 2: return ancienne || nouvelle;
    default: return false;
    }
}

bool EstAffichageCourantGrille(const QString& AIdentifiant, int32_t AGenre)
{
    // AGenre reaches the last test alone: PLANNINGHEBDONG is accepted with any kind, GRILLEINDISPO
    // with 0 or 2.
    return EstAffichageGrilleEmploiDuTemps(AIdentifiant) || EstAffichagePlanningHebdo(AIdentifiant) ||
           EstAffichagePlanningRessource(AIdentifiant) || EstAffichagePlanningGeneral(AIdentifiant) ||
           EstAffichageGrilleIndisponibilite(AIdentifiant, AGenre);
}

bool EstAffichageGrilleEmploiDuTemps()
{
    return EstAffichageGrilleEmploiDuTemps(IdentifiantAffichageCourantNiveau2());
}

bool EstAffichagePlanningHebdo()
{
    return EstAffichagePlanningHebdo(IdentifiantAffichageCourantNiveau2());
}

bool EstAffichagePlanningRessource()
{
    return EstAffichagePlanningRessource(IdentifiantAffichageCourantNiveau2());
}

bool EstAffichagePlanningGeneral()
{
    return EstAffichagePlanningGeneral(IdentifiantAffichageCourantNiveau2());
}

bool EstAffichageGrilleIndisponibilite(int32_t AGenre)
{
    return EstAffichageGrilleIndisponibilite(IdentifiantAffichageCourantNiveau2(), AGenre);
}

bool EstAffichageCourantGrille(int32_t AGenre)
{
    return EstAffichageCourantGrille(IdentifiantAffichageCourantNiveau2(), AGenre);
}

} // namespace orv
