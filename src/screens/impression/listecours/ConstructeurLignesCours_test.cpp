/*
 * Builds the lines of small courses in a table held in memory and checks what each line carries.
 * Every case goes the same way: CoursEssaiConstructeur makes a placed course over weeks 1 to 4,
 * ConstruireEssaiCours runs the constructor on it with the chosen detail options, and the test
 * reads the table's rows, counted from 1. A recording implementation of the details interface
 * stands for the course's owner, so the tests can also tell how often the owner was asked to fill
 * a line. Texts from that recorder hold week numbers, which makes the weeks behind a printed
 * period readable in the expectations.
 */
#include "screens/impression/listecours/ConstructeurLignesCours.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using namespace orv;

namespace {

TypeDomaine SemainesConstructeurCours(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

const TypeDomaine QuatreSemainesConstructeur = SemainesConstructeurCours({1, 2, 3, 4});

// Details recorded: the course's row on a line that carries it, dates as "S<week>".
class TDetailsEssaiConstructeurCours : public IDetailsLignesCours
{
public:
    // One entry for each call of RemplirDetails, holding its APremierBloc; the size tells how many
    // lines were filled by the owner.
    std::vector<bool> Appels;
    void RemplirDetails(TypeImpressionCours& ALigne, bool APremierBloc) override
    {
        Appels.push_back(APremierBloc);
        // An empty row is enough: the tests look only at whether the pointer is null.
        ALigne.Ligne = std::make_shared<TypeAffichageListeCours>();
    }
    uint32_t CouleurEtat() override { return 0x0000FF; }
    QString TexteDebut(const TypeDomaine& ASemaines) override
    {
        // The first week alone identifies the block: weeks 1 and 2 give "du 1".
        return QStringLiteral("du %1").arg(ASemaines.PremiereSemaine());
    }
    QString TexteDateSemaine(uint32_t ASemaine) override { return QStringLiteral("S%1").arg(ASemaine); }
};

TypeCoursLignesImpression CoursEssaiConstructeur(std::initializer_list<const char*> AProfs,
                                                 std::vector<TypeRessourceLigneCours> ASalles)
{
    TypeCoursLignesImpression c;
    // Placed, so the course's own weeks are SemainesPlacees; a test that changes the state to
    // APoser with Mobile makes the potential weeks count instead.
    c.Etat = TypeEtatCours::Pose;
    c.SemainesPlacees = QuatreSemainesConstructeur;
    c.SemainesPotentielles = QuatreSemainesConstructeur;
    // Teachers are numbered from 1 in the order given, so each is a distinct resource present over
    // all four weeks; only the rooms passed by a test can split the weeks into blocks.
    uint32_t n = 1;
    for (const char* p : AProfs)
        c.Profs.push_back({n++, QString::fromUtf8(p), QuatreSemainesConstructeur});
    c.Salles = std::move(ASalles);
    return c;
}

struct TypeResultatConstructeurCours
{
    TTableImpressionCours Table;
    TDetailsEssaiConstructeurCours Details;
};

// Fills a result owned by the caller, since the constructor keeps a reference to the table. A
// fresh result is needed for each case, otherwise the recorded calls of an earlier one would
// remain.
void ConstruireEssaiCours(TypeResultatConstructeurCours& AResultat, const TypeCoursLignesImpression& ACours,
                          bool AParPeriode, bool AParSeance, bool ARedondance = false)
{
    TypeReglagesLignesCours reglages;
    // The processing weeks cover all the course's weeks, so none is cut off by this setting.
    reglages.SemainesTraitement = QuatreSemainesConstructeur;
    reglages.Options.AvecCoursParPeriode = AParPeriode;
    reglages.Options.AvecCoursParSeance = AParSeance;
    reglages.Options.AvecRedondance = ARedondance;
    TConstructeurLignesCours(AResultat.Table, reglages).AjouterCours(ACours, AResultat.Details);
}

} // namespace

TEST(ConstructeurLignesCours, TroisProfesseursEtUneSalleUtiliseeDeuxFois)
{
    // Redundancy changes neither the count of lines nor their texts here, only whether the
    // following lines carry the display row.
    for (bool redondance : {false, true}) {
        const TypeCoursLignesImpression cours = CoursEssaiConstructeur(
            {"Durand", "Martin", "Petit"},
            {{7, QStringLiteral("B12"), QuatreSemainesConstructeur}, {7, QStringLiteral("B12"), QuatreSemainesConstructeur}});
        TypeResultatConstructeurCours r;
        ConstruireEssaiCours(r, cours, false, false, redondance);
        // An assertion that stops the test, because rows 1 to 3 are read just after.
        ASSERT_EQ(r.Table.Nombre(), 3) << redondance;
        // Room number 7 is listed twice, so it takes one line with its count instead of two lines.
        EXPECT_EQ(r.Table.Ligne(1).ParLigne.Salle, QStringLiteral("B12 (2)"));
        EXPECT_EQ(r.Table.Ligne(1).TraitCours, CadreFerme);
        const char* profs[] = {"Durand", "Martin", "Petit"};
        for (int32_t i = 1; i <= 3; ++i) {
            EXPECT_EQ(r.Table.Ligne(i).ParLigne.Prof, QString::fromUtf8(profs[i - 1]));
            EXPECT_EQ(r.Table.Ligne(i).TabColFontCouleur[3], 0x0000FFu);
        }
        EXPECT_TRUE(r.Table.Ligne(2).ParLigne.Salle.isEmpty());
        EXPECT_EQ(r.Table.Ligne(2).Ligne != nullptr, redondance);
        EXPECT_EQ(r.Details.Appels, (std::vector<bool>{true}));
    }
}

TEST(ConstructeurLignesCours, BlocsSelonLeDetailDemande)
{
    // A room absent the third week.
    const TypeCoursLignesImpression cours =
        CoursEssaiConstructeur({"Durand"}, {{7, QStringLiteral("B12"), SemainesConstructeurCours({1, 2, 4})}});
    struct Cas {
        const char* Nom;
        bool ParPeriode, ParSeance;
        std::vector<uint8_t> Cadres;
        std::vector<QString> Periodes;
    };
    // The room's weeks 1, 2 and 4 cut the course into three blocks: 1-2, 3 and 4. Week 4 has the
    // same resources as weeks 1-2 but does not join them, because week 3 lies between. In the
    // frames, 8 is present on the first block (13 = 8 + 5) and 2 on the last (7 = 5 + 2); an
    // undivided course has both, 15.
    const Cas cas[] = {
        {"sans detail", false, false, {15}, {QStringLiteral("du 1")}},
        {"par periode", true, false, {13, 5, 7}, {QStringLiteral("du 1"), QStringLiteral("du 3"), QStringLiteral("du 4")}},
        // One line a session: the block of two weeks has two lines, one date each.
        {"par seance", false, true, {13, 13, 5, 7},
         {QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3"), QStringLiteral("S4")}},
    };
    for (const Cas& c : cas) {
        TypeResultatConstructeurCours r;
        ConstruireEssaiCours(r, cours, c.ParPeriode, c.ParSeance);
        std::vector<uint8_t> cadres;
        std::vector<QString> periodes;
        for (int32_t i = 1; i <= r.Table.Nombre(); ++i) {
            cadres.push_back(r.Table.Ligne(i).TraitCours);
            periodes.push_back(r.Table.Ligne(i).ParLigne.Periode);
        }
        EXPECT_EQ(cadres, c.Cadres) << c.Nom;
        EXPECT_EQ(periodes, c.Periodes) << c.Nom;
        // The details belong to the first block only.
        EXPECT_EQ(r.Details.Appels, (std::vector<bool>{true})) << c.Nom;
    }
}

TEST(ConstructeurLignesCours, ParentsEnfantsEtCoursMobiles)
{
    // A parent is never detailed; its lines are in italics.
    {
        TypeCoursLignesImpression pere = CoursEssaiConstructeur(
            {"Durand", "Martin"}, {{7, QStringLiteral("B12"), SemainesConstructeurCours({1})}});
        // The room of week 1 alone would split a detailed course; the two lines expected below are
        // one for each teacher, in a single closed block.
        pere.Famille = TypeFamilleLigneCours::Pere;
        TypeResultatConstructeurCours r;
        ConstruireEssaiCours(r, pere, false, true);
        ASSERT_EQ(r.Table.Nombre(), 2);
        for (int32_t i = 1; i <= 2; ++i) {
            EXPECT_EQ(r.Table.Ligne(i).Cours, TypeFamilleLigneCours::Pere);
            EXPECT_TRUE(r.Table.Ligne(i).TabColFontStyle[5] & StyleItalique);
            EXPECT_EQ(r.Table.Ligne(i).TraitCours, CadreFerme);
        }
    }
    // The last child is marked so on its last block only.
    {
        // The room comes in at week 3, which gives the blocks 1-2 and 3-4, one line each.
        TypeCoursLignesImpression fils =
            CoursEssaiConstructeur({"Durand"}, {{7, QStringLiteral("B12"), SemainesConstructeurCours({3, 4})}});
        fils.Famille = TypeFamilleLigneCours::Fils;
        fils.DernierFils = true;
        TypeResultatConstructeurCours r;
        ConstruireEssaiCours(r, fils, true, false);
        ASSERT_EQ(r.Table.Nombre(), 2);
        EXPECT_EQ(r.Table.Ligne(1).Cours, TypeFamilleLigneCours::Fils);
        EXPECT_EQ(r.Table.Ligne(2).Cours, TypeFamilleLigneCours::DernierFils);
        EXPECT_FALSE(r.Table.Ligne(1).TabColFontStyle[5] & StyleItalique);
    }
    // An unplaced mobile course is one block showing its mobile sessions.
    {
        TypeCoursLignesImpression mobile = CoursEssaiConstructeur({"Durand"}, {});
        mobile.Etat = TypeEtatCours::APoser;
        mobile.Mobile = true;
        // Three potential weeks against four placed ones, so the 3 in the text can come only from
        // the potential weeks.
        mobile.SemainesPotentielles = SemainesConstructeurCours({1, 2, 3});
        TypeResultatConstructeurCours r;
        ConstruireEssaiCours(r, mobile, false, true);
        ASSERT_EQ(r.Table.Nombre(), 1);
        EXPECT_EQ(r.Table.Ligne(1).ParLigne.Periode, QStringLiteral("3 séances mobiles"));
        // Week 2 alone: the text gives the count of weeks, 1, and not the week's number.
        mobile.SemainesPotentielles = SemainesConstructeurCours({2});
        EXPECT_EQ(TConstructeurLignesCours::TexteSeancesMobiles(mobile), QStringLiteral("1 séance mobile"));
    }
}
