#include "core/objet/Instanciateur.h"
#include "core/objet/MetaInfo.h"
#include "core/objet/MetaInfoTypes.h"
#include "core/objet/Module.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace orv;

namespace {

class TAnimal : public TObjetInterfacable
{
public:
    ORV_META_CLASSE(TAnimal, TObjetInterfacable)
    virtual QString Cri() = 0;
};

class TChien : public TAnimal
{
public:
    ORV_META_CLASSE(TChien, TAnimal)
    QString Cri() override { return "ouaf"; }
};

class TChiot : public TChien
{
public:
    ORV_META_CLASSE(TChiot, TChien)
    QString Cri() override { return "kai"; }
};

// An instantiator calling the virtual constructor of its class, as a serialisable base would.
class TInstanciateurParClasse : public TCustomInstanciateur
{
public:
    using TCustomInstanciateur::TCustomInstanciateur;
    Possede<TObject> Instancier() override { return FClasse->Creer(); }
};

int GDeclarations = 0;

// A base whose class-level DeclarerInstanciateurs is inherited by its descendants.
class TLisible : public TObjetInterfacable
{
public:
    ORV_META_CLASSE(TLisible, TObjetInterfacable)
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
    {
        ++GDeclarations;
        IPtr<IAvecConteneur> inst(CreerPartage<TInstanciateurParClasse>(AClasse));
        EXPECT_TRUE(AMetaInfoClasse->AssocierExtension(IInstanciateur::IID, inst.get()));
    }
};

class TLisibleDerive : public TLisible
{
public:
    ORV_META_CLASSE(TLisibleDerive, TLisible)
};

// Read from several threads at once.
class TLisibleParThreads : public TObjetInterfacable
{
public:
    ORV_META_CLASSE(TLisibleParThreads, TObjetInterfacable)
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse)
    {
        IPtr<IAvecConteneur> inst(CreerPartage<TInstanciateurParClasse>(AClasse));
        (void)AMetaInfoClasse->AssocierExtension(IInstanciateur::IID, inst.get());
    }
};

} // namespace

// Two classes of the same name in different units.
namespace uniteA {
class THomonyme : public orv::TObjetInterfacable
{
public:
    ORV_META_CLASSE(THomonyme, orv::TObjetInterfacable)
};
} // namespace uniteA
namespace uniteB {
class THomonyme : public orv::TObjetInterfacable
{
public:
    ORV_META_CLASSE(THomonyme, orv::TObjetInterfacable)
};
} // namespace uniteB

