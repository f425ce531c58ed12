// The courses-of-a-resource display driven offscreen over a fake table of rows: the message of
// the genre without selection, the count before the title, the chronological list, the levels
// and the folding of the cumulated tree, the curriculum columns and their anomaly, the rows
// outside the hours count, the period boxes, an interrupted construction and the course sheet.
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"
#include "screens/coursressource/LargeursCoursDeRessource.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GestionCacheImages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/InfosColonne.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/LectureEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "screens/listes/coursressource/testing/CoursDeRessourceEssai.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <set>

namespace orv {
namespace {

using namespace orv::test;
using L = TypeAffichageCoursDeRessource;

// A table of rows given in tree order; its texts name the column and the row.
class TCoursDeRessourceFactice : public ICoursDeRessource
{
public:
    // Keeps the numbers and the depth it is asked for and gives back Reussite. The rows of Lignes
    // stay as the test wrote them, whatever kind, grouping, domain or period is passed, so
    // filtering and grouping are not exercised through this fake.
    bool Construire(const std::vector<uint32_t>& ANumeros, TypeGenreAffichageCoursDeRessource, uint32_t AProfondeur,
                    TypeDeploiementCoursDeRessource, const TypeDomaine&, TDateTime, TDateTime) override
    {
        // Counted before the result is known, so an interrupted construction counts as well. Tests
        // compare this number before and after an action to prove that it rebuilt the table
        // exactly once.
        ++Constructions;
        Numeros = ANumeros;
        Profondeur = AProfondeur;
        return Reussite;
    }
    // Only counts the call and keeps the rows, so the same fake can serve a screen opened again in
    // the same test.
    void Liberer() override { ++Liberations; }
    // Gives line numbers, not ranks: the screen's rank 1 is the first number of this vector. With
    // AExtraitesSeulement false the hidden rows come too, after the shown ones.
    std::vector<uint32_t> LignesAffichees(bool AExtraitesSeulement) override
    {
        std::vector<uint32_t> n;
        for (const auto& [numero, ligne] : Ordre())
            if (!AExtraitesSeulement || ligne.EstExtrait)
                n.push_back(numero);
        return n;
    }
    bool LireLigne(uint32_t ANumero, L& ALigne) override { return test::LireDans(Lignes, ANumero, ALigne); }
    // Rewrites the flag in the stored row, which is how folding reaches the next LignesAffichees.
    // A number that is not in Lignes is ignored and creates no row.
    void DefinirExtrait(uint32_t ANumero, bool AExtrait) override
    {
        if (const auto l = Lignes.find(ANumero); l != Lignes.end())
            l->second.EstExtrait = AExtrait;
    }
    // A text set by the test wins. Otherwise the cell reads as column ordinal, colon, line number,
    // which is not empty. An empty cell seen by a test therefore means that the screen itself
    // blanked it, not that the table had nothing to say.
    QString Texte(uint32_t ANumero, TypeColonneCoursDeRessource AColonne) override
    {
        if (const auto t = Textes.find({ANumero, AColonne}); t != Textes.end())
            return t->second;
        return QStringLiteral("%1:%2").arg(int(AColonne)).arg(ANumero);
    }
    // A row without an entry in Couleurs answers 0, the same value as black.
    TColor CouleurType(uint32_t ANumero) override
    {
        const auto c = Couleurs.find(ANumero);
        return c == Couleurs.end() ? 0 : c->second;
    }
    uint32_t NumeroMatiere(uint32_t ANumero) override
    {
        const auto m = Matieres.find(ANumero);
        return m == Matieres.end() ? 0 : m->second;
    }

    // The rows in tree order: the shown ones first, as the table's display order puts them.
    std::vector<std::pair<uint32_t, L>> Ordre() const
    {
        // Two passes over the map, each in ascending line number. With rows 1 to 9 and row 5
        // hidden the result is 1, 2, 3, 4, 6, 7, 8, 9, 5.
        std::vector<std::pair<uint32_t, L>> o;
        for (const auto& [n, l] : Lignes)
            if (l.EstExtrait)
                o.emplace_back(n, l);
        for (const auto& [n, l] : Lignes)
            if (!l.EstExtrait)
                o.emplace_back(n, l);
        return o;
    }

