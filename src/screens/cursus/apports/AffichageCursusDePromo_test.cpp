// The rows of the subject contributions on a base built in the test: promotions following one
// cursus merged under one heading with partly taken contributions grey, the heading's hint,
// optional-subject groups in both sorts, folding, a table built folded then unfolded, the
// counters, two calendars, and the rows of the selection read again after a change.

#include "screens/cursus/apports/AffichageCursusDePromo.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/apports/testing/ApportsMatiereEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class AffichageCursusDePromo : public ::testing::Test, public test::TApportsMatiereEssai
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstTouteLAnnee", "Toute l'année"},
                                         {"SupConstAuChoix", "Au choix"},
                                         {"SupConstObligatoire", "Obligatoire"}}));
        Cours = Typologie(QStringLiteral("CM"));
        TD = Typologie(QStringLiteral("TD"));
        Licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
        Maths = Entree(Matiere(QStringLiteral("Maths"), QStringLiteral("M"), 10), TypeGenreApport::ApportCursus, Licence);
        Physique = Entree(Matiere(QStringLiteral("Physique"), QStringLiteral("P"), 20), TypeGenreApport::ApportCursus, Licence);
        MathsCM = Heures(Maths, Cours, 3000);
        MathsTD = Heures(Maths, TD, 1500);
        PhysiqueCM = Heures(Physique, Cours, 2000);
    }

    void ChampTri(TypeParamChampTri AChamp)
    {
        P.Tri.FPreferences[size_t(TypeCategorieRessource::CR_Matieres)][size_t(TypeGenreAffichage::GA_Liste)] =
            TypeParamsChampTri{AChamp};
    }

    test::TTraductionsEssai Traductions;
    uint32_t Cours = 0, TD = 0, Licence = 0, Maths = 0, Physique = 0, MathsCM = 0, MathsTD = 0, PhysiqueCM = 0;
};

TEST_F(AffichageCursusDePromo, DeuxPromotionsDUnCursusPartagentTitreEtLignes)
{
    const uint32_t a = Promo(QStringLiteral("6A"));
    const uint32_t b = Promo(QStringLiteral("6B"));
    const uint32_t c = Promo(QStringLiteral("6C"));
    const uint32_t lienA = Suivre(a, Licence);
    const uint32_t lienB = Suivre(b, Licence);
    Prendre(lienA, MathsCM);
    Prendre(lienB, MathsCM);
    Prendre(lienA, MathsTD);

    TAffichageCursusDePromo T(C);
    T.Initialiser(true, {b, a});
    EXPECT_EQ(LignesApports(T), (QStringList{QStringLiteral("# Licence"), QStringLiteral("Maths"),
                                             QStringLiteral("Physique")}));
    const TypeAffichageCursusDePromo* entete = T.GetElementDeLigne(1);
    EXPECT_EQ(entete->NumerosRessources, (std::vector<uint32_t>{a, b}));
    // The selection in another order is still every selected resource: no hint.
    EXPECT_TRUE(entete->EstDansToutesRessourcesSelectionnees);
    EXPECT_TRUE(T.GetHint(1).isEmpty());

    const TypeAffichageCursusDePromo* maths = T.GetElementDeLigne(2);
    EXPECT_EQ(maths->NumerosRessourceCursus, (std::vector<uint32_t>{std::min(lienA, lienB), std::max(lienA, lienB)}));
    const struct
    {
        uint32_t Type;
        bool Verte, Grise;
    } cas[] = {{Cours, true, false}, {TD, false, true}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Type);
        EXPECT_EQ(maths->EstCocheVerteDeType(k.Type), k.Verte);
        EXPECT_EQ(maths->EstCocheGriseDeType(k.Type), k.Grise);
    }
    EXPECT_EQ(maths->ApportDeTypeEnTexte(Cours), QStringLiteral("30h00"));
    // Nobody takes the physics: neither green nor grey.
    EXPECT_FALSE(T.GetElementDeLigne(3)->EstCocheVerteDeType(Cours));
    EXPECT_FALSE(T.GetElementDeLigne(3)->EstCocheGriseDeType(Cours));
    EXPECT_FALSE(T.TousLesElementsDeTypeSontCoches(Cours));
    EXPECT_FALSE(T.TousLesElementsDeTypeSontDecoches(Cours));
    EXPECT_TRUE(T.TousLesElementsDeTypeSontDecoches(Typologie(QStringLiteral("TP"))));

    // A third selected promotion that follows nothing: the heading names the two it stands for.
    T.Initialiser(true, {a, b, c});
    ASSERT_FALSE(T.GetElementDeLigne(1)->EstDansToutesRessourcesSelectionnees);
    EXPECT_TRUE(T.GetHint(1).contains(QStringLiteral("6A")) && T.GetHint(1).contains(QStringLiteral("6B")))
        << T.GetHint(1).toStdString();
    EXPECT_FALSE(T.GetHint(1).contains(QStringLiteral("6C")));
    EXPECT_TRUE(T.GetHint(2).isEmpty());
}

