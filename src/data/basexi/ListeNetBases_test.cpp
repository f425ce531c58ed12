/*
 * Checks the list of open bases with small test classes: an instantiator that records the ranks it
 * is asked for and counts living database objects, an observer that notes the rank carried by each
 * event, and an updater that fills an array of table pointers. Some tests build their own list,
 * others use the process-wide one through the free functions, which is why the fixture restores
 * the shared state after each test.
 */
#include "data/testing/BaseXiEssai.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;

// A database object that only answers what the list asks.
class NetBaseEssai : public INetBase
{
public:
    // The counter belongs to the instantiator, which must therefore outlive the database objects
    // it made.
    explicit NetBaseEssai(int* AVivantes) : FVivantes(AVivantes) { ++*FVivantes; }
    ~NetBaseEssai() override { --*FVivantes; }
    void SetBaseXi(TBaseXi* ABaseXi) override { BaseXi = ABaseXi; }
    bool GetEstChargee() const override { return Chargee; }
    bool GetEstModifiee() const override { return Modifiee; }
    QString NomFichier() const override { return Fichier; }

    TBaseXi* BaseXi = nullptr;
    bool Chargee = false;
    bool Modifiee = false;
    QString Fichier;

private:
    int* FVivantes;
};

class InstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase
{
public:
    InstanciateurEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, IInstanciateurBase)

    void Instancier(uint32_t ARang, Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override
    {
        // The base is built with the rank asked for, so its RangBase matches its place in the
        // list, as NetBaseDeLaBase requires.
        ABaseXi = TBaseXi::CreerBase<TBaseEssai>(ARang);
        ANetBase = FairePossede<NetBaseEssai>(&Vivantes);
        // One entry per creation, which lets a test prove that a second request for a rank made
        // nothing.
        Rangs.push_back(ARang);
    }
    INetBase* GetNetBasePubliee() override { return Publiee; }
    void SetNetBasePubliee(INetBase* ANetBase) override { Publiee = ANetBase; }

    std::vector<uint32_t> Rangs;
    int Vivantes = 0;
    INetBase* Publiee = nullptr;
};

class ObservateurListe
{
public:
    void Recevoir(TPublisher*, const QStringList&, void* AArg)
    {
        auto* couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
        // The rank is read from the in-memory base during the notification, so a number recorded
        // for ELB_Suppression shows that the base was still alive then; a pair already emptied
        // would give "-".
        Recus.append(couple->BaseXi ? QString::number(couple->BaseXi->RangBase()) : QStringLiteral("-"));
    }
    // The callback is bound to this object's address, so the observer must stay in place while
    // events are published.
    TypeCallbackNotification Callback() { return TypeCallbackNotification::De<&ObservateurListe::Recevoir>(this); }
    QStringList Recus;
};

// One entry for each of the ranks 0 to 3; an update for a higher rank leaves the array alone.
TXiCoursTableEssai* GCoursParRang[4] = {};

class MajCoursParRang : public TMajGlobalesTablesXi
{
protected:
    void AjouterGlobalesAGerer() override { AjouterObjetXi<TXiCoursTableEssai>(GCoursParRang); }
};

class ListeNetBasesEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        instanciateur = IPtr<InstanciateurEssai>(CreerPartage<InstanciateurEssai>());
        // The array is global and would otherwise carry pointers from one test to the next.
        std::fill(std::begin(GCoursParRang), std::end(GCoursParRang), nullptr);
    }
    // The fixture's instantiator is still alive here, as the destructors of its database objects
    // need its counter.
    void TearDown() override
    {
        // The process-wide list and the current rank are shared: back to their start state.
        TSingletonListeNetBases::FinaliserClasse();
        DefinirRangBaseCourante(0);
    }

    IPtr<InstanciateurEssai> instanciateur;
};

