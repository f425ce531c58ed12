/*
 * Gives a comparison its own bases in the list of open bases, and takes them out again when the
 * loader is destroyed. Two records are kept: names with their ranks, which serve lookup and
 * closing, and the ranks taken, which the destructor frees even after a name was dropped. Choosing
 * and closing move the current rank, which is shared state, so it is read at construction and put
 * back last.
 */
#include "selftest/comparaison/ChargeurNetBases.h"

#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Exception.h"

#include <exception>

namespace orv {

TNetChargeurNetBases::TNetChargeurNetBases(IInstanciateurBase* AInstanciateur)
    : FInstanciateur(AInstanciateur), FRangInitial(RangBaseCourante())
{
}

TNetChargeurNetBases::~TNetChargeurNetBases()
{
    TListeNetBases& liste = DonnerListeNetBases();
    for (const uint32_t rang : FRangsPris) {
        DefinirRangBaseCourante(rang);
        Fermer(dynamic_cast<TNetBase*>(liste.GetNetBase(rang, nullptr)));
        liste.FreeNetBase(rang);
    }
    DefinirRangBaseCourante(FRangInitial);
}

TNetBase* TNetChargeurNetBases::AjouterNetBase(const QString& ANomNetBase)
{
    TListeNetBases& liste = DonnerListeNetBases();
    // Rank 0 is the user's base, even while none is open: a base there takes the user's settings
    // and view, which the compared bases must not.
    uint32_t rang = 1;
    while (liste.NetBaseAssignee(rang))
        ++rang;
    // Without an instantiator the one-argument form is called: a null second argument is what the
    // other methods pass to look up a base already there.
    INetBase* net = FInstanciateur ? liste.GetNetBase(rang, FInstanciateur) : liste.GetNetBase(rang);
    if (!net)
        return nullptr;
    // Recorded before the name is handled, so the rank is freed even if the cast below gives null.
    // Reusing a name drops the earlier entry alone; that base keeps its rank until the destructor.
    FRangsPris.push_back(rang);
    RetirerNetBase(ANomNetBase);
    FNetBases.emplace_back(ANomNetBase, rang);
    return dynamic_cast<TNetBase*>(net);
}

void TNetChargeurNetBases::RetirerNetBase(const QString& ANomNetBase)
{
    std::erase_if(FNetBases, [&](const auto& AEntree) { return AEntree.first == ANomNetBase; });
}

int64_t TNetChargeurNetBases::Rang(const QString& ANomNetBase) const
{
    for (const auto& [nom, rang] : FNetBases)
        if (nom == ANomNetBase)
            return rang;
    return -1;
}

TNetBase* TNetChargeurNetBases::ChoisirNetBase(const QString& ANomNetBase)
{
    const int64_t rang = Rang(ANomNetBase);
    if (rang < 0)
        return nullptr;
    auto* net = dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(uint32_t(rang), nullptr));
    if (net)
        DefinirRangBaseCourante(uint32_t(rang));
    return net;
}

// Names and ranks stay registered, and the last base's rank is left current.
void TNetChargeurNetBases::FermerNetBases()
{
    for (const auto& [nom, rang] : FNetBases) {
        DefinirRangBaseCourante(rang);
        Fermer(dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(rang, nullptr)));
    }
}

void TNetChargeurNetBases::Fermer(TNetBase* ANetBase)
{
    if (!ANetBase)
        return;
    // A base that fails to close still goes: its files are released when it is freed.
    try {
        if (ANetBase->GetEstChargee())
            ANetBase->FermerBase();
        ANetBase->FermerFichiers();
    } catch (const std::exception&) {
    }
}

} // namespace orv
