// The rows of the archive of sent letters over a small fake of the base: the cumulative view of
// students by class (a student in two classes counts in both), its counters when a letter goes,
// folding, the plain views, the selection of a letter shown under several classes, the period
// and the type-ahead.

#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/archives/testing/LettresEnvoyeesEssai.h"

#include <gtest/gtest.h>


namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using Col = TypeColonneArchiveCourrier;
using test::TLettresEnvoyeesEssai;

// Row of the table as "level:class/recipient:count" (count only on cumulative rows), the letter
// number on letter rows.
QString Decrire(const TypeAffichageListeLettresEnvoyees& L)
{
    QString s = QStringLiteral("%1:%2/%3").arg(L.Niveau).arg(L.Classe, L.Destinataire);
    if (L.EstLigneCumul)
        s += QStringLiteral(":%1").arg(L.Cumul);
    else
        s += QStringLiteral("#%1").arg(L.Numero);
    return s;
}

class ListeLettresEnvoyees : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSansDiplome"), QStringLiteral("Sans promotion")}}));
        // Alice is in 3A and in the Latin group; Bruno in 3B; Chloé in no class.
        Base.AjouterAliceEtBruno();
        Base.Noms[{G::GIM_Etudiant, 3}] = QStringLiteral("CHLOE Zoé");
        LettreAlice1 = Base.Lettre(G::GIM_Etudiant, 1, "Alice", 100);
        LettreAlice2 = Base.Lettre(G::GIM_Etudiant, 1, "Alice", 101, "Avertissement");
        LettreBruno = Base.Lettre(G::GIM_Etudiant, 2, "Bruno", 102);
        LettreChloe = Base.Lettre(G::GIM_Etudiant, 3, "Chloé", 103);
        LettreHorsPeriode = Base.Lettre(G::GIM_Etudiant, 2, "Bruno", 500);
    }

    std::unique_ptr<TAffichageListeLettresEnvoyees> Table(G AGenre, int32_t ANiveau, Col ATri1 = Col::ColArcCourrierDestinataire,
                                                          Col ATri2 = Col::ColArcCourrierDate)
    {
        TEnsembleColonnesLignes visibles{Col::ColArcCourrierClasse, Col::ColArcCourrierDestinataire, Col::ColArcCourrierDate,
                                         Col::ColArcCourrierModele, Col::ColArcCourrierCumul};
        auto t = std::make_unique<TAffichageListeLettresEnvoyees>(Base, AGenre, ANiveau, visibles, ATri2, ATri1);
        t->Initialiser(ANiveau, 0, 200);
        return t;
    }

    static QStringList Lignes(TAffichageListeLettresEnvoyees& ATable)
    {
        QStringList r;
        for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeLettresEnvoyees l;
            if (ATable.GetElementDeRang(rang, true, l))
                r << Decrire(l);
        }
        return r;
    }

    test::TTraductionsEssai Traductions;
    TLettresEnvoyeesEssai Base;
    uint32_t LettreAlice1 = 0, LettreAlice2 = 0, LettreBruno = 0, LettreChloe = 0, LettreHorsPeriode = 0;
};

TEST_F(ListeLettresEnvoyees, VueCumuleeParClasseEtEleveUnEleveDansDeuxClasses)
{
    auto t = Table(G::GIM_Etudiant, 3);
    ASSERT_TRUE(t->EstVueCumulee());
    // The student without class comes under the class 0 row with an empty class text, first.
    const QStringList attendu = {
        QStringLiteral("1:/:1"),
        QStringLiteral("2:/CHLOE Zoé:1"),
        QStringLiteral("3:/CHLOE Zoé#%1").arg(LettreChloe),
        QStringLiteral("1:3A/:2"),
        QStringLiteral("2:3A/ALICE Anne:2"),
        QStringLiteral("3:3A/ALICE Anne#%1").arg(LettreAlice1),
        QStringLiteral("3:3A/ALICE Anne#%1").arg(LettreAlice2),
        QStringLiteral("1:3B/:1"),
        QStringLiteral("2:3B/BRUNO Paul:1"),
        QStringLiteral("3:3B/BRUNO Paul#%1").arg(LettreBruno),
        QStringLiteral("1:Latin/:2"),
        QStringLiteral("2:Latin/ALICE Anne:2"),
        QStringLiteral("3:Latin/ALICE Anne#%1").arg(LettreAlice1),
        QStringLiteral("3:Latin/ALICE Anne#%1").arg(LettreAlice2),
    };
    EXPECT_EQ(Lignes(*t), attendu);

    // An empty class column shows the "without class" text; the cumul column its count.
    TypeAffichageListeLettresEnvoyees l;
    ASSERT_TRUE(t->GetElementDeRang(1, true, l));
    EXPECT_EQ(t->TexteColonne(l, Col::ColArcCourrierClasse), QStringLiteral("Sans promotion"));
    EXPECT_EQ(t->TexteColonne(l, Col::ColArcCourrierCumul), QStringLiteral("1"));
    EXPECT_TRUE(t->TexteColonne(l, Col::ColArcCourrierDate).isEmpty());
    // A letter row of Alice shows both her classes.
    ASSERT_TRUE(t->GetElementDeRang(6, true, l));
    EXPECT_EQ(t->TexteColonne(l, Col::ColArcCourrierClasse), QStringLiteral("3A, Latin"));
    EXPECT_EQ(t->GetHint(QStringLiteral("ColArcCourrierModele"), 6), QStringLiteral("Convocation"));
    EXPECT_TRUE(t->GetHint(QStringLiteral("ColArcCourrierClasse"), 4).isEmpty());
}