TEST_F(ListeNetBasesEssai, CreationALaDemandeEtLiberation)
{
    TListeNetBases l;
    ObservateurListe ajouts, suppressions;
    // Each observer follows a single word, so arrivals and departures are recorded apart.
    l.Publisher()->Abonner({QStringLiteral("ELB_AjoutCreation")}, ajouts.Callback());
    l.Publisher()->Abonner({QStringLiteral("ELB_Suppression")}, suppressions.Callback());
    l.DefinirMajGlobalesTablesXi(IPtr<IMajGlobalesTablesXi>(CreerPartage<MajCoursParRang>()));

    // Never asked: none; asked without instantiator: none, the list only grows.
    EXPECT_EQ(l.GetBaseXi(5), nullptr);
    // This overload uses the list's default instantiator, which has not been set. The list still
    // grows to ranks 0, 1 and 2.
    EXPECT_EQ(l.GetNetBase(2), nullptr);
    EXPECT_EQ(l.Longueur(), 3u);
    EXPECT_FALSE(l.NetBaseAssignee(2));

    INetBase* n1 = l.GetNetBase(1, instanciateur.get());
    ASSERT_NE(n1, nullptr);
    EXPECT_EQ(l.GetNetBase(1, instanciateur.get()), n1); // made once
    EXPECT_EQ(instanciateur->Rangs, (std::vector<uint32_t>{1}));
    EXPECT_EQ(static_cast<NetBaseEssai*>(n1)->BaseXi, l.GetBaseXi(1));
    EXPECT_EQ(l.GetBaseXi(1)->RangBase(), 1u);
    // The variable holds the base's own table, found by its class.
    EXPECT_EQ(GCoursParRang[1], static_cast<TBaseEssai*>(l.GetBaseXi(1))->LesCours);
    // A single entry: the second request for rank 1 published nothing.
    EXPECT_EQ(ajouts.Recus, (QStringList{"1"}));
    EXPECT_EQ(l.RangNetBase(n1), 1);
    EXPECT_EQ(l.RangNetBase(nullptr), -1);

    // Freeing an empty rank does nothing.
    l.FreeNetBase(0);
    // Rank 0 is inside the list but empty, rank 9 is beyond its end; both are refused by
    // NetBaseAssignee.
    l.FreeNetBase(9);
    EXPECT_TRUE(suppressions.Recus.isEmpty());

    l.FreeNetBase(1);
    EXPECT_EQ(suppressions.Recus, (QStringList{"1"}));
    EXPECT_EQ(GCoursParRang[1], nullptr);
    EXPECT_EQ(l.GetBaseXi(1), nullptr);
    EXPECT_EQ(instanciateur->Vivantes, 0);
}

TEST_F(ListeNetBasesEssai, RangLibre)
{
    TListeNetBases l;
    EXPECT_EQ(l.RangLibre(), 0u);
    for (uint32_t r = 0; r < 3; ++r)
        l.GetNetBase(r, instanciateur.get());
    EXPECT_EQ(l.RangLibre(), 3u);
    // Leaves a hole between two bases in use; the list keeps its length and the hole is offered
    // before the end.
    l.FreeNetBase(1);
    EXPECT_EQ(l.RangLibre(), 1u);
    // Ranks 0 and 2 are still in use here, so the count of living objects drops from two to zero.
    l.Vider();
    EXPECT_EQ(l.Longueur(), 0u);
    EXPECT_EQ(instanciateur->Vivantes, 0);
}

TEST_F(ListeNetBasesEssai, NomEtDossierDuFichierDUneBaseChargee)
{
    TListeNetBases l;
    // The cast holds because InstanciateurEssai makes no other kind of database object.
    auto* n = static_cast<NetBaseEssai*>(l.GetNetBase(0, instanciateur.get()));
    n->Fichier = QStringLiteral("/donnees/bases/lycee.orv");
    // The file name is already set, but it is withheld until the base counts as loaded.
    EXPECT_TRUE(l.NomFichierNetBase(0).isEmpty());
    EXPECT_FALSE(l.NetBaseChargee(0));
    n->Chargee = true;
    n->Modifiee = true;
    EXPECT_TRUE(l.NetBaseChargee(0));
    EXPECT_TRUE(l.NetBaseModifiee(0));
    EXPECT_EQ(l.NomFichierNetBase(0), QStringLiteral("lycee.orv"));
    EXPECT_EQ(l.RepertoireNetBase(0), QStringLiteral("/donnees/bases/"));
    EXPECT_TRUE(l.RepertoireNetBase(4).isEmpty());
}

