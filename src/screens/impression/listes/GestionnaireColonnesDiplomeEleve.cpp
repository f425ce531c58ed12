#include "screens/impression/listes/GestionnaireColonnesDiplomeEleve.h"

#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

namespace orv {

namespace {

using ColE = TypeColonneEleve;

} // namespace

TGestionnaireColonnesDiplomeEleve::TGestionnaireColonnesDiplomeEleve(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe,
                                                                     const IFicheAffEleves* AFicheAffEleves)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionEleve),
      FFicheAffEleves(AFicheAffEleves)
{
}

bool TGestionnaireColonnesDiplomeEleve::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    ColE c = ColE::ColEleveBidon;
    if (!ColonneEleveDeNom(AInfosColonne.NomColonne, c) || c == ColE::ColEleveBidon || c == ColE::ColElevePresents)
        return false;
    const bool aUneDate = FFicheAffEleves != nullptr && !FFicheAffEleves->GetTousLesEtudiants();
    return !(aUneDate && (c == ColE::ColEleveDateEntree || c == ColE::ColEleveDateSortie));
}

bool TGestionnaireColonnesDiplomeEleve::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    ColE c = ColE::ColEleveBidon;
    if (!ColonneEleveDeNom(AInfosColonne.NomColonne, c))
        return false;
    return c == ColE::ColEleveNom || c == ColE::ColElevePrenom || c == ColE::ColEleveNaissance || c == ColE::ColEleveSexe;
}

} // namespace orv
