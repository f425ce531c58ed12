#include "domain/temps/JoursOuvres.h"

namespace orv {

void TJoursOuvres::SetValeur(TypeEnsembleJoursOV AValeur)
{
    if (AValeur == FValeur)
        return;
    FValeur = AValeur;
    FCount = int32_t(TJourOV::CompterJours(FValeur));
}

TypeJourOV TJoursOuvres::RecupererLePremierJourOuvre() const
{
    return TJourOV::ChercherLePremierJour(FValeur);
}

TypeJourOV TJoursOuvres::RecupererLeDernierJourOuvre() const
{
    return TJourOV::ChercherLeDernierJour(FValeur);
}

TypeJourOV TJoursOuvres::IJourDansLaGrilleEnIJourOV(int32_t AIJour) const
{
    int32_t rang = 0;
    for (TypeJourOV d = JourLundi; d <= JourDimanche; ++d)
        if (FValeur.Contient(d)) {
            if (rang == AIJour)
                return d;
            ++rang;
        }
    return JourLundi;
}

int32_t TJoursOuvres::IJourOVEnIJourDansLaGrille(TypeJourOV AJour, TypeJourOV APremierJour) const
{
    if (AJour <= APremierJour)
        return int32_t(AJour) - int32_t(APremierJour);
    int32_t n = 0;
    for (uint32_t d = APremierJour; d < AJour; ++d)
        if (FValeur.Contient(d))
            ++n;
    return n;
}

bool TJoursOuvres::EstUnJourOuvre(TDateTime ADate) const
{
    return FValeur.Contient(TJourOV::JourOVDuJourDeDate(ADate));
}

bool TJoursOuvres::EstUnJourOuvre(TypeJourOV AJour) const
{
    return FValeur.Contient(AJour);
}

namespace {
TypeJourOV JourSuivantDansLaSemaine(TypeJourOV AJour)
{
    return AJour >= JourDimanche ? JourLundi : TypeJourOV(AJour + 1);
}
TypeJourOV JourPrecedentDansLaSemaine(TypeJourOV AJour)
{
    return AJour <= JourLundi ? JourDimanche : TypeJourOV(AJour - 1);
}
} // namespace

bool TJoursOuvres::PlageJoursOVToPlageJoursGrille(TypeJourOV ADebut, TypeJourOV AFin, TypeJourOV APremierJour,
                                                  int32_t& ADebutGrille, int32_t& AFinGrille) const
{
    // The start moves forward to a working day; reaching the end of the range on the way means
    // that nothing of the range is worked (a one-day range on a day off included). Eight steps
    // visit every day of the week even from a day above 7.
    TypeJourOV jour = ADebut;
    int32_t pas = 0;
    while (!EstUnJourOuvre(jour)) {
        if (jour == AFin || ++pas > 8)
            return false;
        jour = JourSuivantDansLaSemaine(jour);
    }
    ADebutGrille = IJourOVEnIJourDansLaGrille(jour, APremierJour);

    // A working day exists: the walk back from the end stops on one.
    jour = AFin;
    while (!EstUnJourOuvre(jour))
        jour = JourPrecedentDansLaSemaine(jour);
    AFinGrille = IJourOVEnIJourDansLaGrille(jour, APremierJour);
    return AFinGrille >= ADebutGrille;
}

bool TJoursOuvres::PlageJoursOVToPlageJoursGrille(int32_t ANombreJours, bool AEnAvant, TypeJourOV AJour,
                                                  int32_t& ADebutGrille, int32_t& AFinGrille) const
{
    if (ANombreJours <= 0)
        return false;
    const int32_t k = std::min(ANombreJours - 1, 6);
    const int32_t debut = AEnAvant ? AJour : AJour + 6 - k;
    const int32_t fin = AEnAvant ? AJour + k : AJour + 6;
    return PlageJoursOVToPlageJoursGrille(TypeJourOV(debut), TypeJourOV(fin), AJour, ADebutGrille, AFinGrille);
}

void TJoursOuvres::EnTexte(QString& ATexte) const
{
    ATexte.clear();
    for (TypeJourOV d = JourLundi; d <= JourDimanche; ++d)
        if (FValeur.Contient(d)) {
            if (!ATexte.isEmpty())
                ATexte += QStringLiteral(", ");
            ATexte += TJourOV::JourToStr(d, true, false, false);
        }
}

} // namespace orv
