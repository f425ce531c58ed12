// The personal subject labels screen offscreen over a small base with the real resource
// service: the common personal subject of two promotions, a subject every promotion already
// uses as a personal subject (greyed, refused, its hint on the personal-subject cell), a subject
// chosen for itself, the diploma box, depersonalising and nothing selected.

#include "screens/matieres/FicheAffichageMatierePerso.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "display/cadres/ImplFrameAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/matieres/SupAffMatierePerso.h"
#include "screens/matieres/testing/MatieresEssai.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace orv {
namespace {

using L = TypeGenreListe;

// Holds a base with two promotions, 6A and 6B, and three subjects. P1 and P2 are the resources
// that relations and courses are written on, while R1 and R2 are the numbers a list selection
// takes, so the two pairs are not interchangeable. A test writes its data, sets the selection,
// then calls Actualiser before it reads the table.
class EcranMatierePerso : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each key translates to itself, so a test compares a displayed text with its key and does
        // not depend on real wording.
        QHash<QString, QString> t;
        for (const char* cle : {"EcrAffLibelleMatiereAucuneSelection", "EcrAffMatierePersoDejaMatierePerso",
                                "EcrAffMatiereConfirmationSuppression"})
            t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
        ASSERT_TRUE(Traductions.Charger(t));
        P1 = B.RessourceListee(TypeGenreRessource::Classe, QStringLiteral("6A"), R1);
        P2 = B.RessourceListee(TypeGenreRessource::Classe, QStringLiteral("6B"), R2);
        A = B.Matiere(QStringLiteral("Algèbre"));
        Bm = B.Matiere(QStringLiteral("Biologie"));
        C = B.Matiere(QStringLiteral("Chimie"));
    }
    // The screen keeps a reference to B.Monde, so it has to be destroyed here, while B still
    // exists. Fiche is a QPointer and owns nothing by itself.
    void TearDown() override { Possede<QWidget> fin(Fiche.data()); }

    // The screen is built at the first call, so whatever a test sets in B.Monde before that call
    // is already there during construction.
    TFicheAffichageMatierePerso& Ecran()
    {
        if (!Fiche) {
            Fiche = TImplFrameAffichage::Construire<TFicheAffichageMatierePerso>(nullptr, B.Monde);
            Fiche->resize(800, 400);
        }
        return *Fiche;
    }
    // Replaces the promotions list's selection without telling the screen; the table follows at
    // the next Actualiser.
    void Selectionner(std::vector<uint32_t> ARelations) { B.Monde.Selections[L::GL_Classe] = std::move(ARelations); }
    // Ranks start at 1 and 0 means the subject has no line. The rank is looked up at each call
    // because a refresh can add, remove or move lines.
    int32_t Rang(uint32_t AMatiere)
    {
        const auto& lignes = Ecran().Table().Lignes();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (lignes[i].NoMatiere == AMatiere)
                return int32_t(i + 1);
        return 0;
    }
    // Gives the common personal subject, 0 for none, -1 when the promotions differ and -2 when the
    // subject has no line. The signed 64-bit result keeps the negative marks apart from the
    // unsigned subject numbers.
    int64_t Perso(uint32_t AMatiere)
    {
        const TypeAffichageMatierePerso* l = Ecran().Table().Ligne(Rang(AMatiere));
        return l ? l->NoMatierePerso : -2;
    }

    test::TTraductionsEssai Traductions;
    test::TBaseMatieresEssai B;
    QPointer<TFicheAffichageMatierePerso> Fiche;
    uint32_t P1 = 0, P2 = 0, R1 = 0, R2 = 0, A = 0, Bm = 0, C = 0;
};

TEST_F(EcranMatierePerso, SansSelectionLeMessageSeul)
{
    EXPECT_TRUE(Ecran().TitreMatierePerso->isHidden());
    EXPECT_TRUE(Ecran().PanelAffichageMatierePerso->isHidden());
    EXPECT_FALSE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_EQ(Ecran().LabelMessageAucuneSelection->text(), QStringLiteral("EcrAffLibelleMatiereAucuneSelection"));
    Selectionner({R1});
    Ecran().Actualiser();
    EXPECT_FALSE(Ecran().PanelAffichageMatierePerso->isHidden());
    EXPECT_TRUE(Ecran().LabelMessageAucuneSelection->isHidden());
    EXPECT_TRUE(Ecran().TitreMatierePerso->Caption().startsWith(QStringLiteral("6A - ")));
}

