/*
 * Exercises the search for students shared by unlinked parts on a small base, then the edits made
 * on its result. The tables are gone once a detection returns, so the rows found are read inside
 * the display callback, which either asserts on them or copies them out. Tests that need only a
 * yes or no answer call ExisteElevesEnCommun instead. The last test uses no base and checks the
 * key order of the table template alone.
 */
#include "business/cumuls/ElevesEnCommun.h"

#include "business/cumuls/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "runtime/testing/PatienceEnregistreeEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv {
namespace {

using L = TypeEtatDuLien;

// The class 6A divided into G1 and G2, both followed by Anne, Bruno and Chloé; David left G1
// before he entered G2.
class ElevesEnCommunEssai : public ::testing::Test
{
protected:
    // Runs once before the tests of this fixture. The table test at the end belongs to another
    // suite and does without it.
    static void SetUpTestSuite() { InitialiserModule_business_cumuls(); }
    void SetUp() override
    {
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        G1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
        G2 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G2"));
        F.Relier(Classe, G1);
        F.Relier(Classe, G2);
        // G1 is created and listed before G2, and the pair test expects G1 as the first part and
        // G2 as the second.
        Partition = F.Partition(Classe, QStringLiteral("Groupes"), {G1, G2});
        for (const char* nom : {"Anne", "Bruno", "Chloé"}) {
            const uint32_t e = Eleve(QString::fromUtf8(nom));
            // With both dates at 0, the two stays count as sharing time, which makes these three
            // the shared students.
            Sejour(e, G1, 0, 0);
            Sejour(e, G2, 0, 0);
            Partages.push_back(e);
        }
        const uint32_t david = Eleve(QStringLiteral("David"));
        // David's stay in G1 ends at day 46000 and his stay in G2 starts at 46010. With no common
        // time he must stay out of the count: 3/3, not 4/4.
        Sejour(david, G1, 0, 46000);
        Sejour(david, G2, 46010, 0);
    }

    TBaseXiOV& B() { return *F.Base; }
    uint32_t Eleve(const QString& ANom)
    {
        TypeEleve e;
        B().XiEleve()->InitialiserArticle(e);
        e.Nom = ANom;
        e.Prenom = ANom;
        return B().XiEleve()->CreerCS(e);
    }
    void Sejour(uint32_t AEleve, uint32_t ARessource, double AEntree, double ASortie)
    {
        TypeRelationRessourceEleve s;
        B().XiRelationRessourceEleve()->InitialiserArticle(s);
        // Read from the resource itself, so that the genre and the number stored in the stay
        // agree.
        s.GenreRessource = B().XiRessource()->GenreRessourceNumero(ARessource);
        s.NumeroRessource = ARessource;
        s.NumeroEleve = AEleve;
        s.DateEntree = TDateTime(AEntree);
        s.DateSortie = TDateTime(ASortie);
        B().XiRelationRessourceEleve()->CreerCS(s);
    }