namespace {

QStringList ChaineDesNoms(IPtr<IMetaInfoClasse> e)
{
    QStringList noms;
    for (; e; e = e->GetMetaInfoClasseMere())
        noms << e->GetNom();
    return noms;
}

TEST(MetaClasse, DeclarationParClasse)
{
    const TMetaClasse& c = TChiot::MetaClasse();
    EXPECT_EQ(c.Nom(), "TChiot");
    EXPECT_EQ(c.Mere(), &TChien::MetaClasse());
    EXPECT_TRUE(c.HeriteDe(MetaClasseDe<TAnimal>()));
    EXPECT_TRUE(c.HeriteDe(MetaClasseDe<TObject>()));
    EXPECT_FALSE(TChien::MetaClasse().HeriteDe(&c));
    EXPECT_FALSE(TAnimal::MetaClasse().PeutCreer()); // abstract
    EXPECT_EQ(TAnimal::MetaClasse().Creer(), nullptr);
    EXPECT_EQ(TAnimal::MetaClasse().CreerPartage(), nullptr);

    // Owned: construction completed, not freed by counting.
    Possede<TObject> o = c.Creer();
    auto* chiot = dynamic_cast<TChiot*>(o.get());
    ASSERT_NE(chiot, nullptr);
    EXPECT_TRUE(chiot->Construit());
    EXPECT_FALSE(chiot->DetruireSiNonReference());
    const TAnimal& a = *chiot;
    EXPECT_EQ(&a.ClassType(), &c); // the instance's actual class

    // Counted: the answer holds the only reference.
    IPtr<IInterface> partage = c.CreerPartage();
    auto* chiotPartage = dynamic_cast<TChiot*>(partage.get());
    ASSERT_NE(chiotPartage, nullptr);
    EXPECT_TRUE(chiotPartage->DetruireSiNonReference());
    EXPECT_EQ(chiotPartage->CompteurReferences(), 1);
}

TEST(ListeMetaInfo, EntreesDesAncetresCreeesAuPremierUsage)
{
    TListeMetaInfo l;
    IPtr<IMetaInfoClasse> e = l.GetMetaInfoClasse(&TChien::MetaClasse());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(ChaineDesNoms(e), QStringList({"TCHIEN", "TANIMAL", "TOBJETINTERFACABLE", "TOBJECT"}));
    EXPECT_EQ(e->GetClasse(), &TChien::MetaClasse());
    EXPECT_EQ(l.GetMetaInfoClasse(nullptr), nullptr);
    // Later requests answer the same entries, including through a descendant.
    EXPECT_EQ(l.GetMetaInfoClasse(&TChien::MetaClasse()), e);
    EXPECT_EQ(l.GetMetaInfoClasse(&TChiot::MetaClasse())->GetMetaInfoClasseMere(), e);
    EXPECT_EQ(IPtr<IInterface>(l.GetMetaInfoParNom("tAnImAl")),
              IPtr<IInterface>(e->GetMetaInfoClasseMere()));
}

TEST(ListeMetaInfo, MemeGuidAutreNom)
{
    TListeMetaInfo l;
    const TGUID g = TGUID::Parse("{3C0D7A52-6F1B-4C2E-9D8A-5B4E3F2A1C01}");
    IPtr<IMetaInfo> premier = l.GetMetaInfo(g, "Premier", {"Alias"});
    IPtr<IMetaInfo> second = l.GetMetaInfo(g, "Second");
    EXPECT_EQ(premier, second);
    EXPECT_EQ(second->GetNom(), "Premier");
    EXPECT_EQ(l.GetMetaInfoParNom("Second"), nullptr);
    EXPECT_EQ(l.GetMetaInfoParNom("ALIAS"), premier);
    EXPECT_EQ(l.GetGuidMetaInfo(premier.get()), g);
}

TEST(ListeMetaInfo, UneRechercheInconnueNeModifiePasLaTable)
{
    TListeMetaInfo l;
    l.GetMetaInfoClasse(&TChien::MetaClasse());
    const int32_t noms = l.NombreNoms();
    for (const char* n : {"XYZ", "", "\xC3\xA9toile", "TCHIENS"})
        EXPECT_EQ(l.GetMetaInfoParNom(QString::fromUtf8(n)), nullptr);
    EXPECT_EQ(l.NombreNoms(), noms);

    // A later registration under such a name is then found, in any capitals (Unicode too).
    const TGUID g = TGUID::Parse("{3C0D7A52-6F1B-4C2E-9D8A-5B4E3F2A1C02}");
    IPtr<IMetaInfo> e = l.GetMetaInfo(g, QString::fromUtf8("\xC3\xA9toile"));
    EXPECT_EQ(l.GetMetaInfoParNom(QString::fromUtf8("\xC3\x89TOILE")), e);
    EXPECT_EQ(e->GetNom(), QString::fromUtf8("\xC3\xA9toile"));
}

TEST(ListeMetaInfo, DeuxClassesDeMemeNom)
{
    TListeMetaInfo l;
    IPtr<IMetaInfoClasse> a = l.GetMetaInfoClasse(&uniteA::THomonyme::MetaClasse());
    IPtr<IMetaInfoClasse> b = l.GetMetaInfoClasse(&uniteB::THomonyme::MetaClasse());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetNom(), "THOMONYME");
    EXPECT_EQ(b->GetNom(), "THOMONYME");
    EXPECT_EQ(l.GetMetaInfoClasse(&uniteA::THomonyme::MetaClasse()), a);
    EXPECT_EQ(l.GetMetaInfoClasse(&uniteB::THomonyme::MetaClasse()), b);
    EXPECT_EQ(l.GetMetaInfoParNom("THomonyme"), nullptr); // ambiguous: not found by name
    EXPECT_EQ(l.NombreEntreesNom("thomonyme"), 2);
}

