// The personalised subjects of a course over a base built here: a class 1A with a TD calling
// Maths by names of their own, a class 1B that keeps the subject's name, a teacher and a room
// with personal subjects of their own. The frame is made on its real list.

#include "screens/cours/detailcfa/EcrDetailCoursMatierePerso.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <memory>

namespace orv {
namespace {

using GP = TypeGenreRessource;
using test::TBaseEssaiVide;

// Builds one course on Maths over weeks 1 to 52 and leaves it without resources. Each test then
// links the classes it needs and sets their personal subjects before calling Initialiser.
class EcrDetailCoursMatierePerso : public ::testing::Test
{
protected:
    EcrDetailCoursMatierePerso()
    {
        Classe1A = Ressource(GP::Classe, QStringLiteral("1A"));
        TD1A = Ressource(GP::TD, QStringLiteral("G1"));
        Classe1B = Ressource(GP::Classe, QStringLiteral("1B"));
        Prof = Ressource(GP::Professeur, QStringLiteral("Durand"));
        Salle = B.Salle(QStringLiteral("101"));
        for (uint32_t r : {Classe1A, TD1A, Classe1B, Prof, Salle})
            B.Relier(r, r);
        B.Relier(Classe1A, TD1A);
        B.Partition(Classe1A, QStringLiteral("Groupes"), {TD1A});
        Maths = B.Matiere(QStringLiteral("Maths"));
        Algebre = B.Matiere(QStringLiteral("Algebre"));
        Calcul = B.Matiere(QStringLiteral("Calcul"));
        Autre = B.Matiere(QStringLiteral("Autre"));
        Cours = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, TBaseEssaiVide::Semaines(1, 52));
        // The article is read as a copy, so the subject takes effect only once the copy is written
        // back with ModifierArticle.
        TypeCours c = B.Base->XiCours()->Get(Cours);
        c.NumeroMatiere = Maths;
        (void)B.Base->XiCours()->ModifierArticle(Cours, c);
        // The frame has no parent here, so Initialiser finds no dialog box to resize.
        Cadre = FairePossede<TCadreDetailCoursMatierePerso>();
    }

    uint32_t Ressource(GP AGenre, const QString& ANom) { return B.Ressource(AGenre, ANom); }
    void Relier(std::initializer_list<uint32_t> ARessources)
    {
        for (uint32_t r : ARessources)
            (void)B.RelationCours(Cours, r, TBaseEssaiVide::Semaines(1, 52));
    }
    bool Initialiser(uint32_t ACours)
    {
        // Starts at true so that a false result must have been written by the frame.
        bool aAfficher = true;
        Cadre->Initialiser(*B.Base, ACours, aAfficher);
        return aAfficher;
    }
    uint32_t NombreLignes() const
    {
        // The frame has no line table after a course that does not exist, and this counts as zero
        // lines.
        return Cadre->Lignes() ? uint32_t(Cadre->Lignes()->NumerosArticles().size()) : 0;
    }

