/*
 * Checks the guarantees of client-server tables through small school tables: ident numbering,
 * reference checks on creation, modification and deletion, and what happens when a referenced
 * table is destroyed first. The fixture links the tables, fills subjects, rooms and teachers, and
 * leaves courses empty, so each test creates the courses it needs. Tests go through the checked
 * operations and then look at exceptions, numbers, idents and the reverse queries on the
 * referenced side. A last part reuses the same fixture for a table that stores its genre as a
 * plain integer.
 */
#include "data/testing/OutilsXiEssai.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "data/testing/TablesXiEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;
using Numeros = std::vector<uint32_t>;

// Subjects, rooms, teachers and courses, each table numbering its idents through a
// stand-alone persistence, with the courses' references declared.
class ClientServeurXi : public ::testing::Test
{
protected:
    // On return, subjects, rooms and teachers each hold numbers 1 and 2 with idents 1 and 2.
    // Numbers and idents coincide until a test deletes and recreates an article.
    void SetUp() override
    {
        // The links must be in place before the first CreerCS, because the idents are drawn
        // through them; every record below is built with ident 0.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{&matieres, &salles, &profs, &cours})
            t->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(t));
        // The ordinal selects the table: genre 0 looks a number up among the rooms, genre 1 among
        // the teachers.
        genres.Declarer(TypeInfoGenreRessourceEssai(), 0, &salles);
        genres.Declarer(TypeInfoGenreRessourceEssai(), 1, &profs);
        cours.DefinirInfoParGenre(&genres);
        cours.Matieres = &matieres;
        cours.Salles = &salles;
        // Comes after the target pointers and the genre association are set: DeclarerReference
        // takes its target as a plain pointer when it is called.
        cours.InitialiserReferencement();
        for (const char* l : {"Maths", "Physique"}) {
            TypeMatiereTableEssai m{0, QString::fromUtf8(l)};
            matieres.CreerCS(m);
        }
        // Rooms and teachers share one record type and the same two names, so number 2 exists in
        // both tables and the genre alone tells which one a course means.
        for (const char* n : {"A101", "B202"}) {
            TypeSalleTableEssai s{0, QString::fromUtf8(n)};
            salles.CreerCS(s);
            profs.CreerCS(s);
        }
    }

    // Takes the course by value since CreerCS wants a modifiable reference; tests can thus pass
    // temporaries, and whatever creation writes into the record stays in this copy.
    uint32_t CreerCours(TypeCoursTableEssai ACours) { return cours.CreerCS(ACours); }

    // Members are destroyed in reverse order, so cours goes before the tables it points to, and
    // the association outlives them all.
    TAssocParGenreValeurEtTable genres;
    TXiMatiereTableEssai matieres;
    TXiSalleTableEssai salles;
    TXiProfesseurTableEssai profs;
    TXiCoursTableEssai cours;
};

TEST_F(ClientServeurXi, LesIdentsSontNumerotesParLaPersistance)
{
    EXPECT_EQ(matieres.CompteurIdent(), 2u);
    EXPECT_EQ(matieres.NumeroEnIdent(2), 2u);
    EXPECT_EQ(matieres.IdentEnNumero(2), 2u);
    // 0 stands for "no article" and converts to 0 in both directions, even in the Ex variants,
    // which raise for an unknown non-zero value such as 9.
    EXPECT_EQ(matieres.IdentEnNumero(0), 0u);
    EXPECT_EQ(matieres.IdentEnNumeroEx(0), 0u);
    EXPECT_EQ(matieres.NumeroEnIdentEx(0), 0u);
    EXPECT_THROW(matieres.IdentEnNumeroEx(9), EExceptionArticleInexistant);
    EXPECT_THROW(matieres.NumeroEnIdentEx(9), EExceptionArticleInexistant);
    EXPECT_EQ(matieres.NomDonnees(), QStringLiteral("TXiMatiereTableEssai_tmp"));

    // A refused creation gives its ident back.
    TypeMatiereTableEssai doublon{0, QStringLiteral("maths")};
    // "maths" collides with "Maths": the unique index on Libelle ignores case.
    try {
        matieres.CreerCS(doublon);
        FAIL();
    } catch (const EExceptionCreationImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur : création de l'article impossible\n\rTXiMatiereTableEssai"));
    }
    EXPECT_EQ(matieres.CompteurIdent(), 2u);

    // Idents survive deletions; numbers are reused, idents are not.
    matieres.DetruireCS(1);
    TypeMatiereTableEssai chimie{0, QStringLiteral("Chimie")};
    EXPECT_EQ(matieres.CreerCS(chimie), 1u);
    // Chimie takes the number 1 freed by Maths but ident 3, the next after 2. In ident order the
    // list is therefore number 2 (ident 2), then number 1 (ident 3).
    EXPECT_EQ(matieres.NumeroEnIdent(1), 3u);
    EXPECT_EQ(matieres.ListeArticlesParIdent(), (Numeros{2, 1}));

    // A rollback gives back the counter it had when the level opened (here by the first change).
    matieres.InitTransaction();
    TypeMatiereTableEssai physique = matieres.Get(2);
    physique.Libelle = QStringLiteral("Physique-chimie");
    matieres.ModifierCS(2, physique);
    TypeMatiereTableEssai bio{0, QStringLiteral("Biologie")};
    matieres.CreerCS(bio);
    EXPECT_EQ(matieres.CompteurIdent(), 4u);
    matieres.Rollback();
    // The counter stood at 3 after Chimie and reached 4 with Biologie; the rollback restores 3
    // along with the old label.
    EXPECT_EQ(matieres.CompteurIdent(), 3u);
    EXPECT_EQ(matieres.Get(2).Libelle, QStringLiteral("Physique"));
}

