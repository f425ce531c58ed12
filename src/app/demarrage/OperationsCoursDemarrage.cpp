#include "app/demarrage/OperationsCoursDemarrage.h"

#include "app/demarrage/FichesCoursDemarrage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "operations/fiche/FichesBaseChargee.h"

namespace orv {

TOperationsCoursDemarrage::TOperationsCoursDemarrage(const TFichesCoursDemarrage& AFiches,
                                                     TFonctionGestionBaseChargee AGestion)
    : FGestion(std::move(AGestion))
{
    FContexte = std::make_unique<TContexteOperationsCoursProgramme>(TSourcesContexteOperationsCours{
        [&AFiches] { return AFiches.DomaineTraitement(); }, [this] { return FicheCours(); }});
}

TOperationsCoursDemarrage::~TOperationsCoursDemarrage()
{
    FContexte.reset();
}

TypeFicheCours* TOperationsCoursDemarrage::FicheCours() const
{
    auto* gestion = FGestion ? dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(FGestion()) : nullptr;
    return gestion ? gestion->Fiche(TypeFicheBaseChargee::Cours) : nullptr;
}

} // namespace orv
