/*
 * Reads and writes the rows of the panel held by the main window's object, fetching that panel
 * afresh at each call. Rows count from 1, and the −1 given for a missing kind can be handed
 * straight to the other methods, which reject it.
 */
#include "editing/semaines/LignesObjetDomaine.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "presentation/panneaux/ObjetDomainePrincipal.h"

namespace orv {

TSXSkinObjetDomaine* TLignesObjetDomaine::Objet() const
{
    return FObjet.Panneau();
}

// The kind indexes the row table, and one past its end gives −1 rather than a read outside it.
int32_t TLignesObjetDomaine::RangLigne(uint8_t AGenre) const
{
    const TRangDomaine& rangs = FObjet.Rangs();
    return AGenre < rangs.size() ? rangs[AGenre] : -1;
}

bool TLignesObjetDomaine::LireLigne(int32_t ARang, TypeEtatLigneDomaine& AEtat) const
{
    TSXSkinObjetDomaine* objet = Objet();
    // AEtat is left untouched on failure, so the result must be tested before the state is used.
    if (!objet || ARang < 1 || ARang > objet->NombreDomaines())
        return false;
    const TSXSkinCustomDomaine& e = objet->DonnerDomaine(ARang);
    AEtat.DomaineSaisi = e.Domaine();
    AEtat.DomaineGrise = e.DomaineGrise();
    AEtat.MaskDomaine = e.MaskDomaine();
    AEtat.Valeur = e.Valeur();
    AEtat.ValeurMinimale = e.ValeurMinimale();
    AEtat.ValeurMaximale = e.ValeurMaximale();
    AEtat.EditionDomaine = e.EditionDomaine();
    AEtat.EditionValeur = e.EditionValeur();
    AEtat.ParRemplacement = e.ModifDomaineParRemplacement();
    return true;
}

// Does nothing, and reports nothing, when there is no panel or no such row.
void TLignesObjetDomaine::DefinirValeurLigne(int32_t ARang, int32_t AValeur)
{
    TSXSkinObjetDomaine* objet = Objet();
    if (objet && ARang >= 1 && ARang <= objet->NombreDomaines())
        objet->DonnerDomaine(ARang).SetValeur(AValeur);
}

void TLignesObjetDomaine::DefinirDomaineLigne(int32_t ARang, const TypeDomaine& ADomaine)
{
    TSXSkinObjetDomaine* objet = Objet();
    if (objet && ARang >= 1 && ARang <= objet->NombreDomaines())
        objet->DonnerDomaine(ARang).SetDomaine(ADomaine);
}

} // namespace orv