TEST(ListeMetaInfo, GuidDUneClasseAttribueUneFoisPuisStable)
{
    TListeMetaInfo l;
    IPtr<IMetaInfoClasse> e = l.GetMetaInfoClasse(&TChien::MetaClasse());
    IPtr<ICacheGuid> cache = Supports<ICacheGuid>(e);
    ASSERT_NE(cache, nullptr);
    EXPECT_FALSE(cache->GetGuidAffecte());
    EXPECT_TRUE(cache->GetGuid().EstNul());

    const TGUID g = l.GetGuidMetaInfo(e.get());
    EXPECT_FALSE(g.EstNul());
    EXPECT_TRUE(cache->GetGuidAffecte());
    EXPECT_EQ(l.GetGuidMetaInfo(e.get()), g);
    // The class entry is now known by that GUID.
    EXPECT_EQ(IPtr<IInterface>(l.GetMetaInfo(g, "Autre")), IPtr<IInterface>(e));
}

TEST(SingletonMetaInfo, TypesDeValeurFixes)
{
    // Registered by the module initialiser.
    IPtr<IMetaInfo> entier = TSingletonMetaInfo::GetMetaInfoParNom("integer");
    ASSERT_NE(entier, nullptr);
    EXPECT_EQ(entier->GetNom(), "INTEGER");
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("LongInt"), entier);
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(entier.get()), GuidMetaInfoInteger);

    for (const TMetaInfoFixe& f : MetaInfosFixes()) {
        SCOPED_TRACE(f.Nom);
        IPtr<IMetaInfo> e = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromUtf8(f.Nom).toLower());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetNom(), QString::fromUtf8(f.Nom)); // stored as given: "TDateTime"
        EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(e.get()), f.Guid);
        for (const QString& alias : f.Alias)
            EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(alias), e);
    }
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(IID_IInterface, "x")->GetNom(), "IINTERFACE");
}

TEST(SingletonMetaInfo, LesEntreesSeDecriventElleMemes)
{
    IPtr<IMetaInfo> entier = TSingletonMetaInfo::GetMetaInfoParNom("INTEGER");
    IPtr<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(entier);
    ASSERT_NE(avec, nullptr);
    EXPECT_EQ(avec->GetMetaInfoClasse()->GetNom(), "TMETAINFO");
    IPtr<IAvecMetaInfoClasse> classe = Supports<IAvecMetaInfoClasse>(avec->GetMetaInfoClasse());
    EXPECT_EQ(classe->GetMetaInfoClasse()->GetNom(), "TMETAINFOCLASSE");
}

// The class entries live as long as the table: these tests count first declarations, so each
// starts from the table the program starts with.
class SingletonMetaInfoNeuf : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiserModule_core_objet(); }
    void TearDown() override { ReinitialiserModule_core_objet(); }
};

