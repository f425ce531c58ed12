/*
 * Checks an in-memory base through a small test base with four tables: construction order, lookup
 * by class, publication of changes, nested transactions, initial articles, global variables and
 * attached objects. Each test starts from the fixture's few articles and a counter registered as a
 * transactional singleton, so expected numbers such as subject 2 or course 1 follow from SetUp.
 * Helper classes record what they receive in lists, which the tests compare with the exact
 * expected sequence.
 */
#include "data/testing/BaseXiEssai.h"
#include "data/basexi/MajGlobalesTablesXi.h"
#include "data/testing/OutilsXiEssai.h"
#include "data/basexi/PublisherBaseXi.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;
using Numeros = std::vector<uint32_t>;

// What a subscriber received: the rest of the topic below its node, and the argument.
class AbonneEssai
{
public:
    // A notice sent exactly to the subscribed topic leaves nothing below it and is recorded as an
    // empty string. A table subscriber told of a change to article 7 records
    // "ApresModification/7".
    void Recevoir(TPublisher*, const QStringList& AEvenement, void* AArg)
    {
        Recus.append(AEvenement.join(QLatin1Char('/')));
        Arguments.push_back(AArg);
    }
    // Each call builds a new callback, yet unsubscribing with a new one works, since it stands for
    // the same object and method.
    TypeCallbackNotification Callback() { return TypeCallbackNotification::De<&AbonneEssai::Recevoir>(this); }

    QStringList Recus;
    std::vector<void*> Arguments;
};

// A transactional singleton of the base: a counter.
struct EtatCompteurBase
{
    int32_t Valeur = 0;
};
class CompteurBase : public TObjetTransactionnelValeur<EtatCompteurBase>
{
public:
    void Fixer(int32_t v)
    {
        // Must come before the write: the value a rollback restores has to be kept while it is
        // still the old one.
        AvantModification();
        EtatModifiable().Valeur = v;
    }
    // Goes through Fixer, so a reset is recorded for rollback like any other change.
    void Initialiser() override { Fixer(0); }
};

// Gives each test a base of rank 3 holding subjects 1 "Maths" and 2 "Physique", one room and one
// teacher, both numbered 1, and no course.
class BaseXiEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base = TBaseXi::CreerBase<TBaseEssai>(3);
        // The transactions object is given the base, and the next line gives the base a counted
        // reference back to it; TearDown has to undo this link.
        trans = IPtr<TBaseTransEssai>(CreerPartage<TBaseTransEssai>(base.get()));
        TSetupBaseXi::SetBaseTrans(base.get(), IPtr<IBaseTrans>(trans.get()));
        // The base owns the counter. The fixture keeps a plain pointer, valid until base.reset().
        compteur = base->ObjetsTransactionnels().Enregistrer(FairePossede<CompteurBase>());
        for (const char* l : {"Maths", "Physique"}) {
            TypeMatiereTableEssai m{0, QString::fromUtf8(l)};
            base->Matieres->CreerCS(m);
        }
        TypeSalleTableEssai s{0, QStringLiteral("A101")};
        base->Salles->CreerCS(s);
        // Rooms and teachers use the same record type, which gives the two tables the common
        // ancestor that TablesParClasse looks for.
        base->Profs->CreerCS(s);
    }
    void TearDown() override
    {
        // The transactions refer to the base: they go first.
        TSetupBaseXi::SetBaseTrans(base.get(), nullptr);
        // The base's reference was dropped just above; this drops the fixture's own, before the
        // base is freed.
        trans.reset();
        base.reset();
    }

    // Takes the record by value, so a test can pass a temporary and CreerCS still gets a named
    // object.
    uint32_t CreerCours(TypeCoursTableEssai c) { return base->LesCours->CreerCS(c); }

    Possede<TBaseEssai> base;
    IPtr<TBaseTransEssai> trans;
    CompteurBase* compteur = nullptr;
};

