#pragma once
// Registers a screen that is made over its world: while no base is open the provider answers no
// world, and the display keeps the registry's labelled placeholder rather than an empty area.
//
//   EnregistrerEcranMonde<TFicheListeCursus>(registre, TFicheListeCursus::NomClasse, fournisseur);
//
// A screen registered under its NomClasse inherits TEcranSurMonde, which gives it its provider
// type and its Enregistrer:
//
//   class TFicheListeSMS : public TImplFrameAffichageListe, public TEcranSurMonde<TFicheListeSMS, IMondeModelesMessages>
//   TFicheListeSMS::Enregistrer(registre, [&]() -> IMondeModelesMessages* { return monde.get(); });

#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichage.h"

#include <QString>

#include <functional>
#include <utility>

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

// TFiche declares NomClasse and a constructor (owner, TMonde&); the registration is compiled
// where Enregistrer is called, with the screen's full declaration at hand.
template <class TFiche, class TMonde>
struct TEcranSurMonde
{
    using TFournisseurMonde = std::function<TMonde*()>;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
    {
        EnregistrerEcranMonde<TFiche>(ARegistre, TFiche::NomClasse, std::move(AMonde));
    }
};

} // namespace orv