TEST_F(ClientServeurXi, ReferenceObligatoireEtReferencementsNulsAutorises)
{
    // The first argument is the subject's number. 0 is refused because this reference does not
    // accept null, and 7 further down because no subject has that number.
    try {
        CreerCours(CoursTableEssai(0));
        FAIL();
    } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur de référencement : TXiCoursTableEssai : NumeroMatiere -> TXiMatiereTableEssai"));
        ASSERT_EQ(e.FReferencements.size(), 1);
        EXPECT_EQ(e.FReferencements.front()->Champ()->FNomChamp, QStringLiteral("NumeroMatiere"));
    }
    // The references are checked before anything is written, so the refusal leaves no article
    // behind.
    EXPECT_EQ(cours.NombreArticles(), 0u);
    EXPECT_THROW(CreerCours(CoursTableEssai(7)), EExceptionReferencementInvalide);

    TSetupXiCS::AutoriserRerefencementsNuls(&cours, true);
    const uint32_t n = CreerCours(CoursTableEssai(0));
    EXPECT_EQ(n, 1u);
    try {
        // Switching back examines the stored articles and stops on course 1, whose subject is 0.
        // The switch stays on, so the article can be repaired with ModifierCS before trying again.
        TSetupXiCS::AutoriserRerefencementsNuls(&cours, false);
        FAIL();
    } catch (const EExceptionReferencementInvalide& e) {
        EXPECT_EQ(e.FReferencements.size(), 1);
    }
    EXPECT_TRUE(cours.AutoriserTousReferencementsNuls());
    TypeCoursTableEssai c = cours.Get(n);
    c.NumeroMatiere = 2;
    cours.ModifierCS(n, c);
    TSetupXiCS::AutoriserRerefencementsNuls(&cours, false);
    EXPECT_FALSE(cours.AutoriserTousReferencementsNuls());
}