TEST_F(BaseXiEssai, ConstructionDansLOrdre)
{
    // The test base's factories note their passage in Etapes, so this compares the real call order
    // with the one in Construire.
    EXPECT_EQ(base->Etapes, (QStringList{"parametres", "tables", "genres", "requetes", "requetesvisu"}));
    EXPECT_EQ(base->RangBase(), 3u);
    EXPECT_EQ(base->NombreTables(), 4);
    // References were declared once the genre association was filled: by genre, they have
    // their tables.
    EXPECT_EQ(base->LesCours->InfoParGenre(), base->InfoParGenre());
    // Only teacher 1 exists, so a course naming teacher 5 is refused while the next one, naming
    // teacher 1, is accepted. Both answers need the genre to lead to the teachers' table.
    EXPECT_THROW(CreerCours(CoursTableEssai(1, 0, 0, TypeGenreRessourceEssai::Professeur, 5)), EExceptionReferencementInvalide);
    EXPECT_NE(CreerCours(CoursTableEssai(1, 0, 0, TypeGenreRessourceEssai::Professeur, 1)), 0u);
    EXPECT_TRUE(base->Profs->ArticleEstReference(1));
}

TEST_F(BaseXiEssai, TablesParClasse)
{
    EXPECT_EQ(base->DonnerTableDeClasse(&TXiSalleTableEssai::MetaClasse()), base->Salles);
    EXPECT_EQ(base->DonnerTable<TXiCoursTableEssai>(), base->LesCours);
    // Two tables share an ancestor: the first in table order, again and again.
    TClasse ancetre = &TXiClientServeur<TypeSalleTableEssai>::MetaClasse();
    // No table is registered under the shared ancestor itself, so the exact lookup finds nothing;
    // only TableDeriveeDe goes on to look at inheritance.
    EXPECT_EQ(base->DonnerTableDeClasse(ancetre), nullptr);
    EXPECT_EQ(base->TableDeriveeDe(ancetre), base->Salles);
    // The first call searched the list and stored its answer; this one is served from the cache
    // and must agree with it.
    EXPECT_EQ(base->TableDeriveeDe(ancetre), base->Salles);
    // Every table inherits from this class, so the answer is simply the first one registered, the
    // subjects.
    EXPECT_EQ(base->TableDeriveeDe(&TXiClientServeur_::MetaClasse()), base->Matieres);
    EXPECT_EQ(base->TableDeriveeDe(&TXiProfesseurTableEssai::MetaClasse()), base->Profs);
}

TEST_F(BaseXiEssai, UneTableAbsenteNEstPasRetenue)
{
    TClasse classe = &TXiClientServeur<TypeCompteEssai>::MetaClasse();
    EXPECT_EQ(base->TableDeriveeDe(classe), nullptr);
    auto* comptes = base->AjouterTable(FairePossede<TXiClientServeur<TypeCompteEssai>>());
    // The new table is made directly from the class asked for, so the exact registry can answer,
    // ahead of the cache and the search.
    EXPECT_EQ(base->TableDeriveeDe(classe), comptes);
}

