/*
 * Decides which student columns the print over promotions may offer and which it must keep. Two
 * free functions turn a column name into its TypeColonneEleve and answer yes or no; the
 * constructor hands them to TGestionnaireColonnesParRegles as its rules, with the student print
 * list as the list kind. The class adds no state of its own beyond the display pointer captured by
 * the first rule.
 */
#include "screens/impression/listes/GestionnaireColonnesDiplomeEleve.h"

#include "screens/impression/listes/IFicheAffEleves.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

namespace orv {

namespace {

using ColE = TypeColonneEleve;

// The entry and leaving dates only when the display shows every student, not those of a date.
bool EleveDePromotionImprimable(const QString& ANomColonne, const IFicheAffEleves* AFicheAffEleves)
{
    ColE c = ColE::ColEleveBidon;
    // A name that matches no student column is refused here, so the date test below only sees a
    // resolved column.
    if (!ColonneEleveDeNom(ANomColonne, c) || c == ColE::ColEleveBidon || c == ColE::ColElevePresents)
        return false;
    // With no display there is no chosen date, so a null pointer leaves both date columns
    // printable.
    const bool aUneDate = AFicheAffEleves != nullptr && !AFicheAffEleves->GetTousLesEtudiants();
    return !(aUneDate && (c == ColE::ColEleveDateEntree || c == ColE::ColEleveDateSortie));
}

bool EleveDePromotionObligatoire(const QString& ANomColonne)
{
    ColE c = ColE::ColEleveBidon;
    if (!ColonneEleveDeNom(ANomColonne, c))
        return false;
    return c == ColE::ColEleveNom || c == ColE::ColElevePrenom || c == ColE::ColEleveNaissance || c == ColE::ColEleveSexe;
}

} // namespace

TGestionnaireColonnesDiplomeEleve::TGestionnaireColonnesDiplomeEleve(TCatalogueColonnes& ACatalogue,
                                                                     TTrisImpression& ATris,
                                                                     TSXSkinTransfert* AOzmSelection,
                                                                     TSXSkinListeParametrable* AListe,
                                                                     const IFicheAffEleves* AFicheAffEleves)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe, TypeEnumereListe::ListeImpressionEleve,
                                     {[AFicheAffEleves](const QString& ANom) {
                                          // The display is questioned each time the rule runs, so
                                          // the answer follows its current state, not its state at
                                          // construction.
                                          return EleveDePromotionImprimable(ANom, AFicheAffEleves);
                                      },
                                      EleveDePromotionObligatoire})
{
}

} // namespace orv