    // Keyed by line number. The map's ascending order stands for the tree order, so a test must
    // number a parent before its children and keep each branch together.
    std::map<uint32_t, L> Lignes;
    // Overrides for single cells, keyed by line and column. Clearing the map brings back the
    // generated texts.
    std::map<std::pair<uint32_t, TypeColonneCoursDeRessource>, QString> Textes;
    // The subject and the course type's colour of a row; none by default (the text is drawn).
    std::map<uint32_t, uint32_t> Matieres;
    std::map<uint32_t, TColor> Couleurs;
    // Set to false to play a construction that was interrupted. The calls are still counted and
    // recorded.
    bool Reussite = true;
    int Constructions = 0;
    int Liberations = 0;
    std::vector<uint32_t> Numeros;
    uint32_t Profondeur = 0;
};

// Builds one row from its place in the tree. Each rank is 0 at the levels above the one where it
// applies: a level-1 row has a course type but no subject, and only lessons are given a course and
// a date.
L Ligne(uint32_t ANiveau, uint32_t ARelation, uint32_t AType, uint32_t AMatiere, uint32_t AAutre, uint32_t ACours,
        double ADate = 0)
{
    L l;
    l.Niveau = ANiveau;
    // The row is its own parent resource, so there is no class with parts in these trees.
    l.RangRelRessource = l.RangRelRessourceMere = ARelation;
    l.RangDeploiement2 = AType;
    l.RangMatiere = AMatiere;
    l.RangResourceSecond = AAutre;
    l.NoCours = ACours;
    // The date is a count of days, and 0 stands on the totals. Only the relative order matters to
    // the tests, hence plain values such as 100, 200 and 300.
    l.Date = TDateTime(ADate);
    // Rows start out shown. A test that wants a hidden one clears the flag itself, or lets a level
    // button do it.
    l.EstExtrait = true;
    return l;
}

// Holds everything the world refers to, and opens the screen on demand. The hooks read the
// fixture's members at each call, so a test changes Genre, Selection, Classe or AvecCursus and
// then refreshes or reopens, without making a new world.
class EcranCoursDeRessourceEssai : public CoursDeRessourceEssai
{
protected:
    void SetUp() override
    {
        // The base class goes first: the world built below refers to the base and the settings,
        // which it uses through F.Base and Parametres.
        CoursDeRessourceEssai::SetUp();
        // The program's picture cache: its pictures drawn as the program shows them.
        EnregistrerGestionCacheImages();
        // Loaded before any screen exists, because the tests compare labels and cell texts with
        // these exact words. An assertion stops the set-up here if the loading fails.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("EcrAffCoursDeRessourceAucuneSelectionProf"), QStringLiteral("Choisir un enseignant")},
                                         {QStringLiteral("EcrAffCoursDeRessourceAucuneSelectionClasse"), QStringLiteral("Choisir une classe")},
                                         {QStringLiteral("EcrAffCoursDeRessourceAucuneSelectionEleve"), QStringLiteral("Choisir un étudiant")},
                                         {QStringLiteral("EcrAffCoursDeRessourceAucuneSelectionGroupe"), QStringLiteral("Choisir un groupe")},
                                         {QStringLiteral("SupConstServices"), QStringLiteral("Services")},
                                         {QStringLiteral("SupColonHSCourt"), QStringLiteral("HD")},
                                         {QStringLiteral("EcrAffCoursDeRessourceHorsDecompte"), QStringLiteral("Hors décompte horaire")},
                                         {QStringLiteral("SupAffCoursDeRessourceAnomalieCursus"), QStringLiteral("Cursus non atteint")},
                                         {QStringLiteral("SupConstEnseignant1"), QStringLiteral("Enseignant")},
                                         {QStringLiteral("SupConstType1"), QStringLiteral("Type")},
                                         {QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                                         {QStringLiteral("SupConstDiplome2"), QStringLiteral("Classe")},
                                         {QStringLiteral("SupConstSalle1"), QStringLiteral("Salle")},
                                         {QStringLiteral("EcrAffCoursDeRessourceEt"), QStringLiteral("Ét.")},
                                         {QStringLiteral("SupConstPlace1"), QStringLiteral("Place")},
                                         {QStringLiteral("SupConstDurée"), QStringLiteral("Durée")},
                                         {QStringLiteral("SupConstPond.2"), QStringLiteral("Pond.")},
                                         {QStringLiteral("SupConstEcart1"), QStringLiteral("Écart")},
                                         {QStringLiteral("SupConstApport1"), QStringLiteral("Apport")},
                                         {QStringLiteral("SupConstSélection2"), QStringLiteral("Sélection")},
                                         {QStringLiteral("EcrAffCoursDeRessourceCoursSeance"), QStringLiteral("Cours / Séance")}}));
        // The common starting point is the cumulated tree by course types. Tests that need the
        // chronological list or the subject families change the setting before opening or
        // refreshing.
        Parametres->SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::CumulRessource);
        Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::TypologieDeCours);
        // The initialisers follow the declaration order of the fields, so an empty pair of braces
        // leaves a hook unset: the place text, the public holiday, the menus' state and the
        // settings dialog. Adding a field in the middle of the structure shifts every hook after
        // it.
        Monde.emplace(TMondeCoursDeRessource{*F.Base, *Parametres, Table, Etat, [this] { return Genre; },
                                             [this] { return Genre == TypeGenreListe::GL_Professeur ? QStringLiteral("PROFESSEURS")
                                                                                                    : QStringLiteral("CLASSES"); },
                                             [this] { return Selection; },
                                             [](const std::vector<uint32_t>& AS) {
                                                 // Two or more items give a count, otherwise one
                                                 // fixed name. An empty selection would also answer
                                                 // the name.
                                                 return AS.size() > 1 ? QStringLiteral("%1 éléments").arg(AS.size())
                                                                      : QStringLiteral("Durand");
                                             },
                                             {}, {}, [this](const L&) { return AvecCursus; },
                                             [this](const std::vector<uint32_t>& ACours) { Fiche = ACours; },
                                             [this] { Fiche.clear(); }, [this] { return CoursFiche.empty() ? Fiche : CoursFiche; },
                                             {}, [](uint32_t ACours) { return ACours == 13; }, {},
                                             [this] { return Classe; }});
        // Durand: a course type, a subject, a class, two lessons; a second subject of one lesson.
        Table.Lignes = {{1, Ligne(0, 1, 0, 0, 0, 0)},        {2, Ligne(1, 1, 1, 0, 0, 0)},
                        {3, Ligne(2, 1, 1, 1, 0, 0)},        {4, Ligne(3, 1, 1, 1, 1, 0)},
                        {5, Ligne(4, 1, 1, 1, 1, 11, 300)},  {6, Ligne(4, 1, 1, 1, 1, 12, 100)},
                        {7, Ligne(2, 1, 1, 2, 0, 0)},        {8, Ligne(3, 1, 1, 2, 1, 0)},
                        {9, Ligne(4, 1, 1, 2, 1, 13, 200)}};
    }
    // Undoes SetUp in reverse. The screen goes first because it works on the world, the table and
    // the settings, and the picture cache is withdrawn only once nothing draws with it any more.
    void TearDown() override
    {
        Ecran.reset();
        RetirerGestionCacheImages();
        CoursDeRessourceEssai::TearDown();
    }
    // May be called several times in one test: each call makes a new screen over the same world,
    // so the settings, the state and the fake's counters carry over from the previous one.
    void Ouvrir()
    {
        Ecran.reset(TImplFrameAffichage::Construire<TFicheAffichageCoursDeRessource>(nullptr, *Monde));
        Hote.resize(1100, 500);
        Hote.show();
        Ecran->AfficherDansParent(&Hote);
        // Fills the host, which was sized first. Cell rectangles and the title's room depend on
        // this geometry, so tests that measure pixels rely on 1100 by 500 unless they resize.
        Ecran->setGeometry(Hote.rect());
        // True asks for the columns to be defined again, so that they match the settings the test
        // has just chosen.
        Ecran->Recalculer(true);
    }
    // Column numbers start at 1, and a value below 1 means that the column is not defined. The
    // grid counts from 0, so callers subtract 1 before asking for a cell or a width.
    int32_t Colonne(const char* ANom) const
    {
        return Ecran->ListeCoursRessource()->NumeroColonneParNom(QString::fromLatin1(ANom));
    }
    // The visible rows as table line numbers, in list order. Ranks run from 1 to NombreRangs
    // inclusive, and comparing this vector checks the order and the folding at once.
    std::vector<uint32_t> Rangs() const
    {
        std::vector<uint32_t> r;
        for (int32_t i = 1; i <= Ecran->NombreRangs(); ++i)
            r.push_back(Ecran->LigneDeRang(i));
        return r;
    }

    TTraductionsEssai Traductions;
    TCoursDeRessourceFactice Table;
    TEtatCoursDeRessource Etat;
    TypeGenreListe Genre = TypeGenreListe::GL_Professeur;
    // One teacher by default, which is enough for the table to be built. Emptying it leads to the
    // message in place of the list.
    std::vector<uint32_t> Selection{Durand};
    // Answer of the curriculum hook for any row, whatever its level.
    bool AvecCursus = false;
    // The screen-size class of the layout; below 1152 × 864, as the 1100-pixel host is.
    TypeGenreResolution Classe = TypeGenreResolution::Taille1024X768;
    // Written by the load hook and emptied by the hide hook, so an empty vector means either a
    // hidden sheet or one loaded with no course.
    std::vector<uint32_t> Fiche;
    // What the sheet holds once loaded; empty: what it was loaded with.
    std::vector<uint32_t> CoursFiche;
    // Optional because the structure holds references and cannot be made before the base and the
    // settings exist. SetUp fills it.
    std::optional<TMondeCoursDeRessource> Monde;
    QWidget Hote;
    // Declared last, hence destroyed before the host, the world and the table, even if TearDown
    // did not get to release it.
    Possede<TFicheAffichageCoursDeRessource> Ecran;
};