TEST_F(BaseXiEssai, PublicationDesChangementsDUneTable)
{
    TPublisherBaseXi* p = base->Publisher();
    AbonneEssai toutLesCours, unArticle, toutes;
    EXPECT_TRUE(p->AbonnerXiCS(toutLesCours.Callback(), base->LesCours, TypeOperation::cNotifGenerique, 0));
    EXPECT_TRUE(p->AbonnerXiCS(unArticle.Callback(), base->LesCours, TypeOperation::cNotifApresModification, 7));
    EXPECT_EQ(p->NombreAbonnements(base->LesCours), 2);
    // A topic runs from the general to the particular: root, table class, operation, article. The
    // generic operation, a null table and article 0 add no level, so the next check gets the root
    // alone.
    EXPECT_EQ(TPublisherBaseXi::Evenement(base->LesCours, TypeOperation::cNotifApresModification, 7),
              (QStringList{"XICS", "TXiCoursTableEssai", "ApresModification", "7"}));
    EXPECT_EQ(TPublisherBaseXi::Evenement(nullptr, TypeOperation::cNotifGenerique, 0), (QStringList{"XICS"}));

    int argument = 0;
    // Reaches both subscribers: the table one receives the two levels below its node, the article
    // one is at the node itself and receives an empty rest.
    p->NotifierXiCS(base->LesCours, TypeOperation::cNotifApresModification, 7, &argument);
    // Article 0 adds no level, so the table subscriber sees "AvantCreation" alone, and the
    // subscriber to changes of article 7 gets nothing.
    p->NotifierXiCS(base->LesCours, TypeOperation::cNotifAvantCreation, 0, nullptr);
    // No one follows the subjects: nothing is published for them.
    p->NotifierXiCS(base->Matieres, TypeOperation::cNotifApresCreation, 1, nullptr);
    EXPECT_EQ(toutLesCours.Recus, (QStringList{"ApresModification/7", "AvantCreation"}));
    // The argument arrives as the very pointer given to NotifierXiCS, not as a copy of what it
    // points to.
    EXPECT_EQ(toutLesCours.Arguments.front(), &argument);
    EXPECT_EQ(unArticle.Recus, (QStringList{""}));

    // Someone following every table gets the subjects too.
    EXPECT_TRUE(p->AbonnerXiCS(toutes.Callback(), nullptr, TypeOperation::cNotifGenerique, 0));
    p->NotifierXiCS(base->Matieres, TypeOperation::cNotifApresCreation, 1, nullptr);
    // This subscriber sits at the root, so what it receives starts with the table class. It has
    // one entry because the earlier notice for the subjects came before it subscribed.
    EXPECT_EQ(toutes.Recus, (QStringList{"TXiMatiereTableEssai/ApresCreation/1"}));

    // Nothing at all in simulation.
    IPtr<ITransactionBase> simulation = base->CreerTransaction(true);
    EXPECT_TRUE(base->EnSimulation());
    p->NotifierXiCS(base->LesCours, TypeOperation::cNotifApresSuppression, 0, nullptr);
    // Ends the simulation; the count checked next is still the two notices received before it
    // began.
    simulation->Rollback();
    EXPECT_EQ(toutLesCours.Recus.size(), 2);

    EXPECT_TRUE(p->DesabonnerXiCS(toutLesCours.Callback(), base->LesCours, TypeOperation::cNotifGenerique, 0));
    // Removing the same subscription twice answers false the second time.
    EXPECT_FALSE(p->DesabonnerXiCS(toutLesCours.Callback(), base->LesCours, TypeOperation::cNotifGenerique, 0));
    // The subscriber at the root is still there, so this count covers only subscriptions made on
    // the courses or below them.
    EXPECT_EQ(p->NombreAbonnements(base->LesCours), 1);
    EXPECT_TRUE(p->DesabonnerXiCS(unArticle.Callback(), base->LesCours, TypeOperation::cNotifApresModification, 7));
    EXPECT_EQ(p->NombreAbonnements(base->LesCours), 0);
    EXPECT_TRUE(p->DesabonnerXiCS(toutes.Callback(), nullptr, TypeOperation::cNotifGenerique, 0));
}

TEST_F(BaseXiEssai, UnAbonnementGeneriqueAUnArticleEstRefuse)
{
    AbonneEssai a;
    // No notification carries the generic operation with an article number.
    EXPECT_THROW(base->Publisher()->AbonnerXiCS(a.Callback(), base->LesCours, TypeOperation::cNotifGenerique, 4),
                 EArgumentException);
    // The refusal leaves no trace: nothing was registered before the exception.
    EXPECT_EQ(base->Publisher()->NombreAbonnements(base->LesCours), 0);
}

// Follows one outer transaction with a committed inner one. The outer rollback must undo both
// levels, so committing the inner one only hands its changes to the outer.
TEST_F(BaseXiEssai, TransactionsImbriqueesSurToutesLesTables)
{
    const uint32_t c1 = CreerCours(CoursTableEssai(1));
    compteur->Fixer(5);
    IPtr<ITransactionBase> a = base->CreerTransaction(false);
    TypeMatiereTableEssai m = base->Matieres->Get(2);
    m.Libelle = QStringLiteral("Chimie");
    base->Matieres->ModifierCS(2, m);
    compteur->Fixer(6);
    IPtr<ITransactionBase> b = a->CreerSousTransaction();
    EXPECT_EQ(b->GetTransactionMere(), a);
    // Deleting course 1 frees its number, and the course created next takes it again, which is why
    // Get(1) shows subject 2 after the inner commit.
    base->LesCours->DetruireCS(c1);
    CreerCours(CoursTableEssai(2));
    compteur->Fixer(7);
    b->Commit();
    EXPECT_EQ(base->LesCours->Get(1).NumeroMatiere, 2u);
    // Undoes the work of both levels: the counter goes from 7 back to 5, not to the 6 it held when
    // the inner transaction began.
    a->Rollback();
    EXPECT_FALSE(TSetupBaseXi::TransactionBaseActive(base.get()));
    EXPECT_EQ(base->Matieres->Get(2).Libelle, QStringLiteral("Physique"));
    EXPECT_EQ(base->LesCours->NombreArticles(), 1u);
    EXPECT_EQ(base->LesCours->Get(c1).NumeroMatiere, 1u);
    EXPECT_EQ(compteur->Etat().Valeur, 5);
    // The identifier counter is restored as well, back to 1 for the single course left.
    EXPECT_EQ(base->LesCours->CompteurIdent(), 1u);
}