TEST_F(ClientServeurXi, SuppressionDUnArticleReference)
{
    const uint32_t c1 = CreerCours(CoursTableEssai(1));
    // A subject used by a course cannot go; the other one can.
    EXPECT_THROW(matieres.DetruireCS(1), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(matieres.Existe(1));
    EXPECT_TRUE(matieres.ArticleEstReference(1));
    EXPECT_TRUE(matieres.ArticleEstReferencePar(1, &cours));
    // Leaving out the courses removes the one table that uses subject 1, hence false although the
    // subject is referenced.
    EXPECT_FALSE(matieres.ArticleEstReferenceSaufPourTables(1, {&cours}));
    EXPECT_EQ(matieres.NumerosReferencantsPourArticle(1, &cours), (Numeros{c1}));
    EXPECT_NO_THROW(matieres.DetruireCS(2));

    // A course pointing only to itself may go; one pointed to by another may not.
    TypeCoursTableEssai soi = cours.Get(c1);
    // A link from an article to itself does not count as a reference, otherwise such a course
    // could never be deleted.
    soi.NumeroCoursParent = c1;
    cours.ModifierCS(c1, soi);
    EXPECT_FALSE(cours.ArticleEstReference(c1));
    const uint32_t c2 = CreerCours(CoursTableEssai(1, c1));
    // Course c1 points to itself and c2 points to it, yet the count is 1 because the self-link is
    // left out.
    EXPECT_EQ(cours.NombreReferencantsPourArticle(c1), 1u);
    EXPECT_THROW(cours.DetruireCS(c1), EExceptionReferencementArticleSurSuppression);
    cours.DetruireCS(c2);
    EXPECT_NO_THROW(cours.DetruireCS(c1));
    // The number is free by now, so the refusal is about a missing article and not about
    // references.
    EXPECT_THROW(cours.DetruireCS(c1), EExceptionArticleInexistant);
}

TEST_F(ClientServeurXi, LeMessageDeSuppressionDetailleLesReferencantsEnDebug)
{
    TRestaurationOptionsXiEssai options;
    CreerCours(CoursTableEssai(1));
    CreerCours(CoursTableEssai(1));
    // Without debug the exception gives the article's number but neither the references nor the
    // referencing articles.
    OptionsLibrairies().debug = false;
    try {
        matieres.DetruireCS(1);
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tentative de suppression d'un article référencé"));
        EXPECT_TRUE(e.FReferencements.isEmpty());
        EXPECT_EQ(e.FNumeroArticle, 1u);
    }
    OptionsLibrairies().debug = true;
    try {
        matieres.DetruireCS(1);
        FAIL();
    } catch (const EExceptionReferencementArticleSurSuppression& e) {
        // The brackets list the numbers of the referencing courses. Both use the same declared
        // reference, so FReferencements holds one entry, not two.
        EXPECT_EQ(e.Message(), QStringLiteral("Tentative de suppression d'un article référencé : "
                                              "TXiCoursTableEssai : NumeroMatiere -> TXiMatiereTableEssai[1, 2]"));
        EXPECT_EQ(e.FReferencements.size(), 1);
    }
}

TEST_F(ClientServeurXi, ModifierNeReverifiePasUnLienInchange)
{
    const uint32_t c1 = CreerCours(CoursTableEssai(2));
    // The subject disappears behind the checked operations' back.
    ASSERT_TRUE(matieres.DetruireArticle(2));
    TypeCoursTableEssai c = cours.Get(c1);
    // Changes the resource and genre to teacher 1, which exists, while NumeroMatiere keeps its
    // dangling 2. Only changed links are verified, so an article with an old broken link can still
    // be edited.
    c.NumeroRessource = 1;
    c.Genre = TypeGenreRessourceEssai::Professeur;
    EXPECT_NO_THROW(cours.ModifierCS(c1, c));
    // A changed link is verified again: subject 5 does not exist, so the whole modification is
    // refused and the stored value stays 2.
    c.NumeroMatiere = 5;
    EXPECT_THROW(cours.ModifierCS(c1, c), EExceptionReferencementInvalide);
    EXPECT_EQ(cours.Get(c1).NumeroMatiere, 2u);
    // Unlike ModifierCS, this query looks at the links as stored, so it reports the dangling
    // subject.
    EXPECT_FALSE(cours.ReferencesExternesValides(c1));
}

TEST_F(ClientServeurXi, LIdentNeChangeJamais)
{
    const uint32_t c1 = CreerCours(CoursTableEssai(1));
    TypeCoursTableEssai c = cours.Get(c1);
    c.ident += 1;
    try {
        cours.ModifierCS(c1, c);
        FAIL();
    } catch (const EExceptionModificationIdent& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Tentative de modification d'un champ protégé (ident)"));
    }
    // The record still carries the altered ident, but the missing number 99 is reported first.
    EXPECT_THROW(cours.ModifierCS(99, c), EExceptionArticleInexistant);

    // Without persistence an index refusal is a modification refused.
    matieres.SetPersistance(nullptr);
    TypeMatiereTableEssai m = matieres.Get(2);
    // Differs from article 1's "Maths" by case alone, so the unique label index refuses it for
    // article 2.
    m.Libelle = QStringLiteral("MATHS");
    try {
        matieres.ModifierCS(2, m);
        FAIL();
    } catch (const EExceptionModificationImpossible& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur : modification de l'article impossible"));
    }
}

TEST_F(ClientServeurXi, DeclarationsSurDesChampsInconnus)
{
    const qsizetype avant = cours.Referencements().size();
    // An unknown name is skipped silently here, whereas InterdireReference raises for it; a
    // misspelt declaration therefore shows up as a missing reference, not as an error.
    cours.DeclarerReference(QStringLiteral("Inconnu"), &matieres, false);
    EXPECT_EQ(cours.Referencements().size(), avant);
    try {
        cours.InterdireReference(QStringLiteral("Inconnu"), 1);
        FAIL();
    } catch (const EArgumentException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Reference champ invalide : Inconnu"));
    }
    try {
        // The field exists this time but no reference guards it, which gives a different message.
        cours.InterdireReference(QStringLiteral("ident"), 1);
        FAIL();
    } catch (const EArgumentException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Referencement non declare sur champ : ident"));
    }
}

TEST_F(ClientServeurXi, ValeursInterdites)
{
    // Subject 2 exists, so the refusal below comes from the ban and not from a missing target.
    cours.InterdireReference(QStringLiteral("NumeroMatiere"), 2);
    EXPECT_NO_THROW(CreerCours(CoursTableEssai(1)));
    EXPECT_THROW(CreerCours(CoursTableEssai(2)), EExceptionReferencementInvalide);
    // The ban is tied to genre 1: number 2 stays allowed as a room and is refused as a teacher.
    cours.InterdireReferenceDuGenre(QStringLiteral("NumeroRessource"), 1, 2);
    EXPECT_NO_THROW(CreerCours(CoursTableEssai(1, 0, 0, TypeGenreRessourceEssai::Salle, 2)));
    EXPECT_THROW(CreerCours(CoursTableEssai(1, 0, 0, TypeGenreRessourceEssai::Professeur, 2)), EExceptionReferencementInvalide);
}

TEST_F(ClientServeurXi, ReferenceParIdent)
{
    // Room 2 gets ident 2; after deleting room 1 and creating another, numbers and idents part.
    salles.DetruireCS(1);
    TypeSalleTableEssai s{0, QStringLiteral("C303")};
    ASSERT_EQ(salles.CreerCS(s), 1u);
    ASSERT_EQ(salles.NumeroEnIdent(1), 3u);
    EXPECT_THROW(CreerCours(CoursTableEssai(1, 0, 4)), EExceptionReferencementInvalide);
    // The third argument is a room's ident: 3 designates the room at number 1, while 4 matched
    // none. The reverse query converts back, so number 1 is the one in use and room 2 stays free.
    const uint32_t c1 = CreerCours(CoursTableEssai(1, 0, 3));
    EXPECT_EQ(salles.NumerosReferencantsPourArticle(1, &cours), (Numeros{c1}));
    EXPECT_FALSE(salles.ArticleEstReference(2));
    EXPECT_THROW(salles.DetruireCS(1), EExceptionReferencementArticleSurSuppression);
    const auto refs = cours.Referencements();
    EXPECT_EQ(refs.at(2)->ToString(), QStringLiteral("TXiCoursTableEssai : (par_ident, null_ok) IdentSalle -> TXiSalleTableEssai"));
}

TEST_F(ClientServeurXi, ReferenceParGenre)
{
    const uint32_t c1 = CreerCours(CoursTableEssai(1, 0, 0, TypeGenreRessourceEssai::Professeur, 2));
    EXPECT_TRUE(profs.ArticleEstReference(2));
    EXPECT_FALSE(salles.ArticleEstReference(2));
    EXPECT_THROW(profs.DetruireCS(2), EExceptionReferencementArticleSurSuppression);
    EXPECT_NO_THROW(salles.DetruireCS(2));
    // Teacher 2 still exists, but genre Salle looks among the rooms, where number 2 has just been
    // deleted.
    EXPECT_THROW(CreerCours(CoursTableEssai(1, 0, 0, TypeGenreRessourceEssai::Salle, 2)), EExceptionReferencementInvalide);
    EXPECT_EQ(cours.Referencements().at(3)->ToString(),
              QStringLiteral("TXiCoursTableEssai : (null_ok) NumeroRessource -> Table du genre Genre"));
    TXiClientServeur_* cible = nullptr;
    EXPECT_TRUE(TSetupXiCS::TableReferenceeParChamp(&cours, cours.Referencements().at(3)->Champ(),
                                                    &cours.GetArticle(c1)->Contenu, cible));
    EXPECT_EQ(cible, &profs);
    EXPECT_EQ(TSetupXiCS::TrouverAutoReferencesPotentielles(&cours).size(), 1);
}

TEST_F(ClientServeurXi, TableVideDeLaMemeClasse)
{
    Possede<TXiClientServeur_> copie = TSetupXiCS::CreerTableBackup(&matieres);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->ClassType().Nom(), QStringLiteral("TXiMatiereTableEssai"));
    EXPECT_EQ(copie->NombreArticles(), 0u);
    // Both the ident and the label have an index; the label's is the one chosen as key.
    EXPECT_EQ(TSetupXiCS::TrouverIndexCleUniqueSansAutoReference(&matieres), matieres.IndexParLibelle);
    EXPECT_NE(matieres.IndexParIdent(), nullptr);
    // The table answers for its persistence link through its interface, without counting.
    IPtr<IXiClientServeur> xi = Supports<IXiClientServeur>(static_cast<IInterface*>(&matieres));
    ASSERT_TRUE(xi);
    EXPECT_EQ(xi->GetPersistance(), matieres.GetPersistance());
    const ITableArticlesXi& articles = matieres;
    EXPECT_EQ(articles.NomDonnees(), QStringLiteral("TXiMatiereTableEssai_tmp"));
    EXPECT_EQ(articles.NumeroEnIdentEx(2), 2u);
}

