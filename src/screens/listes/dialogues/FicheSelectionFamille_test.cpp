// The family choice driven offscreen: which families and rubrics the tree offers, what
// ChoisirRubriques answers for "Extraire", "Annuler" and Escape, and the sizes its resizing keeps.

#include "screens/listes/dialogues/FicheSelectionFamille.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/testing/BoitesModalesEssai.h"

#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Two families with rubrics (names out of order), one without.
std::vector<TypeFamilleRubriques> FamillesChoixRubriquesEssai()
{
    // Input order, by family and by rubric, differs from name order: sorted by name the tree gives
    // Filières (Lettres 11, Sciences 12), then Niveaux (Seconde 30, Terminale 31).
    return {{3, QStringLiteral("Niveaux"), {{31, QStringLiteral("Terminale")}, {30, QStringLiteral("Seconde")}}},
            {5, QStringLiteral("Vide"), {}},
            {1, QStringLiteral("Filières"), {{12, QStringLiteral("Sciences")}, {11, QStringLiteral("Lettres")}}}};
}

// Gives the open box as the family dialog. A box of another type throws, so callers can work on a
// reference without testing for null.
TFicheSelectionFamille& FicheDe(QWidget& ABoite)
{
    auto* fiche = dynamic_cast<TFicheSelectionFamille*>(&ABoite);
    if (!fiche)
        throw std::runtime_error("pas la fiche des familles");
    return *fiche;
}

TEST(FicheSelectionFamille, LArbreMontreLesFamillesAvecRubriquesParNom)
{
    TFicheSelectionFamille fiche(FamillesChoixRubriquesEssai());
    TSXSkinTreeControl* arbre = fiche.ChoixRubriquesTreeControl();
    // Two family labels and four rubrics; the family without rubric is not there.
    EXPECT_EQ(arbre->NombreNoeuds(), 6);
    // The list is compared in tree order, and only rubrics count as clickable: the numbers 1 and 3
    // of the two family labels must not appear.
    EXPECT_EQ(arbre->IdentsNoeudsCliquables(), (QList<int32_t>{11, 12, 30, 31}));
    for (const int32_t r : {11, 12, 30, 31})
        EXPECT_FALSE(arbre->GetCheckParIdent(r)) << r;
    EXPECT_TRUE(fiche.AuMoinsUne());
    EXPECT_TRUE(fiche.RubriquesCochees().empty());
}

TEST(FicheSelectionFamille, ChoisirRubriquesSelonLeBoutonQuiFerme)
{
    struct Cas
    {
        const char* Nom;
        bool Extraire;
        bool Toutes;
        bool Attendu;
    };
    // Crosses the closing button with the radio button. Attendu follows Extraire alone, the choice
    // between one and all having no say in the answer.
    for (const Cas& c : {Cas{"Extraire, au moins une", true, false, true}, Cas{"Extraire, toutes", true, true, true},
                         Cas{"Annuler, toutes", false, true, false}, Cas{"Annuler, au moins une", false, false, false}}) {
        SCOPED_TRACE(c.Nom);
        test::TPiloteBoites pilote;
        // The script is queued before ChoisirRubriques is called, because that call is modal and
        // returns only once the script has clicked a button.
        pilote.Puis([&c](QWidget& ABoite) {
            TFicheSelectionFamille& f = FicheDe(ABoite);
            // 31 is ticked before 11 so that the expected {11, 31} proves the ascending order
            // rather than the order of the clicks.
            f.ChoixRubriquesTreeControl()->SetCheckParIdent(31, true);
            f.ChoixRubriquesTreeControl()->SetCheckParIdent(11, true);
            if (c.Toutes)
                QTest::mouseClick(f.RbToutesLesRubriques(), Qt::LeftButton);
            QTest::mouseClick(c.Extraire ? f.BtnExtraire() : f.BtnAnnuler(), Qt::LeftButton);
        });
        // Both out values start wrong on purpose: 99 must be wiped, and auMoinsUne starts as the
        // opposite of the !c.Toutes expected at the end.
        std::vector<uint32_t> rubriques{99};
        bool auMoinsUne = c.Toutes;
        EXPECT_EQ(ChoisirRubriques(QStringLiteral("Extraire les données ..."), FamillesChoixRubriquesEssai(), rubriques,
                                   auMoinsUne),
                  c.Attendu);
        EXPECT_EQ(pilote.NombreBoitesVues(), 1);
        // The out values follow the dialog whatever closed it.
        EXPECT_EQ(rubriques, (std::vector<uint32_t>{11, 31}));
        EXPECT_EQ(auMoinsUne, !c.Toutes);
    }
}

