// The shapes of the data services over a base with journalled transactions: a setter that finds
// the value already there writes nothing, the rights by genre (a group needs none), a default
// article refuses every change, and the array operation under its three options (under
// OOT_AnnulerSiErreur one failure undoes every article done before it).

#include "services/base/OperationsService.h"

#include "services/base/DroitsParGenre.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/base/ServiceOV.h"

#include "core/objet/MetaInfo.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/testing/BaseNetEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;
using O = TypeOptionOperationTableau;

// Subjects whose first article is the default one; the volume holds a resource genre.
class TXiMatiereAvecDefaut : public TXiMatiereEssai
{
public:
    // Article 1 alone answers that it can't be modified, which gives the tests a refusal they can
    // place anywhere in an array just by listing number 1.
    ORV_TABLE_XI_EN_LIGNE(TXiMatiereAvecDefaut, TXiMatiereEssai)
    bool EstModifiable(uint32_t ANumero) override { return ANumero != 1; }
};

// Data side of the test base. It swaps in the subject table with a default article and leaves the
// rest to the inherited base.
class TBaseXiServicesEssai : public TBaseXiEssaiNet
{
public:
    using TBaseXiEssaiNet::TBaseXiEssaiNet;

protected:
    // The subjects come first because the rooms are then given a pointer to that table.
    void InstancierTables() override
    {
        Matieres = AjouterTable(FairePossede<TXiMatiereAvecDefaut>());
        Salles = AjouterTable(FairePossede<TXiSalleEssai>());
        Salles->Matieres = Matieres;
    }
};

// Network side of the test base. It declares a net table for each of the two tables of
// TBaseXiServicesEssai, and counts transactions so that a test can prove none was opened.
class TNetBaseServicesEssai : public TNetBaseEssai<TNetBaseTrans, TNetXiTransSansEntete>
{
public:
    using TNetBaseEssai::TNetBaseEssai;
    // Counts the transactions the services open.
    IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override
    {
        // Counted before the inherited call, so an attempt that raises is counted too.
        ++Transactions;
        return TNetBaseEssai::CreerTransaction(APourSimulation);
    }
    int Transactions = 0;
    // The inherited step runs first, then the suffix is read from file 0 and shared by both
    // tables. The classes named here are the ones InstancierTables creates, so the two lists have
    // to change together.
    void CreerNetDonnees() override
    {
        TNetBaseTrans::CreerNetDonnees();
        const QString suffixe = GetNetFichier(0)->GetSuffixe();
        AjouterNetXi(&FabriqueNetXiEssai<TNetMatiereEssai<TNetXiTransSansEntete>>, MetaClasseDe<TXiMatiereAvecDefaut>(),
                     QStringLiteral("MATIERE"), suffixe, 1, 0, 0, 0);
        AjouterNetXi(&FabriqueNetXiEssai<TNetSalleEssai<TNetXiTransSansEntete>>, MetaClasseDe<TXiSalleEssai>(),
                     QStringLiteral("SALLE"), suffixe, 1, 0, 0, 0);
    }
};

// Source of rights that a test can rewrite between two calls. Demandes counts the times they are
// asked for, which shows whether an operation got as far as its verifications.
class TDroitsEssai : public TObjetInterfacable, public virtual ISourceDroitsUtilisateur
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISourceDroitsUtilisateur)
    TypeDroitsFonctionnels DroitsUtilisateurConnecte() override
    {
        ++Demandes;
        return Droits;
    }
    TypeDroitsFonctionnels Droits;
    int Demandes = 0;
};

// Carries an identity and no method: the tests need it only to register the service and to find it
// again in the list.
struct IServiceRessourcesEssai : virtual IInterface
{
    ORV_INTERFACE("{7C3D9E25-0B4A-4F61-8E7A-5A2B3C4D6E71}")
};

// A service of "resources" (the subjects of the test base, their volume as genre): renaming
// needs the genre's modification right; the name "refus" is refused by the operation's rules.
class TServiceRessourcesEssai : public TServiceOV, public virtual IServiceRessourcesEssai
{
public:
    // The table is taken from ABase once and isn't owned, so the base must outlive the service.
    TServiceRessourcesEssai(TListeProxiesServicesInvocables* AListe, TNetBase* ANet, TBaseXiEssaiNet* ABase,
                            IPtr<ISourceDroitsUtilisateur> ADroits)
        : TServiceOV(AListe, ANet, ABase, std::move(ADroits)), FMatieres(ABase->Matieres)
    {
    }
    ORV_INTERFACES(TServiceOV, IServiceRessourcesEssai)