TEST(ClientServeurXiDestruction, UneCibleDetruiteAvantLaTableQuiLaReference)
{
    auto m = FairePossede<TXiMatiereTableEssai>();
    auto c = FairePossede<TXiCoursTableEssai>();
    c->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(c.get()));
    c->Matieres = m.get();
    c->InitialiserReferencement();
    TypeMatiereTableEssai maths{0, QStringLiteral("Maths")};
    m->CreerCS(maths);
    TypeCoursTableEssai k = CoursTableEssai(1);
    c->CreerCS(k);
    // The target's destructor makes the course table's reference forget it, so later checks do not
    // follow a dead pointer.
    m.reset();
    // The reference no longer has a target: every value is acceptable.
    TypeCoursTableEssai autre = CoursTableEssai(9);
    EXPECT_NO_THROW(c->CreerCS(autre));
    // Frees the references after their target has gone, the opposite of the order in which the
    // fixture's members are destroyed.
    c.reset();
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// A row that keeps the genre's ordinal in a 32-bit integer, as the message tables do.
struct TypeLienGenreEntier
{
    uint32_t ident = 0;
    int32_t _Genre = 0;
    uint32_t NumeroRessource = 0;

    // The local static is built on the first call and then kept, so the returned pointer stays
    // valid.
    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeLienGenreEntier, 12, ORV_CHAMP(TypeLienGenreEntier, ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeLienGenreEntier, _Genre, TypeInfoInteger()),
                       ORV_CHAMP(TypeLienGenreEntier, NumeroRessource, TypeInfoCardinal()));
        return &ti;
    }
};

