// The curriculum tables in one in-memory base, as the timetable base will hold them: each table
// after those it refers to, the genre of a subject's element associated with the cursus and
// module tables by the base, references declared by the base, changes undone by a base
// transaction.

#include "data/testing/BaseXiEssai.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Test base whose overrides fill in the parameters, the tables and the genre association. The
// steps depend on each other: the tables use the parameters, and the association uses the tables.
class TBaseCursusEssai : public TBaseXi
{
public:
    TBaseCursusEssai(uint32_t ARang, IGestionUtilisateurConnecte* AConnecte) : TBaseXi(ARang), FConnecte(AConnecte) {}

    // These pointers are null until InstancierTables runs. The base receives the owned tables
    // through AjouterTable; what is kept here only gives the tests access to them.
    TXiMatiere* Matieres = nullptr;
    TXiTypologieCours* Types = nullptr;
    TXiCursus* Cursus = nullptr;
    TXiModule* Modules = nullptr;
    TXiMatiereCursus* MatieresCursus = nullptr;
    TXiRelationCursusModule* CursusModules = nullptr;
    TXiApportCursus* Apports = nullptr;

protected:
    // FTemps has to be set before InstancierTables, which passes it to the course type table; in
    // the other order that table would be built with a null pointer.
    void InstancierParametresBase() override
    {
        FTemps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
    }
    void InstancierTables() override
    {
        // The user copies and the labels stay in local variables: later constructors need them,
        // but the tests never address them directly.
        auto* copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        Matieres = AjouterTable(FairePossede<TXiMatiere>(FConnecte, copies));
        Types = AjouterTable(FairePossede<TXiTypologieCours>(FTemps));
        Cursus = AjouterTable(FairePossede<TXiCursus>(copies));
        Modules = AjouterTable(FairePossede<TXiModule>(copies));
        auto* libelles = AjouterTable(FairePossede<TXiLibelleMatiereCursus>());
        // Takes four tables built above. Moving this line up would pass pointers that are still
        // null.
        MatieresCursus = AjouterTable(FairePossede<TXiMatiereCursus>(Cursus, libelles, Matieres, Modules));
        CursusModules = AjouterTable(FairePossede<TXiRelationCursusModule>(Cursus, Modules));
        Apports = AjouterTable(FairePossede<TXiApportCursus>(MatieresCursus, Types));
        // Placed after the last AjouterTable so that the loop reaches every table, including the
        // two held only in local variables.
        for (int32_t i = 0; i < NombreTables(); ++i)
            NumeroterIdents(*Table(i));
    }
    // Tells the base which table a NumeroElement belongs to for each value of GenreApport. Cursus
    // and Modules must already be set, so this step comes after InstancierTables.
    void InstancierInfoParGenre() override
    {
        InfoParGenre()->Declarer(TypeInfoGenreApport(), uint32_t(TypeGenreApport::ApportCursus), Cursus);
        InfoParGenre()->Declarer(TypeInfoGenreApport(), uint32_t(TypeGenreApport::ApportModule), Modules);
    }

private:
    // Not owned: the fixture keeps the object alive for as long as the base uses it.
    IGestionUtilisateurConnecte* FConnecte;
    TParametresTemps* FTemps = nullptr;
};

class BaseCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FConnecte = CreerPartage<TUtilisateurConnecteFactice>();
        FBase = TBaseXi::CreerBase<TBaseCursusEssai>(0, FConnecte.get());
        FTrans = CreerPartage<test::TBaseTransEssai>(FBase.get());
        // The transaction support is attached before the parameters are initialised and before a
        // test creates its first article.
        TSetupBaseXi::SetBaseTrans(FBase.get(), IPtr<IBaseTrans>(FTrans.get()));
        for (int32_t i = 0; i < FBase->NombreParametresBase(); ++i)
            FBase->ParametresBase(i)->Initialiser();
    }
    // Makes the base let go of the transaction object before the fixture's members are destroyed.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr); }

    uint32_t Matiere(const QString& ALibelle)
    {
        TypeMatiere m;
        // Default values go in first; called after the name is set, this could overwrite it.
        FBase->Matieres->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return FBase->Matieres->CreerCS(m);
    }
    // The record is taken by value, so a test can pass a braced temporary while CreerCS still
    // receives a named object. The result is the number of the new article.
    template <class Table, class Record>
    uint32_t Creer(Table* ATable, Record AArticle)
    {
        return ATable->CreerCS(AArticle);
    }
    // Sets only the subject and its place; the remaining fields keep the defaults of the record.
    uint32_t MatiereCursus(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement)
    {
        TypeMatiereCursus m;
        m.NumeroMatiere = AMatiere;
        m.GenreApport = AGenre;
        m.NumeroElement = AElement;
        return FBase->MatieresCursus->CreerCS(m);
    }

    // Members are destroyed in reverse order: the transaction object, then the base it points to,
    // then the connected user the base points to. Keep this order of declaration.
    IPtr<TUtilisateurConnecteFactice> FConnecte;
    Possede<TBaseCursusEssai> FBase;
    IPtr<test::TBaseTransEssai> FTrans;
};

} // namespace