    bool ModifierNom(uint32_t ANumero, const QString& ANom)
    {
        // The first lambda changes the copy and reports whether it differed; the second runs only
        // after a real change. Both capture by reference, which holds because they're called
        // before ModifierArticleSiDifferent returns.
        return ModifierArticleSiDifferent(
            *this, FMatieres, ANumero, [&](TypeMatiereEssai& m) { return Changer(m.Libelle, ANom); },
            [&](const TypeMatiereEssai& m) {
                // The genre is read from the changed copy, but only Libelle was touched, so it is
                // still the stored one. The right is checked before the name, so a caller without
                // it gets the rights refusal even for "refus".
                VerifierDroit(Droits(), DroitRessource(TypeGenreRessource(m.Volume), TypeActionArticle::Modification));
                if (ANom == QStringLiteral("refus")) {
                    IPtr<IResultat> r(CreerPartage<TResultatBaseContexteIncorrect>());
                    r->DeclencherException();
                }
            });
    }
    IPtr<IResultat> ModifierNomTableau(const std::vector<uint32_t>& ANumeros, const QString& ANom, O AOption)
    {
        // Appending the number gives each article its own name: "N" over {2, 3} writes "N2" and
        // "N3". A test can then tell which articles were reached.
        return ExecuterOperationTableau(*this, FMatieres, ANumeros, TypeGenreOperationTableau::Modification, AOption,
                                        [&](uint32_t n) { ModifierNom(n, ANom + QString::number(n)); });
    }

protected:
    void DefinirProxies() override { EnregistrerServiceLocal(IServiceRessourcesEssai::IID); }

private:
    TXiMatiereEssai* FMatieres;
};

// Sets up a loaded base with five teachers: number 1 is the default article, and 2 to 5 are named
// A to D. Rights are complete at the start, so a test about refusals has to take them away itself.
class OperationsService : public ::testing::Test
{
protected:
    OperationsService()
    {
        FNet->SetVersion(VersionEcritureEssai(), false);
        FNet->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
        FNet->SetProxiesServicesLocaux(FairePossede<TListeProxiesServicesInvocables>());
        FDroits->Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
        // The service receives the list of local proxies in its constructor, so that list must be
        // set on the net base beforehand.
        FService = CreerPartage<TServiceRessourcesEssai>(FNet->ProxiesServicesLocaux(), FNet.get(), FBaseXi.get(),
                                                         IPtr<ISourceDroitsUtilisateur>(FDroits));
        // "Défaut" has to be created first to receive number 1, the one EstModifiable refuses.
        for (const char* l : {"Défaut", "A", "B", "C", "D"})
            CreerRessource(QString::fromUtf8(l), TypeGenreRessource::Professeur);
        // Cleared last, so that the counts in the tests leave out whatever the set-up opened.
        FNet->Transactions = 0;
    }

    // Writes straight to the table and not through the service, so it works even while a test
    // holds no rights. The genre goes into the volume, where ModifierNom looks for it.
    uint32_t CreerRessource(const QString& ANom, TypeGenreRessource AGenre)
    {
        TypeMatiereEssai m{0, ANom, int32_t(AGenre)};
        return FBaseXi->Matieres->CreerCS(m);
    }
    QString Nom(uint32_t ANumero) const { return FBaseXi->Matieres->Get(ANumero).Libelle; }
    // Names of articles 2 to 5, as one value to compare before and after an operation. The default
    // article is left out.
    QStringList Noms() const
    {
        QStringList r;
        for (uint32_t n = 2; n <= 5; ++n)
            r << Nom(n);
        return r;
    }

    // Declared before FNet, which receives its raw pointer: members are built in this order and
    // destroyed in reverse.
    Possede<TBaseXiServicesEssai> FBaseXi = TBaseXi::CreerBase<TBaseXiServicesEssai>(0u);
    Possede<TNetBaseServicesEssai> FNet =
        Creer<TNetBaseServicesEssai>(0u, FBaseXi.get(), 0u, nullptr, nullptr, nullptr, nullptr, nullptr);
    IPtr<TDroitsEssai> FDroits = CreerPartage<TDroitsEssai>();
    IPtr<TServiceRessourcesEssai> FService;
};

