/*
 * Rules on the teacher columns a print may offer, from the user's right and the centre mode, and
 * keeps the name mandatory. Columns that depend on neither flag are left to
 * TImprimableEnseignantListe. Both flags are copied into the rule when the manager is built, so a
 * later change of right or mode needs a new manager.
 */
#include "screens/impression/listes/GestionnaireColonnesEnseignantListe.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/listes/ImprimableEnseignantListe.h"
#include "screens/impression/listes/TableImpressionProfesseur.h"

namespace orv {

namespace {

bool ProfesseurImprimable(const QString& ANomColonne, bool ADroitOccupation, bool AModeCFA)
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
    // These cases return without asking TImprimableEnseignantListe, so the right alone settles
    // them.
    case C::ColProfOccPeriode: return ADroitOccupation;
    case C::ColProfT1Periode:
    case C::ColProfT2ThPeriode:
    case C::ColProfT2ThRealisePeriode:
    // Both conditions are needed: with the right but outside that mode, ColProfT1Periode is
    // refused while ColProfOccPeriode is still offered.
    case C::ColProfT3RealisePeriode: return ADroitOccupation && AModeCFA;
    default: return TImprimableEnseignantListe::ColonneImprimable(colonne);
    }
}

bool ProfesseurObligatoire(const QString& ANomColonne)
{
    // The mandatory rule ignores both flags, and the name reaches the default case above, so its
    // being printable rests on TImprimableEnseignantListe.
    return ColonneProfesseurDeNom(ANomColonne) == TypeColonneProf::ColProfNom;
}

} // namespace

TGestionnaireColonnesEnseignantListe::TGestionnaireColonnesEnseignantListe(TCatalogueColonnes& ACatalogue,
                                                                           TTrisImpression& ATris,
                                                                           TSXSkinTransfert* AOzmSelection,
                                                                           TSXSkinListeParametrable* AListe,
                                                                           bool ADroitOccupation, bool AModeCFA)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionProf,
                                     {[ADroitOccupation, AModeCFA](const QString& ANom) {
                                          return ProfesseurImprimable(ANom, ADroitOccupation, AModeCFA);
                                      },
                                      ProfesseurObligatoire})
{
}

} // namespace orv