    test::TBaseEssaiVide F;
    uint32_t Classe = 0, G1 = 0, G2 = 0, Partition = 0;
    // In creation order: Partages[0] is Anne, whom the test across classes also puts into G3.
    std::vector<uint32_t> Partages;
};

// The display of the test: it checks the rows while the tables exist.
class TAffichageEssai : public IAffichageElevesEnCommun
{
public:
    explicit TAffichageEssai(std::function<void()> AVerifier) : FVerifier(std::move(AVerifier)) {}
    void AfficherElevesEnCommun(TypeCompteursElevesEnCommun&) override
    {
        ++Appels;
        FVerifier();
    }
    // Lets a test prove that the display was shown exactly once.
    int Appels = 0;

private:
    std::function<void()> FVerifier;
};

TEST_F(ElevesEnCommunEssai, DeuxGroupesNonLiesPartagentTroisEleves)
{
    TypeCompteursElevesEnCommun compteurs;
    // A value other than 0, so that the reset by the detection can be seen afterwards.
    compteurs.Compteur1 = 9;
    // A failed ASSERT_ leaves this lambda only; the checks that follow the detection still run.
    TAffichageEssai affichage([&] {
        // Row 1 is the header of 6A and row 2 the pair G1 and G2.
        ASSERT_EQ(NombreCouples(), 2u);
        TXiPartieEleveEnCommun& parties = *PartiesElevesEnCommun();
        ASSERT_TRUE(parties.Acceder(1));
        EXPECT_TRUE(EstLigneClasse());
        ASSERT_TRUE(parties.Acceder(2));
        EXPECT_FALSE(EstLigneClasse());
        const TypePartieEleveEnCommun& couple = parties.Get(2);
        EXPECT_EQ(couple.NumeroClasse, Classe);
        EXPECT_EQ(couple.NumeroPartition1, Partition);
        EXPECT_EQ(couple.NumeroPartie1, G1);
        EXPECT_EQ(couple.NumeroPartie2, G2);
        EXPECT_EQ(EtatDuLienCourant(), L::Bonhomme);
        EXPECT_EQ(TexteElevesEnCommun(), QStringLiteral("3/3")) << "David is not shared";
        EXPECT_TRUE(ExisteElevesDansLesDeux());

        ASSERT_TRUE(AccederNiemeEleve(1));
        // Side 1 is bit 1 of the state, so 3 (both parts) becomes 1, and two of the three students
        // remain in both.
        BasculerEleve(1);
        EXPECT_EQ(ElevesEnCommun()->Get(ElevesEnCommun()->Courant()).EtatCochesEdites, 1u) << "second part only";
        EXPECT_EQ(TexteElevesEnCommun(), QStringLiteral("2/3"));
        EXPECT_EQ(EtatDuLienCourant(), L::Bonhomme);
        EXPECT_EQ(parties.Courant(), 2u) << "the cursors are put back";
        // With the first student already at 1, these two toggles leave nobody at 3. The pair was
        // never linked, so its state falls to Rien and not to LienSsBonhomme.
        for (uint32_t n : {2u, 3u}) {
            ASSERT_TRUE(AccederNiemeEleve(n));
            BasculerEleve(1);
        }
        EXPECT_EQ(TexteElevesEnCommun(), QStringLiteral("0/3"));
        EXPECT_EQ(EtatDuLienCourant(), L::Rien);
        EXPECT_FALSE(ExisteCoupleAvecEleves());

        ASSERT_TRUE(AccederNiemeEleve(2));
        // The second student goes from 1 to 0 here, then to 2 with side 1, and the last toggle of
        // side 2 brings him back to 3.
        BasculerEleve(2);
        BasculerEleve(1);
        EXPECT_EQ(ElevesEnCommun()->Get(ElevesEnCommun()->Courant()).EtatCochesEdites, 2u) << "first part only";
        BasculerEleve(2);
        EXPECT_EQ(EtatDuLienCourant(), L::Bonhomme) << "a student in both parts again";
        EXPECT_TRUE(ExisteCoupleAvecEleves());
    });
    EXPECT_TRUE(DetecterElevesEnCommun(B(), {Classe}, 0, true, compteurs, &affichage, {}));
    EXPECT_EQ(affichage.Appels, 1);
    EXPECT_EQ(compteurs.Compteur1, 0) << "the counters start at 0";
    EXPECT_EQ(PartiesElevesEnCommun(), nullptr) << "the tables are freed";
    // Without tables the helper answers 0, so it can be called outside a detection.
    EXPECT_EQ(NombreCouples(), 0u);
}

// The search and its display run inside the caller's box, which ends with them even when the
// display raises; the detection opens no box of the application's.
TEST_F(ElevesEnCommunEssai, LaBoiteDAttenteEstCelleDeLAppelant)
{
    test::TDialoguesEssai dialogues;
    QStringList boites;
    const TAvecPatience patience = test::PatienceEnregistree(boites);
    const QString texte = Txt_(u"SupConstTraitement_en_cours...6");
    TypeCompteursElevesEnCommun compteurs;
    // The display writes into the same list as the box, so the list shows the order: box opened,
    // dialogue, box ended.
    TAffichageEssai affichage([&] { boites << QStringLiteral("dialogue %1").arg(NombreCouples()); });
    EXPECT_TRUE(DetecterElevesEnCommun(B(), {Classe}, 0, true, compteurs, &affichage, patience));
    EXPECT_EQ(boites, (QStringList{texte, QStringLiteral("dialogue 2"), QStringLiteral("fin")}));
    EXPECT_TRUE(ExisteElevesEnCommun(B(), {Classe}, 0, patience));
    // The three entries above, plus the opening and the end of the second box, which shows no
    // dialogue.
    EXPECT_EQ(boites.size(), 5);
    EXPECT_TRUE(dialogues.Patience.isEmpty()) << dialogues.Patience.join(u'|').toStdString();

    boites.clear();
    TAffichageEssai enPanne([] { throw std::runtime_error("dialogue en panne"); });
    EXPECT_THROW((void)DetecterElevesEnCommun(B(), {Classe}, 0, true, compteurs, &enPanne, patience),
                 std::runtime_error);
    EXPECT_EQ(boites, (QStringList{texte, QStringLiteral("fin")}));
    EXPECT_EQ(PartiesElevesEnCommun(), nullptr) << "the tables are freed when the work raises";
}

TEST_F(ElevesEnCommunEssai, LaDetectionSuitLaClasseOuLeForcage)
{
    TypeRessource r = B().XiRessource()->Get(Classe);
    r.LiensSelonEleves = false;
    B().XiRessource()->ModifierCS(Classe, r);
    EXPECT_FALSE(ExisteElevesEnCommun(B(), {Classe}, 0, {})) << "the class's links do not follow its students";
    r.LiensSelonEleves = true;
    B().XiRessource()->ModifierCS(Classe, r);
    EXPECT_TRUE(ExisteElevesEnCommun(B(), {Classe}, 0, {}));
    // The range runs from 0 to the last index, so -1 is an empty range even though the vector
    // holds a class.
    EXPECT_FALSE(ExisteElevesEnCommun(B(), {Classe}, -1, {})) << "no class up to the last index";
    EXPECT_FALSE(ExisteElevesEnCommun(B(), {G1, G2}, 1, {})) << "parts are not classes";

    // The class follows its students again at this point, so the refusal below can come only from
    // the link.
    F.LienPartie(G1, G2);
    EXPECT_FALSE(ExisteElevesEnCommun(B(), {Classe}, 0, {})) << "linked parts";
}

TEST_F(ElevesEnCommunEssai, EntreClassesSelonLaConfiguration)
{
    const uint32_t autre = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    const uint32_t g3 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G3"));
    F.Relier(autre, g3);
    F.Partition(autre, QStringLiteral("Groupes"), {g3});
    Sejour(Partages[0], g3, 0, 0);
    // Ties the pair inside 6A, so that what is found later comes from the search across classes.
    F.LienPartie(G1, G2);

    TypeCompteursElevesEnCommun compteurs;
    EXPECT_FALSE(DetecterElevesEnCommun(B(), {Classe, autre}, 1, true, compteurs, nullptr, {}));

    B().ParametresConfiguration()->FLienSelonAutresClasses = true;
    std::vector<TypePartieEleveEnCommun> couples;
    TAffichageEssai affichage([&] {
        // The rows are copied because the tables no longer exist when the detection returns.
        for (uint32_t n : PartiesElevesEnCommun()->NumerosDansLOrdre())
            couples.push_back(PartiesElevesEnCommun()->Get(n));
    });
    EXPECT_TRUE(DetecterElevesEnCommun(B(), {Classe, autre}, 1, true, compteurs, &affichage, {}));
    ASSERT_EQ(couples.size(), 3u) << "a header of class 0, G1 with G3, G2 with G3";
    for (const TypePartieEleveEnCommun& c : couples)
        EXPECT_EQ(c.NumeroClasse, 0u);
    // Index 0 is the header, so the two pairs start at 1.
    EXPECT_EQ(couples[1].NumeroPartie2, g3);
    EXPECT_EQ(couples[2].NumeroPartie2, g3);
}

TEST(TableElevesEnCommun, UneCleExistanteEstRefusee)
{
    TXiEleveEnCommun t;
    TypeEleveEnCommun e;
    e.NumeroPartieEleve = 2;
    e.EtatCoches = 3;
    e.NumeroEleve = 7;
    EXPECT_EQ(t.Creer(e), 1u);
    EXPECT_EQ(t.Creer(e), 0u);
    e.EtatCoches = 1;
    EXPECT_EQ(t.Creer(e), 2u);
    e.EtatCoches = 3;
    e.NumeroEleve = 5;
    EXPECT_EQ(t.Creer(e), 3u);
    // The keys are (2, -3, 7) for row 1, (2, -1, 7) for row 2 and (2, -3, 5) for row 3. The
    // negated state puts both rows of state 3 first, and student 5 comes before student 7.
    EXPECT_EQ(t.NumerosDansLOrdre(), (std::vector<uint32_t>{3, 1, 2})) << "state descending, then student";
}

} // namespace
} // namespace orv
