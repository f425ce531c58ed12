/*
 * Acts on what the main window shows, found at each call through the registered engine and its
 * composition; when either is missing, as before start-up or after shutdown, nothing is refreshed
 * or laid out. No pointer is kept between calls.
 */
#include "display/moteur/RafraichirAffichage.h"

#include "controls/listes/SaisieDynamique.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

void RafraichirAffichageCourant(bool AListeSeule, bool AActualiserListePrimaire)
{
    TerminerSaisieDynamique(false);
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    if (!composition)
        return;
    // A primary list that is absent or does not offer IAffichageListeOV falls through to the
    // refresh of the display below, even with AListeSeule set.
    if (AListeSeule && GenreListeCourant() != TypeGenreListe::GL_Aucune)
        if (auto* liste = dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire())) {
            liste->ActualiserListe();
            return;
        }
    // A secondary list (the student selection list under the promotions) follows the list above
    // and refreshes the frame after it.
    composition->ActualiserAffichageCourant(AActualiserListePrimaire, true);
}

void RetaillerAffichageCourant()
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    if (composition && !composition->ChangementAffichageEnCours())
        composition->Retailler();
}

} // namespace orv