// Covers the two ends of the selection: nothing chosen, where a text depending on the list's kind
// replaces both title and list, and several items, where the count goes before the title.
TEST_F(EcranCoursDeRessourceEssai, SansSelectionLeTexteDuGenreEtPlusieursSelectionsPrefixentLeTitre)
{
    const std::pair<TypeGenreListe, const char*> cas[] = {{TypeGenreListe::GL_Professeur, "Choisir un enseignant"},
                                                         {TypeGenreListe::GL_Classe, "Choisir une classe"},
                                                         {TypeGenreListe::GL_Eleve, "Choisir un étudiant"},
                                                         {TypeGenreListe::GL_Groupe, "Choisir un groupe"}};
    Selection.clear();
    for (const auto& [genre, texte] : cas) {
        SCOPED_TRACE(texte);
        Genre = genre;
        // The genre is set first, since the message is chosen from it when the screen is
        // refreshed.
        Ouvrir();
        EXPECT_TRUE(Ecran->LabelMessageAucuneSelection()->isVisible());
        EXPECT_EQ(Ecran->LabelMessageAucuneSelection()->text(), QString::fromUtf8(texte));
        EXPECT_FALSE(Ecran->ListeCoursRessource()->isVisible());
        EXPECT_FALSE(Ecran->TitreCoursRessource()->isVisible());
    }
    // Counted over the four openings: an empty selection must stop the refresh before the table is
    // asked for anything.
    EXPECT_EQ(Table.Constructions, 0) << "nothing to build";

    Genre = TypeGenreListe::GL_Professeur;
    Selection = {Durand, Martin};
    Ouvrir();
    EXPECT_FALSE(Ecran->LabelMessageAucuneSelection()->isVisible());
    EXPECT_TRUE(Ecran->ListeCoursRessource()->isVisible());
    // The prefix comes from the hook with the size 2, then a separator and the translated word.
    EXPECT_EQ(Ecran->Titre(), QStringLiteral("2 éléments - Services"));
    EXPECT_EQ(Table.Numeros, (std::vector<uint32_t>{Durand, Martin}));
}

// In this mode the list has no tree: no level buttons, no swap button, no folding, and the shown
// flags are not used to filter.
TEST_F(EcranCoursDeRessourceEssai, LOrdreChronologiqueMontreToutesLesLignesSansNiveauNiBoutonDInversion)
{
    Parametres->SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::OrdreChronologique);
    Table.Lignes[5].EstExtrait = false; // shown or not, every row is listed
    Ouvrir();
    EXPECT_EQ(Ecran->ListeCoursRessource()->NombreNiveaux(), 0);
    EXPECT_FALSE(Ecran->BtnInverser()->isVisible());
    EXPECT_LT(Colonne("Matiere"), Colonne("RessourceSecondaire")) << "subject before other resources";
    EXPECT_LT(Colonne("Place"), Colonne("Matiere"));
    ASSERT_EQ(Ecran->NombreRangs(), 9);
    // The totals by level first, then the lessons by date.
    const std::vector<uint32_t> rangs = Rangs();
    // The lessons are rows 5, 6 and 9 with dates 300, 100 and 200, so by date they read 6, 9, 5.
    // The fake hands them over in another order, which proves that the screen does the sorting.
    EXPECT_EQ(std::vector<uint32_t>(rangs.end() - 3, rangs.end()), (std::vector<uint32_t>{6, 9, 5}));

    // Rank 1 would fold the whole resource in the cumulated tree. Here the nine rows must remain.
    Ecran->DeplierOuReplier(1);
    EXPECT_EQ(Ecran->NombreRangs(), 9) << "a click changes nothing visible";
}

// Follows the shown flags through both ways of changing them. The tree is row 1, then 2, then the
// subjects 3 and 7, each with a level-3 row (4 and 8) over its lessons (5 and 6, and 9).
TEST_F(EcranCoursDeRessourceEssai, LesNiveauxEtLeRepliDUneRessource)
{
    Ouvrir();
    EXPECT_EQ(Ecran->ListeCoursRessource()->NombreNiveaux(), 5);
    EXPECT_LT(Colonne("DeploiementNiveau2"), Colonne("Matiere"));
    // Button n keeps levels 0 to n − 1, so button 1 leaves level 0, and only row 1 has it. The
    // state keeps the level, not the button's number.
    Ecran->ClicNiveau(1);
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{1})) << "level button 1: the resource rows only";
    EXPECT_EQ(Etat.NiveauCumul, 0u);
    Ecran->ClicNiveau(5);
    EXPECT_EQ(Ecran->NombreRangs(), 9) << "level button 5: every row";
    EXPECT_EQ(Etat.NiveauCumul, 4u) << "the next construction starts from it";

    // At this point all nine rows are shown. Folding rank 1 hides all the descendants, not just
    // the direct children.
    Ecran->DeplierOuReplier(1);
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{1})) << "folding the resource hides every row below it";
    // The deeper rows do not come back to the state they had before the fold: row 2 appears, and
    // rows 3 to 9 wait for their own parent to be opened.
    Ecran->DeplierOuReplier(1);
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{1, 2})) << "unfolding shows its children only";
    // Row 2 is now at rank 2. Its direct children are the two subjects, 3 and 7, which become
    // neighbours because the rows between them stay hidden.
    Ecran->DeplierOuReplier(2);
    EXPECT_EQ(Rangs(), (std::vector<uint32_t>{1, 2, 3, 7}));
}