// By name a group sorts by its label among plain subjects, its subjects right after the label
// row; by code plain subjects come first, then the groups.
TEST_F(AffichageCursusDePromo, LesMatieresDUnGroupeSuiventLeurLibelle)
{
    const uint32_t options = Libelle(QStringLiteral("Options"), 6);
    Entree(Matiere(QStringLiteral("Allemand"), QStringLiteral("D"), 30), TypeGenreApport::ApportCursus, Licence, options);
    Entree(Matiere(QStringLiteral("Anglais"), QStringLiteral("B"), 40), TypeGenreApport::ApportCursus, Licence, options);
    Suivre(Promo(QStringLiteral("6A")), Licence);
    const uint32_t promo = F.Base->XiRessourceCursus()->Get(F.Base->XiRessourceCursus()->NumerosArticles().front()).NumeroRessource;

    const struct
    {
        TypeParamChampTri Champ;
        QStringList Ordre;
    } cas[] = {
        {TypeParamChampTri::CT_Nom,
         {QStringLiteral("Maths"), QStringLiteral("[Options]"), QStringLiteral("  Allemand"), QStringLiteral("  Anglais"),
          QStringLiteral("Physique")}},
        {TypeParamChampTri::CT_Code,
         {QStringLiteral("Maths"), QStringLiteral("Physique"), QStringLiteral("[Options]"), QStringLiteral("  Anglais"),
          QStringLiteral("  Allemand")}},
    };
    for (const auto& k : cas) {
        ChampTri(k.Champ);
        TAffichageCursusDePromo T(C);
        T.Initialiser(true, {promo});
        QStringList attendu{QStringLiteral("# Licence")};
        attendu << k.Ordre;
        EXPECT_EQ(LignesApports(T), attendu) << int(k.Champ);
        const TypeAffichageCursusDePromo* libelle = T.GetElementDeLigne(LigneDe(T, QStringLiteral("Options")));
        EXPECT_TRUE(libelle->EstLigneLibelleAuChoix);
        EXPECT_EQ(libelle->ECTS, QStringLiteral("6"));
        EXPECT_EQ(libelle->NatureApport, TypeNatureApport::NA_AuChoix);
        EXPECT_EQ(T.GetElementDeLigne(LigneDe(T, QStringLiteral("Anglais")))->LibelleMatiereCursus, QStringLiteral("Options"));
    }
}

TEST_F(AffichageCursusDePromo, PliageDesTitresEtCompteurs)
{
    const uint32_t options = Libelle(QStringLiteral("Options"));
    Entree(Matiere(QStringLiteral("Allemand")), TypeGenreApport::ApportCursus, Licence, options);
    Entree(Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportCursus, Licence, options);
    const uint32_t master = Cursus(QStringLiteral("Master"), QStringLiteral("MA"));
    Entree(Matiere(QStringLiteral("Chimie")), TypeGenreApport::ApportCursus, master);
    const uint32_t a = Promo(QStringLiteral("6A"));
    const uint32_t b = Promo(QStringLiteral("6B"));
    Suivre(a, Licence);
    Suivre(b, Licence);
    Suivre(b, master);

    TAffichageCursusDePromo deploye(C);
    deploye.Initialiser(true, {a, b});
    const QStringList tout = LignesApports(deploye);
    ASSERT_EQ(tout.size(), 2 + 5 + 1) << tout.join(QLatin1Char('|')).toStdString();
    // Subjects count without the label row; the selection counts label rows, not headings.
    EXPECT_EQ(deploye.NombreMatieresCursus(), 5);
    std::vector<int32_t> toutes;
    for (int32_t l = 1; l <= deploye.NombreArticlesVisibles(); ++l)
        toutes.push_back(l);
    // The row table's own selection: no list is on show in this test.
    deploye.SetSelection(toutes);
    EXPECT_EQ(deploye.NombreLignesSelectionnees(), 6);

    // Folding the first heading hides its five rows only.
    deploye.PloyerOuDeployerLElementDeRang(1);
    EXPECT_EQ(deploye.NombreArticlesVisibles(), 3);
    // A subject row does not fold.
    deploye.PloyerOuDeployerLElementDeRang(3);
    EXPECT_EQ(deploye.NombreArticlesVisibles(), 3);
    deploye.ToutDeployer(false);
    EXPECT_EQ(LignesApports(deploye), (QStringList{QStringLiteral("# Licence"),
                                                    QStringLiteral("# Master")}));
    deploye.ToutDeployer(true);
    EXPECT_EQ(LignesApports(deploye), tout);

    // Built folded then unfolded: the same rows, one label row for the group.
    TAffichageCursusDePromo plie(C);
    plie.Initialiser(false, {a, b});
    EXPECT_EQ(plie.NombreArticlesVisibles(), 2);
    plie.ToutDeployer(true);
    EXPECT_EQ(LignesApports(plie), tout);
    EXPECT_EQ(tout.count(QStringLiteral("[Options]")), 1);
}

