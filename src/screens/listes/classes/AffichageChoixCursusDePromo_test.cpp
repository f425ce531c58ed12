// The lines of the cursus of promotions: which periods get a line, which cursus each line
// holds for which promotions, and how choosing a cursus on one line moves it off the others.

#include "screens/listes/classes/AffichageChoixCursusDePromo.h"

#include "business/testing/BaseEssaiCursus.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

class ChoixCursusDePromoLignes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstTouteLAnnee", "Toute l'année"}}));
        Promo2 = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("L1 Maths"));
        Licence = F.Cursus(QStringLiteral("LIC"));
        Master = F.Cursus(QStringLiteral("MAS"));
        // Periods 1 and 2 hold weeks, 3 holds weeks too, 4 and 5 none.
        Semestres = F.Calendrier({TBaseEssaiVide::Semaines(1, 52), TBaseEssaiVide::Semaines(1, 26),
                                  TBaseEssaiVide::Semaines(27, 52), TypeDomaine(), TypeDomaine()});
    }
    std::vector<uint32_t> Periodes(TAffichageChoixCursusDePromo& ATable)
    {
        std::vector<uint32_t> p;
        for (uint32_t l = 1; l <= ATable.NombreLignes(); ++l) {
            TypeAffChoixCursusDePromo ligne;
            ATable.GetArticleDeLigne(l, ligne);
            p.push_back(ligne.NoPeriode);
        }
        return p;
    }
    QString Nom(uint32_t ACursus) { return TStrCursus(C).StrNomCursusSelonConfig(ACursus, TypeGenreAffichage::GA_Liste); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiCursus F;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
    uint32_t Promo2 = 0, Licence = 0, Master = 0, Semestres = 0;
};

TEST_F(ChoixCursusDePromoLignes, UneLigneParPeriodeNonVide)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Calendrier;
        std::vector<uint32_t> Periodes;
    };
    const Cas cas[] = {
        {"sans calendrier", 0, {0}},
        {"calendrier inexistant", 999, {0}},
        {"périodes 4 et 5 vides", Semestres, {0, 1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TAffichageChoixCursusDePromo t(C);
        t.Initialiser({F.Promo}, c.Calendrier);
        EXPECT_EQ(Periodes(t), c.Periodes);
        TypeAffChoixCursusDePromo annee;
        t.GetArticleDeLigne(1, annee);
        EXPECT_EQ(annee.Periode, QStringLiteral("Toute l'année"));
        // A rank without line leaves the record as it was.
        TypeAffChoixCursusDePromo hors;
        hors.NoPeriode = 77;
        t.GetArticleDeLigne(uint32_t(c.Periodes.size()) + 1, hors);
        EXPECT_EQ(hors.NoPeriode, 77u);
    }
}

TEST_F(ChoixCursusDePromoLignes, LesCursusSuivisParPromotionEtParPeriode)
{
    F.Suivre(F.Promo, Licence, 0, {}, Semestres);
    F.Suivre(Promo2, Master, 0, {}, Semestres);
    TAffichageChoixCursusDePromo t(C);
    t.Initialiser({F.Promo, Promo2}, Semestres);

    const TypeAffChoixCursusDePromo* annee = t.GetArticleDePeriode(0);
    ASSERT_NE(annee, nullptr);
    EXPECT_EQ(annee->CursusDesRessources, (TCursusDesRessources{{Licence, {F.Promo}}, {Master, {Promo2}}}));
    EXPECT_TRUE(annee->Cursus.contains(Nom(Licence))) << annee->Cursus.toStdString();
    EXPECT_TRUE(annee->Cursus.contains(Nom(Master))) << annee->Cursus.toStdString();
    EXPECT_FALSE(TAffichageChoixCursusDePromo::CursusCommunATousLesRessources(*annee, t.Ressources()));
    EXPECT_EQ(TAffichageChoixCursusDePromo::CursusDeLaLigne(*annee), (std::set<uint32_t>{Licence, Master}));
    EXPECT_TRUE(t.GetArticleDePeriode(1)->CursusDesRessources.empty());
    EXPECT_EQ(t.GetArticleDePeriode(4), nullptr) << "an empty period has no line";

    // The same cursus for both: common to all.
    t.ModifierCursusDePeriodeNumero(0, Licence);
    EXPECT_TRUE(TAffichageChoixCursusDePromo::CursusCommunATousLesRessources(*t.GetArticleDePeriode(0), t.Ressources()));
    EXPECT_EQ(t.GetArticleDePeriode(0)->Cursus, Nom(Licence));
}

TEST_F(ChoixCursusDePromoLignes, ChoisirUnCursusLeRetireDesAutresLignes)
{
    F.Suivre(F.Promo, Master, 0, {}, Semestres);
    TAffichageChoixCursusDePromo t(C);
    t.Initialiser({F.Promo, Promo2}, Semestres);
    const std::set<uint32_t> promos{F.Promo, Promo2};

    // Licence on period 1 (line 2): the year is emptied.
    t.ModifierCursusDePeriodeNumero(1, Licence);
    EXPECT_TRUE(t.GetArticleDePeriode(0)->CursusDesRessources.empty());
    EXPECT_TRUE(t.GetArticleDePeriode(0)->Cursus.isEmpty());
    EXPECT_EQ(t.GetArticleDePeriode(1)->CursusDesRessources, (TCursusDesRessources{{Licence, promos}}));

    // Master on period 3, then Licence on period 2: Licence leaves period 1, Master stays.
    t.ModifierCursusDePeriodeNumero(3, Master);
    t.ModifierCursusDePeriodeNumero(2, Licence);
    EXPECT_TRUE(t.GetArticleDePeriode(1)->CursusDesRessources.empty());
    EXPECT_TRUE(t.GetArticleDePeriode(1)->Cursus.isEmpty());
    EXPECT_EQ(t.GetArticleDePeriode(2)->CursusDesRessources, (TCursusDesRessources{{Licence, promos}}));
    EXPECT_EQ(t.GetArticleDePeriode(3)->CursusDesRessources, (TCursusDesRessources{{Master, promos}}));

    // No cursus on period 3: 0 for every promotion there, the other lines as they were.
    t.ModifierCursusDePeriodeNumero(3, 0);
    EXPECT_EQ(t.GetArticleDePeriode(3)->CursusDesRessources, (TCursusDesRessources{{0, promos}}));
    EXPECT_TRUE(t.GetArticleDePeriode(3)->Cursus.isEmpty());
    EXPECT_EQ(t.GetArticleDePeriode(2)->CursusDesRessources, (TCursusDesRessources{{Licence, promos}}));

    // A cursus for the whole year clears every period.
    t.ModifierCursusDePeriodeNumero(0, Master);
    for (uint32_t p = 1; p <= 3; ++p)
        EXPECT_TRUE(t.GetArticleDePeriode(p)->CursusDesRessources.empty()) << p;
    EXPECT_EQ(t.GetArticleDePeriode(0)->CursusDesRessources, (TCursusDesRessources{{Master, promos}}));

    // A period without line changes nothing.
    t.ModifierCursusDePeriodeNumero(5, Licence);
    EXPECT_EQ(t.GetArticleDePeriode(0)->CursusDesRessources, (TCursusDesRessources{{Master, promos}}));
}

} // namespace
} // namespace orv