// Checks one rule from several sides: when the curriculum columns exist, when a class counts as an
// anomaly, and what the gap cell then shows as text, hint and picture.
TEST_F(EcranCoursDeRessourceEssai, LesColonnesDuCursusDUneClasseEtSonAnomalie)
{
    Genre = TypeGenreListe::GL_Classe;
    Parametres->SetChoixColonneAffCoursDeRessource({TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus});
    AvecCursus = true;
    // A reference into the fake's map, so the changes below reach the row the screen will read.
    // Map entries do not move, so it stays valid for the cases further down.
    L& classe = Table.Lignes[1];
    classe.CursusDuree = 3600;
    // As large as the expected duration and negative: none of what the curriculum asks for is
    // covered.
    classe.CursusEcart = -3600;
    Ouvrir();
    EXPECT_GE(Colonne("CursusDuree"), 1);
    EXPECT_GE(Colonne("CursusEcart"), 1);
    EXPECT_LT(Colonne("ApportEcart"), 1);
    // A class list with curriculum columns rules out swapping, although the tree is grouped by
    // course types.
    EXPECT_FALSE(Ecran->BtnInverser()->isVisible());
    EXPECT_TRUE(Ecran->AnomalieCursus(classe));
    // The same cell answers differently by purpose: no text for drawing, so that nothing is
    // written over the picture, but a sentence for the hint.
    EXPECT_TRUE(Ecran->TexteCellule(QStringLiteral("CursusEcart"), 1).isEmpty()) << "the picture stands in the cell";
    EXPECT_EQ(Ecran->TexteCellule(QStringLiteral("CursusEcart"), 1, true), QStringLiteral("Cursus non atteint"));
    // The warning picture's yellow at the top of the gap cell, and nowhere else on the row.
    {
        TOzMStringList* grille = Ecran->ListeCoursRessource()->Liste();
        // Converted to a format without transparency so that a pixel can be compared for equality
        // with a qRgb value. The cell rectangles below are used as coordinates in this same
        // viewport image.
        const QImage image = grille->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const auto jaunes = [&image](const QRect& AZone) {
            int n = 0;
            for (int y = AZone.top(); y <= AZone.bottom(); ++y)
                for (int x = AZone.left(); x <= AZone.right(); ++x)
                    n += image.pixel(x, y) == qRgb(250, 200, 20) ? 1 : 0;
            return n;
        };
        // Row 1 of the list is the grid's row FixedRows, because the title rows come first. For
        // rank r the grid row is r + FixedRows − 1.
        const QRect ecart = grille->CellRect(Colonne("CursusEcart") - 1, grille->FixedRows());
        const QRect duree = grille->CellRect(Colonne("CursusDuree") - 1, grille->FixedRows());
        EXPECT_GT(jaunes(ecart), 0);
        EXPECT_EQ(jaunes(duree), 0);
    }

    // Met exactly: expected above 0, gap 0, no curriculum line without course.
    struct Cas
    {
        const char* Nom;
        int32_t Duree, Ecart;
        bool SansCours, ACursus, Anomalie;
    };
    // Each case breaks one condition of "met". With 3600 expected, a gap of −1800 fails, and so
    // does a line without course even at gap 0. Nothing expected is an anomaly too, since 0 is not
    // above 0. Without a curriculum the other values do not matter.
    const Cas cas[] = {{"met", 3600, 0, false, true, false},       {"short", 3600, -1800, false, true, true},
                       {"line without course", 3600, 0, true, true, true}, {"nothing expected", 0, 0, false, true, true},
                       {"no curriculum", 0, 0, false, false, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Works on a copy handed straight to AnomalieCursus, so the table and the rows on screen
        // are untouched.
        L l = classe;
        l.CursusDuree = c.Duree;
        l.CursusEcart = c.Ecart;
        l.AuMoinsUneLigneSansCours = c.SansCours;
        // The rule asks the world's hook, not the row, whether there is a curriculum, so this has
        // to change before the call.
        AvecCursus = c.ACursus;
        EXPECT_EQ(Ecran->AnomalieCursus(l), c.Anomalie);
    }

    // With subject families the curriculum columns are not defined.
    Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::FamilleDeMatieres);
    // A grouping change needs the columns defined again, hence true. The curriculum choice is
    // still set here, and the grouping alone removes the columns.
    Ecran->Recalculer(true);
    EXPECT_LT(Colonne("CursusDuree"), 1);
}

// The mention replaces the duration only on levels 1 and 2. Rows 2 to 5 carry the flag, one for
// each level from 1 to 4, and row 1 does not, so each level's answer can be read separately.
TEST_F(EcranCoursDeRessourceEssai, LesLignesHorsDecompteHoraire)
{
    Genre = TypeGenreListe::GL_Classe;
    for (uint32_t n : {2u, 3u, 4u, 5u})
        Table.Lignes[n].HorsDecompteHoraire = true;
    Table.Textes[{4, TypeColonneCoursDeRessource::Duree}] = QStringLiteral(" 2h00");
    Ouvrir();
    Ecran->ClicNiveau(5);
    // Turns a line number into its rank. A row that is not listed would give one more than the
    // number of rows, so the level is opened fully first.
    auto rang = [this](uint32_t ALigne) {
        const std::vector<uint32_t> r = Rangs();
        return int32_t(std::find(r.begin(), r.end(), ALigne) - r.begin()) + 1;
    };
    EXPECT_EQ(Ecran->TexteCellule(QStringLiteral("Duree"), rang(2)), QStringLiteral("HD"));
    EXPECT_EQ(Ecran->TexteCellule(QStringLiteral("Duree"), rang(3)), QStringLiteral("HD"));
    EXPECT_EQ(Ecran->TexteCellule(QStringLiteral("Duree"), rang(4)), QStringLiteral(" 2h00")) << "level 3 keeps its duration";
    EXPECT_NE(Ecran->TexteCellule(QStringLiteral("Duree"), rang(5)), QStringLiteral("HD")) << "a lesson shows its duration";
    EXPECT_NE(Ecran->TexteCellule(QStringLiteral("Duree"), rang(1)), QStringLiteral("HD"));
}

