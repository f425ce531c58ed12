#include "app/demarrage/ContexteFicheDemarrage.h"

#include "business/effectifs/OuvertureFermetureBase.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "operations/dialogues/CreationCours.h"
#include "operations/fiche/FichesBaseChargee.h"

namespace orv {

TContexteFicheDemarrage::TContexteFicheDemarrage(TFonctionGestionBaseChargee AGestion) : FGestion(std::move(AGestion))
{
    DonnerEvenementOuvertureFermetureBase().Add(
        TNotifOpenCloseBaseXi::De<&TContexteFicheDemarrage::SurOuvertureFermetureBase>(this));
}

TContexteFicheDemarrage::~TContexteFicheDemarrage()
{
    DonnerEvenementOuvertureFermetureBase().Remove(
        TNotifOpenCloseBaseXi::De<&TContexteFicheDemarrage::SurOuvertureFermetureBase>(this));
    Retirer();
}

void TContexteFicheDemarrage::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    if (AOperation == TypeOperationOuverture::cNotifAvantFermeture && ABase == FBase) {
        Retirer();
        return;
    }
    TContexteOperationsCoursProgramme* operations = ContexteOperationsCoursProgramme();
    if (AOperation != TypeOperationOuverture::cNotifApresOuverture || FContexte || operations == nullptr)
        return;
    OublierSiteCreationCours();
    FBase = ABase;
    FContexte = std::make_unique<TContexteFicheProgramme>(*operations, [this](TypeFicheBaseChargee AFiche) -> TypeFicheCours* {
        auto* gestion = FGestion ? dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(FGestion()) : nullptr;
        return gestion ? gestion->Fiche(AFiche) : nullptr;
    });
    DefinirContexteFicheProgramme(FContexte.get());
}

void TContexteFicheDemarrage::Retirer()
{
    if (!FContexte)
        return;
    // The context removes itself when it is still the installed one.
    FContexte.reset();
    FBase = nullptr;
    OublierSiteCreationCours();
}

} // namespace orv