TEST(FicheSelectionFamille, SansRubriqueExtraireRepondVraiSansRubrique)
{
    test::TPiloteBoites pilote;
    pilote.Puis([](QWidget& ABoite) {
        TFicheSelectionFamille& f = FicheDe(ABoite);
        // The only family has no rubric, so not even its label is shown. "Extraire" still answers
        // true, and the caller has to cope with an empty list.
        EXPECT_EQ(f.ChoixRubriquesTreeControl()->NombreNoeuds(), 0);
        QTest::mouseClick(f.BtnExtraire(), Qt::LeftButton);
    });
    std::vector<uint32_t> rubriques{7};
    bool auMoinsUne = false;
    EXPECT_TRUE(ChoisirRubriques(QStringLiteral("Titre"), {{4, QStringLiteral("Vide"), {}}}, rubriques, auMoinsUne));
    EXPECT_TRUE(rubriques.empty());
    EXPECT_TRUE(auMoinsUne);
}

TEST(FicheSelectionFamille, EchapRepondFauxEtLeTitreEstCeluiDonne)
{
    test::TPiloteBoites pilote;
    QString titre;
    pilote.Puis([&titre](QWidget& ABoite) {
        // The title is read before Escape is sent, while the box is still open; it is kept in a
        // variable of the test, which outlives the script.
        titre = FicheDe(ABoite).Caption();
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&ABoite, &echap);
    });
    std::vector<uint32_t> rubriques;
    bool auMoinsUne = false;
    EXPECT_FALSE(ChoisirRubriques(QStringLiteral("Extraire les données ..."), FamillesChoixRubriquesEssai(), rubriques,
                                  auMoinsUne));
    EXPECT_EQ(titre, QStringLiteral("Extraire les données ..."));
}

TEST(FicheSelectionFamille, LeRedimensionnementGardeBoutonsEtArbre)
{
    TFicheSelectionFamille fiche(FamillesChoixRubriquesEssai());
    const QSize minimale = fiche.TailleClientMinimale();
    // Never narrower than the radio buttons plus 5, nor than the two buttons plus 10.
    EXPECT_GE(minimale.width(), fiche.RbAuMoinsUne()->geometry().right() + 1 + 5);
    EXPECT_GE(minimale.width(), 2 * fiche.BtnExtraire()->width() + 10);
    // Asks for far less than the minimum, below zero with the default client of 260 by 330, so the
    // client must stop at its smallest size.
    fiche.resize(fiche.size() - QSize(1000, 1000));
    EXPECT_GE(fiche.Client()->width(), minimale.width());
    EXPECT_GE(fiche.Client()->height(), minimale.height());
    // The tree fills the width between its margins and stops 5 pixels above the buttons.
    fiche.resize(fiche.size() + QSize(200, 150));
    const QRect arbre = fiche.ChoixRubriquesTreeControl()->geometry();
    EXPECT_EQ(arbre.width(), fiche.Client()->width() - 2 * arbre.left());
    EXPECT_EQ(arbre.bottom() + 1 + 5, fiche.BtnExtraire()->y());
    EXPECT_EQ(fiche.BtnExtraire()->geometry().right() + 1 + 5, fiche.Client()->width());
    // The two buttons touch: "Annuler" ends exactly where "Extraire" begins.
    EXPECT_EQ(fiche.BtnAnnuler()->geometry().right() + 1, fiche.BtnExtraire()->x());
}

} // namespace
} // namespace orv