    test::TBaseEssaiVide B;
    test::TTraductionsEssai Traductions;
    uint32_t Classe1A = 0, TD1A = 0, Classe1B = 0, Prof = 0, Salle = 0;
    uint32_t Maths = 0, Algebre = 0, Calcul = 0, Autre = 0, Cours = 0;
    // Declared last and so destroyed first, while the base it points to still exists.
    Possede<TCadreDetailCoursMatierePerso> Cadre;
};

TEST_F(EcrDetailCoursMatierePerso, ToutesLesClassesAvecLaMatiereDuCoursNeMontrentRien)
{
    Relier({Classe1A, Classe1B, Prof});
    (void)B.RelationMatiere(Classe1A, Maths, 0);       // no personal subject
    (void)B.RelationMatiere(Classe1B, Maths, Maths);   // its own subject
    // A personal subject of 0 and one equal to the course's own subject both count as no
    // difference.
    EXPECT_FALSE(Initialiser(Cours));
    EXPECT_EQ(NombreLignes(), 0u);
}

TEST_F(EcrDetailCoursMatierePerso, UneClasseEtSonTDDonnentDeuxLignes)
{
    Relier({Classe1A, TD1A, Classe1B, Prof, Salle});
    (void)B.RelationMatiere(Classe1A, Maths, Algebre);
    (void)B.RelationMatiere(TD1A, Maths, Calcul);
    // Teachers and rooms never show, even with a personal subject.
    (void)B.RelationMatiere(Prof, Maths, Autre);
    (void)B.RelationMatiere(Salle, Maths, Autre);
    ASSERT_TRUE(Initialiser(Cours));
    ASSERT_EQ(NombreLignes(), 2u);
    // Lines are ranked by resource number, so the expected rank is worked out rather than assumed.
    // If 1A has the lower number, premiere is 1 and the TD is at 3 - 1 = 2; otherwise the two
    // swap.
    const uint32_t premiere = Classe1A < TD1A ? 1 : 2;
    EXPECT_EQ(Cadre->Lignes()->Get(Cadre->Lignes()->FIndexParNoClasse->NumeroDuRang(premiere)).NoMatierePerso, Algebre);
    EXPECT_EQ(Cadre->Lignes()->Get(Cadre->Lignes()->FIndexParNoClasse->NumeroDuRang(3 - premiere)).NoMatierePerso, Calcul);
    EXPECT_TRUE(Cadre->TexteCellule(QStringLiteral("ColMatierePerso"), premiere).contains(QStringLiteral("Algebre")));
    EXPECT_TRUE(Cadre->TexteCellule(QStringLiteral("ColDiplome"), premiere).contains(QStringLiteral("1A")));
    // Only the rows below the fixed ones stand for lines. 1B is linked to the course too but has
    // no personal subject, so it adds none.
    EXPECT_EQ(Cadre->FListe->RowCount() - Cadre->FListe->FixedRows(), 2);
    // The course cursor is where it stood.
    EXPECT_EQ(B.Base->XiCours()->_Courant()->Numero(), 0u);
}

TEST_F(EcrDetailCoursMatierePerso, UneClasseRencontreeDeuxFoisDonneUneLigne)
{
    (void)B.RelationCours(Cours, Classe1A, TBaseEssaiVide::Semaines(1, 20));
    (void)B.RelationCours(Cours, Classe1A, TBaseEssaiVide::Semaines(21, 52));
    (void)B.RelationMatiere(Classe1A, Maths, Algebre);
    EXPECT_TRUE(Initialiser(Cours));
    // The two relations cover weeks 1 to 20 and 21 to 52, so the walk can meet 1A twice, and the
    // unique index keeps a single line.
    EXPECT_EQ(NombreLignes(), 1u);
}

TEST_F(EcrDetailCoursMatierePerso, UnCoursInexistantLaisseLeCadreVide)
{
    Relier({Classe1A});
    (void)B.RelationMatiere(Classe1A, Maths, Algebre);
    // The frame is filled first, so the next call has to clear real lines and not just stay empty.
    ASSERT_TRUE(Initialiser(Cours));
    EXPECT_FALSE(Initialiser(9999));
    EXPECT_EQ(NombreLignes(), 0u);
    EXPECT_EQ(Cadre->FListe->RowCount() - Cadre->FListe->FixedRows(), 0);
}

TEST_F(EcrDetailCoursMatierePerso, LaBoiteNeSOuvreQuAvecDesLignes)
{
    Relier({Classe1A});
    // This call comes before the timer exists: a box opened here would wait with nothing to close
    // it.
    EXPECT_FALSE(AfficherMatieresPersoCours(*B.Base, Cours)) << "nothing personalised: no box";
    (void)B.RelationMatiere(Classe1A, Maths, Algebre);
    // The two widths start out different, so the comparison fails if the timer never got to read
    // them.
    int32_t largeur = 0, largeurListe = -1;
    QTimer attente;
    attente.setInterval(5);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        // Showing the box blocks the test in a modal loop, so the timer does the checking from
        // inside it. Ticks that come before the box is visible do nothing and leave the timer
        // running.
        auto* boite = dynamic_cast<TSXCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        // Stopped before the click, so that no later tick acts on a box that is closing.
        attente.stop();
        largeur = boite->ClientWidth();
        if (auto* cadre = dynamic_cast<TCadreDetailCoursMatierePerso*>(boite->Cadre()))
            largeurListe = cadre->FListe->LargeurTotale();
        boite->CliquerBouton(TSXBDBouton::SXBFermer);
    });
    attente.start();
    EXPECT_TRUE(AfficherMatieresPersoCours(*B.Base, Cours));
    EXPECT_EQ(largeur, largeurListe) << "the box takes the list's width";
    // Two columns of 150 make at least 300.
    EXPECT_GE(largeur, 2 * TCadreDetailCoursMatierePerso::LargeurColonne);
}

} // namespace
} // namespace orv