TEST_F(EcranMatierePerso, LaMatierePersoCommuneOuXXX)
{
    B.RelationMatiere(P1, A, Bm);
    B.RelationMatiere(P1, C, Bm);
    B.RelationMatiere(P2, C, Bm);
    Selectionner({R1, R2});
    Ecran().Actualiser();
    // 6A shows Algèbre as Biologie and 6B has no relation for it, so the two differ and the line
    // holds -1. Chimie leads to Biologie in both, so its line holds that number.
    EXPECT_EQ(Perso(A), -1);
    EXPECT_EQ(Ecran().TextePerso(Rang(A)), QStringLiteral("XXX"));
    EXPECT_EQ(Perso(C), int64_t(Bm));
    EXPECT_EQ(Ecran().TextePerso(Rang(C)), QStringLiteral("Biologie"));
    EXPECT_EQ(Perso(Bm), 0);
    EXPECT_EQ(Ecran().TextePerso(Rang(Bm)), QString());
}

// Biologie stands for Algèbre in both promotions: it cannot be personalised in turn.
TEST_F(EcranMatierePerso, MatiereDejaPersoDeToutesGriseeEtRefusee)
{
    B.RelationMatiere(P1, A, Bm);
    B.RelationMatiere(P2, A, Bm);
    Selectionner({R1, R2});
    Ecran().Actualiser();
    const int32_t bio = Rang(Bm);
    EXPECT_TRUE(Ecran().PersoGrisee(bio));
    // The hint depends on the column: "2" is the personal-subject cell, and column "1" of the same
    // line stays without a hint.
    EXPECT_EQ(Ecran().HintLigne(bio, QStringLiteral("2")), QStringLiteral("EcrAffMatierePersoDejaMatierePerso"));
    EXPECT_EQ(Ecran().HintLigne(bio, QStringLiteral("1")), QString());
    EXPECT_FALSE(Ecran().PersoGrisee(Rang(C)));
    EXPECT_EQ(Ecran().HintLigne(Rang(C), QStringLiteral("2")), QString());

    // A choice is ready, so the refusal cannot be mistaken for a cancelled dialog. The counts then
    // show that the refusal comes before any dialog opens and is signalled by one beep.
    B.Monde.Choix = {{C}};
    EXPECT_FALSE(Ecran().Personnaliser(bio, QRect()));
    EXPECT_EQ(B.Monde.Dialogues, 0);
    EXPECT_EQ(B.Monde.Bips, 1);
    EXPECT_EQ(B.PersoDe(P1, Bm), uint32_t(-1));
}

// Used as a personal subject by one promotion only: the other may still personalise it.
TEST_F(EcranMatierePerso, MatierePersoDUneSeulePromotionResteModifiable)
{
    B.RelationMatiere(P1, A, Bm);
    Selectionner({R1, R2});
    Ecran().Actualiser();
    EXPECT_FALSE(Ecran().PersoGrisee(Rang(Bm)));
    EXPECT_EQ(Ecran().HintLigne(Rang(Bm), QStringLiteral("2")), QString());
}

TEST_F(EcranMatierePerso, PersonnaliserPuisChoisirLaMatiereElleMeme)
{
    Selectionner({R1, R2});
    Ecran().Actualiser();
    B.Monde.Choix = {{C}};
    // An empty rectangle is enough, since the dialog's answer is scripted and nothing is placed on
    // screen.
    EXPECT_TRUE(Ecran().Personnaliser(Rang(A), QRect()));
    EXPECT_EQ(B.PersoDe(P1, A), C);
    EXPECT_EQ(B.PersoDe(P2, A), C);
    // Two promotions are changed but a single refresh is asked for.
    EXPECT_EQ(B.Monde.Rafraichissements, 1);
    Ecran().Actualiser();
    EXPECT_EQ(Perso(A), int64_t(C));

    // Algèbre for Algèbre: no personal subject any more.
    B.Monde.Choix = {{A}};
    EXPECT_TRUE(Ecran().Personnaliser(Rang(A), QRect()));
    Ecran().Actualiser();
    EXPECT_EQ(Perso(A), 0);
    EXPECT_NE(B.PersoDe(P1, A), C);
    EXPECT_TRUE(B.Monde.Alertes.isEmpty());
}

