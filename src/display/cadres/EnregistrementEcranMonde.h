#pragma once
// Registers a screen that is made over its world: while no base is open the provider answers no
// world, and the display keeps the registry's labelled placeholder rather than an empty area.
//
//   EnregistrerEcranMonde<TFicheListeCursus>(registre, TFicheListeCursus::NomClasse, fournisseur);

#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"

#include <QString>

namespace orv {

// TFiche is made by TImplFrameAffichage::Construire(owner, world); AMonde answers a pointer to
// the world of the open base, or null.
template <class TFiche, class TFournisseur>
void EnregistrerEcranMonde(TRegistreClassesCadres& ARegistre, const char* ANomClasse, TFournisseur AMonde)
{
    const QString classe = QString::fromLatin1(ANomClasse);
    ARegistre.Enregistrer(classe, [AMonde, classe](QWidget* AProprietaire) -> QWidget* {
        auto* monde = AMonde ? AMonde() : nullptr;
        if (!monde)
            return TRegistreClassesCadres::CreerProvisoire(classe, AProprietaire);
        return TImplFrameAffichage::Construire<TFiche>(AProprietaire, *monde);
    });
}

} // namespace orv
