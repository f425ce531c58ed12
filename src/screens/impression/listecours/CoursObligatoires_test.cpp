#include "screens/impression/listecours/CoursObligatoires.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace orv;

namespace {

TypeImpressionCours LigneCoursObligatoire(TypeFamilleLigneCours AFamille)
{
    TypeImpressionCours l;
    l.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS;
    l.Cours = AFamille;
    l.StrDuree = QStringLiteral("1h00");
    l.StrJourHeure = QStringLiteral("lundi 8h00");
    l.StrMatiere = QStringLiteral("Maths");
    l.StrPeriodeAnnuelle = QStringLiteral("annuelle");
    l.StrFamille = QStringLiteral("famille");
    l.StrCreateur = QStringLiteral("createur");
    l.StrCursus = QStringLiteral("cursus");
    l.StrEff = QStringLiteral("30");
    l.EtatCours = TypeEtatCours::Pose;
    l.PresOblig = true;
    return l;
}

} // namespace

TEST(CoursObligatoires, EnfantSeulImprimeSonParentAvantLui)
{
    const std::map<uint32_t, uint32_t> peres = {{11, 10}, {12, 10}};
    auto pere = [&](uint32_t c) { auto it = peres.find(c); return it == peres.end() ? 0u : it->second; };
    EXPECT_EQ(RassemblerCoursObligatoires({12, 5, 11}, pere), (std::vector<uint32_t>{10, 12, 5, 11}));
    EXPECT_EQ(RassemblerCoursObligatoires({10, 11}, pere), (std::vector<uint32_t>{10, 11}));

    // The parent's line: no day and hour, no state, no call mark; a child's: no duration.
    using C = TypeColonneCours;
    const TypeImpressionCours parent = LigneCoursObligatoire(TypeFamilleLigneCours::Pere);
    EXPECT_TRUE(CelluleCoursObligatoire(parent, C::ColCoursJourHeure, false).Texte.isEmpty());
    EXPECT_TRUE(CelluleCoursObligatoire(parent, C::ColCoursEtat, false).Image.isEmpty());
    EXPECT_TRUE(CelluleCoursObligatoire(parent, C::ColCoursAppelOblig, false).Image.isEmpty());
    EXPECT_EQ(CelluleCoursObligatoire(parent, C::ColCoursDuree, false).Texte, QStringLiteral("1h00"));
    const TypeImpressionCours enfant = LigneCoursObligatoire(TypeFamilleLigneCours::Fils);
    EXPECT_TRUE(CelluleCoursObligatoire(enfant, C::ColCoursDuree, false).Texte.isEmpty());
    EXPECT_EQ(CelluleCoursObligatoire(enfant, C::ColCoursJourHeure, false).Texte, QStringLiteral("lundi 8h00"));
    EXPECT_EQ(CelluleCoursObligatoire(enfant, C::ColCoursEtat, false).Image, QStringLiteral("EtatPlace"));
    EXPECT_TRUE(CelluleCoursObligatoire(enfant, C::ColCoursEtat, true).Image.isEmpty());
    EXPECT_EQ(CelluleCoursObligatoire(enfant, C::ColCoursAppelOblig, false).Image, QStringLiteral("CocheVerte"));
    EXPECT_TRUE(CelluleCoursObligatoire(enfant, C::ColCoursMatiere, false).Retrait);
}

TEST(CoursObligatoires, ColonnesOffertesEtTextesImprimes)
{
    using C = TypeColonneCours;
    const TypeImpressionCours simple = LigneCoursObligatoire(TypeFamilleLigneCours::Simple);
    // These columns can be chosen and print what the course list prints for them.
    struct Cas { C Colonne; const char* Texte; };
    const Cas cas[] = {{C::ColCoursPeriodeAnnuelle, "annuelle"}, {C::ColCoursFamille, "famille"},
                       {C::ColCoursCreateur, "createur"}, {C::ColCoursCursus, "cursus"}};
    for (const Cas& c : cas) {
        EXPECT_TRUE(ColonneAutoriseeCoursObligatoire(c.Colonne)) << int(c.Colonne);
        EXPECT_EQ(CelluleCoursObligatoire(simple, c.Colonne, false).Texte, QString::fromUtf8(c.Texte)) << int(c.Colonne);
    }
    EXPECT_FALSE(ColonneAutoriseeCoursObligatoire(C::ColCoursEff));
    EXPECT_TRUE(CelluleCoursObligatoire(simple, C::ColCoursEff, false).Texte.isEmpty());
    EXPECT_FALSE(ColonneAutoriseeCoursObligatoire(C::ColCoursBidon));
    int obligatoires = 0;
    for (int32_t i = 0; i < NombreColonnesCoursImprimees; ++i)
        obligatoires += ColonneObligatoireCoursObligatoire(TypeColonneCours(i)) ? 1 : 0;
    EXPECT_EQ(obligatoires, 3);
}

TEST(CoursObligatoires, ColonnesQuiTiennentSurLaPage)
{
    struct Cas { const char* Nom; std::vector<int32_t> Largeurs; int32_t Visible; std::vector<int32_t> Attendu; };
    const Cas cas[] = {
        {"tout tient", {300, 500}, 1000, {300, 500}},
        {"la derniere retrecie", {300, 500, 400, 100}, 1000, {300, 500, 200}},
        {"atteindre le bord suffit a retrecir", {300, 700, 100}, 1000, {300, 700}},
        {"une seule trop large", {1500}, 1000, {1000}},
        {"rien", {}, 1000, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LargeursColonnesQuiTiennent(c.Largeurs, c.Visible), c.Attendu) << c.Nom;
}

// The children's band joins them and ends halfway down the family's last one, unless nothing
// follows it; a heading between the family and the next course does not count.
TEST(CoursObligatoires, LaBandeDesEnfantsSArreteAuMilieuDuDernier)
{
    using F = TypeFamilleLigneCours;
    enum : int { Cumul = -1 };
    struct Cas { const char* Nom; std::vector<int> Lignes; int32_t Rang; bool Moitie; };
    const Cas cas[] = {
        {"un enfant suivi d'un enfant", {int(F::Pere), int(F::Fils), int(F::DernierFils), int(F::Simple)}, 2, false},
        {"le dernier avant un cours", {int(F::Pere), int(F::Fils), int(F::DernierFils), int(F::Simple)}, 3, true},
        {"le dernier avant une autre famille", {int(F::Pere), int(F::DernierFils), int(F::Pere), int(F::DernierFils)}, 2, true},
        {"le dernier de la liste", {int(F::Pere), int(F::Fils), int(F::DernierFils)}, 3, false},
        {"une rubrique avant le cours suivant", {int(F::Pere), int(F::DernierFils), Cumul, int(F::Simple)}, 2, true},
        {"une rubrique en fin de liste", {int(F::Pere), int(F::DernierFils), Cumul}, 2, false},
    };
    for (const Cas& c : cas) {
        TTableImpressionCours table;
        for (const int l : c.Lignes) {
            if (l == Cumul) {
                AjouterLigneCumulCours(table, QStringLiteral("rubrique"));
                continue;
            }
            table.Fenetre() = LigneCoursObligatoire(F(l));
            table.Creer();
        }
        EXPECT_EQ(BandeFilsSurMoitieHaute(table, c.Rang), c.Moitie) << c.Nom;
    }
}
