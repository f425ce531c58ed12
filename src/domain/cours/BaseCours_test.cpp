// The core timetable tables in one in-memory base, as the timetable base will hold them: every
// table after those it refers to, the kinds of modifiers and administrators associated with
// their tables by the base, references declared by the base, changes undone by a base
// transaction.

#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/GestionnairesArticlesInitiaux.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/GestionnaireArticlesInitiauxRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A base with the timetable tables, built in the steps TBaseXi calls: parameters, then tables,
// then the tables that go with each kind. The public pointers are plain views for the tests; the
// objects are handed over to the base when they are added.
class TBaseCoursEssai : public TBaseXi
{
public:
    // The connected user is only borrowed, so it must outlive the base.
    TBaseCoursEssai(uint32_t ARang, IGestionUtilisateurConnecte* AConnecte) : TBaseXi(ARang), FConnecte(AConnecte) {}

    TParametresTemps* Temps = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* StatutsEns = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiSite* Sites = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiPonderation* Ponderations = nullptr;
    TXiTypologieCours* Types = nullptr;
    TXiRessource* Ressources = nullptr;
    TXiCours* Cours = nullptr;
    TXiRelationCours* Relations = nullptr;
    TXiProtectionCours* ProtectionsCours = nullptr;
    TXiQuotitesProfesseur* Quotites = nullptr;

protected:
    // Has to run before the tables are made: their constructors receive Temps, Configuration and
    // StatutsEns by value, and would keep null pointers if these were set later.
    void InstancierParametresBase() override
    {
        // AjouterParametresBase returns a more general type, hence the cast back to the class just
        // created.
        Temps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
        Configuration = static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
        StatutsEns = static_cast<TParametresStatutProfesseur*>(AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
    }
    // The order is that of the dependencies: a table can only be passed to a constructor once it
    // has been added. Moving a line above one it depends on would hand over a null member pointer,
    // without any error from the compiler.
    void InstancierTables() override
    {
        Copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        CopiesGroupes = AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
        // Tables kept in local variables are needed only as arguments of later constructors; the
        // tests do not reach them through a member.
        auto* pays = AjouterTable(FairePossede<TXiPays>());
        auto* lieux = AjouterTable(FairePossede<TXiLieu>(pays));
        auto* civilites = AjouterTable(FairePossede<TXiCivilite>());
        auto* provinces = AjouterTable(FairePossede<TXiProvince>());
        Sites = AjouterTable(FairePossede<TXiSite>());
        auto* calendriers = AjouterTable(FairePossede<TXiCalendrier>(Copies));
        auto* statuts = AjouterTable(FairePossede<TXiStatutProfesseur>());
        Matieres = AjouterTable(FairePossede<TXiMatiere>(FConnecte, Copies));
        Types = AjouterTable(FairePossede<TXiTypologieCours>(Temps));
        Ponderations = AjouterTable(FairePossede<TXiPonderation>());
        auto* regroupements = AjouterTable(FairePossede<TXiRegroupementCours>());
        auto* memos = AjouterTable(FairePossede<TXiMemoCours>());
        AjouterTable(FairePossede<TXiJourFerie>());
        AjouterTable(FairePossede<TXiFamille>(Configuration, Copies));
        Ressources = AjouterTable(FairePossede<TXiRessource>(FConnecte, Configuration, StatutsEns, calendriers,
                                                             civilites, Copies, lieux, pays, provinces, Sites,
                                                             statuts));
        Quotites = AjouterTable(FairePossede<TXiQuotitesProfesseur>(Configuration, StatutsEns, Ressources, statuts));
        AjouterTable(FairePossede<TXiPartition>(Ressources));
        AjouterTable(FairePossede<TXiLiensPartie>(Ressources));
        AjouterTable(FairePossede<TXiDisponibiliteRessource>(Ressources));
        // Comes after the resources, subjects, memos, weightings, groupings, sites and types,
        // since a course refers to all of them. The relations, availabilities, protections and
        // calls of courses follow for the same reason.
        Cours = AjouterTable(FairePossede<TXiCours>(Temps, Copies, Matieres, memos, Ponderations, regroupements,
                                                       Ressources, Sites, Types));
        Relations = AjouterTable(FairePossede<TXiRelationCours>(Cours, Ressources));
        AjouterTable(FairePossede<TXiDisponibiliteCours>(Cours));
        auto* modeles = AjouterTable(FairePossede<TXiModeleCours>(Copies, Ponderations, Sites, Types));
        // Protections take both copy tables, because an administrator can be a group or a user.
        ProtectionsCours = AjouterTable(FairePossede<TXiProtectionCours>(CopiesGroupes, Copies, Cours));
        AjouterTable(FairePossede<TXiProtectionModeleCours>(CopiesGroupes, Copies, modeles));
        AjouterTable(FairePossede<TXiProtectionRessource>(CopiesGroupes, Copies, Ressources));
        AjouterTable(FairePossede<TXiAppel>(Cours));
        // Goes over the tables added so far, so it must stay below the last AjouterTable; a table
        // added after the loop would be left out.
        for (int32_t i = 0; i < NombreTables(); ++i)
            NumeroterIdents(*Table(i));
        // Each manager is filed under the meta-class of its table, which lets a caller run one
        // alone, as the end of ArticlesInitiauxRetrouves does for the weightings.
        AjouterGestionnaireArticlesInitiaux(&TXiMatiere::MetaClasse(),
                                            CreerPartage<TGestionnaireArticlesInitiauxMatiere>(Matieres));
        AjouterGestionnaireArticlesInitiaux(&TXiPonderation::MetaClasse(),
                                            CreerPartage<TGestionnaireArticlesInitiauxPonderation>(Ponderations));
        AjouterGestionnaireArticlesInitiaux(&TXiTypologieCours::MetaClasse(),
                                            CreerPartage<TGestionnaireArticlesInitiauxTypologieCours>(Types));
        AjouterGestionnaireArticlesInitiaux(&TXiRessource::MetaClasse(),
                                            CreerPartage<TGestionnaireArticlesInitiauxRessource>(Ressources));
    }
    // Some fields hold a number whose table depends on a kind stored beside it. These declarations
    // give the table for each kind: a creator of kind dmRessource is looked up in the resources,
    // one of kind dmUtilisateur in the user copies. The table pointers must already be set.
    void InstancierInfoParGenre() override
    {
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmUtilisateur), Copies);
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmRessource), Ressources);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::Grp), CopiesGroupes);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::User), Copies);
    }