TEST_F(BaseXiEssai, UnRollbackPublieLaRestaurationDesTablesChangees)
{
    AbonneEssai cours, matieres;
    base->Publisher()->AbonnerXiCS(cours.Callback(), base->LesCours, TypeOperation::cNotifGenerique, 0);
    base->Publisher()->AbonnerXiCS(matieres.Callback(), base->Matieres, TypeOperation::cNotifGenerique, 0);

    IPtr<ITransactionBase> t = base->CreerTransaction(false);
    // Creating the article publishes nothing here by itself, so the one entry expected below comes
    // from the rollback.
    CreerCours(CoursTableEssai(1));
    t->Rollback();
    // One reload notice for the courses (the table-level topic), none for the untouched subjects.
    EXPECT_EQ(cours.Recus, (QStringList{""}));
    EXPECT_EQ(cours.Arguments.front(), nullptr);
    EXPECT_TRUE(matieres.Recus.isEmpty());

    // A commit publishes nothing of the kind; a rollback with nothing changed neither.
    t = base->CreerTransaction(false);
    CreerCours(CoursTableEssai(1));
    t->Commit();
    t = base->CreerTransaction(false);
    // No table changed since this transaction began, so RollbackDefaitUnNiveau answers false for
    // each and nobody is told.
    t->Rollback();
    EXPECT_EQ(cours.Recus.size(), 1);

    // An inner rollback that undoes the level publishes; the outer one then has nothing to undo.
    IPtr<ITransactionBase> ext = base->CreerTransaction(false);
    IPtr<ITransactionBase> in = ext->CreerSousTransaction();
    CreerCours(CoursTableEssai(2));
    // The course was created in the inner level, so this rollback brings the second notice; the
    // outer one leaves the count at 2.
    in->Rollback();
    EXPECT_EQ(cours.Recus.size(), 2);
    ext->Rollback();
    EXPECT_EQ(cours.Recus.size(), 2);

    // A simulation restores silently: its changes were never published either.
    IPtr<ITransactionBase> sim = base->CreerTransaction(true);
    CreerCours(CoursTableEssai(2));
    sim->Rollback();
    EXPECT_EQ(cours.Recus.size(), 2);
}

TEST_F(BaseXiEssai, ViderRemetLesSingletons)
{
    // A value other than 0, so that the check at the end proves Vider reset the singleton.
    compteur->Fixer(3);
    base->Vider();
    for (int32_t i = 0; i < base->NombreTables(); ++i)
        EXPECT_EQ(base->Table(i)->NombreArticles(), 0u);
    EXPECT_EQ(compteur->Etat().Valeur, 0);
}

TEST_F(BaseXiEssai, SansTransactionsDeLaBase)
{
    TSetupBaseXi::SetBaseTrans(base.get(), nullptr);
    // Without a transactions object the two queries answer false, whereas asking for a transaction
    // throws.
    EXPECT_FALSE(base->EnSimulation());
    EXPECT_FALSE(TSetupBaseXi::TransactionBaseActive(base.get()));
    EXPECT_THROW(base->CreerTransaction(false), EInvalidOperation);
}

// A table class the test base does not have.
class TXiMatiere_Inexistante : public TXiMatiereTableEssai
{
public:
    // Gives the class a meta-class of its own, so an exact lookup does not fall back on its
    // parent's table, which the base does have.
    ORV_TABLE_XI_EN_LIGNE(TXiMatiere_Inexistante, TXiMatiereTableEssai)
};