// Follows the period boxes from an empty domain to a one-week domain, then a failed construction
// and the recovery from it.
TEST_F(EcranCoursDeRessourceEssai, LaPeriodeEtLesConstructionsInterrompues)
{
    // No week in the domain leaves no day to offer, so both boxes must be empty and disabled
    // rather than keep old dates.
    Parametres->SetDomaineAffichage(DomaineVide);
    Ouvrir();
    EXPECT_FALSE(Ecran->ComboDateDebut()->isEnabled());
    EXPECT_FALSE(Ecran->ComboDateFin()->isEnabled());
    EXPECT_EQ(Ecran->ComboDateDebut()->count(), 0);
    EXPECT_EQ(Ecran->ComboDateFin()->count(), 0);

    Parametres->SetDomaineAffichage(V::Semaines(1, 1));
    // False is enough: the day boxes follow the domain at each refresh, while the columns do not
    // depend on it.
    Ecran->Recalculer(false);
    ASSERT_TRUE(Ecran->ComboDateFin()->isEnabled());
    // Index 2 is chosen next, so at least three days are needed. The assertion stops the test here
    // instead of letting it pick an entry that is not there.
    ASSERT_GT(Ecran->ComboDateDebut()->count(), 2);
    test::ChoisirDansLaListe(*Ecran->ComboDateDebut(), 2);
    // The start is the first date + 2. Picking index 0 asks for an end at the first date + 0,
    // which is earlier, so the end is moved up to the first date + 2 and both days are equal.
    test::ChoisirDansLaListe(*Ecran->ComboDateFin(), 0);
    EXPECT_EQ(Ecran->ComboDateDebut()->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(Etat.DateFin.Valeur(), Etat.DateDebut.Valeur()) << "an end before the start takes the start";
    EXPECT_DOUBLE_EQ(Etat.DateDebut.Valeur(), PremiereDate().Valeur() + 2);

    // From here the fake reports a failed construction while still holding all its rows. The list
    // must be hidden because of the result, not because there is nothing to show.
    Table.Reussite = false;
    Ecran->Recalculer(false);
    EXPECT_TRUE(Ecran->LabelMessageConstructionInterrompue()->isVisible());
    EXPECT_EQ(Ecran->LabelMessageConstructionInterrompue()->text(),
              QStringLiteral("La construction de cet affichage a été interrompue."));
    EXPECT_FALSE(Ecran->ListeCoursRessource()->isVisible());
    // The failure does not stick: the next successful refresh hides the message and brings the
    // list back.
    Table.Reussite = true;
    Ecran->Recalculer(false);
    EXPECT_FALSE(Ecran->LabelMessageConstructionInterrompue()->isVisible());
    EXPECT_TRUE(Ecran->ListeCoursRessource()->isVisible());
}

// Follows the selection to the course sheet and back: the rows chosen decide the courses loaded,
// then the courses the sheet really holds decide which rows end up selected.
TEST_F(EcranCoursDeRessourceEssai, LesLignesChoisiesVontALaFicheCoursEtLaSortieLibereLaTable)
{
    Ouvrir();
    Ecran->ClicNiveau(5);
    // Taken once with every level open. The later refreshes keep that level, so these ranks remain
    // valid to the end of the selection steps.
    const std::vector<uint32_t> r = Rangs();
    const auto rang = [&r](uint32_t ALigne) { return uint32_t(std::find(r.begin(), r.end(), ALigne) - r.begin()) + 1; };
    TSXSkinListe* liste = Ecran->ListeCoursRessource();
    // Rows 5 and 9 are lessons of courses 11 and 13. Row 3 is a subject total whose course is 0,
    // and that 0 must not reach the sheet.
    test::CliquerLignes(*liste, {rang(5), rang(9), rang(3)});
    EXPECT_EQ(Fiche, (std::vector<uint32_t>{11, 13})) << "the lessons' courses, not the totals";
    // What the dragged rows say: only a lesson's row names the selection.
    const int32_t titres = liste->FixedRows();
    // The drag hook receives a grid row, title rows included, so the rank is shifted by the number
    // of title rows less 1.
    EXPECT_EQ(liste->SurAccederInfoFantome(liste, 0, int32_t(rang(5)) + titres - 1), QStringLiteral("Sélection"));
    EXPECT_TRUE(liste->SurAccederInfoFantome(liste, 0, int32_t(rang(3)) + titres - 1).isEmpty());

    liste->DeselectionnerLignes();
    // Called directly because removing the selection from the code is not a click. With no course
    // left the sheet must not keep 11 and 13.
    Ecran->ChargerFicheDeLaSelection();
    EXPECT_TRUE(Fiche.empty()) << "no course: the sheet is hidden";

    // The rows of the sheet's courses are selected with the row chosen: the other week of the
    // same course, and a course the sheet brought along.
    const auto selection = [&] {
        std::set<uint32_t> lignes;
        // Selected positions are list ranks. Turning them into line numbers makes the result
        // independent of the order in which the rows were selected.
        for (int32_t i = 1; i <= liste->NombreLignesSelectionnees(); ++i)
            lignes.insert(Ecran->LigneDeRang(int32_t(liste->LigneSelectionnee(i))));
        return lignes;
    };
    // Rows 5 and 6 now share course 11, as two lessons of one course do. Clicking either one must
    // select both.
    Table.Lignes[6].NoCours = 11;
    Ecran->Recalculer(false);
    liste->DeselectionnerLignes();
    test::CliquerLigne(*liste, rang(5)); // the click loads the sheet
    EXPECT_EQ(selection(), (std::set<uint32_t>{5, 6}));
    // The sheet now claims to hold 13 as well, though it is loaded with 11 only. Row 9 is the
    // lesson of course 13, so it joins rows 5 and 6 without having been clicked.
    CoursFiche = {11, 13};
    liste->DeselectionnerLignes();
    test::CliquerLigne(*liste, rang(6)); // the click loads the sheet
    EXPECT_EQ(Fiche, (std::vector<uint32_t>{11}));
    EXPECT_EQ(selection(), (std::set<uint32_t>{5, 6, 9}));
    // A refresh of the same selection reloads the sheet and selects its rows again.
    Fiche.clear();
    Ecran->Recalculer(false);
    // Only 11 is sent, although row 9 was selected too. The course brought along by the sheet does
    // not become part of the user's own choice, so the load does not grow from one refresh to the
    // next.
    EXPECT_EQ(Fiche, (std::vector<uint32_t>{11}));
    EXPECT_EQ(selection(), (std::set<uint32_t>{5, 6, 9}));

    // Leaving frees the table, so the list must drop its line numbers too: they would name rows of
    // a table that is gone.
    Ecran->Retirer();
    EXPECT_GE(Table.Liberations, 1);
    EXPECT_EQ(Ecran->NombreRangs(), 0);
}

// The swap is a user setting that takes effect only where it is possible. The first part toggles
// it, the second checks that the other displays ignore it without erasing it.
TEST_F(EcranCoursDeRessourceEssai, LeBoutonDInversionEchangeMatiereEtAutresRessources)
{
    // Set explicitly, so that the first click on the button has a known direction: from subject
    // first to other resources first.
    Parametres->SetCoursDeRessColRessSecondAvantMatiere(false);
    Ouvrir();
    ASSERT_TRUE(Ecran->BtnInverser()->isVisible()) << "cumulated by course types, with a selection";
    EXPECT_LT(Colonne("Matiere"), Colonne("RessourceSecondaire"));
    const int constructions = Table.Constructions;
    Ecran->InverserColonnes();
    EXPECT_TRUE(Parametres->CoursDeRessColRessSecondAvantMatiere());
    EXPECT_GT(Colonne("Matiere"), Colonne("RessourceSecondaire"));
    EXPECT_EQ(Table.Constructions, constructions + 1) << "the table's tree order follows the setting";
    Ecran->ClicNiveau(5);
    // Rank 3 is row 3, at level 2. The fake would give a text for its subject cell, so the empty
    // one shows that the screen moved the level-2 name to the other column.
    EXPECT_TRUE(Ecran->TexteCellule(QStringLiteral("Matiere"), 3).isEmpty()) << "level 2 names the other resources first";
    EXPECT_FALSE(Ecran->TexteCellule(QStringLiteral("RessourceSecondaire"), 3).isEmpty());

    struct Cas
    {
        const char* Nom;
        std::function<void()> Preparer;
    };
    // Each entry removes one condition of the swap: the cumulated mode, the grouping by course
    // types, a list without class curriculum, and a selection.
    const Cas cas[] = {
        {"chronological", [this] { Parametres->SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::OrdreChronologique); }},
        {"families", [this] { Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::FamilleDeMatieres); }},
        {"class curriculum", [this] {
             Genre = TypeGenreListe::GL_Classe;
             Parametres->SetChoixColonneAffCoursDeRessource({TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus});
         }},
        {"no selection", [this] { Selection.clear(); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Back to a state where the swap is possible, since the settings outlive each case. The
        // swap setting itself is deliberately left at true from the first part.
        Parametres->SetGenreAffichageCoursDeRessource(TypeGenreAffichageCoursDeRessource::CumulRessource);
        Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::TypologieDeCours);
        Parametres->SetChoixColonneAffCoursDeRessource({});
        Genre = TypeGenreListe::GL_Professeur;
        Selection = {Durand};
        c.Preparer();
        Ouvrir();
        EXPECT_FALSE(Ecran->BtnInverser()->isVisible());
        // The swap chosen before does not hold here: without the button the subject comes first
        // again, in the table's tree as in the columns.
        if (!Selection.empty()) {
            // The effective order, not the stored setting. The two differ here, and both the
            // table's construction and the columns must use the effective one.
            EXPECT_FALSE(Ecran->AutresRessourcesDAbord());
            EXPECT_LT(Colonne("Matiere"), Colonne("RessourceSecondaire"));
        }
    }
    EXPECT_TRUE(Parametres->CoursDeRessColRessSecondAvantMatiere()) << "the choice is kept for the tree by course types";
}

