// The course-template choice: the rows offered (none first, applicable and visible templates)
// and the answers of the modal box, validated on a row or cancelled.

#include "screens/cursus/creation/SupSelectionModeleCours.h"

#include "business/testing/BaseEssaiCursus.h"
#include "controls/selection/SXSelec.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/BoiteSelectionEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Builds a base with one user copy and three templates, two with free access and one protected,
// and tests the content object both directly and through the real box.
class SelectionModeleCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAucun1", "Aucun"}, {"SupConstModeleCours", "Modèle"}}));
        TypeCopieUtilisateur c;
        F.Base->XiCopieUtilisateur()->InitialiserArticle(c);
        c.Nom = QStringLiteral("Planificateur");
        Copie = F.Base->XiCopieUtilisateur()->CreerCS(c);
        // TD is created before CM, so the CM, TD order expected below comes from the names and not
        // from the creation order.
        TD = Modele(QStringLiteral("TD"), TypeProtectionAcces::AccesLibre);
        Cm = Modele(QStringLiteral("CM"), TypeProtectionAcces::AccesLibre);
        // No list below expects this one: its protection must keep it out of this user copy's
        // choice.
        Protege = Modele(QStringLiteral("Protégé"), TypeProtectionAcces::AccesProtege);
    }
    uint32_t Modele(const QString& ANom, TypeProtectionAcces AProtection)
    {
        TypeModeleCours m;
        F.Base->XiModeleCours()->InitialiserArticle(m);
        m.Nom = ANom;
        m.ProtectionCours = AProtection;
        return F.Base->XiModeleCours()->CreerCS(m);
    }
    // Returns the title and then the text of each row, as the box would ask for them. The rows are
    // computed first, because the texts are read from them; this also prepares the object for
    // ValiderSelection.
    QStringList Textes(TContenuSelecModeleCours& AContenu)
    {
        TTableauEntiers plus, moins;
        int32_t n = 0;
        AContenu.RecalculerChoix(nullptr, plus, moins, n, false);
        QStringList t;
        QFont police;
        int32_t brosse = 0;
        QRect rect;
        uint32_t format = 0;
        // Starts at -1, the title row.
        for (int32_t r = -1; r < n; ++r)
            t << AContenu.GetTexte(nullptr, 0, r, false, police, brosse, rect, format, 0);
        return t;
    }
    // Answers the next box that shows: the row to validate, or -1 to cancel.
    void Repondre(int32_t ARow) { test::RepondreALaBoiteDeSelection(Garde, ARow, Vu); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiCursus F;
    uint32_t Copie = 0, TD = 0, Cm = 0, Protege = 0;
    QObject Garde;
    bool Vu = false;
};

TEST_F(SelectionModeleCours, AucunDAbordPuisLesModelesApplicablesEtVisibles)
{
    TContenuSelecModeleCours tous(*F.Base, Copie, {});
    EXPECT_EQ(Textes(tous), (QStringList{"Modèle", "Aucun", "CM", "TD"}));
    EXPECT_EQ(tous.NumerosModelesCours(), (std::vector<uint32_t>{0, Cm, TD}));

    // A template hidden by the data filtering is not offered.
    TContenuSelecModeleCours filtre(*F.Base, Copie, [this](uint32_t m) { return m != Cm; });
    // The filter removes CM and the rows close up, so TD moves from row 2 to row 1.
    EXPECT_EQ(Textes(filtre), (QStringList{"Modèle", "Aucun", "TD"}));

    // Validation: row 0 answers none, row 2 its template, nothing validated none.
    TContenuSelecModeleCours c(*F.Base, Copie, {});
    (void)Textes(c);
    // Rows are 0 for none, 1 for CM and 2 for TD.
    EXPECT_TRUE(c.ValiderSelection(nullptr, {2}, {}));
    EXPECT_EQ(c.Selection(), TD);
    EXPECT_TRUE(c.ValiderSelection(nullptr, {0}, {}));
    EXPECT_EQ(c.Selection(), 0u);
    EXPECT_TRUE(c.ValiderSelection(nullptr, {}, {}));
    EXPECT_EQ(c.Selection(), 0u);
}

TEST_F(SelectionModeleCours, BoiteModale)
{
    struct Cas
    {
        const char* Nom;
        int32_t Ligne;
        bool Reponse;
        uint32_t* Modele;
    };
    uint32_t aucun = 0;
    for (const Cas& c : {Cas{"aucun", 0, true, &aucun}, Cas{"TD", 2, true, &TD}, Cas{"annulé", -1, false, &aucun}}) {
        SCOPED_TRACE(c.Nom);
        // Reset for each case, so that each proves its own box was shown.
        Vu = false;
        // The answer has to be prepared before the call, which returns only once the modal box is
        // closed.
        Repondre(c.Ligne);
        // A value no case expects: it shows that the function writes the result even when
        // cancelled.
        uint32_t modele = 12345;
        EXPECT_EQ(ChoisirModeleCours(*F.Base, Copie, {}, modele), c.Reponse);
        EXPECT_TRUE(Vu);
        EXPECT_EQ(modele, *c.Modele);
    }
}

} // namespace
} // namespace orv