TEST_F(ListeLettresEnvoyees, LaSuppressionBaisseLesCompteursEtRetireLesLignesVides)
{
    auto t = Table(G::GIM_Etudiant, 3);
    Base.Lettres.erase(LettreAlice1);
    Base.Lettres.erase(LettreBruno);
    t->MettreAJourLignes({LettreAlice1, LettreBruno});
    const QStringList lignes = Lignes(*t);
    EXPECT_TRUE(lignes.contains(QStringLiteral("1:3A/:1")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("2:Latin/ALICE Anne:1")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("1:Latin/:1")));
    for (const QString& l : lignes)
        EXPECT_FALSE(l.contains(QStringLiteral("3B")) || l.contains(QStringLiteral("#%1").arg(LettreAlice1))) << l.toStdString();
    EXPECT_EQ(lignes.size(), 9);

    // A new letter, even outside the period, joins the view and counts.
    const uint32_t nouvelle = Base.Lettre(G::GIM_Etudiant, 2, "Bruno", 900);
    t->MettreAJourLignes({nouvelle});
    EXPECT_TRUE(Lignes(*t).contains(QStringLiteral("2:3B/BRUNO Paul:1")));
}

TEST_F(ListeLettresEnvoyees, LeNiveauDecideDesLignesDeployeesEtUnClicPlie)
{
    struct Cas
    {
        int32_t Niveau;
        int32_t Visibles;
    };
    for (const Cas c : {Cas{1, 4}, Cas{2, 8}, Cas{3, 14}}) {
        auto t = Table(G::GIM_Etudiant, c.Niveau);
        EXPECT_EQ(int32_t(t->NombreArticlesVisibles()), c.Visibles) << c.Niveau;
    }
    auto t = Table(G::GIM_Etudiant, 3);
    // Folding 3A (rank 4) hides its student and letters; unfolding shows the student folded.
    t->PloyerOuDeployerArticleDeRang(4);
    EXPECT_EQ(t->NombreArticlesVisibles(), 11u);
    t->PloyerOuDeployerArticleDeRang(4);
    EXPECT_EQ(t->NombreArticlesVisibles(), 12u);
    EXPECT_EQ(Lignes(*t)[4], QStringLiteral("2:3A/ALICE Anne:2"));
    t->PloyerOuDeployerArticleDeRang(5);
    EXPECT_EQ(t->NombreArticlesVisibles(), 14u);
    // On a letter row nothing changes.
    t->PloyerOuDeployerArticleDeRang(6);
    EXPECT_EQ(t->NombreArticlesVisibles(), 14u);
    // A new sort column leaves the grouping by class then student as it was.
    const QStringList avant = Lignes(*t);
    t->SetColTri1(Col::ColArcCourrierClasse);
    t->SetColTri2(Col::ColArcCourrierModele);
    EXPECT_EQ(Lignes(*t), avant);
}

