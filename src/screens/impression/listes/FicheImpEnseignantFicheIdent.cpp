/*
 * Sets up the shared information-sheet dialog for teachers: the constructor hands the base the
 * resource kind, the object name, the height, the smallest font size and the window title, and
 * adds no state or behaviour of its own.
 */
#include "screens/impression/listes/FicheImpEnseignantFicheIdent.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"

namespace orv {

namespace {

constexpr int32_t KHauteurFicheEnseignant = 390;
constexpr int32_t KTailleFontMinFicheEnseignant = 6;

} // namespace

TFicheImpEnseignantFicheIdent::TFicheImpEnseignantFicheIdent(IMondeImpressionFichesRenseignement& AMonde,
                                                             QWidget* AProprietaire)
    : TFicheImpFicheIdent(AMonde, TypeRessourceFicheImp::rfiEnseignant,
                          {QStringLiteral("FicheImpEnseignantFicheIdent"), KHauteurFicheEnseignant, KTailleFontMinFicheEnseignant},
                          TxtOuDefaut(u"EcrImpEnseignantImpressionFicheEnseignants",
                                      QStringLiteral("Impression des fiches des enseignants")),
                          AProprietaire)
{
    // Called from the body, so the base part and its controls are already constructed when the
    // panel is finished.
    TerminerPanneau();
}

} // namespace orv
