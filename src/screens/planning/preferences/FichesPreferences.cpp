/*
 * Ties two page classes to the registry by name; the placement page's maker builds a fresh context
 * at each call.
 */
#include "screens/planning/preferences/FichesPreferences.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "screens/planning/preferences/FichePreferencePlacement.h"
#include "screens/planning/preferences/ParametresPlacement.h"

namespace orv {

void EnregistrerFichesPreferences(TRegistreClassesCadres& ARegistre, const TContexteFichesPreferences& AContexte)
{
    // Copied into the maker, which can run long after the AContexte reference has gone.
    const auto source = AContexte.Parametres;
    ARegistre.Enregistrer(QString::fromLatin1(TFichePreferencePlacement::NomClasse),
                          [source](QWidget* AProprietaire) -> QWidget* {
                              TContextePreferencePlacement c;
                              c.Parametres = source ? source() : nullptr;
                              return TImplFrameAffichage::Construire<TFichePreferencePlacement>(AProprietaire, c);
                          });
    // Without a Monde the intercourse page stays unregistered.
    if (AContexte.Intercours.Monde)
        TFicheParametresListeIntercours::Enregistrer(ARegistre, AContexte.Intercours);
}

void RetirerFichesPreferences(TRegistreClassesCadres& ARegistre)
{
    // Both names are withdrawn, whether or not a Monde was given.
    ARegistre.Retirer(QString::fromLatin1(TFichePreferencePlacement::NomClasse));
    ARegistre.Retirer(QString::fromLatin1(TFicheParametresListeIntercours::NomClasse));
}

} // namespace orv
