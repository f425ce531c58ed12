/*
 * Answers the parents print dialog by asking the parents list's world afresh at each call, so
 * nothing from a closed base is kept. The constructor gives the shared print services two lookups,
 * one for the base and one for the column catalogue, and both yield null while no world exists.
 * The context and sort columns come from that world, while the selection comes from the display
 * currently on screen.
 */
#include "app/mondes/listeparents/MondeImpressionParentsProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listeparents/MondeListeParentsProgramme.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/enums/Enumerations.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "users/parametres/AffichageListeOV.h"

#include <utility>

namespace orv {

namespace {

// The kind is tested as well as the type, because another list may offer the same interface and
// its numbers would then be taken for parents. No engine, no composition or another kind of list
// gives an empty selection.
std::vector<uint32_t> ParentsSelectionnesEcranCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    auto* liste = composition ? dynamic_cast<IAffichageListeOV*>(composition->ListePrimaire()) : nullptr;
    return liste && liste->GenreListe() == TypeGenreListe::GL_Parents ? liste->GetSelectionTriee() : std::vector<uint32_t>{};
}

} // namespace

// The lambdas copy AListe, and the base class is initialised before FListe takes the original by
// move, so all three remain usable.
TMondeImpressionParentsProgramme::TMondeImpressionParentsProgramme(std::function<TMondeListeParentsProgramme*()> AListe,
                                                                   IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeEcranProgramme(
          [AListe]() -> TBaseXiOV* {
              TMondeListeParentsProgramme* l = AListe ? AListe() : nullptr;
              return l ? &l->ContexteTable().Base : nullptr;
          },
          [AListe]() -> TCatalogueColonnes* {
              TMondeListeParentsProgramme* l = AListe ? AListe() : nullptr;
              return l ? l->Catalogue() : nullptr;
          },
          std::move(ACatalogue), {TypeGenreListe::GL_Parents, TypeEnumereListe::ListeAffichageParents}),
      SelectionEcran(&ParentsSelectionnesEcranCourant), FListe(std::move(AListe))
{
}

// Disponible() holds while a dialog lives.
const TContexteListesPersonnes& TMondeImpressionParentsProgramme::ContexteParents()
{
    return FListe()->ContexteTable();
}

TypeColonneParents TMondeImpressionParentsProgramme::ColonneTri1()
{
    return FListe()->ColonneTri(1);
}

TypeColonneParents TMondeImpressionParentsProgramme::ColonneTri2()
{
    return FListe()->ColonneTri(2);
}

std::vector<uint32_t> TMondeImpressionParentsProgramme::ParentsSelectionnes() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

} // namespace orv