class TXiLienGenreEntier : public TXiClientServeur<TypeLienGenreEntier>
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiLienGenreEntier, TXiClientServeur<TypeLienGenreEntier>)
    void InitialiserReferencement() override
    {
        // _Genre is described as a plain integer, so the enumeration is passed explicitly: the
        // association is keyed by the enumeration's description. The final false makes 0
        // unacceptable as a resource.
        DeclarerReferenceDuGenre(QStringLiteral("NumeroRessource"), QStringLiteral("_Genre"),
                                 TypeInfoGenreRessourceEssai(), false);
    }
};

TEST_F(ClientServeurXi, ReferenceParGenreDansUnChampEntier)
{
    TXiLienGenreEntier liens;
    liens.SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(&liens));
    liens.DefinirInfoParGenre(&genres);
    liens.InitialiserReferencement();
    // Room 2 and teacher 2 both exist; teacher 3 does not.
    salles.DetruireCS(1);
    // The values are ident, genre and resource number: {0, 0, 2} is room 2 and {0, 1, 2} is
    // teacher 2.
    TypeLienGenreEntier salle{0, 0, 2};
    TypeLienGenreEntier prof{0, 1, 2};
    liens.CreerCS(salle);
    const uint32_t p = liens.CreerCS(prof);
    TypeLienGenreEntier absent{0, 1, 3};
    EXPECT_THROW(liens.CreerCS(absent), EExceptionReferencementInvalide);
    // Room 1 was deleted above while teacher 1 still exists, so this refusal proves that ordinal 0
    // leads to the rooms.
    TypeLienGenreEntier salleAbsente{0, 0, 1};
    EXPECT_THROW(liens.CreerCS(salleAbsente), EExceptionReferencementInvalide);
    EXPECT_THROW(profs.DetruireCS(2), EExceptionReferencementArticleSurSuppression);
    EXPECT_NO_THROW(profs.DetruireCS(1));
    liens.DetruireCS(p);
    // The link to room 2 remains and carries the same number, but its genre is 0, so it does not
    // hold teacher 2.
    EXPECT_NO_THROW(profs.DetruireCS(2));
}

} // namespace
} // namespace orv
