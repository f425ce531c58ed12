#include "app/mondes/extractionressources/OuvertureExtractionService.h"

#include "app/mondes/extraction/MondeExtractionCoursProgramme.h"
#include "screens/listes/extraction/ActionsExtractionServices.h"
#include "screens/listes/extraction/FicheExtractionService.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "screens/services/ecran/FicheAffichageServices.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"

namespace orv {

namespace {

// The services display's action table and its computation, as the dialog records into them.
class TActionsServicesProgramme : public IActionsExtractionServices
{
public:
    explicit TActionsServicesProgramme(TFicheAffichageServices& AEcran) : FEcran(AEcran) {}

    void OublierActionsExtractionServices() override { FEcran.ActionsExtraction().OublierActionsHorsCoursExtraits(); }
    void AjouterActionExtractionServices(const TypeActionService& AAction) override
    {
        (void)FEcran.ActionsExtraction().Creer(AAction);
    }
    // An interrupted computation leaves the display marked so; the actions stay recorded.
    void RecalculerServices() override { (void)FEcran.Recalculer(); }
    // The computation already shows the list again, laid out for its new rows.
    void ActualiserListeServices() override {}

private:
    TFicheAffichageServices& FEcran;
};

} // namespace

bool OuvrirExtractionServiceProgramme(TBaseXiOV& ABase, QWidget* AFenetre)
{
    TFicheAffichageServices* ecran = AffichageServicesCourant();
    if (!ecran)
        return false;
    TActionsServicesProgramme actions(*ecran);
    const TMondeExtractionCoursProgramme monde(ABase, DonnerBaseUtilisateurs());
    TContexteFicheExtractionService contexte{&actions, &monde};
    OuvrirExtractionService(contexte, AFenetre);
    return true;
}

} // namespace orv