// Checks where the box is offered, then a press released too early. All four points are cell
// centres, so only the row and the column decide the answer.
TEST_F(EcranCoursDeRessourceEssai, LaBoiteDesMatieresPersonnellesNeSOuvreQueSurLaMatiereDUneSeance)
{
    Ouvrir();
    Ecran->ClicNiveau(5);
    TOzMStringList* grille = Ecran->ListeCoursRessource()->Liste();
    const std::vector<uint32_t> r = Rangs();
    const auto centre = [&](const char* AColonne, uint32_t ALigne) {
        const int32_t rang = int32_t(std::find(r.begin(), r.end(), ALigne) - r.begin()) + 1;
        // A click point in the list's client coordinates, computed from the line number so that
        // the cases do not depend on positions in pixels.
        return grille->CellRect(Colonne(AColonne) - 1, rang + grille->FixedRows() - 1).center();
    };
    struct Cas
    {
        const char* Nom;
        const char* Colonne;
        uint32_t Ligne;
        uint32_t Cours;
    };
    // The fixture's hook says yes to course 13 alone, the course of row 9. Row 5 is a lesson of
    // course 11, row 7 is a total without a course, and the last case keeps row 9 but points at
    // another column.
    const Cas cas[] = {{"lesson with personal subjects", "Matiere", 9, 13},
                       {"lesson without", "Matiere", 5, 0},
                       {"total row", "Matiere", 7, 0},
                       {"other column", "RessourceSecondaire", 9, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QPoint p = centre(c.Colonne, c.Ligne);
        EXPECT_EQ(Ecran->CoursMatierePersoSousPoint(p.x(), p.y()), c.Cours);
    }
    // Released before the 10 ms ran out: no box is left, and the next press is taken again.
    const QPoint p = centre("Matiere", 9);
    Ecran->PresserCellule(p.x(), p.y());
    // The press only starts the wait: something is pending at once, although no box exists yet.
    EXPECT_TRUE(Ecran->BoiteEnPreparation());
    Ecran->RelacherCellule();
    // Waits while the event loop runs, in steps of 10 ms and for about one second at most, and
    // stops as soon as nothing is pending. A fixed wait would be slower or would depend on the
    // machine.
    for (int i = 0; i < 100 && Ecran->BoiteEnPreparation(); ++i)
        QTest::qWait(10);
    // Cancelling must leave neither a box nor a pending state. The latter would keep the next
    // press from being taken.
    EXPECT_EQ(Ecran->BoiteInfosMatierePerso(), nullptr);
    EXPECT_FALSE(Ecran->BoiteEnPreparation());

    Genre = TypeGenreListe::GL_Classe;
    Ouvrir();
    Ecran->ClicNiveau(5);
    EXPECT_EQ(Ecran->CoursMatierePersoSousPoint(p.x(), p.y()), 0u) << "never in a class list";
}

// Covers the choice of the subject family: its button, its menu by rank, the title of the level-1
// column and the rebuild that follows a choice.
TEST_F(EcranCoursDeRessourceEssai, LaFamilleDeMatieresCouranteTitreLeNiveauUn)
{
    for (const char* nom : {"Sciences", "Langues"}) {
        TypeFamille f;
        F.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QString::fromUtf8(nom);
        // Marks the family as one of subjects. The menu lists families of that kind, and it must
        // find exactly the two created here.
        f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
        F.Base->XiFamille()->CreerCS(f);
    }
    Ouvrir();
    EXPECT_FALSE(Ecran->BtnPopup()->isVisible()) << "course types: no family choice";

    Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::FamilleDeMatieres);
    // Rank 0 means that no family is chosen, since the ranks of real families start at 1.
    Parametres->SetRangFamilleCourante(TypeGenreFamilles::GF_Matieres, 0);
    Ecran->Recalculer(true);
    EXPECT_EQ(Ecran->TexteTitreColonneDeploiement(), QStringLiteral("Famille")) << "no family chosen: the catalogue's title";
    ASSERT_EQ(Ecran->FamillesDuMenu().size(), 2u);
    EXPECT_TRUE(Ecran->BtnPopup()->isVisible());
    // The vector counts from 0 and the ranks from 1, so entry 1 is rank 2. The name is read from
    // the menu, so the test does not depend on how the families are sorted.
    const QString seconde = Ecran->FamillesDuMenu()[1];
    const int constructions = Table.Constructions;
    Ecran->ChoisirFamille(2);
    EXPECT_EQ(Parametres->GetRangFamilleCourante(TypeGenreFamilles::GF_Matieres), 2u);
    EXPECT_EQ(Ecran->TexteTitreColonneDeploiement(), seconde);
    EXPECT_EQ(Table.Constructions, constructions + 1) << "the rows group by the new family";
    // Only ranks 1 and 2 exist. A rank past the end must leave the current family as it was.
    Ecran->ChoisirFamille(3);
    EXPECT_EQ(Parametres->GetRangFamilleCourante(TypeGenreFamilles::GF_Matieres), 2u) << "no such family";
}