TEST_F(ListeNetBasesEssai, AccesseursDeLaListeDuProcessus)
{
    TListeNetBases& l = DonnerListeNetBases();
    EXPECT_EQ(&l, &TSingletonListeNetBases::GetListeNetBases());
    // The free functions take no instantiator, so the process-wide list needs a default one before
    // they can make a base.
    l.DefinirInstanciateurBase(IPtr<IInstanciateurBase>(instanciateur.get()));
    DefinirRangBaseCourante(2);
    // Nothing exists at rank 2 yet: this call makes the base, not just reads it.
    TBaseXi* b = DonnerBaseXiCourante();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->RangBase(), 2u);
    EXPECT_EQ(DonnerNetBaseCourante(), DonnerNetBase(2));
    EXPECT_TRUE(EstNetBaseAssignee(2));
    EXPECT_FALSE(EstNetBaseChargee(2));
    EXPECT_TRUE(DonnerNomFichierNetBase(2).isEmpty());
    instanciateur->SetNetBasePubliee(DonnerNetBase(2));
    EXPECT_EQ(l.GetNetBasePubliee(), DonnerNetBase(2));
    LibererNetBase(2);
    EXPECT_FALSE(EstNetBaseAssignee(2));
}

// A base in hand answers its own database object, not the current rank's, and none once the list
// no longer holds it at its rank (freed, or another base made there since).
TEST_F(ListeNetBasesEssai, LaBaseDeDonneesDUneBaseEnMain)
{
    TListeNetBases& l = DonnerListeNetBases();
    l.DefinirInstanciateurBase(IPtr<IInstanciateurBase>(instanciateur.get()));
    INetBase* n0 = DonnerNetBase(0);
    INetBase* n1 = DonnerNetBase(1);
    TBaseXi* seconde = l.GetBaseXi(1);
    ASSERT_NE(seconde, nullptr);
    EXPECT_EQ(NetBaseDeLaBase(*seconde), n1) << "the current rank is 0";
    EXPECT_EQ(NetBaseDeLaBase(*l.GetBaseXi(0)), n0);
    // The template returns the derived type through a dynamic cast; the pointer form below tests
    // for null first.
    EXPECT_EQ(NetBaseDeLaBaseEn<NetBaseEssai>(*seconde), n1);
    EXPECT_EQ(NetBaseDeLaBaseEn<NetBaseEssai>(static_cast<const TBaseXi*>(seconde)), n1);
    EXPECT_EQ(NetBaseDeLaBaseEn<NetBaseEssai>(static_cast<const TBaseXi*>(nullptr)), nullptr) << "no base, none";

    // A base of a rank the list never reached, and one of a listed rank that is not the list's.
    const auto horsListe = TBaseXi::CreerBase<TBaseEssai>(7);
    // Rank 7 fails the length test, whereas rank 1 passes it and is refused only because the list
    // holds another object there.
    const auto intruse = TBaseXi::CreerBase<TBaseEssai>(1);
    EXPECT_EQ(NetBaseDeLaBase(*horsListe), nullptr);
    EXPECT_EQ(NetBaseDeLaBase(*intruse), nullptr);
    EXPECT_EQ(l.Longueur(), 2u) << "asking makes nothing";

    LibererNetBase(1);
    EXPECT_EQ(NetBaseDeLaBase(*intruse), nullptr) << "the rank is empty";
    EXPECT_EQ(l.Longueur(), 2u);
    // Only the two requests at the start created a base; the lookups and the release added none.
    EXPECT_EQ(instanciateur->Rangs, (std::vector<uint32_t>{0, 1}));
}

TEST(PublisherListeBases, MotsDesEvenements)
{
    // Starts at a value other than the expected one, so the check below proves that the call wrote
    // it.
    TypeEvenementListeBase e = TypeEvenementListeBase::ELB_AjoutCreation;
    EXPECT_TRUE(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_Suppression"), e));
    EXPECT_EQ(e, TypeEvenementListeBase::ELB_Suppression);
    EXPECT_EQ(TPublisherListeBases::MotEvenement(TypeEvenementListeBase::ELB_AjoutManuel), QStringLiteral("ELB_AjoutManuel"));
    EXPECT_FALSE(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_Inconnu"), e));
}

} // namespace
} // namespace orv
