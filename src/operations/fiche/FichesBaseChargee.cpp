/*
 * Ties the life of the shared course sheets to the open bases. List events start or stop the
 * following of a base, the end of a base's reading frees the old sheets and builds new ones, and
 * the removal of the base they were made over frees them. The base behind the current sheets is
 * remembered, so that removing another one leaves them alone.
 */
#include "operations/fiche/FichesBaseChargee.h"

#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TGestionObjetGraphiqueBaseCharge::TGestionObjetGraphiqueBaseCharge(TPublisherListeBases& APublisher,
                                                                   const IContexteFicheCours& AContexte,
                                                                   TFonctionBase ABase)
    : FPublisher(APublisher), FContexte(AContexte), FBase(std::move(ABase))
{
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
    // The empty list is tested first because first() needs an element, and evenement is used only
    // once the name has been recognised.
    if (AEvenement.isEmpty() || !TPublisherListeBases::QuelEvenementListeBases(AEvenement.first(), evenement) || !AArg)
        return;
    // This cast is unchecked: the publisher must pass exactly this couple type as the argument.
    auto* couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
    auto* netBase = dynamic_cast<TNetBase*>(couple->NetBase.get());
    // Simulation bases do not change what the screens show.
    if (!netBase || netBase->RangBase() != 0)
        return;
    auto& evenements = netBase->GestionnaireEvenements()->Event<TEvenementNetBase>();
    const auto handler = TEvenementNetBase::De<&TGestionObjetGraphiqueBaseCharge::SurEvenementNetBase>(this);
    if (evenement == TypeEvenementListeBase::ELB_AjoutCreation) {
        evenements.Add(handler);
        // The value is null when the couple's base is not a TBaseXiOV; the end of its reading then
        // only frees the sheets.
        FBasesSuivies[netBase] = dynamic_cast<TBaseXiOV*>(couple->BaseXi.get());
    } else if (evenement == TypeEvenementListeBase::ELB_Suppression) {
        evenements.Remove(handler);
        // The sheets do not outlive the base they were made over.
        const auto it = FBasesSuivies.find(netBase);
        if (it != FBasesSuivies.end()) {
            // With bases A and B followed and the sheets made over B, removing A erases its entry
            // but keeps the sheets.
            if (it->second != nullptr && it->second == FBaseDesFiches)
                LibererFiches();
            FBasesSuivies.erase(it);
        }
    }
}

void TGestionObjetGraphiqueBaseCharge::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)
{
    if (AEvenement != TypeEvenementNetBase::evt_FinLectureBase)
        return;
    // A supplied function takes precedence over the base that sent the event.
    if (FBase) {
        ReconstruireFiches(FBase());
        return;
    }
    // find is used rather than the index operator, which would add an entry for an unknown base.
    const auto it = FBasesSuivies.find(ANetBase);
    ReconstruireFiches(it != FBasesSuivies.end() ? it->second : nullptr);
}

void TGestionObjetGraphiqueBaseCharge::LibererFiches()
{
    // Each sheet leaves its slot before it goes, so nothing reaches a sheet being freed.
    for (Possede<TypeFicheCours>& f : FFiches)
        Possede<TypeFicheCours>(f.release()).reset();
    FBaseDesFiches = nullptr;
}

// The old sheets go first, even when ABase is null: every slot then stays empty and Fiche answers
// null.
void TGestionObjetGraphiqueBaseCharge::ReconstruireFiches(TBaseXiOV* ABase)
{
    LibererFiches();
    if (!ABase)
        return;
    for (Possede<TypeFicheCours>& f : FFiches)
        f = FairePossede<TypeFicheCours>(*ABase, FContexte);
    FBaseDesFiches = ABase;
}

IPtr<IInterface> TFabriqueGestionObjetGraphiqueBaseCharge::CreerGestionObjetGraphiqueBaseCharge()
{
    // The factory passes its own FBase by copy, so it can serve several calls.
    IPtr<TGestionObjetGraphiqueBaseCharge> g =
        Partager(Creer<TGestionObjetGraphiqueBaseCharge>(*DonnerListeNetBases().Publisher(), FContexte, FBase));
    return IPtr<IInterface>(static_cast<IInterface*>(g.get()));
}

} // namespace orv