private:
    IGestionUtilisateurConnecte* FConnecte;
};

// Gives each test a fresh base with its parameters initialised, its initial articles created and a
// test transaction handler attached.
class BaseCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FBase = TBaseXi::CreerBase<TBaseCoursEssai>(0, FConnecte.get());
        FTrans = CreerPartage<test::TBaseTransEssai>(FBase.get());
        // Attached before the first article is written, so that the initial articles already go
        // through it.
        TSetupBaseXi::SetBaseTrans(FBase.get(), IPtr<IBaseTrans>(FTrans.get()));
        for (int32_t i = 0; i < FBase->NombreParametresBase(); ++i)
            FBase->ParametresBase(i)->Initialiser();

        // The articles a new base starts with.
        const IPtr<IErreur> erreurs = FBase->GererArticlesInitiaux(nullptr, false);
        // A null result means success. The message is built only when the assertion fails, so the
        // null pointer is not followed. A fatal failure here keeps the test body from running.
        ASSERT_FALSE(erreurs) << erreurs->GetStrMessage().toStdString();
    }
    // The handler was built on the base and the base holds a reference to the handler; clearing it
    // here separates the two before either is destroyed.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr); }

    // Creates a resource of the given kind with its defaults and a name, and returns its article
    // number. The defaults are set first because they start from a blank record and depend on the
    // kind.
    uint32_t Ressource(TypeGenreRessource AGenre, const char* ANom)
    {
        TypeRessource r;
        FBase->Ressources->InitialiserRessource(r, AGenre);
        r.Nom = QString::fromUtf8(ANom);
        return FBase->Ressources->CreerCS(r);
    }

    // Members are destroyed in reverse order: the handler, then the base, then the connected user,
    // to which the base and some of its tables keep plain pointers.
    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TBaseCoursEssai> FBase;
    IPtr<test::TBaseTransEssai> FTrans;
};

} // namespace