TEST_F(OperationsService, LeServiceEstEnregistreAupresDuProxyLocal)
{
    EXPECT_EQ(FNet->ProxiesServicesLocaux()->DonnerService(IServiceRessourcesEssai::IID).get(),
              static_cast<IInterface*>(static_cast<IServiceRessourcesEssai*>(FService.get())))
        << "the list answers the service object itself";
    EXPECT_EQ(FNet->ProxiesServicesLocaux()->DonnerProxy(IServiceRessourcesEssai::IID)->GetVisibilite(),
              VisibiliteServicesDonnees);
}

TEST_F(OperationsService, UneValeurEgaleNEcritRienEtNOuvrePasDeTransaction)
{
    // With no right held, a verification would raise. The plain false for "A", already the name of
    // article 2, therefore shows that the comparison comes first.
    FDroits->Droits = {};
    EXPECT_FALSE(FService->ModifierNom(2, QStringLiteral("A")));
    EXPECT_EQ(FDroits->Demandes, 0) << "returned before the rights were asked";
    EXPECT_EQ(FNet->Transactions, 0) << "no transaction opened";

    FDroits->Droits = ConvertirEnsembleDroitsEnDroitsFonctionnels(MasqueComplet());
    EXPECT_TRUE(FService->ModifierNom(2, QStringLiteral("A2")));
    EXPECT_EQ(Nom(2), QStringLiteral("A2"));
    // The single transaction is the one ExecuterDansTransaction opens around the write.
    EXPECT_EQ(FNet->Transactions, 1);
    EXPECT_FALSE(FBaseXi->BaseTrans()->GetTransactionCourante()) << "its transaction is ended";
}

// Renames one new resource of each genre with no right held. For the group, DroitRessource gives a
// null pointer and VerifierDroit returns at once; the others reach a field that is false.
TEST_F(OperationsService, LesDroitsSelonLeGenreUnGroupeNEnDemandeAucun)
{
    FDroits->Droits = {};
    const struct
    {
        TypeGenreRessource Genre;
        bool Accepte;
    } cas[] = {{TypeGenreRessource::Professeur, false}, {TypeGenreRessource::Groupe, true},
               {TypeGenreRessource::Classe, false},     {TypeGenreRessource::TD, false},
               {TypeGenreRessource::Option, false},     {TypeGenreRessource::Salle, false}};
    for (const auto& c : cas) {
        const uint32_t n = CreerRessource(QStringLiteral("R%1").arg(int(c.Genre)), c.Genre);
        if (c.Accepte) {
            EXPECT_TRUE(FService->ModifierNom(n, QStringLiteral("Nouveau"))) << int(c.Genre);
            continue;
        }
        try {
            FService->ModifierNom(n, QStringLiteral("Nouveau"));
            // Reached only when the rename returned instead of raising.
            ADD_FAILURE() << int(c.Genre);
        } catch (EResultatAnnulation& e) {
            // Lack of rights is raised as a cancellation, hence this exception type; the interface
            // then tells it from other cancellations.
            EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(e.GetResultat())) << int(c.Genre);
        }
        EXPECT_NE(Nom(n), QStringLiteral("Nouveau")) << int(c.Genre);
    }
    // One field is enough: every other right is still false, so the rename passes only if a room
    // is mapped to this one.
    FDroits->Droits.ModificationDeSalle = true;
    const uint32_t salle = CreerRessource(QStringLiteral("S"), TypeGenreRessource::Salle);
    EXPECT_TRUE(FService->ModifierNom(salle, QStringLiteral("S2")));
}

TEST_F(OperationsService, UnArticleParDefautRefuseToutChangement)
{
    // Rights are complete here, so the refusal comes from VerifierModifiable, which runs before
    // the article is even read.
    try {
        FService->ModifierNom(1, QStringLiteral("Autre"));
        FAIL();
    } catch (EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    }
    EXPECT_EQ(Nom(1), QString::fromUtf8("Défaut"));
}

TEST_F(OperationsService, UnTableauVideSousLesTroisOptions)
{
    // A false pointer means no result at all: nothing failed, so neither of these options has
    // anything to report. Under OOT_AnnulerSiErreur an empty list doesn't open the enclosing
    // transaction either.
    EXPECT_FALSE(FService->ModifierNomTableau({}, QStringLiteral("X"), O::OOT_AnnulerSiErreur));
    EXPECT_FALSE(FService->ModifierNomTableau({}, QStringLiteral("X"), O::OOT_ContinuerSiErreur));
    // This option answers with the collector even when it is empty, so the caller can read zero
    // successes and zero failures.
    const IPtr<IResultat> r = FService->ModifierNomTableau({}, QStringLiteral("X"), O::OOT_ContinuerSiErreurRetourSucces);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 0);
    EXPECT_EQ(t->NombreEchecs(), 0);
    EXPECT_FALSE(r->GetEstUneErreur());
}

