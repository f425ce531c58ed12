// The rows of the subject choice on a base built in the test: subjects common to every cursus
// not offered, the mixed mark of labels that do not all hold a subject, the "none" heading of
// subjects without code, and the typed search.

#include "screens/cursus/choix/AffichageSelecMatieres.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/matieres/Matiere.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Runs the table on a real base. Extraites is what the context serves as extracted subjects; the
// callbacks for sub-families and display names stay empty, so the rows show stored names.
class AffichageSelecMatieres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The heading texts are looked up by key through the translations, so they are loaded
        // before a table is built; the tests expect "Aucun" from here.
        ASSERT_TRUE(Traductions.Charger({{"SupConstAucun1", "Aucun"}, {"SupConstSans_rubrique2", "Sans rubrique"}}));
        // The lambda reads Extraites when it is called, so subjects created after SetUp but before
        // Initialiser are seen.
        Contexte.MatieresSelonExtraction = [this](int32_t AGenre) {
            return AGenre == 0 ? Extraites : std::vector<uint32_t>{};
        };
    }
    // Creates the subject by name, then reads it back and stores it again with its code. Extraites
    // keeps the order of creation, on which the last test relies.
    uint32_t MatiereSelec(const QString& ALibelle, const QString& ACode)
    {
        const uint32_t n = F.Matiere(ALibelle);
        TypeMatiere m = F.Base->XiMatiere()->Get(n);
        m.CodeMatiere = ACode;
        F.Base->XiMatiere()->ModifierCS(n, m);
        Extraites.push_back(n);
        return n;
    }
    uint32_t CursusSelec(const QString& ALibelle) { return F.Cursus(ALibelle, QString()); }
    uint32_t LibelleSelec(const QString& ATexte) { return F.LibelleAuChoix(ATexte); }
    void Placer(uint32_t AMatiere, uint32_t ACursus, uint32_t ALibelle = 0)
    {
        // A fatal assertion leaves only this helper, not the test that called it, and needs a
        // function returning void.
        ASSERT_NE(F.EntreeMatiere(AMatiere, TypeGenreApport::ApportCursus, ACursus, ALibelle), 0u);
    }
    // The rows shown: headings as "[key]", subjects by name.
    QStringList Rangs(const TAffichageSelecMatieres& T) const
    {
        QStringList r;
        TypeAffichageSelecMatiere L;
        for (int32_t rang = 1; T.GetElementDeRang(rang, L); ++rang)
            r << (L.EstRubrique() ? QLatin1Char('[') + L.ValeurLigneTri + QLatin1Char(']') : L.Nom);
        return r;
    }
    // Gives 0, which is no valid rank, when the subject is absent or under a folded heading.
    int32_t RangDeNom(const TAffichageSelecMatieres& T, const QString& ANom) const
    {
        TypeAffichageSelecMatiere L;
        for (int32_t rang = 1; T.GetElementDeRang(rang, L); ++rang)
            if (!L.EstRubrique() && L.Nom == ANom)
                return rang;
        return 0;
    }

    test::TBaseEssaiVide F;
    test::TTraductionsEssai Traductions;
    std::vector<uint32_t> Extraites;
    // Holds a reference to the base owned by F, so F must be declared before it.
    TContexteSelecMatieres Contexte{*F.Base, {}, {}, {}, {}};
};

// Maths is in both cursus and disappears together with its heading [M]; Chimie is in one only and
// stays on offer.
TEST_F(AffichageSelecMatieres, UneMatiereDeTousLesCursusNEstPasProposee)
{
    const uint32_t licence = CursusSelec(QStringLiteral("Licence"));
    const uint32_t master = CursusSelec(QStringLiteral("Master"));
    const uint32_t maths = MatiereSelec(QStringLiteral("Maths"), QStringLiteral("MA"));
    const uint32_t chimie = MatiereSelec(QStringLiteral("Chimie"), QStringLiteral("CH"));
    MatiereSelec(QStringLiteral("Biologie"), QStringLiteral("BI"));
    Placer(maths, licence);
    Placer(maths, master);
    Placer(chimie, licence);
    TAffichageSelecMatieres T(Contexte);
    T.Initialiser({licence, master}, {}, TypeGenreApport::ApportCursus, TypeColonneSelecMatiere::Libelle, 0, false);
    // Nothing starts checked: the headings stay folded.
    EXPECT_EQ(Rangs(T), (QStringList{QStringLiteral("[B]"), QStringLiteral("[C]")}));
    // Rank 2 is [C]. Once it opens, Chimie takes rank 3.
    T.PloyerOuDeployerLaRubriqueDeRang(2);
    EXPECT_EQ(Rangs(T), (QStringList{QStringLiteral("[B]"), QStringLiteral("[C]"), QStringLiteral("Chimie")}));
    TypeAffichageSelecMatiere L;
    ASSERT_TRUE(T.GetElementDeRang(3, L));
    EXPECT_EQ(L.EtatCoche, TypeEtatCocheOV::Decoche);
    T.CocherOuDecocherLElementDeRang(3);
    EXPECT_EQ(T.NumerosMatieresCochees(), std::vector<uint32_t>{chimie});
    // The same row is rank 3 but position 2, since this list counts from 0.
    EXPECT_EQ(T.GetRangElementsCoches(), std::vector<int32_t>{2});
    // A heading is neither checked nor counted.
    T.CocherOuDecocherLElementDeRang(1);
    EXPECT_EQ(T.NumerosMatieresCochees(), std::vector<uint32_t>{chimie});
}