// Several selected lines are personalised together.
TEST_F(EcranMatierePerso, PersonnaliserPlusieursLignes)
{
    Selectionner({R1});
    Ecran().Actualiser();
    Ecran().show();
    // The clicks select both lines, so Personnaliser, called with the rank of one of them, applies
    // to the whole selection.
    test::CliquerLignes(*Ecran().ListeMatierePerso, {uint32_t(Rang(A)), uint32_t(Rang(Bm))});
    B.Monde.Choix = {{C}};
    EXPECT_TRUE(Ecran().Personnaliser(Rang(A), QRect()));
    EXPECT_EQ(B.PersoDe(P1, A), C);
    EXPECT_EQ(B.PersoDe(P1, Bm), C);
}

TEST_F(EcranMatierePerso, LaCaseDuDiplomeNeGardeQueLesMatieresEnseignees)
{
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
    // Algèbre is taught to both promotions, Chimie to 6A only and Biologie to neither; the
    // expected lines once the box is ticked follow from this.
    B.CoursDeMatiere(A, {P1, P2}, annee);
    B.CoursDeMatiere(C, {P1}, annee);
    B.RelationMatiere(P1, C, Bm);
    Selectionner({R1, R2});
    Ecran().Actualiser();
    EXPECT_EQ(Ecran().Table().Lignes().size(), 3u);
    // With the box unticked, 6B counts even without a course of Chimie: Biologie in 6A against
    // nothing in 6B gives -1.
    EXPECT_EQ(Perso(C), -1);

    Ecran().show();
    // No Actualiser follows the click: ticking the box has to store the setting and refill the
    // table by itself.
    test::CocherCase(*Ecran().CheckBoxMatiereDuDiplome, true);
    EXPECT_TRUE(B.Monde.UniquementDiplomes);
    EXPECT_EQ(Rang(Bm), 0);
    EXPECT_GT(Rang(A), 0);
    // 6B has no course of Chimie: only 6A counts.
    EXPECT_EQ(Perso(C), int64_t(Bm));
}

TEST_F(EcranMatierePerso, DepersonnaliserApresLaQuestion)
{
    B.RelationMatiere(P1, A, Bm);
    Selectionner({R1});
    Ecran().Actualiser();
    Ecran().show();
    test::CliquerLignes(*Ecran().ListeMatierePerso, {uint32_t(Rang(A))});
    // The first answer declines and must leave the relation in place; the second accepts and
    // removes it. The question is asked both times.
    B.Monde.Reponses = {false};
    Ecran().Depersonnaliser();
    EXPECT_EQ(B.PersoDe(P1, A), Bm);
    B.Monde.Reponses = {true};
    Ecran().Depersonnaliser();
    EXPECT_EQ(B.Monde.Questions,
              QStringList({QStringLiteral("EcrAffMatiereConfirmationSuppression"),
                           QStringLiteral("EcrAffMatiereConfirmationSuppression")}));
    EXPECT_EQ(B.PersoDe(P1, A), uint32_t(-1));
    EXPECT_EQ(B.Monde.Rafraichissements, 2);
}

TEST_F(EcranMatierePerso, EnConsultationRienNeChange)
{
    Selectionner({R1});
    // Set before the first call of Ecran, so the construction and the refresh both see the
    // consultation access.
    B.Monde.AccesSession = TypeAcces::Consultation;
    Ecran().Actualiser();
    Ecran().show();
    // A line is selected and a choice is ready, so only the access can explain that nothing
    // happens below.
    test::CliquerLignes(*Ecran().ListeMatierePerso, {uint32_t(Rang(A))});
    B.Monde.Choix = {{C}};
    EXPECT_FALSE(Ecran().Personnaliser(Rang(A), QRect()));
    Ecran().Depersonnaliser();
    EXPECT_EQ(B.Monde.Dialogues, 0);
    EXPECT_TRUE(B.Monde.Questions.isEmpty());
    EXPECT_EQ(B.PersoDe(P1, A), uint32_t(-1));
    EXPECT_FALSE(Ecran().ListeMatierePerso->Liste()->OzMOptions() & AvecSuppression);
}

} // namespace
} // namespace orv