TEST_F(AffichageCursusDePromo, DeuxCalendriersEtPeriodes)
{
    const uint32_t annuel = Calendrier(QStringLiteral("Annuel"));
    const uint32_t semestres = Calendrier(QStringLiteral("Semestres"));
    const uint32_t a = Promo(QStringLiteral("6A"), annuel);
    const uint32_t b = Promo(QStringLiteral("6B"), annuel);
    const uint32_t c = Promo(QStringLiteral("6C"), semestres);
    Suivre(a, Licence, 2);
    Suivre(b, Licence, 0);
    Suivre(c, Licence, 0);

    TAffichageCursusDePromo T(C);
    T.Initialiser(true, {a, b});
    EXPECT_TRUE(T.MemeCalendrier());
    EXPECT_EQ(T.NumeroCalendrier(), annuel);
    // The whole year first, then the second period: two headings of one calendar.
    ASSERT_EQ(T.NombreArticlesVisibles(), 6);
    EXPECT_EQ(T.GetElementDeLigne(1)->Periode, 0u);
    EXPECT_EQ(T.GetElementDeLigne(4)->Periode, 2u);

    // Same cursus, same period, other calendars: kept apart.
    T.Initialiser(true, {b, c});
    EXPECT_FALSE(T.MemeCalendrier());
    EXPECT_EQ(T.NumeroCalendrier(), 0u);
    EXPECT_EQ(T.NombreArticlesVisibles(), 6);
}

TEST_F(AffichageCursusDePromo, LaSelectionEstRelueApresUnChangement)
{
    const uint32_t a = Promo(QStringLiteral("6A"));
    const uint32_t b = Promo(QStringLiteral("6B"));
    const uint32_t lienA = Suivre(a, Licence);
    const uint32_t lienB = Suivre(b, Licence);
    const uint32_t priseA = Prendre(lienA, MathsCM);

    TAffichageCursusDePromo T(C);
    T.Initialiser(true, {a, b});
    const int32_t maths = LigneDe(T, QStringLiteral("Maths"));
    // The row table's own selection: no list is on show in this test.
    T.SetSelection({maths});
    EXPECT_TRUE(T.AuMoinsUnEltSelectionneEstCoche(Cours));
    EXPECT_TRUE(T.AuMoinsUnEltSelectionneEstDecoche(Cours));
    EXPECT_TRUE(T.GetElementDeLigne(maths)->EstCocheGriseDeType(Cours));

    const uint32_t priseB = Prendre(lienB, MathsCM);
    T.MettreAJourAffichageSelection();
    const int32_t relue = LigneDe(T, QStringLiteral("Maths"));
    EXPECT_EQ(T.GetSelection(), (std::vector<int32_t>{relue}));
    const TypeAffichageCursusDePromo* L = T.GetElementDeLigne(relue);
    EXPECT_TRUE(L->EstCocheVerteDeType(Cours));
    EXPECT_FALSE(L->EstCocheGriseDeType(Cours));
    EXPECT_EQ(L->NumerosRessources, (std::vector<uint32_t>{a, b}));
    EXPECT_FALSE(T.AuMoinsUnEltSelectionneEstDecoche(Cours));
    EXPECT_EQ(T.NombreArticlesVisibles(), 3);

    // A subject taken out of the cursus loses its row and its selection.
    F.Base->XiPersonnalisationCursus()->DetruireCS(priseA);
    F.Base->XiPersonnalisationCursus()->DetruireCS(priseB);
    F.Base->XiApportCursus()->DetruireCS(MathsCM);
    F.Base->XiApportCursus()->DetruireCS(MathsTD);
    F.Base->XiMatiereCursus()->DetruireCS(Maths);
    T.MettreAJourAffichageSelection();
    EXPECT_TRUE(T.GetSelection().empty());
    EXPECT_EQ(LignesApports(T), (QStringList{QStringLiteral("# Licence"), QStringLiteral("Physique")}));
}

} // namespace
} // namespace orv