// Two labels of which one holds the subject: mixed, its heading open; one click unchecks it.
TEST_F(AffichageSelecMatieres, MixteQuandUnSeulLibelleALaMatiere)
{
    const uint32_t licence = CursusSelec(QStringLiteral("Licence"));
    const uint32_t anglais = MatiereSelec(QStringLiteral("Anglais"), QStringLiteral("ANG"));
    const uint32_t russe = MatiereSelec(QStringLiteral("Russe"), QStringLiteral("RU"));
    const uint32_t l1 = LibelleSelec(QStringLiteral("Langues"));
    const uint32_t l2 = LibelleSelec(QStringLiteral("Options"));
    Placer(anglais, licence, l1);
    Placer(russe, licence, l2);
    TAffichageSelecMatieres T(Contexte);
    // Labels are given, so the filter on common subjects does not apply. Each subject is held by
    // one label of the two and starts mixed.
    T.Initialiser({licence}, {l1, l2}, TypeGenreApport::ApportCursus, TypeColonneSelecMatiere::Libelle, 0, false);
    const int32_t rang = RangDeNom(T, QStringLiteral("Anglais"));
    ASSERT_GT(rang, 0) << Rangs(T).join(QLatin1Char(',')).toStdString();
    TypeAffichageSelecMatiere L;
    ASSERT_TRUE(T.GetElementDeRang(rang, L));
    EXPECT_EQ(L.EtatInitialCoche, TypeEtatCocheOV::Mixte);
    // Anglais is the only subject under A, so the row just before it is its heading.
    ASSERT_TRUE(T.GetElementDeRang(rang - 1, L));
    EXPECT_TRUE(L.EstRubrique() && L.EstDeploye);
    T.CocherOuDecocherLElementDeRang(rang);
    // Russe was not clicked and is still mixed, so it is in neither list.
    EXPECT_EQ(T.NumerosMatieresDecochees(), std::vector<uint32_t>{anglais});
    EXPECT_EQ(T.GetRangElementsDecoches(), std::vector<int32_t>{rang - 1});
    EXPECT_TRUE(T.NumerosMatieresCochees().empty());
}

// By code: the subjects without code under "none", first; the typed search lands on the first
// subject whose field begins with the text, whatever the heading.
TEST_F(AffichageSelecMatieres, SansCodeEnPremierEtRechercheTapee)
{
    // No subject is placed in this cursus, so all four are offered.
    const uint32_t licence = CursusSelec(QStringLiteral("Licence"));
    MatiereSelec(QStringLiteral("Zoologie"), QStringLiteral("ZOO"));
    MatiereSelec(QStringLiteral("Algèbre"), QString());
    MatiereSelec(QStringLiteral("Analyse"), QStringLiteral("ANA"));
    MatiereSelec(QStringLiteral("Anatomie"), QStringLiteral("ANT"));
    TAffichageSelecMatieres T(Contexte);
    T.Initialiser({licence}, {}, TypeGenreApport::ApportCursus, TypeColonneSelecMatiere::Code, 0, false);
    // Goes from the last rank to the first: opening a heading moves only the rows after it, so the
    // ranks still to visit stay right.
    for (int32_t r = T.NombreArticlesVisibles(); r >= 1; --r)
        T.PloyerOuDeployerLaRubriqueDeRang(r);
    EXPECT_EQ(Rangs(T), (QStringList{QStringLiteral("[Aucun]"), QStringLiteral("Algèbre"), QStringLiteral("[A]"),
                                     QStringLiteral("Analyse"), QStringLiteral("Anatomie"), QStringLiteral("[Z]"),
                                     QStringLiteral("Zoologie")}));
    // In the list above, "ant" skips code ANA at rank 4 and stops on ANT at rank 5. 7 comes up for
    // two reasons: "z" finds ZOO at rank 7, while "x" finds nothing and gets the number of rows.
    const struct
    {
        const char* texte;
        int32_t rang;
    } cas[] = {{"ant", 5}, {"AN", 4}, {"z", 7}, {"x", 7}};
    for (const auto& c : cas)
        EXPECT_EQ(T.GetRangPourParseur(QString::fromUtf8(c.texte)), c.rang) << c.texte;

    // By name the same search reads names.
    T.Initialiser({licence}, {}, TypeGenreApport::ApportCursus, TypeColonneSelecMatiere::Libelle, 0, false);
    // Initialiser has rebuilt the rows with every heading folded, so they are opened again.
    for (int32_t r = T.NombreArticlesVisibles(); r >= 1; --r)
        T.PloyerOuDeployerLaRubriqueDeRang(r);
    // "anat" passes over Algèbre and Analyse and stops on Anatomie, the fourth subject created.
    EXPECT_EQ(T.NumeroDuRang(T.GetRangPourParseur(QStringLiteral("anat"))), Extraites[3]);
}

} // namespace
} // namespace orv
