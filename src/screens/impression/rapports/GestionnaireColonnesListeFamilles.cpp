/*
 * Decides which catalogue columns a family-headed list may print and which one it must keep. Both
 * answers turn the catalogue name into the list's own column number through the ColonneDeNom
 * pointer, which is called unchecked and so must be set at construction.
 */
#include "screens/impression/rapports/GestionnaireColonnesListeFamilles.h"

#include "presentation/colonnes/CatalogueColonnes.h"

namespace orv {

// AColonnes is copied into FColonnes, so a caller may pass a temporary.
TGestionnaireColonnesListeFamilles::TGestionnaireColonnesListeFamilles(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                       TSXSkinTransfert* AOzmSelection,
                                                                       TSXSkinListeParametrable* AListe,
                                                                       const TColonnesListeFamilles& AColonnes,
                                                                       bool AActivationCFA)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, AColonnes.Liste), FColonnes(AColonnes),
      FActivationCFA(AActivationCFA)
{
}

bool TGestionnaireColonnesListeFamilles::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    const std::optional<int32_t> c = FColonnes.ColonneDeNom(AInfosColonne.NomColonne);
    // A name without a number is refused; the Bidon number needs FActivationCFA, and every other
    // number passes.
    return c && (*c != FColonnes.Bidon || FActivationCFA);
}

bool TGestionnaireColonnesListeFamilles::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    const std::optional<int32_t> c = FColonnes.ColonneDeNom(AInfosColonne.NomColonne);
    // The optional is tested first, since reading it empty is undefined.
    return c && *c == FColonnes.Libelle;
}

} // namespace orv