TEST_F(ListeLettresEnvoyees, UneLettreSousDeuxClassesEstSelectionneePartout)
{
    auto t = Table(G::GIM_Etudiant, 3);
    // The row table's own selection: no list is on show in this test.
    t->SetSelection({6}); // Alice's first letter under 3A
    EXPECT_EQ(t->GetSelection(), (std::vector<uint32_t>{6, 13}));
    EXPECT_EQ(t->GetLettresEnvoyeesSelectionnees(), std::vector<uint32_t>{LettreAlice1});
    EXPECT_TRUE(t->EstSelectionne(LettreAlice1));
    EXPECT_EQ(t->NumeroPremiereLettreEnvoyeeSelectionnee(), LettreAlice1);
    EXPECT_EQ(t->LettreEnvoyeeSaisie().Ident, LettreAlice1);

    // Cumulative rows are never selected; two letters leave no letter entered.
    t->SetSelection({4, 6, 7});
    EXPECT_EQ(t->GetLettresEnvoyeesSelectionnees(), (std::vector<uint32_t>{LettreAlice1, LettreAlice2}));
    EXPECT_EQ(t->LettreEnvoyeeSaisie().Ident, 0u);

    t->SetSelectionSelonLettresEnvoyees({LettreBruno});
    EXPECT_EQ(t->GetSelection(), std::vector<uint32_t>{10});
    // The selected letter going leaves the selection.
    Base.Lettres.erase(LettreBruno);
    t->MettreAJourLignes({LettreBruno});
    EXPECT_TRUE(t->GetLettresEnvoyeesSelectionnees().empty());
}

TEST_F(ListeLettresEnvoyees, VuesSimples)
{
    // Teachers never get a cumulative view, whatever the level kept for them.
    Base.Noms[{G::GIM_Enseignant, 7}] = QStringLiteral("ANDRE Luc");
    const uint32_t prof = Base.Lettre(G::GIM_Enseignant, 7, "Andre", 100);
    const uint32_t profParti = Base.Lettre(G::GIM_Enseignant, 8, "Martin", 110);
    auto profs = Table(G::GIM_Enseignant, 3);
    EXPECT_FALSE(profs->EstVueCumulee());
    EXPECT_EQ(Lignes(*profs), (QStringList{QStringLiteral("0:/ANDRE Luc#%1").arg(prof),
                                           QStringLiteral("0:/Martin#%1").arg(profParti)}));

    // Students at level 0: one row per letter of the period, by recipient then date.
    auto eleves = Table(G::GIM_Etudiant, 0);
    EXPECT_FALSE(eleves->EstVueCumulee());
    EXPECT_EQ(eleves->NombreArticlesVisibles(), 4u);
    EXPECT_EQ(eleves->NumeroDuRang(1), LettreAlice1);
    EXPECT_EQ(eleves->NumeroDuRang(2), LettreAlice2);
    // Sorted on the template first.
    eleves->SetColTri1(Col::ColArcCourrierModele);
    EXPECT_EQ(eleves->NumeroDuRang(1), LettreAlice2);

    // A plain list of imposed letters ignores the level and the period.
    auto imposees = Table(G::GIM_Etudiant, 3);
    imposees->Initialiser(std::vector<uint32_t>{LettreHorsPeriode, LettreChloe});
    EXPECT_FALSE(imposees->EstVueCumulee());
    EXPECT_EQ(imposees->NombreArticlesVisibles(), 2u);
    // A letter named twice has one row; a letter no longer there none.
    imposees->Initialiser(std::vector<uint32_t>{LettreChloe, 9999, LettreHorsPeriode, LettreChloe});
    EXPECT_EQ(imposees->NombreArticlesVisibles(), 2u);
    EXPECT_EQ(imposees->ArticlesDuNumero(LettreChloe).size(), 1u);
}

TEST_F(ListeLettresEnvoyees, RechercheAuClavierEnVueSimpleSeulement)
{
    struct Cas
    {
        const char* Saisie;
        int32_t Rang;
    };
    auto simple = Table(G::GIM_Etudiant, 0);
    for (const Cas c : {Cas{"a", 1}, Cas{"br", 3}, Cas{"chl", 4}, Cas{"zz", 4}})
        EXPECT_EQ(simple->GetRangPourParseur(QString::fromUtf8(c.Saisie)), c.Rang) << c.Saisie;
    auto parDate = Table(G::GIM_Etudiant, 0, Col::ColArcCourrierDate);
    EXPECT_EQ(parDate->GetRangPourParseur(QStringLiteral("b")), -1);
    auto cumul = Table(G::GIM_Etudiant, 2);
    EXPECT_EQ(cumul->GetRangPourParseur(QStringLiteral("b")), -1);
}

} // namespace
} // namespace orv