// Two cursus are created against a single module, so the number of master exists among the cursus
// and not among the modules. The same number is thus valid or refused according to the genre given
// with it.
TEST_F(BaseCursus, ElementSelonLeGenreAssocieParLaBase)
{
    EXPECT_EQ(FBase->DonnerTable<TXiMatiereCursus>(), FBase->MatieresCursus);
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    const uint32_t licence = Creer(FBase->Cursus, TypeCursus{0, QStringLiteral("Licence"), {}, 0});
    const uint32_t master = Creer(FBase->Cursus, TypeCursus{0, QStringLiteral("Master"), {}, 0});
    const uint32_t analyse = Creer(FBase->Modules, TypeModule{0, QStringLiteral("Analyse"), {}, 0});

    EXPECT_NE(MatiereCursus(maths, TypeGenreApport::ApportCursus, master), 0u);
    EXPECT_THROW(MatiereCursus(maths, TypeGenreApport::ApportModule, master), EExceptionReferencementInvalide)
        << "no module of that number, although a cursus has it";
    const uint32_t dansModule = MatiereCursus(maths, TypeGenreApport::ApportModule, analyse);
    // The genre reference also protects the element: a module named by a subject cannot be
    // deleted.
    EXPECT_THROW(FBase->Modules->DetruireCS(analyse), EExceptionReferencementArticleSurSuppression);
    // Licence and analyse are each the first article of their table. The subject placed in the
    // module must not count as a use of the cursus.
    EXPECT_NO_THROW(FBase->Cursus->DetruireCS(licence)) << "nothing names the first cursus";
    EXPECT_EQ(FBase->MatieresCursus->NumerosArticlesDElementNumeroEtGenre(analyse, TypeGenreApport::ApportModule),
              std::vector<uint32_t>{dansModule});
}

// The subject, the course type and the cursus are created before the transaction and must survive
// it. The module, its link to the cursus, the subject of the cursus and the contribution are
// created inside it and must all vanish.
TEST_F(BaseCursus, TransactionAnnuleeRestaureLeCursus)
{
    const uint32_t maths = Matiere(QStringLiteral("Maths"));
    TypeTypologieCours td;
    FBase->Types->InitialiserArticle(td);
    td.Nom = QStringLiteral("TD");
    const uint32_t typeTd = FBase->Types->CreerCS(td);
    const uint32_t licence = Creer(FBase->Cursus, TypeCursus{0, QStringLiteral("Licence"), {}, 0});

    IPtr<ITransactionBase> t = FBase->CreerTransaction(false);
    const uint32_t module = Creer(FBase->Modules, TypeModule{0, QStringLiteral("Analyse"), {}, 0});
    Creer(FBase->CursusModules, TypeRelationCursusModule{0, licence, module});
    const uint32_t mc = MatiereCursus(maths, TypeGenreApport::ApportModule, module);
    // 150 centi-hours are 1.5 hours, or 150 * 36 = 5400 seconds.
    Creer(FBase->Apports, TypeApportCursus{0, mc, typeTd, 150});
    // Changes can be read inside the transaction before it ends, through the index lookups too.
    EXPECT_EQ(FBase->CursusModules->NumerosModulesDeCursusNumero(licence), std::vector<uint32_t>{module});
    t->Rollback();

    // The relation is looked up from the cursus, which still exists, so an empty answer shows that
    // the index entry went as well as the article.
    EXPECT_TRUE(FBase->CursusModules->NumerosModulesDeCursusNumero(licence).empty());
    EXPECT_EQ(FBase->Modules->NombreArticles(), 0u);
    EXPECT_EQ(FBase->MatieresCursus->NombreArticles(), 0u);
    // This count comes straight from the index by type, so it would reveal an entry left behind by
    // the rollback.
    EXPECT_EQ(FBase->Apports->NombreArticlesDeTypeNumero(typeTd), 0);
    // The unique keys were given back: the same creations go through again.
    const uint32_t module2 = Creer(FBase->Modules, TypeModule{0, QStringLiteral("Analyse"), {}, 0});
    const uint32_t mc2 = MatiereCursus(maths, TypeGenreApport::ApportModule, module2);
    // Uses the new subject number mc2, since mc named an article that was rolled back.
    EXPECT_NE(Creer(FBase->Apports, TypeApportCursus{0, mc2, typeTd, 150}), 0u);
}
