/*
 * Keeps the open bases in a vector indexed by rank and makes a base when GetNetBase meets an empty
 * rank with an instantiator at hand. Creation fills the pair, sets the program's variables, then
 * publishes. FreeNetBase clears the variables and publishes before it destroys anything, so a
 * subscriber to either event receives a pair that still holds its objects. The free functions at
 * the end share one list made on demand, while the current rank is kept outside that list.
 */
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <atomic>
#include <utility>

namespace orv {

namespace {

// In the order of TypeEvenementListeBase, since the enum's value is the index: ELB_Suppression is
// 2 and so is its word. Changing one order without the other would publish events under the wrong
// topic.
constexpr std::array<const char*, 3> cMotsEvenementsListeBases = {"ELB_AjoutCreation", "ELB_AjoutManuel",
                                                                  "ELB_Suppression"};

// Null before the first use and again after FinaliserClasse; GetListeNetBases then makes a new
// list.
Possede<TListeNetBases> GListeNetBases;
std::atomic<uint32_t> GRangBaseCourante{0};

} // namespace

QString TPublisherListeBases::MotEvenement(TypeEvenementListeBase AEvenement)
{
    return QString::fromLatin1(cMotsEvenementsListeBases.at(size_t(AEvenement)));
}

bool TPublisherListeBases::QuelEvenementListeBases(const QString& AMot, TypeEvenementListeBase& AEvenement)
{
    // The index of the matching word is cast back to the enum. AEvenement keeps its former value
    // when no word matches.
    for (size_t i = 0; i < cMotsEvenementsListeBases.size(); ++i) {
        if (AMot == QLatin1String(cMotsEvenementsListeBases[i])) {
            AEvenement = static_cast<TypeEvenementListeBase>(i);
            return true;
        }
    }
    return false;
}

void TPublisherListeBases::Publier(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase* ACouple)
{
    Notifier(QStringList{MotEvenement(AEvenement)}, ACouple);
}

TListeNetBases::TListeNetBases() : FPublisher(FairePossede<TPublisherListeBases>())
{
}

TListeNetBases::~TListeNetBases()
{
    Vider();
    FPublisher.reset();
}

INetBase* TListeNetBases::GetNetBase(uint32_t ARang)
{
    return GetNetBase(ARang, FInstanciateurBase.get());
}

INetBase* TListeNetBases::GetNetBase(uint32_t ARang, IInstanciateurBase* AInstanciateur)
{
    // Ranks below the one asked for get an empty pair too: asking for rank 2 of an empty list
    // makes three pairs. No entry is therefore a null pointer, which the other methods rely on
    // when they dereference one. Each pair has its own allocation, so its address survives a
    // growth of the vector.
    while (FCouplesBases.size() <= ARang)
        FCouplesBases.push_back(FairePossede<TypeCoupleBaseXiNetBase>());
    TypeCoupleBaseXiNetBase& couple = *FCouplesBases[ARang];
    if (!couple.NetBase && AInstanciateur) {
        Possede<TBaseXi> base;
        Possede<INetBase> netBase;
        AInstanciateur->Instancier(ARang, base, netBase);
        // Without a database object the rank stays empty: an in-memory base made alone dies with
        // the local variable, and the next call tries again.
        if (!netBase)
            return nullptr;
        couple.BaseXi = std::move(base);
        couple.NetBase = std::move(netBase);
        couple.NetBase->SetBaseXi(couple.BaseXi.get());
        // Before the event, so that a subscriber already finds the new base's tables in the
        // variables.
        if (FMajGlobalesTablesXi)
            FMajGlobalesTablesXi->MettreAJourGlobales(ARang, couple.BaseXi.get());
        FPublisher->Publier(TypeEvenementListeBase::ELB_AjoutCreation, &couple);
    }
    return couple.NetBase.get();
}

TBaseXi* TListeNetBases::GetBaseXi(uint32_t ARang) const
{
    return ARang < FCouplesBases.size() ? FCouplesBases[ARang]->BaseXi.get() : nullptr;
}

void TListeNetBases::FreeNetBase(uint32_t ARang)
{
    if (!NetBaseAssignee(ARang))
        return;
    TypeCoupleBaseXiNetBase& couple = *FCouplesBases[ARang];
    // The variables are cleared while the base still exists; subscribers can reach it only through
    // the pair they receive.
    if (FMajGlobalesTablesXi)
        FMajGlobalesTablesXi->MettreAJourGlobales(ARang, nullptr);
    FPublisher->Publier(TypeEvenementListeBase::ELB_Suppression, &couple);
    couple.NetBase->SetBaseXi(nullptr);
    couple.NetBase.reset();
    couple.BaseXi.reset();
}

int32_t TListeNetBases::RangNetBase(const INetBase* ANetBase) const
{
    // An empty rank also holds a null pointer, so without this test a search for none would return
    // the first empty rank.
    if (!ANetBase)
        return -1;
    for (size_t i = 0; i < FCouplesBases.size(); ++i)
        if (FCouplesBases[i]->NetBase.get() == ANetBase)
            return int32_t(i);
    return -1;
}

bool TListeNetBases::NetBaseAssignee(uint32_t ARang) const
{
    return ARang < FCouplesBases.size() && FCouplesBases[ARang]->NetBase != nullptr;
}

bool TListeNetBases::NetBaseChargee(uint32_t ARang) const
{
    return NetBaseAssignee(ARang) && FCouplesBases[ARang]->NetBase->GetEstChargee();
}

bool TListeNetBases::NetBaseModifiee(uint32_t ARang) const
{
    return NetBaseAssignee(ARang) && FCouplesBases[ARang]->NetBase->GetEstModifiee();
}

QString TListeNetBases::NomFichierNetBase(uint32_t ARang) const
{
    if (!NetBaseChargee(ARang))
        return QString();
    return QFileInfo(FCouplesBases[ARang]->NetBase->NomFichier()).fileName();
}

QString TListeNetBases::RepertoireNetBase(uint32_t ARang) const
{
    if (!NetBaseChargee(ARang))
        return QString();
    return QFileInfo(FCouplesBases[ARang]->NetBase->NomFichier()).path() + QDir::separator();
}

uint32_t TListeNetBases::RangLibre() const
{
    // With ranks 0 and 2 in use and 1 freed, this gives 1; with 0 to 2 all in use it gives 3, a
    // rank GetNetBase reaches by growing the list.
    for (size_t i = 0; i < FCouplesBases.size(); ++i)
        if (!FCouplesBases[i]->NetBase)
            return uint32_t(i);
    return uint32_t(FCouplesBases.size());
}

void TListeNetBases::Vider()
{
    for (auto& couple : FCouplesBases) {
        if (couple->NetBase)
            couple->NetBase->SetBaseXi(nullptr);
        couple->NetBase.reset();
        couple->BaseXi.reset();
    }
    FCouplesBases.clear();
}

INetBase* TListeNetBases::GetNetBasePubliee() const
{
    return FInstanciateurBase ? FInstanciateurBase->GetNetBasePubliee() : nullptr;
}

TListeNetBases& TSingletonListeNetBases::GetListeNetBases()
{
    if (!GListeNetBases) {
        GListeNetBases = FairePossede<TListeNetBases>();
        AjouterClasse<TSingletonListeNetBases>();
    }
    return *GListeNetBases;
}

void TSingletonListeNetBases::FinaliserClasse()
{
    GListeNetBases.reset();
}

TListeNetBases& DonnerListeNetBases()
{
    return TSingletonListeNetBases::GetListeNetBases();
}

INetBase* DonnerNetBase(uint32_t ARang)
{
    return DonnerListeNetBases().GetNetBase(ARang);
}

INetBase* DonnerNetBaseCourante()
{
    return DonnerNetBase(RangBaseCourante());
}

TBaseXi* DonnerBaseXiCourante()
{
    // GetBaseXi makes nothing, so the database object is asked for first, which creates the pair
    // when the rank is empty.
    DonnerNetBaseCourante();
    return DonnerListeNetBases().GetBaseXi(RangBaseCourante());
}

void LibererNetBase(uint32_t ARang)
{
    DonnerListeNetBases().FreeNetBase(ARang);
}

bool EstNetBaseAssignee(uint32_t ARang)
{
    return DonnerListeNetBases().NetBaseAssignee(ARang);
}

bool EstNetBaseChargee(uint32_t ARang)
{
    return DonnerListeNetBases().NetBaseChargee(ARang);
}

QString DonnerNomFichierNetBase(uint32_t ARang)
{
    return DonnerListeNetBases().NomFichierNetBase(ARang);
}

QString DonnerRepertoireNetBase(uint32_t ARang)
{
    return DonnerListeNetBases().RepertoireNetBase(ARang);
}

void DefinirRangBaseCourante(uint32_t ARang)
{
    GRangBaseCourante = ARang;
}

uint32_t RangBaseCourante()
{
    return GRangBaseCourante;
}

INetBase* NetBaseDeLaBase(const TBaseXi& ABase)
{
    TListeNetBases& liste = DonnerListeNetBases();
    const uint32_t rang = ABase.RangBase();
    // The address decides, not the rank alone: another base built with the same rank is refused.
    if (rang >= liste.Longueur() || liste.GetBaseXi(rang) != &ABase)
        return nullptr;
    return liste.GetNetBase(rang, nullptr);
}

} // namespace orv
