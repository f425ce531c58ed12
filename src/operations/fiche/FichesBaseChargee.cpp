#include "operations/fiche/FichesBaseChargee.h"

#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TGestionObjetGraphiqueBaseCharge::TGestionObjetGraphiqueBaseCharge(TPublisherListeBases& APublisher,
                                                                   const IContexteFicheCours& AContexte,
                                                                   TFonctionBase ABase)
    : FPublisher(APublisher), FContexte(AContexte), FBase(std::move(ABase))
{
    if (!FBase)
        FBase = [] { return DonnerBaseXiOVCourante(); };
    FPublisher.AbonnerATout(
        TypeCallbackNotification::De<&TGestionObjetGraphiqueBaseCharge::OnEvenementListeNetBase>(this));
}

TGestionObjetGraphiqueBaseCharge::~TGestionObjetGraphiqueBaseCharge()
{
    LibererFiches();
    FPublisher.Desabonner({}, TypeCallbackNotification::De<&TGestionObjetGraphiqueBaseCharge::OnEvenementListeNetBase>(this));
}

void TGestionObjetGraphiqueBaseCharge::OnEvenementListeNetBase(TPublisher*, const QStringList& AEvenement, void* AArg)
{
    TypeEvenementListeBase evenement;
    if (AEvenement.isEmpty() || !TPublisherListeBases::QuelEvenementListeBases(AEvenement.first(), evenement) || !AArg)
        return;
    auto* couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
    auto* netBase = dynamic_cast<TNetBase*>(couple->NetBase.get());
    // Simulation bases do not change what the screens show.
    if (!netBase || netBase->RangBase() != 0)
        return;
    auto& evenements = netBase->GestionnaireEvenements()->Event<TEvenementNetBase>();
    const auto handler = TEvenementNetBase::De<&TGestionObjetGraphiqueBaseCharge::SurEvenementNetBase>(this);
    if (evenement == TypeEvenementListeBase::ELB_AjoutCreation)
        evenements.Add(handler);
    else if (evenement == TypeEvenementListeBase::ELB_Suppression)
        evenements.Remove(handler);
}

void TGestionObjetGraphiqueBaseCharge::SurEvenementNetBase(TNetBase*, TypeEvenementNetBase AEvenement)
{
    if (AEvenement == TypeEvenementNetBase::evt_FinLectureBase)
        ReconstruireFiches();
}

void TGestionObjetGraphiqueBaseCharge::LibererFiches()
{
    // Each sheet leaves its slot before it goes, so nothing reaches a sheet being freed.
    for (Possede<TypeFicheCours>& f : FFiches)
        Possede<TypeFicheCours>(f.release()).reset();
}

void TGestionObjetGraphiqueBaseCharge::ReconstruireFiches()
{
    LibererFiches();
    TBaseXiOV* base = FBase();
    if (!base)
        return;
    for (Possede<TypeFicheCours>& f : FFiches)
        f = FairePossede<TypeFicheCours>(*base, FContexte);
}

IPtr<IInterface> TFabriqueGestionObjetGraphiqueBaseCharge::CreerGestionObjetGraphiqueBaseCharge()
{
    IPtr<TGestionObjetGraphiqueBaseCharge> g =
        Partager(Creer<TGestionObjetGraphiqueBaseCharge>(*DonnerListeNetBases().Publisher(), FContexte));
    return IPtr<IInterface>(static_cast<IInterface*>(g.get()));
}

} // namespace orv
