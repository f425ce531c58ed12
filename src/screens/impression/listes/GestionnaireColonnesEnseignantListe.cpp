#include "screens/impression/listes/GestionnaireColonnesEnseignantListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/ImprimableEnseignantListe.h"
#include "screens/impression/listes/TableImpressionProfesseur.h"

namespace orv {

TGestionnaireColonnesEnseignantListe::TGestionnaireColonnesEnseignantListe(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                           TSXSkinTransfert* AOzmSelection,
                                                                           TSXSkinListeParametrable* AListe,
                                                                           bool ADroitOccupation, bool AModeCFA)
    : TGestionnaireColonnes(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionProf),
      FDroitOccupation(ADroitOccupation), FModeCFA(AModeCFA)
{
}

bool TGestionnaireColonnesEnseignantListe::Autorisee(const QString& ANomColonne) const
{
    using C = TypeColonneProf;
    const C colonne = ColonneProfesseurDeNom(ANomColonne);
    switch (colonne) {
    case C::ColProfMHJ:
    case C::ColProfMHH:
    case C::ColProfApportAnnuel:
    case C::ColProfOccAnnuel:
    case C::ColProfPond:
    case C::ColProfOccPond:
    case C::ColProfEcartAnnuel:
    case C::ColProfOccPeriode: return FDroitOccupation;
    case C::ColProfT1Periode:
    case C::ColProfT2ThPeriode:
    case C::ColProfT2ThRealisePeriode:
    case C::ColProfT3RealisePeriode: return FDroitOccupation && FModeCFA;
    default: return TImprimableEnseignantListe::ColonneImprimable(colonne);
    }
}

bool TGestionnaireColonnesEnseignantListe::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    return Autorisee(AInfosColonne.NomColonne);
}

bool TGestionnaireColonnesEnseignantListe::ColonneObligatoire(const TypeInfosColonne& AInfosColonne)
{
    return ColonneProfesseurDeNom(AInfosColonne.NomColonne) == TypeColonneProf::ColProfNom;
}

} // namespace orv