// Two ways of dealing with text that does not fit: a cell gives it in full in its hint, and the
// title is shortened.
TEST_F(EcranCoursDeRessourceEssai, LesBullesEtLeTitreCoupeAvantLesDates)
{
    Genre = TypeGenreListe::GL_Classe;
    Table.Lignes[2].HorsDecompteHoraire = true;
    Table.Textes[{1, TypeColonneCoursDeRessource::Ressources}] = QStringLiteral("Une classe au nom bien trop long pour sa colonne");
    Ouvrir();
    Ecran->ClicNiveau(5);
    // The generated duration text is a few characters long and fits in 200 pixels, so no hint is
    // needed.
    EXPECT_TRUE(Ecran->HintCellule(QStringLiteral("Duree"), 1, 200).isEmpty()) << "shown whole";
    EXPECT_EQ(Ecran->HintCellule(QStringLiteral("RessourcePrincipale"), 1, 60),
              QStringLiteral("Une classe au nom bien trop long pour sa colonne"));
    // The short mention fits easily in 400 pixels, yet the hint appears because it spells the
    // mention out. Row 2 is at rank 2 since every level is open.
    EXPECT_EQ(Ecran->HintCellule(QStringLiteral("Duree"), 2, 400), QStringLiteral("Hors décompte horaire")) << "always";

    // The title never runs under the start date's label.
    Table.Textes.clear();
    Genre = TypeGenreListe::GL_Professeur;
    // The third number is just another value to count: the prefix hook looks only at the size, and
    // the fake table accepts any number.
    Selection = {Durand, Martin, Durand + Martin};
    Ouvrir();
    // Narrowed after opening, so the cut must follow the new geometry and not the width the title
    // was first laid out for.
    Hote.resize(560, 300);
    Ecran->setGeometry(Hote.rect());
    const QString complet = Ecran->Titre();
    const QString affiche = Ecran->TitreAffiche();
    // The shown title is a plain beginning of the full one, with no ellipsis added. A suffix would
    // make this fail.
    EXPECT_TRUE(complet.startsWith(affiche));
    EXPECT_LT(affiche.size(), complet.size()) << "cut from its end";
    const QFontMetrics m(Ecran->TitreCoursRessource()->findChild<QLabel*>(QStringLiteral("LabelTitre"))->font());
    // Measured with the label's own font. The text starts 4 pixels in, and its right end must stay
    // at least 18 pixels before the start-date label. With that label at x = 300, for example, the
    // text could be at most 278 pixels wide.
    EXPECT_LE(4 + m.horizontalAdvance(affiche), Ecran->LabelDu()->x() - 18);
}

// The colours drawn in the cells: the course type's swatch 20 pixels into the level-1 column
// (none by subject families), the subject's mark as the user labels subjects with colours, the
// subject information's picture at the right of a lesson that offers it, the state's picture
// on a lesson only.
TEST_F(EcranCoursDeRessourceEssai, LesCouleursDuTypeEtDeLaMatiereEtLesImagesDesSeances)
{
    // A TColor holds red in its low byte and blue in its high byte, the reverse of qRgb. The same
    // two colours are therefore written again as qRgb values for the pixel counts.
    constexpr TColor rouge = 0x0000FF;
    constexpr TColor bleu = 0xFF0000;
    TypeMatiere maths = F.Base->XiMatiere()->Get(F.Maths);
    maths.CouleurMatiere = rouge;
    F.Base->XiMatiere()->ModifierCS(F.Maths, maths);
    // The subject's colour is drawn only if the user's label fields include it, so the list's
    // labels are set to colour and name.
    ASSERT_TRUE(EcrireChampsLibelleAffichage(Parametres->LibellesAffichage, TypeCategorieRessource::CR_Matieres,
                                             TypeGenreAffichage::GA_Liste,
                                             {TypeParametreAffichage::PAI_Couleur, TypeParametreAffichage::PAI_Nom}));
    // From level 2 down, where a subject exists. Rows 1 and 2 keep the answer 0 and so have no
    // subject mark.
    for (uint32_t n : {3u, 4u, 5u, 6u, 7u, 8u, 9u})
        Table.Matieres[n] = F.Maths;
    // Row 1 is left out: a resource has no course type.
    for (uint32_t n : {2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u})
        Table.Couleurs[n] = bleu;
    Ouvrir();
    Ecran->ClicNiveau(5);
    // A selected row has its own background, which would disturb the counts of drawn pixels.
    Ecran->ListeCoursRessource()->DeselectionnerLignes();
    TOzMStringList* grille = Ecran->ListeCoursRessource()->Liste();
    const std::vector<uint32_t> r = Rangs();
    const auto cellule = [&](const char* AColonne, uint32_t ALigne) {
        const int32_t rang = int32_t(std::find(r.begin(), r.end(), ALigne) - r.begin()) + 1;
        return grille->CellRect(Colonne(AColonne) - 1, rang + grille->FixedRows() - 1);
    };
    const auto compter = [](const QImage& AImage, const QRect& AZone, QRgb ACouleur) {
        int n = 0;
        for (int y = AZone.top(); y <= AZone.bottom(); ++y)
            for (int x = AZone.left(); x <= AZone.right(); ++x)
                n += AImage.pixel(x, y) == ACouleur ? 1 : 0;
        return n;
    };
    // Pixels of a zone that differ from its first pixel (the cell's background).
    const auto dessines = [](const QImage& AImage, const QRect& AZone) {
        int n = 0;
        // The first pixel must be background, which is why the zones passed in are trimmed by a
        // pixel at the edges where a grid line may run.
        const QRgb fond = AImage.pixel(AZone.topLeft());
        for (int y = AZone.top(); y <= AZone.bottom(); ++y)
            for (int x = AZone.left(); x <= AZone.right(); ++x)
                n += AImage.pixel(x, y) != fond ? 1 : 0;
        return n;
    };
    QImage image = grille->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb qBleu = qRgb(0, 0, 255);
    const QRgb qRouge = qRgb(255, 0, 0);
    const QRect type = cellule("DeploiementNiveau2", 2);
    // Pulling the right edge in by the width less 20 leaves columns 0 to 19 of the cell. The next
    // check takes column 20 to the end, so together they cover the cell without overlap.
    EXPECT_EQ(compter(image, type.adjusted(0, 0, -(type.width() - 20), 0), qBleu), 0) << "the type stands 20 pixels in";
    EXPECT_GT(compter(image, type.adjusted(20, 0, 0, 0), qBleu), 0) << "after its colour's swatch";
    EXPECT_EQ(compter(image, cellule("DeploiementNiveau2", 1), qBleu), 0) << "nothing on the resource's row";
    EXPECT_GT(compter(image, cellule("Matiere", 3), qRouge), 0) << "the subject's colour mark";

    // Lesson 9's course offers the personal subjects (course 13), lesson 5's does not.
    const QRect offre = cellule("Matiere", 9);
    const QRect sans = cellule("Matiere", 5);
    // With a cell width of w the zone runs from w − 16 to just before the last column: 15 pixels,
    // where the picture stands and a short subject name does not reach.
    EXPECT_GT(dessines(image, offre.adjusted(offre.width() - 16, 1, -1, -1)), 0) << "the picture at the right edge";
    EXPECT_EQ(dessines(image, sans.adjusted(sans.width() - 16, 1, -1, -1)), 0);
    EXPECT_GT(dessines(image, cellule("Etat", 5).adjusted(1, 1, -1, -1)), 0) << "a lesson's state picture";
    EXPECT_EQ(dessines(image, cellule("Etat", 3).adjusted(1, 1, -1, -1)), 0) << "no state on a total";

    Parametres->SetDeploiementCoursDeRessource(TypeDeploiementCoursDeRessource::FamilleDeMatieres);
    Ecran->Recalculer(true);
    // The lookup of ranks uses the list taken earlier, so every level has to be open again for the
    // ranks to match.
    Ecran->ClicNiveau(5);
    image = grille->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The fake still answers blue for row 2, so the absence of the swatch comes from the grouping.
    EXPECT_EQ(compter(image, cellule("DeploiementNiveau2", 2), qBleu), 0) << "subject families have no swatch";
}