// A manager recording its calls (and creating an empty subject when given the subjects),
// failing on demand.
class GestionnaireEssai : public TGestionnaireArticlesInitiaux
{
public:
    // A null AMatieres gives a manager that only records its calls; AEchec makes it throw in
    // GererArticlesPreExistants.
    GestionnaireEssai(TXiMatiereTableEssai* AMatieres, QStringList* AJournal, bool AEchec)
        : FMatieres(AMatieres), FJournal(AJournal), FEchec(AEchec)
    {
    }
    void GererArticleVide(bool ARecherche) override
    {
        // The flag is written as a number, so a search-only call reads "vide 1" and a real one
        // "vide 0".
        FJournal->append(QStringLiteral("vide %1").arg(ARecherche));
        if (!ARecherche && FMatieres) {
            TypeMatiereTableEssai vide{0, QString()};
            FMatieres->CreerCS(vide);
        }
    }
    void GererArticlesPreExistants(bool ARecherche) override
    {
        // Recorded before the throw, so the journal shows that a failing manager did reach this
        // step.
        FJournal->append(QStringLiteral("preexistants %1").arg(ARecherche));
        if (FEchec)
            throw EInvalidOperation(QStringLiteral("disque plein"));
    }
    // Not reached when the manager fails, nor in a search-only run.
    void GererArticlesExemples(uint32_t AAvant) override { FJournal->append(QStringLiteral("exemples %1").arg(AAvant)); }

private:
    TXiMatiereTableEssai* FMatieres;
    QStringList* FJournal;
    bool FEchec;
};

TEST_F(BaseXiEssai, ArticlesInitiauxEtEchecsRassembles)
{
    QStringList journal, journalSalles;
    // This manager and the next share one journal, so if the next one ran, its calls would show as
    // extra entries in the comparisons below.
    base->AjouterGestionnaireArticlesInitiaux(&TXiMatiereTableEssai::MetaClasse(),
                                              IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<GestionnaireEssai>(base->Matieres, &journal, false)));
    // A manager for a class the base has no table of is skipped.
    base->AjouterGestionnaireArticlesInitiaux(&TXiMatiere_Inexistante::MetaClasse(),
                                              IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<GestionnaireEssai>(base->Matieres, &journal, true)));
    base->AjouterGestionnaireArticlesInitiaux(&TXiSalleTableEssai::MetaClasse(),
                                              IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<GestionnaireEssai>(nullptr, &journalSalles, true)));

    // A null class means every table. In search-only mode nothing is created, so there are still 2
    // subjects and no samples step, yet the rooms' manager fails and an error comes back.
    IPtr<IErreur> e = base->GererArticlesInitiaux(nullptr, true);
    EXPECT_EQ(journal, (QStringList{"vide 1", "preexistants 1"}));
    EXPECT_EQ(base->Matieres->NombreArticles(), 2u);
    ASSERT_TRUE(e);

    journal.clear();
    // The empty subject is created first, taking the table from 2 to 3 articles, but the samples
    // step is still given 2.
    e = base->GererArticlesInitiaux(nullptr, false);
    // The count given for samples is taken before the mandatory articles.
    EXPECT_EQ(journal, (QStringList{"vide 0", "preexistants 0", "exemples 2"}));
    EXPECT_EQ(base->Matieres->NombreArticles(), 3u);
    // The rooms' manager failed: gathered, the other tables still processed.
    ASSERT_TRUE(e);
    // The journal stops at the step that threw: no samples line follows for the rooms.
    EXPECT_EQ(journalSalles.last(), QStringLiteral("preexistants 0"));
    // The gathered error holds the common heading, then one child line naming the table and giving
    // the text of the exception.
    EXPECT_EQ(MessageErreurComplet(e.get(), QStringLiteral("\n")),
              QStringLiteral("Des articles initiaux n'ont pas pu être créés ou retrouvés\nTable TXiSalleTableEssai : disque plein"));

    // One class only.
    journal.clear();
    // The rooms' manager would still fail, but it is not run when one class is named, so no error
    // comes back.
    EXPECT_FALSE(base->GererArticlesInitiaux(&TXiMatiereTableEssai::MetaClasse(), true));
    EXPECT_EQ(journal, (QStringList{"vide 1", "preexistants 1"}));
}

// Program variables of two base ranks.
TXiCoursTableEssai* GCoursEssai[2] = {nullptr, nullptr};
// Tied to one rank only, unlike the two arrays, which have one slot per rank.
TBaseEssai* GBaseEssaiRang3 = nullptr;
TBaseXi* GBasesEssai[4] = {nullptr, nullptr, nullptr, nullptr};

class MajGlobalesEssai : public TMajGlobalesTablesXi
{
protected:
    // Uses the three forms of registration: an array of tables by rank, one variable for a fixed
    // rank, and an array of bases by rank.
    void AjouterGlobalesAGerer() override
    {
        AjouterObjetXi<TXiCoursTableEssai>(GCoursEssai);
        AjouterBaseXi(3, GBaseEssaiRang3);
        AjouterBaseXi<TBaseXi>(GBasesEssai);
    }
};