TEST_F(OperationsService, UnEchecAuMilieuSousContinuerSiErreur)
{
    // "refus" + 3 is not refused; the default article 1 is: it stands in the middle.
    const IPtr<IResultat> r = FService->ModifierNomTableau({2, 1, 3}, QStringLiteral("N"), O::OOT_ContinuerSiErreur);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    // Article 2 is written, 1 raises and is recorded by its number, then the loop goes on to 3.
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{1}));
    EXPECT_EQ(t->NombreSucces(), 2);
    EXPECT_EQ(Nom(2), QStringLiteral("N2"));
    EXPECT_EQ(Nom(3), QStringLiteral("N3"));
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Erreur(s) lors de la modification d'un tableau d'articles"));
}

TEST_F(OperationsService, AnnulerSiErreurDefaitLesArticlesDejaTraites)
{
    const QStringList avant = Noms();
    // The default article stands last so that 2, 3 and 4 are already written when it fails. The
    // collector then raises out of the loop, and rolling back the enclosing transaction undoes all
    // three.
    EXPECT_THROW(FService->ModifierNomTableau({2, 3, 4, 1}, QStringLiteral("N"), O::OOT_AnnulerSiErreur), EResultat);
    EXPECT_EQ(Noms(), avant) << "the articles done before the failure are undone";
    EXPECT_FALSE(FBaseXi->BaseTrans()->GetTransactionCourante());

    // Nested in the caller's transaction: a success is committed into it.
    const IPtr<ITransactionBase> t = FService->CreerTransaction(false);
    // With no failure there is no result, and the inner transaction is committed into t. The
    // rollback of t must still remove "M2" and "M3", which shows that the commit wasn't final.
    EXPECT_FALSE(FService->ModifierNomTableau({2, 3}, QStringLiteral("M"), O::OOT_AnnulerSiErreur));
    t->Rollback();
    EXPECT_EQ(Noms(), avant) << "the caller's rollback undoes it";
}

TEST(ResultatsBaseOV, LAnnulationDElementAffecteSeLeveCommeUneAnnulation)
{
    IPtr<IResultat> r(CreerPartage<TResultatBaseAnnulationElementAffecteAAutreElement>());
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_TRUE(r->GetEstAnnulation());
    // Only the cancellation type leads to the return. Another exception is swallowed by the last
    // handler and, like no exception at all, ends at the failure below.
    try {
        r->DeclencherException();
    } catch (EResultatAnnulation& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("L'élement est déjà affecté"));
        return;
    } catch (...) {
    }
    ADD_FAILURE() << "not raised as a cancellation";
}

// Checks the wording of four refusals and that each is an error without being a cancellation,
// unlike the variant in the test above, which shares its message with one of them.
TEST(ResultatsBaseOV, LesMessagesEtLesClassesParLeurNom)
{
    const struct
    {
        IPtr<IResultat> Resultat;
        const char* Message;
    } cas[] = {
        {IPtr<IResultat>(CreerPartage<TResultatBaseArticleProtege>()), "Article protégé"},
        {IPtr<IResultat>(CreerPartage<TResultatBaseElementAffecteAAutreElement>()), "L'élement est déjà affecté"},
        {IPtr<IResultat>(CreerPartage<TResultatBaseAffectationSiteParDefaut>()),
         "Pour modifier le site par défaut, vous devez désigner le nouveau."},
        {IPtr<IResultat>(CreerPartage<TResultatBaseSMSimpossibleSansNoTelephone>()),
         "Il est impossible d'autoriser une personne sans numéro de téléphone portable à recevoir des SMS."},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.Resultat->GetStrMessage(), QString::fromUtf8(c.Message));
        EXPECT_TRUE(c.Resultat->GetEstUneErreur());
        EXPECT_FALSE(c.Resultat->GetEstAnnulation());
    }
    // The class is looked up by a string, so the compiler won't notice if it is renamed; this text
    // must follow. Support for IInstanciateur is checked as well as the name being found.
    EXPECT_TRUE(Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TResultatBaseModificationHorsDomaine"))))
        << "known by name, so that it crosses serialisation";
}

} // namespace
} // namespace orv