// Checks that a reference by kind is resolved in the right table, both when an article is created
// and when its target is deleted.
TEST_F(BaseCours, ReferencesDeclareesParLaBase)
{
    EXPECT_EQ(FBase->DonnerTable<TXiCours>(), FBase->Cours);
    TypeCopieUtilisateur alice{0, 12, QStringLiteral("Alice"), 0};
    // The returned article number, not the 12 in the record, is what the protection refers to
    // further down.
    const uint32_t copie = FBase->Copies->CreerCS(alice);
    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, "Durand");

    TypeCours c;
    FBase->Cours->InitialiserArticle(c);
    c.GenreCreateur = TypeGenreModifiant::dmRessource;
    c.Createur = prof;
    const uint32_t cours = FBase->Cours->CreerCS(c);
    c.GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    // Only Alice has been copied and no user copy has number 40, so the creation must be refused.
    // The rest of the record is the one accepted just before, which leaves the creator as the only
    // cause.
    c.Createur = 40;
    EXPECT_THROW(FBase->Cours->CreerCS(c), EExceptionReferencementInvalide) << "the base associated the kinds";

    TypeProtectionCours p{0, cours, TypeAdministre{TypeGenreAdministre::User, copie}};
    FBase->ProtectionsCours->CreerCS(p);
    // Alice is still an administrator in the protection, a reference that passes through the kind
    // User to the copies.
    EXPECT_THROW(FBase->Copies->DetruireCS(copie), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase->Ressources->DetruireCS(prof), EExceptionReferencementArticleSurSuppression)
        << "the creator of a course";
}

// Makes changes in four tables within one transaction, then checks that Rollback undoes them in
// the articles and in the searches built on them.
TEST_F(BaseCours, TransactionAnnuleeRestaureCoursEtRelations)
{
    const uint32_t salle = Ressource(TypeGenreRessource::Salle, "B12");
    TypeCours c;
    FBase->Cours->InitialiserArticle(c);
    const uint32_t cours = FBase->Cours->CreerCS(c);

    // The room and the course were created before this point and so survive the rollback; what
    // follows does not.
    IPtr<ITransactionBase> t = FBase->CreerTransaction(false);
    TypeRelationCours r;
    FBase->Relations->InitialiserArticle(r);
    r.NumeroCours = cours;
    r.NumeroRessource = salle;
    r.Genre = TypeGenreRessource::Salle;
    r.DomaineRelation = DomainePlein;
    FBase->Relations->CreerCS(r);
    // The record is read back so that the modification starts from what the table stored and
    // changes the state alone.
    c = FBase->Cours->Get(cours);
    // Pose is one of the two states that EstPlace counts as placed, so the check after the
    // rollback shows that the old state is back.
    c.Etat = TypeEtatCours::Pose;
    FBase->Cours->ModifierCS(cours, c);
    TypeQuotitesProfesseur q;
    const uint32_t prof = Ressource(TypeGenreRessource::Professeur, "P");
    ASSERT_TRUE(FBase->Quotites->InitialiserPourProfesseur(prof, q));
    FBase->Quotites->CreerCS(q);
    // Proves that the relation could be found before the rollback; without this, the empty list
    // afterwards would prove nothing.
    EXPECT_EQ(FBase->Relations->ListeCoursDeRessource(salle), std::vector<uint32_t>{cours});
    t->Rollback();

    EXPECT_TRUE(FBase->Relations->ListeCoursDeRessource(salle).empty());
    EXPECT_EQ(FBase->Relations->NombreRelationsDuCours(cours), 0u);
    EXPECT_FALSE(FBase->Cours->EstPlace(cours));
    // The teacher was created inside the transaction. The blank teacher among the initial articles
    // is not in this list, so the expected size is 0, not 1.
    EXPECT_EQ(FBase->Ressources->NumerosArticlesDeGenre(TypeGenreRessource::Professeur, false, false).size(), 0u);
    EXPECT_EQ(FBase->Quotites->NombreArticles(), 0u);
}