// The cumulated tree of one teacher, every level shown, with its curriculum columns, compared
// with its reference picture.
TEST_F(EcranCoursDeRessourceEssai, ReferenceDeLArbreCumule)
{
    // The chosen columns change the picture: the reference was taken with room, weighting and
    // curriculum together, so this list and the image belong together.
    Parametres->SetChoixColonneAffCoursDeRessource({TypeParametreChoixColonneAffCoursDeRessource::CACR_ColSalle,
                                                    TypeParametreChoixColonneAffCoursDeRessource::CACR_ColPond,
                                                    TypeParametreChoixColonneAffCoursDeRessource::CACR_ColCursus});
    Ouvrir();
    Ecran->ClicNiveau(5);
    Ecran->ListeCoursRessource()->DeselectionnerLignes();
    // A smaller height than the one used at opening. The geometry is set before the grab because
    // the image compared includes the size.
    Hote.resize(1100, 300);
    Ecran->setGeometry(Hote.rect());
    // Compares the whole screen, title bar and controls included, so a change in any of them shows
    // up here as well as a change in the list.
    EXPECT_TRUE(test::ComparerAvecReference(Ecran->grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("arbre_cours_ressource")));
}

// The name and room columns widen with the screen-size class; a class below 1152 × 864 takes its
// widths and scrolls both ways; a layout at another class sets the columns again, rows kept.
TEST_F(EcranCoursDeRessourceEssai, LesLargeursSuiventLaClasseDEcran)
{
    using R = TypeGenreResolution;
    struct Cas
    {
        R Classe;
        // With the room column: the teacher's column (name − 10) and the room's (room + duration);
        // without it: the teacher's (name − 10 + duration + 20) and the subject's (120 + room).
        int32_t Enseignant, Salle, EnseignantSansSalle, MatiereSansSalle;
        TScrollStyle Ascenseurs;
    };
    // At 1152 × 864 the name is 145, the room 60 and the duration 50: 145 − 10 = 135, 60 + 50 =
    // 110, 135 + 50 + 20 = 205 and 120 + 60 = 180. The two smaller classes repeat these widths and
    // differ only in the scroll bars.
    const Cas cas[] = {{R::TailleMini, 135, 110, 205, 180, TScrollStyle::ssBoth},
                       {R::Taille800X600, 135, 110, 205, 180, TScrollStyle::ssBoth},
                       {R::Taille1152X864, 135, 110, 205, 180, TScrollStyle::ssVertical},
                       {R::Taille1280X1024, 185, 160, 255, 230, TScrollStyle::ssVertical},
                       {R::Taille1600X1200, 235, 210, 305, 280, TScrollStyle::ssVertical}};
    const auto largeur = [this](const char* ANom) {
        const int32_t c = Colonne(ANom);
        // −1 for a column that is not defined, so a wrong name fails the comparison instead of
        // reading another column's width.
        return c < 1 ? -1 : Ecran->ListeCoursRessource()->ColWidths(c - 1);
    };
    using C = TypeParametreChoixColonneAffCoursDeRessource;
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Classe));
        Classe = c.Classe;
        Parametres->SetChoixColonneAffCoursDeRessource({C::CACR_ColSalle});
        Ouvrir();
        EXPECT_EQ(largeur("RessourcePrincipale"), c.Enseignant);
        EXPECT_EQ(largeur("Salle"), c.Salle);
        EXPECT_EQ(largeur("Matiere"), 120);
        // The same in every case: this column does not take part in the widening.
        EXPECT_EQ(largeur("RessourceSecondaire"), 80 + 3 * 50) << "other widths fixed";
        EXPECT_EQ(Ecran->ListeCoursRessource()->ScrollBars(), c.Ascenseurs);
        // Without the room column its width goes to the teacher and subject columns, so the total
        // does not shrink. Reopening defines the columns from the new choice.
        Parametres->SetChoixColonneAffCoursDeRessource({});
        Ouvrir();
        EXPECT_EQ(largeur("RessourcePrincipale"), c.EnseignantSansSalle);
        EXPECT_EQ(largeur("Matiere"), c.MatiereSansSalle);
        EXPECT_LT(Colonne("Salle"), 1);
    }

    // The program's layout at another class: the widths follow, the rows stay.
    Classe = R::Taille1152X864;
    Parametres->SetChoixColonneAffCoursDeRessource({C::CACR_ColSalle});
    Ouvrir();
    const int32_t rangs = Ecran->NombreRangs();
    // The grid's own count, title rows included. It is checked beside NombreRangs because defining
    // columns again could empty the grid while the screen's list of lines stays full.
    const int32_t lignes = Ecran->ListeCoursRessource()->Liste()->RowCount();
    ASSERT_GT(rangs, 0);
    Classe = R::Taille1600X1200;
    // The rectangle equals the host's size, so only the class has changed. The widths must follow
    // the class and not the pixels available.
    Ecran->Redimensionner(0, QPoint(1100, 500), TRectangle{0, 0, 1100, 500});
    EXPECT_EQ(largeur("RessourcePrincipale"), 235);
    EXPECT_EQ(largeur("Salle"), 210);
    EXPECT_EQ(Ecran->NombreRangs(), rangs);
    EXPECT_EQ(Ecran->ListeCoursRessource()->Liste()->RowCount(), lignes);
    EXPECT_EQ(Ecran->ListeCoursRessource()->ScrollBars(), TScrollStyle::ssVertical);
    Classe = R::Taille1024X768;
    // Back down to a class below the minimum: the widths are those of 1152 × 864 again, and the
    // horizontal scroll bar returns.
    Ecran->Redimensionner(0, QPoint(1100, 500), TRectangle{0, 0, 1100, 500});
    EXPECT_EQ(largeur("RessourcePrincipale"), 135);
    EXPECT_EQ(Ecran->ListeCoursRessource()->ScrollBars(), TScrollStyle::ssBoth);
}

// The printed widths: the widest name and room columns.
TEST(LargeursCoursDeRessource, LImpressionPrendLesLargeursLesPlusGrandes)
{
    const TLargeursCoursDeRessource l = LargeursCoursDeRessource(TypeGenreResolution::TailleImp);
    EXPECT_EQ(l.Nom, 370);
    EXPECT_EQ(l.Salle, 285);
    EXPECT_EQ(l.Duree, 50);
    // The print class is kept as it is. The raising to 1152 × 864 concerns the smaller screen
    // classes only.
    EXPECT_EQ(ClasseLargeursCoursDeRessource(TypeGenreResolution::TailleImp), TypeGenreResolution::TailleImp);
}

} // namespace
} // namespace orv
