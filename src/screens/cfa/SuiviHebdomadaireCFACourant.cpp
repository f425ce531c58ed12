/*
 * Reaches the follow-up from the display engine through its composition to the current display,
 * and passes any follow-up handed in through one Actif() test, so a null or inactive one gives
 * false.
 */
#include "screens/cfa/SuiviHebdomadaireCFACourant.h"

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"

namespace orv {

namespace {

TFicheSuiviHebdomadaireCFA* SuiviEntre(TFicheSuiviHebdomadaireCFA* ASuivi)
{
    return ASuivi && ASuivi->Actif() ? ASuivi : nullptr;
}

} // namespace

TFicheSuiviHebdomadaireCFA* SuiviHebdomadaireCFACourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    const TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    // The dynamic_cast also gives nullptr when the current display is null or of another kind.
    return composition ? dynamic_cast<TFicheSuiviHebdomadaireCFA*>(composition->AffichageCourant()) : nullptr;
}

bool SuiviHebdomadaireCFAAffiche(TFicheSuiviHebdomadaireCFA* ASuivi)
{
    return SuiviEntre(ASuivi) != nullptr;
}

bool LignesSuiviHebdomadaireCFASelectionnees(TFicheSuiviHebdomadaireCFA* ASuivi)
{
    const TFicheSuiviHebdomadaireCFA* f = SuiviEntre(ASuivi);
    return f && f->LignesSelectionnees();
}

bool AffecterApportSuiviHebdomadaireCFA(TFicheSuiviHebdomadaireCFA* ASuivi)
{
    TFicheSuiviHebdomadaireCFA* f = SuiviEntre(ASuivi);
    if (!f)
        return false;
    f->AffecterApportSemainesSelectionnees();
    // True tells only that a follow-up was entered, not that a contribution changed.
    return true;
}

} // namespace orv
