// The rows of the general planning's selection box over the test base, without a box: what is
// offered (never a resource already shown; an extracted class's TD with the "extracted only"
// strip), the tree of a family sort (a room group under every sub-family of its rooms, the
// heading without rubric last), classes as a tree even by name, teachers as a flat list with
// type-ahead, and the sort and strip remembered whatever the box's outcome.
#include "screens/planning/plannings/AffichageSelecPlanningGeneral.h"
#include "screens/planning/plannings/ChoixRessourcesPlanningGeneral.h"
#include "screens/planning/plannings/ContenuSelecPlanningGeneral.h"
#include "screens/planning/plannings/RelationsPlanningGeneral.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/matieres/Famille.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/BoiteSelectionEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessources.h"

#include "screens/listes/fiche/testing/FamillesEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

// Common ground of the tests: a test base and the two texts that the expectations spell out, "Sans
// rubrique" as the last heading of a family sort and "Nom" as the label of the sort by name.
struct SelecPlanningGeneral : ::testing::Test
{
    SelecPlanningGeneral()
    {
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstNom"), QStringLiteral("Nom")}}));
    }
    // Without arguments beyond the kind, nothing is shown yet, the sort is the one by name at rank
    // 0 and resources that are not extracted are offered as well. Each test changes only what it
    // is about.
    TContenuSelecPlanningGeneral Contenu(TypeGenreRessource AGenre, std::set<uint32_t> AAffichees = {},
                                         TMemoireSelecPlanningGeneral AMemoire = {QStringLiteral("Nom"), 0, false})
    {
        return TContenuSelecPlanningGeneral(TContexteSelecPlanningGeneral{*f.Base, {}}, AGenre, std::move(AAffichees),
                                            AMemoire);
    }
    // The resources the content offers after a computation, in its flat order.
    static std::vector<uint32_t> Offertes(TContenuSelecPlanningGeneral& AContenu)
    {
        // The computation has to run before the numbers are read. Its output arguments are of no
        // interest here, only the rows it leaves in the content.
        TTableauEntiers plus, moins;
        int32_t n = 0;
        (void)AContenu.RecalculerChoix(nullptr, plus, moins, n, false);
        return AContenu.NumerosRessources();
    }
    // Every heading and parent row unfolded, then the visible rows: "[heading]", a resource's
    // name, "  name" for a child row.
    static QStringList ToutDeployer(TAffichageSelecPlanningGeneral& ATable)
    {
        // Unfolding a row shifts the ranks after it, so the scan starts again from rank 1 after
        // each one. Rows revealed under a heading are met on a later pass, and the loop ends when
        // a whole pass unfolds nothing.
        for (bool encore = true; encore;) {
            encore = false;
            for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles() && !encore; ++rang) {
                const TypeAffichageSelecPlanningGeneral l = ATable.GetElementDeRang(rang);
                if (l.FEstDeploye)
                    continue;
                if (l.FNiveauCumul == 1) {
                    ATable.PloyerOuDeployerLaRubriqueDeRang(rang);
                    encore = true;
                } else if (l.NombreFils > 0) {
                    ATable.PloyerOuDeployerLaRessourceDeRang(rang);
                    encore = true;
                }
            }
        }
        return Lignes(ATable);
    }
    // Reads the visible rows alone, so what lies under a folded row is missing from the result.
    // Ranks start at 1.
    static QStringList Lignes(TAffichageSelecPlanningGeneral& ATable)
    {
        QStringList r;
        for (uint32_t rang = 1; rang <= ATable.NombreArticlesVisibles(); ++rang) {
            const TypeAffichageSelecPlanningGeneral l = ATable.GetElementDeRang(rang);
            r << (l.FNiveauCumul == 1 ? QStringLiteral("[%1]").arg(l.Rubrique)
                                      : (l.FNumeroArticlePere != 0 ? QStringLiteral("  ") : QString()) + l.Nom);
        }
        return r;
    }
    // Changes the extracted mark on the relation from AR1 to AR2, which must exist. Giving the
    // same number twice, as for 6B, reaches the relation of a resource with itself.
    void MarquerExtraite(uint32_t AR1, uint32_t AR2, bool AExtraite)
    {
        const uint32_t n = f.Base->RequetesRessources()->NumeroRelationRessources(AR1, AR2);
        TypeRelationRessources r = f.Base->XiRelationRessources()->Get(n);
        r.EstExtrait = AExtraite;
        f.Base->XiRelationRessources()->ModifierCS(n, r);
    }

    // Declared before the base, so it is built first and destroyed last.
    test::TTraductionsEssai Traductions;
    TBaseEssaiRelations f;
};

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur)
{
    return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// Shows one resource of each sort and expects it to be missing from the choice. Autre, of the same
// kind, must still be there, so that an empty list cannot pass for a correct one.
TEST_F(SelecPlanningGeneral, UneRessourceDejaMontreeNEstJamaisOfferte)
{
    struct Cas
    {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Montree;
        uint32_t Autre;
    };
    const Cas cas[] = {
        {"enseignant", TypeGenreRessource::Professeur, f.Durand, f.Martin},
        {"classe", TypeGenreRessource::Classe, f.Classe6A, f.Classe6B},
        {"partie", TypeGenreRessource::Classe, f.TD6AG1, f.TD6AG2},
        {"salle", TypeGenreRessource::Salle, f.Salle101, f.Salle102},
        {"salle d'un groupe", TypeGenreRessource::Salle, f.Labo1, f.Labo2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t relation = RelationDeRessource(*f.Base, c.Montree);
        // With 0 the content would be told of no shown resource, and the case would test nothing.
        ASSERT_NE(relation, 0U);
        TContenuSelecPlanningGeneral contenu = Contenu(c.Genre, {relation});
        const std::vector<uint32_t> offertes = Offertes(contenu);
        EXPECT_FALSE(Contient(offertes, c.Montree));
        EXPECT_TRUE(Contient(offertes, c.Autre));
        // Nor in the tree's rows.
        if (contenu.EstModeArbre()) {
            // Child rows carry two leading spaces from Lignes; they are trimmed so that parts and
            // rooms of a group compare by bare name. A content in flat list mode has no tree to
            // look at and skips this step.
            QStringList noms;
            for (const QString& l : ToutDeployer(contenu.TableAff()))
                noms << l.trimmed();
            EXPECT_FALSE(noms.contains(f.Base->XiRessource()->Get(c.Montree).Nom));
            EXPECT_TRUE(noms.contains(f.Base->XiRessource()->Get(c.Autre).Nom));
        }
    }
}

// An extracted mark on the class or on the room group is enough for what lies under it, while a
// resource with neither its own mark nor its mother's is left out.
TEST_F(SelecPlanningGeneral, LeFiltreDesExtraitesOffreLesPartiesDUneClasseExtraite)
{
    // 6A is extracted, not its TD G1; 6B and its TD G1 are not; a room of the extracted Labo
    // group whose own row is not extracted.
    MarquerExtraite(f.Classe6A, f.TD6AG1, false);
    MarquerExtraite(f.Classe6B, f.Classe6B, false);
    MarquerExtraite(f.Classe6B, f.TD6BG1, false);
    MarquerExtraite(f.Labo1, f.Labo1, false);
    struct Cas
    {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Ressource;
        bool QueLesExtraits;
        bool Offerte;
    };
    // 6B's TD appears twice: refused with the filter and offered without it, which shows that the
    // refusal comes from the filter and not from the base.
    const Cas cas[] = {
        {"TD d'une classe extraite", TypeGenreRessource::Classe, f.TD6AG1, true, true},
        {"classe extraite", TypeGenreRessource::Classe, f.Classe6A, true, true},
        {"TD d'une classe non extraite", TypeGenreRessource::Classe, f.TD6BG1, true, false},
        {"classe non extraite", TypeGenreRessource::Classe, f.Classe6B, true, false},
        {"sans le filtre", TypeGenreRessource::Classe, f.TD6BG1, false, true},
        {"salle d'un groupe extrait", TypeGenreRessource::Salle, f.Labo1, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TContenuSelecPlanningGeneral contenu = Contenu(c.Genre, {}, {QStringLiteral("Nom"), 0, c.QueLesExtraits});
        // The single test and the built list must agree. Filtrer is asked first, on a content
        // whose rows have not been computed yet.
        EXPECT_EQ(contenu.Filtrer(c.Ressource), c.Offerte);
        EXPECT_EQ(Contient(Offertes(contenu), c.Ressource), c.Offerte);
    }
    // The strip's change rebuilds the rows.
    TContenuSelecPlanningGeneral contenu = Contenu(TypeGenreRessource::Classe);
    EXPECT_TRUE(Contient(Offertes(contenu), f.Classe6B));
    // Passing true keeps the extracted resources alone: 6B was offered just before and is gone
    // just after.
    contenu.SetAvecNonExtraits(true);
    EXPECT_FALSE(Contient(Offertes(contenu), f.Classe6B));
    EXPECT_FALSE(ToutDeployer(contenu.TableAff()).contains(QStringLiteral("6B")));
}

// Labo has its rooms spread over two sub-families and one room without any, so the group must come
// up three times, each time with only the rooms that belong under that heading.
TEST_F(SelecPlanningGeneral, UnGroupeDeSallesSousChaqueSousFamilleDeSesSalles)
{
    const uint32_t batiment = test::CreerFamilleEssai(*f.Base, TypeGenreFamilles::GF_Salles, QStringLiteral("Bâtiment"));
    // Aile B is created before Aile A, so the expected headings prove a sort by name and not by
    // creation.
    const uint32_t aileB = test::CreerSousFamilleEssai(*f.Base, batiment, QStringLiteral("Aile B"));
    const uint32_t aileA = test::CreerSousFamilleEssai(*f.Base, batiment, QStringLiteral("Aile A"));
    test::ClasserEssai(*f.Base, TypeGenreFamilles::GF_Salles, f.Labo1, aileA, batiment);
    test::ClasserEssai(*f.Base, TypeGenreFamilles::GF_Salles, f.Salle101, aileA, batiment);
    test::ClasserEssai(*f.Base, TypeGenreFamilles::GF_Salles, f.Labo2, aileB, batiment);
    const QStringList libelles = LibellesTrisPlanningGeneral(*f.Base, TypeGenreRessource::Salle);
    const int32_t rang = int32_t(libelles.indexOf(QStringLiteral("Bâtiment")));
    // Ranks 0 to 2 of the room labels are the fixed sorts, so a family starts at 3. A missing
    // label would give -1 and stop the test here.
    ASSERT_GE(rang, 3);
    TContenuSelecPlanningGeneral contenu =
        Contenu(TypeGenreRessource::Salle, {}, {QStringLiteral("Bâtiment"), rang, false});
    EXPECT_GE(contenu.NoTri(), cTriSelecPremiereFamille);
    ASSERT_TRUE(contenu.EstModeArbre());
    (void)Offertes(contenu);
    // Headings first, folded.
    EXPECT_EQ(Lignes(contenu.TableAff()),
              (QStringList{QStringLiteral("[Aile A]"), QStringLiteral("[Aile B]"), QStringLiteral("[Sans rubrique]")}));
    // The unfolded rows run from rank 1 to 11: Aile A at 1, Aile B at 5 and the heading without
    // rubric at 8. Labo stands at 3, 6 and 10. Labo 3 and room 102 were never classified and so
    // fall under the last heading.
    EXPECT_EQ(ToutDeployer(contenu.TableAff()),
              (QStringList{QStringLiteral("[Aile A]"), QStringLiteral("101"), QStringLiteral("Labo"),
                           QStringLiteral("  Labo 1"), QStringLiteral("[Aile B]"), QStringLiteral("Labo"),
                           QStringLiteral("  Labo 2"), QStringLiteral("[Sans rubrique]"), QStringLiteral("102"),
                           QStringLiteral("Labo"), QStringLiteral("  Labo 3")}));
    // Ticking Labo under one heading chooses the group once.
    TAffichageSelecPlanningGeneral& table = contenu.TableAff();
    // Rank 3 is Labo under Aile A and rank 7 is Labo 2 under Aile B.
    table.CocherOuDecocherElementDuRang(3);
    table.CocherOuDecocherElementDuRang(7);
    // Ranks count from 1 but ticked positions from 0, so ranks 3 and 7 come back as 2 and 6. The
    // other Labo rows, at positions 5 and 9, are not reported.
    EXPECT_EQ(table.GetElementsCochesVisibles(), (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(table.GetRessourcesCochees(), (std::set<uint32_t>{f.Labo, f.Labo2}));
    // The selected items passed are empty: in tree mode the choice comes from the ticks.
    EXPECT_TRUE(contenu.ValiderSelection(nullptr, {}, {}));
    EXPECT_EQ(contenu.Selection(), (std::set<uint32_t>{f.Labo, f.Labo2}));
    // Folding a heading hides its rows and keeps the ticks.
    table.PloyerOuDeployerLaRubriqueDeRang(1);
    EXPECT_EQ(Lignes(table).mid(0, 2), (QStringList{QStringLiteral("[Aile A]"), QStringLiteral("[Aile B]")}));
    EXPECT_EQ(table.GetRessourcesCochees(), (std::set<uint32_t>{f.Labo, f.Labo2}));
}

// Classes keep their tree under the plain sort by name, because their parts need a parent row to
// stand under.
TEST_F(SelecPlanningGeneral, LesClassesEnArbreMemeParNom)
{
    TContenuSelecPlanningGeneral contenu = Contenu(TypeGenreRessource::Classe);
    ASSERT_TRUE(contenu.EstModeArbre());
    (void)Offertes(contenu);
    // The parts wait under their folded class.
    EXPECT_EQ(Lignes(contenu.TableAff()), (QStringList{QStringLiteral("6A"), QStringLiteral("6B")}));
    // The TD before the options, by partition then name.
    EXPECT_EQ(ToutDeployer(contenu.TableAff()),
              (QStringList{QStringLiteral("6A"), QStringLiteral("  6A G1"), QStringLiteral("  6A G2"),
                           QStringLiteral("  Latin 6A"), QStringLiteral("6B"), QStringLiteral("  6B G1"),
                           QStringLiteral("  6B G2"), QStringLiteral("  Allemand 6B")}));
    // Typing finds no position in a tree, even for 6B, which is a visible row.
    EXPECT_EQ(contenu.OnParseur(nullptr, QStringLiteral("6B")), -1);
}

// Teachers sorted by name have no child rows, so the content is a flat list where typing moves to
// a position.
TEST_F(SelecPlanningGeneral, LesEnseignantsParNomEnListeAvecRechercheAuClavier)
{
    TContenuSelecPlanningGeneral contenu = Contenu(TypeGenreRessource::Professeur);
    EXPECT_FALSE(contenu.EstModeArbre());
    // This call also computes the rows that the searches below rely on: Durand at 0, Martin at 1,
    // Petit at 2.
    EXPECT_EQ(Offertes(contenu), (std::vector<uint32_t>{f.Durand, f.Martin, f.Petit}));
    struct Cas
    {
        const char* Tape;
        int32_t Position;
    };
    // The search ignores case and goes to the first name not before the text typed: "n" matches no
    // name and lands on Petit, at 2. Past the last name, as with "z", it stays on the last item.
    const Cas cas[] = {{"d", 0}, {"ma", 1}, {"MAR", 1}, {"n", 2}, {"pe", 2}, {"z", 2}};
    for (const Cas& c : cas)
        EXPECT_EQ(contenu.OnParseur(nullptr, QString::fromUtf8(c.Tape)), c.Position) << c.Tape;
    // A flat list's choice is the items selected.
    EXPECT_TRUE(contenu.ValiderSelection(nullptr, {0, 2}, {}));
    EXPECT_EQ(contenu.Selection(), (std::set<uint32_t>{f.Durand, f.Petit}));
}

// The memory is read without the content being validated, so the sort and the filter must be
// recorded as soon as they change.
TEST_F(SelecPlanningGeneral, LeTriEtLeFiltreSontRetenusQuelleQueSoitLIssue)
{
    TContenuSelecPlanningGeneral contenu = Contenu(TypeGenreRessource::Salle);
    // Rank 2 of the room sorts is the occupation rate. For the fixed sorts the rank kept in the
    // memory equals the sort number, which is why 2 is found again below.
    contenu.ChoisirTri(2, QStringLiteral("Taux d'occupation"));
    contenu.SetAvecNonExtraits(true);
    const TMemoireSelecPlanningGeneral m = contenu.Memoire();
    EXPECT_EQ(m.NoTri, 2);
    EXPECT_EQ(m.CaptionTri, QStringLiteral("Taux d'occupation"));
    EXPECT_TRUE(m.QueLesExtraits);
    // The next box opens on them.
    TContenuSelecPlanningGeneral suivant = Contenu(TypeGenreRessource::Salle, {}, m);
    EXPECT_EQ(suivant.NoTri(), cTriSelecTauxOccupation);
    EXPECT_TRUE(suivant.Memoire().QueLesExtraits);
}

// Opens the real box twice with the same memory: closed the first time, validated the second. The
// second opening shows that what was set in a cancelled box is taken up again.
TEST_F(SelecPlanningGeneral, LaBoiteRendSonTriEtSonFiltreMemeAnnulee)
{
    QObject garde;
    // The 42 is there to be removed: a cancelled box must empty the list and not leave the
    // caller's old content.
    TMemoireSelecPlanningGeneral memoire{QStringLiteral("Nom"), 0, false};
    std::vector<uint32_t> choisies{42};
    bool vue = false;
    // The reaction is registered before the box is opened, since the call below returns only once
    // the box is closed. The flag vue proves that the reaction ran.
    test::QuandLaBoiteDeSelectionSAffiche(garde, [&](TSXSelec& ABoite) {
        vue = true;
        auto* cb = ABoite.findChild<TSXSkinCheckBox*>(QStringLiteral("CheckBoxUniquementExtraites"));
        if (cb != nullptr)
            test::CocherCase(*cb, true);
        test::CliquerBouton(*ABoite.BoutonFermer());
    });
    EXPECT_FALSE(ChoisirRessourcesPlanningGeneral(TContexteSelecPlanningGeneral{*f.Base, {}}, TypeGenreRessource::Professeur,
                                                  {}, memoire, choisies));
    EXPECT_TRUE(vue);
    EXPECT_TRUE(choisies.empty());
    // The strip was ticked inside the box that was then closed, and its state still reached the
    // caller's memory.
    EXPECT_TRUE(memoire.QueLesExtraits);
    EXPECT_EQ(memoire.CaptionTri, QStringLiteral("Nom"));

    // Validated: the items ticked, the strip as it was left.
    test::QuandLaBoiteDeSelectionSAffiche(garde, [&](TSXSelec& ABoite) {
        auto* cb = ABoite.findChild<TSXSkinCheckBox*>(QStringLiteral("CheckBoxUniquementExtraites"));
        EXPECT_TRUE(cb != nullptr && cb->Checked());
        // Items count from 0. With Durand left out, Martin is item 0 and Petit item 1, so this
        // click chooses Petit.
        test::CliquerItem(&ABoite, 1);
        test::CliquerBouton(*ABoite.BoutonValider());
    });
    EXPECT_TRUE(ChoisirRessourcesPlanningGeneral(TContexteSelecPlanningGeneral{*f.Base, {}}, TypeGenreRessource::Professeur,
                                                 {RelationDeRessource(*f.Base, f.Durand)}, memoire, choisies));
    // Durand is shown already: Martin, Petit are offered.
    EXPECT_EQ(choisies, (std::vector<uint32_t>{f.Petit}));
}

// A press at a point of an item's data cell (the list's first column is the check marks'):
// AGauche pixels from its left edge, or its centre.
void CliquerCellule(TSXSelec& ABoite, int32_t AItem, int AGauche = -1)
{
    TOzMStringList* liste = ABoite.ListeChoix()->Liste();
    // AItem counts the choices from 0, so the fixed header rows are added to get the grid row;
    // column 1 is the data cell.
    const QRect r = liste->CellRect(1, AItem + liste->FixedRows());
    const QPoint p = AGauche < 0 ? r.center() : QPoint(r.left() + AGauche, r.center().y());
    // The click goes to the viewport, the widget that receives a scrolling view's mouse events.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// A class's data cell has two zones: near its left edge a click folds or unfolds, elsewhere it
// ticks. The counts are noted while the box is open and compared after it closes.
TEST_F(SelecPlanningGeneral, LeClicSurLePictoDUneClasseLaDeploieAilleursLaCoche)
{
    QObject garde;
    TMemoireSelecPlanningGeneral memoire{QStringLiteral("Nom"), 0, false};
    std::vector<uint32_t> choisies;
    int32_t avant = 0, apres = 0, ouverte = 0;
    test::QuandLaBoiteDeSelectionSAffiche(garde, [&](TSXSelec& ABoite) {
        avant = ABoite.NbChoix();
        // 6A's fold picture: its parts show under it.
        CliquerCellule(ABoite, 0, 5);
        apres = ABoite.NbChoix();
        // Its first TD's name, then 6A's name: ticked, nothing folds.
        CliquerCellule(ABoite, 1);
        CliquerCellule(ABoite, 0);
        ouverte = ABoite.NbChoix();
        ABoite.Valider();
    });
    EXPECT_TRUE(ChoisirRessourcesPlanningGeneral(TContexteSelecPlanningGeneral{*f.Base, {}}, TypeGenreRessource::Classe,
                                                 {}, memoire, choisies));
    EXPECT_EQ(avant, 2);
    // Two folded classes, plus 6A's three parts (G1, G2 and Latin), make five rows. The count
    // stays at five after the clicks on the names, so those did not fold anything.
    EXPECT_EQ(apres, 5);
    EXPECT_EQ(ouverte, 5);
    // 6A comes first in the result although it was clicked last: the order of the clicks is not
    // kept.
    EXPECT_EQ(choisies, (std::vector<uint32_t>{f.Classe6A, f.TD6AG1}));
}

// A suite name of its own is needed because GoogleTest does not allow TEST and TEST_F in the same
// suite.
TEST(SelecPlanningGeneralTris, NumeroDeTriSelonLeRangDuLibelle)
{
    // Rooms sort by name, capacity and occupation (and site when sites are active), then
    // families; the other kinds by name, then families.
    TBaseEssaiRelations f;
    struct Cas
    {
        TypeGenreRessource Genre;
        int32_t Rang;
        int32_t NoTri;
    };
    // Fixed sorts keep their rank and families are numbered from 11. Rooms have three fixed sorts
    // here, so rank 3 gives 11; teachers and classes have one, so rank 1 gives 11 and rank 2 gives
    // 12.
    const Cas cas[] = {
        {TypeGenreRessource::Salle, 0, 0},       {TypeGenreRessource::Salle, 2, 2},
        {TypeGenreRessource::Salle, 3, 11},      {TypeGenreRessource::Professeur, 0, 0},
        {TypeGenreRessource::Professeur, 1, 11}, {TypeGenreRessource::Classe, 2, 12},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(NoTriSauvEnNoTri(*f.Base, c.Genre, c.Rang), c.NoTri) << int(c.Genre) << " " << c.Rang;
}

} // namespace
} // namespace orv