TEST_F(BaseXiEssai, VariablesGlobalesDesTables)
{
    // Globals outlive a test, so they are cleared here in case the test is run again in the same
    // process.
    GCoursEssai[0] = GCoursEssai[1] = nullptr;
    GBaseEssaiRang3 = nullptr;
    std::fill(std::begin(GBasesEssai), std::end(GBasesEssai), nullptr);
    IPtr<IMajGlobalesTablesXi> maj(CreerPartage<MajGlobalesEssai>());
    // The slot follows the rank passed here, not the base's own: this base was made with rank 3
    // and still lands in slot 1.
    maj->MettreAJourGlobales(1, base.get());
    EXPECT_EQ(GCoursEssai[1], base->LesCours);
    EXPECT_EQ(GBasesEssai[1], base.get());
    EXPECT_EQ(GBaseEssaiRang3, nullptr); // only for rank 3
    // GCoursEssai has only two slots, so rank 3 changes the other two variables and leaves that
    // array as it was.
    maj->MettreAJourGlobales(3, base.get());
    EXPECT_EQ(GBaseEssaiRang3, base.get());
    EXPECT_EQ(GBasesEssai[3], base.get());
    // A null base empties the slots of that rank, as happens for a base that is no longer open.
    maj->MettreAJourGlobales(1, nullptr);
    maj->MettreAJourGlobales(3, nullptr);
    EXPECT_EQ(GCoursEssai[1], nullptr);
    EXPECT_EQ(GBasesEssai[1], nullptr);
    EXPECT_EQ(GBaseEssaiRang3, nullptr);
    EXPECT_EQ(GBasesEssai[3], nullptr);
    // A rank beyond an array leaves it alone.
    maj->MettreAJourGlobales(9, base.get());
    EXPECT_EQ(GCoursEssai[0], nullptr);
}

class BlocEssai : public TParametresBase
{
public:
    void Initialiser() override {}
    bool TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override { return false; }
};

class RequetesEssai : public TRequetesVisu
{
};

TEST_F(BaseXiEssai, BlocsRequetesEtObjetsAttaches)
{
    // The block is wrapped as its base type because AjouterParametresBase takes ownership under
    // that type.
    TParametresBase* bloc = base->AjouterParametresBase(Possede<TParametresBase>(Creer<BlocEssai>()));
    EXPECT_EQ(bloc->Publisher(), base->Publisher());
    EXPECT_EQ(base->NombreParametresBase(), 1);
    base->AjouterRequete(FairePossede<RequetesEssai>());
    EXPECT_EQ(base->NombreRequetes(), 1);

    // The key is the template type, so GetObject must be asked for IBaseTrans too; GetService
    // instead asks each attached object for the interface.
    base->RegisterObject<IBaseTrans>(IPtr<IBaseTrans>(trans.get()));
    EXPECT_EQ(base->GetObject<IBaseTrans>().get(), static_cast<IBaseTrans*>(trans.get()));
    EXPECT_EQ(base->GetService<IBaseTrans>().get(), static_cast<IBaseTrans*>(trans.get()));
    EXPECT_FALSE(base->GetService<IErreur>());
    EXPECT_FALSE(base->GetObject<IErreur>());

    // The base keeps what is attached alive, and answers it as the type it was attached under.
    TBaseTransEssai* seconde = nullptr;
    {
        IPtr<TBaseTransEssai> autre(CreerPartage<TBaseTransEssai>(base.get()));
        seconde = autre.get();
        // Replaces the object stored under the same type. Once autre leaves its scope, the base's
        // reference is the one that keeps the new object alive.
        base->RegisterObject<IBaseTrans>(IPtr<IBaseTrans>(autre.get()));
    }
    EXPECT_EQ(base->GetObject<IBaseTrans>().get(), static_cast<IBaseTrans*>(seconde));
    EXPECT_EQ(base->GetService<IBaseTrans>().get(), static_cast<IBaseTrans*>(seconde));
    // Attaching nothing under the type lets the object go: neither look-up finds it.
    base->RegisterObject<IBaseTrans>(IPtr<IBaseTrans>());
    EXPECT_FALSE(base->GetObject<IBaseTrans>());
    EXPECT_FALSE(base->GetService<IBaseTrans>());
}

} // namespace
} // namespace orv
