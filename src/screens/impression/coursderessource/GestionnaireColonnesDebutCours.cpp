/*
 * Feeds the rule-driven base manager two predicates, one telling whether a named column may be
 * printed and one whether it must stay. Both resolve the name to a column, then decide from the
 * list kind, which is captured by value when the manager is built. Another list kind therefore
 * needs another manager.
 */
#include "screens/impression/coursderessource/GestionnaireColonnesDebutCours.h"

#include "presentation/colonnes/InfosColonne.h"
#include "screens/impression/coursderessource/ImprimableDebutCours.h"

namespace orv {

namespace {

using CDC = TypeColonneDebutCours;

bool DebutCoursImprimable(const QString& ANomColonne, TypeGenreListe AGenre)
{
    // Subject and promotion exclude each other, so exactly one of them passes for a given kind; a
    // column not named here passes too.
    switch (ColonneDebutCoursDeNom(ANomColonne)) {
    case CDC::ColBidonDC: return false;
    case CDC::ColMatiereDC: return AGenre != TypeGenreListe::GL_Professeur;
    case CDC::ColPromoDC: return AGenre == TypeGenreListe::GL_Professeur;
    default: return true;
    }
}

bool DebutCoursObligatoire(const QString& ANomColonne, TypeGenreListe AGenre)
{
    switch (ColonneDebutCoursDeNom(ANomColonne)) {
    case CDC::ColDebutDC: return true;
    case CDC::ColPromoDC: return AGenre == TypeGenreListe::GL_Professeur;
    // A kind that is neither teacher nor promotion is offered the subject without being held to
    // it.
    case CDC::ColMatiereDC: return AGenre == TypeGenreListe::GL_Classe;
    default: return false;
    }
}

} // namespace

TGestionnaireColonnesDebutCours::TGestionnaireColonnesDebutCours(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                                                 TSXSkinTransfert* AOzmSelection,
                                                                 TSXSkinListeParametrable* AListe,
                                                                 TypeGenreListe AGenre)
    : TGestionnaireColonnesParRegles(ACatalogue, ATris, AOzmSelection, AListe,
                                     TypeEnumereListe::ListeImpressionDebutCours,
                                     {[AGenre](const QString& ANom) { return DebutCoursImprimable(ANom, AGenre); },
                                      [AGenre](const QString& ANom) { return DebutCoursObligatoire(ANom, AGenre); }})
{
}

} // namespace orv
