// Start-up of the display tests: the settings window's buttons reach the tests window.

#include "display/parcours/Module.h"

#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "display/parcours/FicheTestsMoteurAffichage.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include <memory>

namespace orv {

void InitialiserModule_display_parcours()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;
    TAccesTestsAffichage& acces = AccesTestsAffichageProgramme();
    acces.FicheExiste = [] { return TFicheTestsMoteurAffichage::Instance() != nullptr; };
    acces.Lancer = [](IMoteurAffichage* AMoteur) {
        if (TFicheTestsMoteurAffichage::Instance())
            return;
        TApplicationSarvex* application = ApplicationSarvexEnregistree();
        QWidget* principale = application ? application->FichePrincipale() : nullptr;
        auto* fiche = FairePossede<TFicheTestsMoteurAffichage>(ContexteTestsAffichageProgramme(principale)).release();
        fiche->SetMoteurAFfichage(AMoteur);
        fiche->show();
    };
    acces.Stopper = [] {
        if (TFicheTestsMoteurAffichage* fiche = TFicheTestsMoteurAffichage::Instance())
            fiche->Stop();
    };
}

} // namespace orv