// Checks the initial articles three ways: as created by SetUp, found again once their remembered
// numbers are cleared, and absent after their table is emptied.
TEST_F(BaseCours, ArticlesInitiauxRetrouves)
{
    TXiRessource& ressources = *FBase->Ressources;
    const uint32_t matiereVide = FBase->Matieres->FNumeroArticleVide;
    ASSERT_NE(matiereVide, 0u);
    EXPECT_TRUE(FBase->Matieres->Get(matiereVide).Libelle.isEmpty());
    EXPECT_EQ(FBase->Ponderations->Get(FBase->Ponderations->FNumeroArticleDefaut).Valeur, 36000u);
    const uint32_t aucun = FBase->Types->FNumeroTypologieAucun;
    EXPECT_TRUE(FBase->Types->EstTypologieAucun(aucun));
    EXPECT_TRUE(FBase->Types->ArticlesPreExistants().Contient(aucun));
    // Goes through the kinds by value up to and including Salle, so it relies on Salle being the
    // last kind and on values without gaps.
    for (uint32_t g = 0; g <= uint32_t(TypeGenreRessource::Salle); ++g) {
        const uint32_t vide = ressources.NumeroArticleVide(TypeGenreRessource(g));
        ASSERT_NE(vide, 0u) << g;
        EXPECT_EQ(ressources.GenreRessourceNumero(vide), TypeGenreRessource(g));
        // The blank resource must stay as it is, since other articles can refer to it.
        EXPECT_FALSE(ressources.EstModifiable(vide));
    }
    EXPECT_EQ(ressources.NombreArticles(), 6u);
    // The blank room exists but is left out of the list of rooms, which is why the list is empty
    // while the table is not.
    EXPECT_TRUE(ressources.NumerosArticlesDeGenre(TypeGenreRessource::Salle, false, false).empty());

    // Read again (a loaded base): the same articles are found, nothing is added.
    const uint32_t salleVide = ressources.NumeroArticleVide(TypeGenreRessource::Salle);
    // Only the remembered numbers are cleared; the articles stay in their tables. This puts the
    // base in the state of one just read, where the numbers have to be found again.
    ressources.SetNumeroArticleVide(TypeGenreRessource::Salle, 0);
    FBase->Matieres->FNumeroArticleVide = 0;
    ASSERT_FALSE(FBase->GererArticlesInitiaux(nullptr, true));
    EXPECT_EQ(ressources.NumeroArticleVide(TypeGenreRessource::Salle), salleVide);
    EXPECT_EQ(FBase->Matieres->FNumeroArticleVide, matiereVide);
    // This pass is allowed to create, so the unchanged counts below show that it recognised the
    // existing articles instead of adding a second set.
    ASSERT_FALSE(FBase->GererArticlesInitiaux(nullptr, false));
    EXPECT_EQ(ressources.NombreArticles(), 6u);
    EXPECT_EQ(FBase->Matieres->NombreArticles(), 1u);
    EXPECT_EQ(FBase->Ponderations->NombreArticles(), 1u);
    EXPECT_EQ(FBase->Types->NombreArticles(), 1u);

    // Searching only in an emptied table finds nothing and creates nothing.
    FBase->Ponderations->Vider();
    // Naming a meta-class limits the pass to that table's manager, where nullptr runs them all.
    ASSERT_FALSE(FBase->GererArticlesInitiaux(&TXiPonderation::MetaClasse(), true));
    // The number must be 0 and not the former one, or new courses would refer to a weighting that
    // is gone.
    EXPECT_EQ(FBase->Ponderations->FNumeroArticleDefaut, 0u);
    EXPECT_EQ(FBase->Ponderations->NombreArticles(), 0u);
}
