#include "app/demarrage/OperationsCoursDemarrage.h"

#include "app/demarrage/FichesCoursDemarrage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "runtime/application/ApplicationSarvex.h"
#include "screens/cours/fiche/GestionFicheCours.h"

namespace orv {

TOperationsCoursDemarrage::TOperationsCoursDemarrage(const TFichesCoursDemarrage& AFiches,
                                                     TFonctionGestionBaseChargee AGestion)
    : FGestion(std::move(AGestion))
{
    FContexte = std::make_unique<TContexteOperationsCoursProgramme>(TSourcesContexteOperationsCours{
        [&AFiches] { return AFiches.DomaineTraitement(); }, [this] { return FicheCours(); }});
    // The sheet stays above the program's main form, whichever it is when the sheet is made.
    FFenetreFiche = std::make_unique<TGestionFicheCours>(
        [] {
            TApplicationSarvex* application = DonnerApplicationSarvex();
            return application ? application->FichePrincipale() : nullptr;
        },
        [this] { return FicheCours(); });
    FContexte->DefinirFicheCours(FFenetreFiche.get());
}

TOperationsCoursDemarrage::~TOperationsCoursDemarrage()
{
    FContexte.reset();
    FFenetreFiche.reset();
}

TypeFicheCours* TOperationsCoursDemarrage::FicheCours() const
{
    auto* gestion = FGestion ? dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(FGestion()) : nullptr;
    return gestion ? gestion->Fiche(TypeFicheBaseChargee::Cours) : nullptr;
}

} // namespace orv
