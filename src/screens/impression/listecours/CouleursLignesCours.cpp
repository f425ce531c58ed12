/*
 * Maps a course's compactability, grouping and state to fixed colours and short texts, with no
 * state kept between calls; the grouping colour therefore needs the previous course's colour from
 * its caller.
 */
#include "screens/impression/listecours/CouleursLignesCours.h"

namespace orv {

uint32_t CouleurCompactabilite(const TEnsembleEnum<TypeGenreCompactabilite, 1>& ACompactabilite)
{
    // Tested first, so a set holding both kinds takes this colour.
    if (ACompactabilite.Contient(TypeGenreCompactabilite::NonEvaluable))
        return 0x5913EA;
    if (ACompactabilite.Contient(TypeGenreCompactabilite::NonCompactable))
        return 0x1094F7;
    return 0xE8B753;
}

uint32_t CouleurRegroupement(bool APremierCours, uint32_t ACouleurPrecedente, bool AMemeRegroupement)
{
    if (APremierCours)
        return CouleurRegroupementA;
    if (AMemeRegroupement)
        return ACouleurPrecedente;
    // Two colours alternate, so only neighbouring groupings are sure to differ. A previous colour
    // that is neither of them gives CouleurRegroupementA.
    return ACouleurPrecedente == CouleurRegroupementA ? CouleurRegroupementB : CouleurRegroupementA;
}

QString TexteEtatNoirEtBlanc(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec:
        return QStringLiteral("En échec");
    case TypeEtatCours::Impose:
        return QStringLiteral("Imposé");
    case TypeEtatCours::Pose:
        return QStringLiteral("Posé");
    case TypeEtatCours::APoser:
        return QStringLiteral("A poser");
    case TypeEtatCours::NonPlacable:
        return QStringLiteral("Non plaçable");
    }
    // Reached only by a value outside the five states; the text is then empty.
    return {};
}

QString TexteFractionnementNoirEtBlanc(bool AFractionnable)
{
    return AFractionnable ? QStringLiteral("V") : QStringLiteral("F");
}

} // namespace orv