TEST_F(SingletonMetaInfoNeuf, DeclarerLesInstanciateursUneFoisParClasse)
{
    GDeclarations = 0;
    IPtr<IMetaInfoClasse> e = EnregistrerClasse<TLisible>();
    EXPECT_EQ(EnregistrerClasse<TLisible>(), e);
    EXPECT_EQ(TSingletonMetaInfo::DeclarerMetaInfoClasse(&TLisible::MetaClasse()), e);
    EXPECT_EQ(GDeclarations, 1);

    // The descendant inherits the class-level operation, called with its own class.
    EnregistrerClasse<TLisibleDerive>();
    EXPECT_EQ(GDeclarations, 2);

    // A class without DeclarerInstanciateurs gets its entry alone.
    EXPECT_EQ(Supports<IInstanciateur>(EnregistrerClasse<TChien>()), nullptr);

    // Reading: from the name written in a stream back to a new instance of that class.
    IPtr<IMetaInfo> lu;
    IPtr<IInstanciateur> fab;
    {
        TVerrouMetaInfo verrou;
        lu = TSingletonMetaInfo::GetMetaInfoParNom("TLISIBLEDERIVE");
        fab = Supports<IInstanciateur>(lu);
    }
    ASSERT_NE(fab, nullptr);
    Possede<TObject> o = fab->Instancier();
    ASSERT_NE(dynamic_cast<TLisibleDerive*>(o.get()), nullptr);
    EXPECT_EQ(&dynamic_cast<TLisible&>(*o).ClassType(), &TLisibleDerive::MetaClasse());
}

TEST(SingletonMetaInfo, ReferencesPrisesEtLacheesDepuisPlusieursThreads)
{
    // Several threads look entries up, copy and drop references to them, make instances through
    // their instantiators and drop those too, all at once. The thread sanitizer build runs this
    // test; every build checks that each thread saw the same entries and that no instance leaked.
    EnregistrerClasse<TLisibleParThreads>();
    const IPtr<IMetaInfo> attendu = TSingletonMetaInfo::GetMetaInfoParNom("TLISIBLEPARTHREADS");
    ASSERT_NE(attendu, nullptr);
    const int32_t compteAvant = dynamic_cast<TObjetInterfacable*>(attendu.get())->CompteurReferences();
    std::atomic<int> differences{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 300; ++i) {
                IPtr<IMetaInfoClasse> classe = TSingletonMetaInfo::GetMetaInfoClasse(&TLisibleParThreads::MetaClasse());
                IPtr<IMetaInfo> parNom = TSingletonMetaInfo::GetMetaInfoParNom("tlisibleparthreads");
                IPtr<IMetaInfo> copie = parNom;
                if (IPtr<IInterface>(classe) != IPtr<IInterface>(copie))
                    ++differences;
                IPtr<IInstanciateur> fabrique;
                {
                    TVerrouMetaInfo verrou;
                    fabrique = Supports<IInstanciateur>(copie);
                }
                if (!fabrique || !fabrique->InstancierInterface())
                    ++differences;
                IPtr<IMetaInfoClasse> mere = classe->GetMetaInfoClasseMere();
                if (!mere || mere->GetNom() != "TOBJETINTERFACABLE")
                    ++differences;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(differences.load(), 0);
    EXPECT_EQ(dynamic_cast<TObjetInterfacable*>(attendu.get())->CompteurReferences(), compteAvant)
        << "every reference taken was given back";
}

TEST(SingletonMetaInfo, LibereEnFinDeProgrammeEtRecreeSiReutilise)
{
    ASSERT_NE(TSingletonMetaInfo::GetMetaInfoParNom("INTEGER"), nullptr);
    ASSERT_TRUE(TClasseFinalisable::EstClasseEnregistree<TSingletonMetaInfo>());
    TSingletonMetaInfo::FinaliserClasse();
    TClasseFinalisable::EnleverClasse<TSingletonMetaInfo>();

    // A use after the release starts a new, empty table, registered again for finalisation; the
    // retired lock is created again for it.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("INTEGER"), nullptr);
    EXPECT_TRUE(TClasseFinalisable::EstClasseEnregistree<TSingletonMetaInfo>());

    // Put back what the module initialiser registered, for the other tests.
    ReinitialiserModule_core_objet();
    EXPECT_NE(TSingletonMetaInfo::GetMetaInfoParNom("INTEGER"), nullptr);
    EXPECT_TRUE(TClasseFinalisable::EstClasseEnregistree<TSingletonMetaInfo>());
}

} // namespace
