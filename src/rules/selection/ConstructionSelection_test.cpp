/*
 * Checks the selection builds end to end on in-memory data: a test fills the fake base and course
 * sheet, sets the options of one kind in the state, builds, then reads the row table back.
 * Contexts refer to the fixture's base, sheet and state, so options, open rubrics and rows carry
 * over from one build to the next within a test. An option or data change shows up only after
 * another build, while opening rubrics and recomputing availability act on the rows already built.
 * Expected sort keys are written as rubric times a fixed step plus a rank, which pins both the
 * grouping and the order.
 */
#include "rules/selection/ConstructionSelection.h"

#include "rules/selection/EtatSelection.h"
#include "rules/selection/RubriquesSelection.h"
#include "rules/selection/MenuTriSelection.h"
#include "rules/selection/XiSelection.h"
#include "rules/testing/SourceSelectionEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreSelection;
// Step between two rubrics in a sort key. A subject of rubric 36 with rank 5 gets 3600005, and
// dividing by the step gives 36 back; the title holds the bare multiple, 3600000, so it sorts
// ahead of its rows. This relies on ranks staying below 100000.
constexpr int32_t Rubrique = 100000;

// Each test works on its own state.
class LignesSelection : public ::testing::Test
{
protected:

    // APourFiche decides whether the sheet's free test counts. Left false, rooms are listed even
    // when the sheet says nothing of them, as in TrisDesSalles; set true with a sheet present, a
    // room needs an entry in Fiche.Libre or Fiche.Partiel to be kept.
    TContexteSelection Contexte(G AGenre, bool APourFiche = false)
    {
        // The context stores references to fixture members, not to locals, so returning it by
        // value is sound, and two contexts made in one test see the same state.
        TContexteSelection c(Base, &Fiche, Etat, AGenre);
        c.SelectionPourFicheCours = APourFiche;
        return c;
    }
    // The displayable protections stay at ToutesProtections, so a protected resource still gets
    // its row and the tests can watch ASelectionnable act on EstLibre alone.
    void Construire(TContexteSelection& ACtx, std::vector<uint32_t> AFamilles = {}, bool ATouteFamille = false,
                    TypeParamProtections ASelectionnable = ToutesProtections)
    {
        ConstruireSelection(ACtx, AFamilles, ATouteFamille, ASelectionnable, ToutesProtections);
    }
    // Every row, in display order.
    std::vector<TypeSelection> Lignes()
    {
        std::vector<TypeSelection> r;
        // Ranks run from 1 to NombreArticles inclusive. That count covers rows hidden under closed
        // rubrics, unlike NombreLignesAffichees, so tests can inspect rows that are not on show.
        for (uint32_t i = 1; i <= Etat.Table().NombreArticles(); ++i)
            r.push_back(Etat.Table().LigneDeRang(i));
        return r;
    }
    // Returns a list because a resource can have several rows, one in each sub-family under a
    // family sort, or none when a filter drops it. Callers use at(0), which throws on an empty
    // list, so a missing row fails the test instead of reading out of bounds.
    std::vector<TypeSelection> LignesDe(uint32_t APointeur)
    {
        std::vector<TypeSelection> r;
        for (const TypeSelection& l : Lignes())
            if (!l.EstInfo && !l.EstPartition && l.NumeroPointeur == APointeur)
                r.push_back(l);
        return r;
    }
    // Titles are identified by their sort key, in display order, so a comparison with a list
    // checks which rubrics exist, that none is doubled, and how they are ordered.
    std::vector<int32_t> Titres()
    {
        std::vector<int32_t> r;
        for (const TypeSelection& l : Lignes())
            if (l.EstInfo)
                r.push_back(l.ValeurTriSelection);
        return r;
    }
    // Turns a title's sort key into the row number that BasculerRubrique expects. That number
    // comes from the second argument of LigneDeRang and is not the display rank i; 0 means that no
    // title has this key.
    uint32_t NumeroTitre(int32_t AValeur)
    {
        uint32_t n = 0;
        for (uint32_t i = 1; i <= Etat.Table().NombreArticles(); ++i)
            if (const TypeSelection l = Etat.Table().LigneDeRang(i, &n); l.EstInfo && l.ValeurTriSelection == AValeur)
                return n;
        return 0;
    }

    // GoogleTest creates a new fixture object for each test, so nothing put in these three members
    // leaks into another test.
    test::TSourceSelectionEssai Base;
    test::TFicheSelectionEssai Fiche;
    TEtatSelection Etat;
};

TEST_F(LignesSelection, RubriqueLettreDuPremierCaractere)
{
    // Covers both ends of each range: "0" gives 1 and "9" gives 10, then "a" gives 11 and "z"
    // gives 36 in either case. The accented capital, the sign and the empty text all fall into
    // rubric 0.
    const struct
    {
        const char16_t* texte;
        int32_t rubrique;
    } cas[] = {{u"algèbre", 11}, {u"Anglais", 11}, {u"zoologie", 36}, {u"0-Soutien", 1}, {u"9e", 10},
               {u"#projet", 0},  {u"Économie", 0}, {u"", 0}};
    for (const auto& c : cas)
        EXPECT_EQ(RubriqueLettreMatiere(QString::fromUtf16(c.texte)), c.rubrique) << QString::fromUtf16(c.texte).toStdString();
}

TEST_F(LignesSelection, MatieresSousLeursLettres)
{
    // Names and codes are chosen to sort differently: "algèbre" opens the letter rubrics by name
    // but comes last by its code ZZ. A build that read the wrong field would therefore change
    // rubric.
    const uint32_t algebre = Base.AjouterMatiere(QStringLiteral("algèbre"), QStringLiteral("ZZ"));
    const uint32_t anglais = Base.AjouterMatiere(QStringLiteral("Anglais"), QStringLiteral("AA"));
    const uint32_t troisD = Base.AjouterMatiere(QStringLiteral("3D"), QStringLiteral("MM"));
    const uint32_t projet = Base.AjouterMatiere(QStringLiteral("#projet"), QStringLiteral("BB"));
    TContexteSelection ctx = Contexte(G::SelectionMatieres);
    Construire(ctx);

    // "3D" starts with the digit 3, hence rubric 4; the two subjects in A share the single title
    // 11; "#projet" gives rubric 0, whose title key is plain 0.
    EXPECT_EQ(Titres(), (std::vector<int32_t>{0, 4 * Rubrique, 11 * Rubrique})) << "empty subject left out, one title per rubric";
    EXPECT_EQ(Etat.NombreRubriquesCreees, 3u);
    EXPECT_EQ(LignesDe(algebre).at(0).ValeurTriSelection / Rubrique, 11);
    EXPECT_EQ(LignesDe(anglais).at(0).ValeurTriSelection / Rubrique, 11);
    // "algèbre" comes before "Anglais" only if case is ignored; a comparison by character code
    // would put the capital first.
    EXPECT_LT(LignesDe(algebre).at(0).ValeurTriSelection, LignesDe(anglais).at(0).ValeurTriSelection);
    EXPECT_EQ(LignesDe(troisD).at(0).ValeurTriSelection / Rubrique, 4);
    EXPECT_EQ(LignesDe(projet).at(0).ValeurTriSelection / Rubrique, 0);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 3u) << "closed rubrics: only their titles show";
    EXPECT_EQ(LibelleRubriqueLettre(99), QStringLiteral("???"));

    // The code sort takes rubric, rank and type-ahead from the code.
    Etat.OptionsSelectionParGenre[size_t(G::SelectionMatieres)].RangDuTri2 = TriParCodeOuCapacite;
    Construire(ctx);
    // The rank runs through the whole list and does not restart in each rubric: ZZ is alone under
    // Z yet has rank 5. With four named subjects, ranks 2 to 5 also show that one rank is used up
    // before the first of them.
    EXPECT_EQ(LignesDe(algebre).at(0).ValeurTriSelection, 36 * Rubrique + 5) << "ZZ: last by code";
    EXPECT_EQ(LignesDe(anglais).at(0).ValeurTriSelection, 11 * Rubrique + 2);
    EXPECT_EQ(DefinirRechercheSaisie(ctx), TypeRechercheSaisie::Matiere);
    // The typed "z" matches the code ZZ, not the name "algèbre", so the search follows the current
    // sort. The result is a display rank, which is why it goes to LigneDeRang, and the row found
    // must be on show although its rubric was closed.
    const int32_t ligne = ChercherMatiereSaisie(ctx, QStringLiteral("z"));
    EXPECT_TRUE(Etat.Table().LigneDeRang(uint32_t(ligne)).NumeroPointeur == algebre) << "its rubric opened";
    EXPECT_TRUE(Etat.Table().LigneDeRang(uint32_t(ligne)).EstExtrait);
}

TEST_F(LignesSelection, RessourcesParSousFamille)
{
    const uint32_t a = Base.Salle(QStringLiteral("A"));
    const uint32_t b = Base.Salle(QStringLiteral("B"));
    const uint32_t c = Base.Salle(QStringLiteral("C"));
    const uint32_t d = Base.Salle(QStringLiteral("D"));
    Base.R(d).Protegee = true;
    const uint32_t f = Base.AjouterFamille(TypeGenreFamilles::GF_Salles, QStringLiteral("Bâtiment"));
    const uint32_t nord = Base.AjouterSousFamille(f, QStringLiteral("Nord"), {a, b});
    const uint32_t sud = Base.AjouterSousFamille(f, QStringLiteral("Sud"), {b});
    Base.AjouterSousFamille(f, QStringLiteral("Est"), {d});
    // Sorts by the first family, so the rubrics become its sub-families: Nord is 1, Sud is 2, and
    // 0 gathers the rooms that have none.
    Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)].RangDuTri = 1;
    TContexteSelection ctx = Contexte(G::SelectionSalles, true);
    // Without a working sheet every room counts as free, so when D comes out as not free below,
    // only its protection can be the cause.
    Fiche.Presente = false;
    Fiche.Cours = 1;
    Construire(ctx, {}, false, Protection(TypeParamProtection::pp_NonProteger));

    EXPECT_EQ(LignesDe(b).size(), 2u) << "one row in each of its sub-families";
    EXPECT_EQ(LignesDe(c).size(), 1u);
    EXPECT_LT(LignesDe(c).at(0).ValeurTriSelection, Rubrique) << "no sub-family";
    EXPECT_FALSE(LignesDe(d).at(0).EstLibre);
    // The title for rooms without sub-family has key 1 here, not 0 as for the letter rubrics. D
    // keeps its row, but since it cannot be chosen, its sub-family Est earns no title.
    EXPECT_EQ(Titres(), (std::vector<int32_t>{1, Rubrique, 2 * Rubrique}))
        << "no-sub-family title, Nord, Sud; Est holds only a protected room";
    EXPECT_EQ(DefinirRechercheSaisie(ctx), TypeRechercheSaisie::Aucune) << "type-ahead off under a family sort";

    // The families filter: every ticked sub-family, or one of them.
    Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)].RangDuTri = 0;
    // With true, a room must belong to all the ticked sub-families: B is in Nord and Sud, A only
    // in Nord. With the family sort off, B is back to one row although it matches twice.
    Construire(ctx, {nord, sud}, true);
    EXPECT_EQ(LignesDe(a).size(), 0u);
    EXPECT_EQ(LignesDe(b).size(), 1u);
    // With false, one ticked sub-family is enough, so A returns; C belongs to none and stays out
    // either way.
    Construire(ctx, {nord, sud}, false);
    EXPECT_EQ(LignesDe(a).size(), 1u);
    EXPECT_EQ(LignesDe(c).size(), 0u) << "in no sub-family";
}

TEST_F(LignesSelection, TrisDesSalles)
{
    const uint32_t petite = Base.Salle(QStringLiteral("Petite"), 10);
    const uint32_t multi = Base.Salle(QStringLiteral("Multi"), 40);
    Base.R(petite).Taux = 10;
    Base.R(multi).Taux = 50;
    Base.R(multi).NombreSalles = 3;
    TContexteSelection ctx = Contexte(G::SelectionSalles);
    TypeSelectionDuGenre& o = Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)];
    o.UniquementExtraites = false;
    const struct
    {
        uint32_t tri;
        int32_t petite, multi;
        uint32_t premiere;
    } cas[] = {{TriParTauxOccupation, 1010, 50, multi},
               {TriParCodeOuCapacite, 10, 40, petite},
               {TriParNom, 3 * Rubrique, 2 * Rubrique, multi}};
    for (const auto& c : cas) {
        o.RangDuTri2 = c.tri;
        Construire(ctx);
        EXPECT_EQ(LignesDe(petite).at(0).ValeurTriSelection, c.petite) << c.tri;
        EXPECT_EQ(LignesDe(multi).at(0).ValeurTriSelection, c.multi) << c.tri;
        EXPECT_EQ(Etat.Table().LigneDeRang(1).NumeroPointeur, c.premiere) << c.tri;
    }
    // The record may hold a sort that the menu cannot offer at the moment. The effective sort then
    // falls back to the name, so code that needs the sort in force must ask RangDuTri2Effectif and
    // not read the option.
    o.RangDuTri2 = TriParSite;
    EXPECT_EQ(RangDuTri2Effectif(ctx), TriParNom) << "no site sort while the sites column is hidden";
}

// A three-course sheet, then a one-course sheet: which rooms each free choice offers.
TEST_F(LignesSelection, LibreSurLaFiche)
{
    const uint32_t deux = Base.Salle(QStringLiteral("Deux"));
    const uint32_t toutes = Base.Salle(QStringLiteral("Toutes"));
    const uint32_t aucune = Base.Salle(QStringLiteral("Aucune"));
    Fiche.Cours = 3;
    // Fiche.Libre maps a room to the courses of the sheet during which it is free. With three
    // courses, {1, 2} is partly free, {1, 2, 3} is fully free, and a room with no entry is free
    // for none.
    Fiche.Libre[deux] = {1, 2};
    Fiche.Libre[toutes] = {1, 2, 3};
    TContexteSelection ctx = Contexte(G::SelectionSalles, true);
    TypeSelectionDuGenre& o = Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)];
    o.UniquementExtraites = false;

    Construire(ctx);
    EXPECT_TRUE(LignesDe(deux).empty()) << "Libre sur toute la période";
    EXPECT_EQ(LignesDe(toutes).size(), 1u);
    EXPECT_FALSE(Etat.AucuneRessourceLibre);
    // Turning the option off lets in rooms that are free for some of the courses, but a room free
    // for none of them is still left out.
    o.UniquementLibres = false;
    Construire(ctx);
    EXPECT_EQ(LignesDe(deux).size(), 1u) << "Partiellement libre";
    EXPECT_TRUE(LignesDe(aucune).empty());

    // With a single course, "partly free" can only come from its weeks, which Fiche.Partiel
    // describes; the same option must treat that case like a room free for two courses out of
    // three.
    Fiche.Cours = 1;
    Fiche.Libre.clear();
    Fiche.Partiel[aucune] = {1};
    Construire(ctx);
    EXPECT_EQ(LignesDe(aucune).size(), 1u) << "free on some weeks of the only course";
    o.UniquementLibres = true;
    Construire(ctx);
    EXPECT_TRUE(LignesDe(aucune).empty());

    Fiche.Presente = false;
    Construire(ctx);
    EXPECT_EQ(LignesDe(aucune).size(), 1u) << "no working sheet: every room is free";
}

TEST_F(LignesSelection, SalleProtegeePartiellementLibre)
{
    const uint32_t protegee = Base.Salle(QStringLiteral("Protégée"));
    Base.R(protegee).Protegee = true;
    Base.R(protegee).Proprietaire = 7;
    Fiche.Cours = 2;
    // Free for course 1 and free on part of course 2: taken over the whole sheet, the room counts
    // as partly free.
    Fiche.Libre[protegee] = {1};
    Fiche.Partiel[protegee] = {2};
    // The room is only partly free, so with this option left on it would have no row at all and
    // its protection could not be observed.
    Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)].UniquementLibres = false;
    Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)].UniquementExtraites = false;
    TContexteSelection ctx = Contexte(G::SelectionSalles, true);
    const struct
    {
        TypeParamProtections selectionnable;
        bool libre;
    } cas[] = {{Protection(TypeParamProtection::pp_ProtegerLibre), false},
               {Protection(TypeParamProtection::pp_ProtegerPartiel), true},
               {Protection(TypeParamProtection::pp_NonProteger), false}};
    for (const auto& c : cas) {
        Construire(ctx, {}, false, c.selectionnable);
        ASSERT_EQ(LignesDe(protegee).size(), 1u) << "shown";
        EXPECT_EQ(LignesDe(protegee).at(0).EstLibre, c.libre) << int(c.selectionnable);
        // The owner is given only on a row that protection blocks; a selectable row carries 0.
        EXPECT_EQ(LignesDe(protegee).at(0).ProprietaireAcces, c.libre ? 0u : 7u);
    }
    Fiche.Mode = 3;
    Fiche.AAjouter = {protegee};
    // The same NonProteger argument made the room unselectable in the last case above; the sheet's
    // mode and its list of resources to add now override the protection.
    Construire(ctx, {}, false, Protection(TypeParamProtection::pp_NonProteger));
    EXPECT_TRUE(LignesDe(protegee).at(0).EstLibre) << "anything may be chosen for an extraction";
}

TEST_F(LignesSelection, SitesEtCapacites)
{
    const uint32_t ici = Base.Salle(QStringLiteral("Ici"), 30);
    const uint32_t ailleurs = Base.Salle(QStringLiteral("Ailleurs"), 30);
    const uint32_t juste = Base.Salle(QStringLiteral("Juste"), 29);
    Base.R(ici).Site = 5;
    Base.R(ailleurs).Site = 6;
    Base.R(juste).Site = 5;
    for (uint32_t s : {ici, ailleurs, juste})
        Fiche.Libre[s] = {1};
    // The need is set at 30 so that the capacities fall on both sides of the limit: 30 seats are
    // exactly enough and give 1, 29 are one short and give -1.
    Fiche.Excedents[10] = 30;
    TypeSelectionDuGenre& o = Etat.OptionsSelectionParGenre[size_t(G::SelectionSalles)];
    o.UniquementExtraites = false;
    o.UniquementSiteCompatible = false;
    // The value is compared with the rooms' site: 5 accepts "Ici" and "Juste" and puts "Ailleurs",
    // on site 6, in collision.
    o.AvecBtnSiteCompatible = 5;
    TContexteSelection ctx = Contexte(G::SelectionSalles, true);

    Construire(ctx);
    EXPECT_FALSE(LignesDe(ici).at(0).bSiteEnCollision);
    EXPECT_TRUE(LignesDe(ailleurs).at(0).bSiteEnCollision) << "flagged, kept without the site box";
    EXPECT_EQ(LignesDe(ici).at(0).ChampInteger, 1);
    EXPECT_EQ(LignesDe(juste).at(0).ChampInteger, -1) << "short one week";
    o.UniquementSiteCompatible = true;
    Construire(ctx);
    EXPECT_TRUE(LignesDe(ailleurs).empty());

    o.UniquementCapacites = true;
    // With the capacity filter on, a non-zero head count lets the shortfall of 29 against 30 drop
    // the room. A head count of 0 switches the filter off for that room, as the next build shows.
    Base.R(juste).EffectifGestion = 25;
    Construire(ctx);
    EXPECT_TRUE(LignesDe(juste).empty()) << "capacity filter";
    Base.R(juste).EffectifGestion = 0;
    Construire(ctx);
    EXPECT_EQ(LignesDe(juste).size(), 1u) << "a head count of 0 keeps it";

    // The sites of the sheet's other rooms flag, never leave out.
    Base.SitesAffiches = true;
    Fiche.VerifierSites = true;
    // "Ici" is on the accepted site and the site filter is still on, yet the room must be both
    // flagged and present: this second site check does not feed the filter.
    Fiche.SitesEnCollision = {ici};
    Construire(ctx);
    EXPECT_TRUE(LignesDe(ici).at(0).bSiteEnCollision);
}

TEST_F(LignesSelection, RubriquesOuvertesApresUnFiltre)
{
    for (const char* nom : {"Anglais", "Allemand", "Biologie", "Chimie"})
        Base.AjouterMatiere(QString::fromUtf8(nom), QString());
    TContexteSelection ctx = Contexte(G::SelectionMatieres);
    // A, B and C give three titles, and two subjects fall under A. The counts below follow from
    // that: 3 closed, 5 with A open, 6 once C is open too.
    Construire(ctx);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 3u);
    OuvrePremierCumul(ctx);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 5u) << "A opened: its two subjects";
    BasculerRubrique(ctx, NumeroTitre(13 * Rubrique));
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 6u);

    // A filter change: the open rubrics are remembered and open again.
    MemoriserRubriquesOuvertes(ctx);
    // Rubric numbers are kept, not row numbers, because a build makes a new table in which the old
    // row numbers mean nothing. MemoriserRubriquesOuvertes has to run before the build, while the
    // old rows can still be read.
    EXPECT_EQ(Etat.RubriquesOuvertes, (std::set<uint32_t>{11, 13}));
    Construire(ctx);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 6u);
    // The extraction box closes them.
    Etat.RubriquesOuvertes.clear();
    Construire(ctx);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 3u);
    // The title is looked up again for each click, so the test does not depend on row numbers
    // surviving a toggle.
    BasculerRubrique(ctx, NumeroTitre(11 * Rubrique));
    BasculerRubrique(ctx, NumeroTitre(11 * Rubrique));
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 3u) << "a second click closes it";
}

TEST_F(LignesSelection, PartiesSousLeurClasse)
{
    auto& classe = Base.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    // The number is copied before the next resource is added, so nothing below relies on the first
    // reference still being valid.
    const uint32_t c6a = classe.Numero;
    auto& td = Base.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("6A-G1"));
    td.Classe = c6a;
    td.Partition = 40;
    td.RangDansPartition = 1;
    const uint32_t g1 = td.Numero;
    Fiche.Libre[g1] = {1};
    Etat.OptionsSelectionParGenre[size_t(G::SelectionTD)].UniquementExtraites = false;
    TContexteSelection ctx = Contexte(G::SelectionTD, true);
    Construire(ctx);

    const std::vector<TypeSelection> lignes = Lignes();
    // A single part yields three rows nested in this order: its class, its partition, then the
    // part. The class was never declared free on the sheet; it appears as the head of its part.
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_TRUE(lignes[0].EstClasse);
    EXPECT_EQ(lignes[0].NumeroPointeur, c6a);
    EXPECT_TRUE(lignes[1].EstPartition);
    EXPECT_FALSE(lignes[1].EstLibre) << "partitions are not chosen here";
    EXPECT_FALSE(lignes[1].EstExtrait);
    EXPECT_EQ(lignes[2].NumeroPointeur, g1);
    EXPECT_FALSE(lignes[2].EstExtrait) << "parts show when their partition opens";

    // Opening goes one level at a time and takes the row number, not the rank: rank 1 is the class
    // and shows 2 rows once open, rank 2 is its partition and brings the count to 3.
    uint32_t n = 0;
    Etat.Table().LigneDeRang(1, &n);
    BasculerPartiesDeLaLigne(ctx, n);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 2u) << "the class opens its partition";
    Etat.Table().LigneDeRang(2, &n);
    BasculerPartiesDeLaLigne(ctx, n);
    EXPECT_EQ(Etat.Table().NombreLignesAffichees(), 3u) << "the partition opens its part";
    EXPECT_EQ(ChercherRessourceSaisie(ctx, QStringLiteral("6")), 1) << "parts are found by their class";
}

TEST_F(LignesSelection, OptionsParGenreRemisesAZero)
{
    // A reference into the state, so the checks after the reset read the live options. Two kinds
    // and the open rubrics are first moved off their defaults, otherwise a reset that did nothing
    // would pass.
    TypeOptionsSelectionParGenre& o = Etat.OptionsSelectionParGenre;
    o[size_t(G::SelectionSalles)].RangDuTri2 = TriParSite;
    o[size_t(G::SelectionMatieres)].UniquementMatiereDuProf = true;
    Etat.RubriquesOuvertes.insert(3);
    ReinitialiserOptionsSelection(Etat);
    EXPECT_EQ(o[size_t(G::SelectionSalles)].RangDuTri2, TriParNom);
    EXPECT_FALSE(o[size_t(G::SelectionMatieres)].UniquementMatiereDuProf);
    EXPECT_TRUE(Etat.RubriquesOuvertes.empty());
    EXPECT_TRUE(o[size_t(G::SelectionSalles)].UniquementSiteCompatible);
    EXPECT_TRUE(o[size_t(G::SelectionProfesseurs)].AvecBtnIntervenant);
    EXPECT_FALSE(o[size_t(G::SelectionSimple)].AvecMenuTri);
    for (const TypeSelectionDuGenre& g : o) {
        EXPECT_EQ(g.ParamProtectionSelectionnable, ToutesProtections);
        EXPECT_TRUE(g.BtnTotalementEtPartiellementLibreEnabled);
    }
}

TEST_F(LignesSelection, MenuDeTri)
{
    Base.AjouterFamille(TypeGenreFamilles::GF_Salles, QStringLiteral("Bâtiment"));
    Base.SitesAffiches = true;
    TContexteSelection ctx = Contexte(G::SelectionSalles);
    TypeMenuTriSelection menu = RemplirMenuTri(ctx);
    // Four fixed sorts plus one entry per family. A fixed sort has the tag 0 or a negative one,
    // minus its second sort, and a family has its positive rank: tag -2 ticks entry 2, tag 1 ticks
    // entry 4.
    ASSERT_EQ(menu.Elements.size(), 5u);
    EXPECT_EQ(menu.Elements[4].Tag, 1);
    EXPECT_EQ(menu.Elements[4].Libelle, QStringLiteral(" - Bâtiment"));
    EXPECT_EQ(menu.ElementCoche, 0);
    EXPECT_TRUE(ChangerLeTriDeLaSelection(ctx, -2));
    EXPECT_FALSE(ChangerLeTriDeLaSelection(ctx, -2)) << "unchanged: no rebuild";
    EXPECT_EQ(RemplirMenuTri(ctx).ElementCoche, 2);
    EXPECT_TRUE(ChangerLeTriDeLaSelection(ctx, 1));
    EXPECT_EQ(RemplirMenuTri(ctx).ElementCoche, 4);

    // Subjects keep their sort in the user's settings.
    uint32_t sauve1 = 9, sauve2 = 9;
    TContexteSelection m = Contexte(G::SelectionMatieres);
    m.SauverTriMatieres = [&](uint32_t a, uint32_t b) { sauve1 = a, sauve2 = b; };
    EXPECT_TRUE(ChangerLeTriDeLaSelection(m, -1));
    EXPECT_EQ(sauve1, 0u);
    EXPECT_EQ(sauve2, 1u);
    // LireTriMatieres is not set, so the tick comes from the record: the change must have been
    // written there as well as handed to the callback.
    EXPECT_EQ(RemplirMenuTri(m).ElementCoche, 1);
}

TEST_F(LignesSelection, ArbreDesFamilles)
{
    const uint32_t f = Base.AjouterFamille(TypeGenreFamilles::GF_Salles, QStringLiteral("Bâtiment"));
    Base.AjouterFamille(TypeGenreFamilles::GF_Salles, QStringLiteral("Vide"));
    const uint32_t nord = Base.AjouterSousFamille(f, QStringLiteral("Nord"), {});
    Base.AjouterSousFamille(f, QStringLiteral("Sud"), {});
    TContexteSelection ctx = Contexte(G::SelectionSalles);
    // Expected order is the title "Bâtiment", then Nord, then Sud; only the sub-family passed in
    // the list comes back ticked.
    const std::vector<TypeElementArbreRubriques> arbre = RemplirArbreRubriques(ctx, TypeGenreFamilles::GF_Salles, {nord});
    ASSERT_EQ(arbre.size(), 3u) << "a family without sub-family is left out";
    EXPECT_TRUE(arbre[0].EstTitre);
    EXPECT_TRUE(arbre[1].Coche);
    EXPECT_FALSE(arbre[2].Coche);
}

// A class 6A with one TD partition (G1, G2) and 6B without parts.
class ClassesEtParties : public LignesSelection
{
protected:
    void SetUp() override
    {
        LignesSelection::SetUp();
        C6a = Base.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("6A")).Numero;
        C6b = Base.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("6B")).Numero;
        for (const char* nom : {"6A-G1", "6A-G2"}) {
            auto& td = Base.AjouterRessource(TypeGenreRessource::TD, QString::fromUtf8(nom));
            td.Classe = C6a;
            td.Partition = 90;
            // A partition is described from both sides, by the part's own field and by this list,
            // and the two must agree. Parts are added in name order, so index 0 is G1 and index 1
            // is G2.
            Base.Partitions[90].push_back(td.Numero);
        }
        G1 = Base.Partitions[90][0];
        G2 = Base.Partitions[90][1];
        Base.Liees[C6a] = {G1, G2};
    }
    uint32_t C6a = 0, C6b = 0, G1 = 0, G2 = 0;
};

TEST_F(ClassesEtParties, ClassesDesPlannings)
{
    // The selected relations: 6B -> 6B (its class) and 6A -> G1 (a part).
    Base.Relations = {{C6b, C6b}, {C6a, G1}};
    Etat.OptionsSelectionParGenre[size_t(G::SelectionClasses)].UniquementExtraites = false;
    TContexteSelection ctx = Contexte(G::SelectionClasses);
    ctx.DepuisPlanning = true;
    // Ranks in Base.Relations, starting at 1. Relation 1 uses 6B whole, so 6B can no longer be
    // chosen; relation 2 uses only G1 of 6A, so 6A and G2 remain on offer.
    ctx.TableauRelations = {1, 2};
    Construire(ctx);
    ASSERT_EQ(LignesDe(C6b).size(), 1u);
    EXPECT_FALSE(LignesDe(C6b).at(0).EstLibre) << "heads a selected relation";
    EXPECT_TRUE(LignesDe(C6a).at(0).EstLibre);
    EXPECT_TRUE(LignesDe(C6a).at(0).AvecPartition);
    EXPECT_TRUE(LignesDe(G1).empty()) << "the selected part is left out";
    EXPECT_EQ(LignesDe(G2).size(), 1u);
}

TEST_F(ClassesEtParties, ComposantesDUnGroupe)
{
    const uint32_t groupe = Base.AjouterRessource(TypeGenreRessource::Groupe, QStringLiteral("Latin")).Numero;
    TContexteSelection ctx = Contexte(G::SelectionComposantes);
    ctx.GroupeComposantes = groupe;
    Etat.OptionsSelectionParGenre[size_t(G::SelectionComposantes)].UniquementExtraites = false;

    Construire(ctx);
    EXPECT_TRUE(LignesDe(C6a).at(0).EstLibre);
    EXPECT_EQ(LignesDe(G1).size(), 1u);
    EXPECT_EQ(LignesDe(C6b).size(), 1u);
    // Choosing G2 makes its class unavailable; 6B stays available.
    uint32_t ligneG2 = 0;
    // RecalculerDisponibilitesComposantes takes display ranks, so the loop keeps i. Partition rows
    // are skipped because only the row of the part itself must count as chosen.
    for (uint32_t i = 1; i <= Etat.Table().NombreArticles(); ++i)
        if (Etat.Table().LigneDeRang(i).NumeroPointeur == G2 && !Etat.Table().LigneDeRang(i).EstPartition)
            ligneG2 = i;
    ASSERT_TRUE(LignesDe(C6a).at(0).EstDispo);
    // Updates EstDispo on the existing rows without a build. EstLibre is settled by the build from
    // what the group already holds, whereas EstDispo follows the current choice and must be
    // recomputed from the full list each time it changes.
    RecalculerDisponibilitesComposantes(ctx, {ligneG2});
    EXPECT_FALSE(LignesDe(C6a).at(0).EstDispo);
    EXPECT_TRUE(LignesDe(C6b).at(0).EstDispo);
    EXPECT_TRUE(LignesDe(G2).at(0).EstDispo);
    RecalculerDisponibilitesComposantes(ctx, {});
    EXPECT_TRUE(LignesDe(C6a).at(0).EstDispo) << "nothing chosen: available again";

    // The group holds G1: 6A can no longer be taken whole, G2 still can; a class of the group
    // is not offered.
    Base.Liees[groupe] = {G1, C6b};
    Construire(ctx);
    EXPECT_FALSE(LignesDe(C6a).at(0).EstLibre);
    EXPECT_TRUE(LignesDe(G1).empty());
    EXPECT_EQ(LignesDe(G2).size(), 1u);
    EXPECT_TRUE(LignesDe(C6b).empty());

    // Every part of 6A in the group: its partition is left out and 6A with it.
    Base.Liees[groupe] = {G1, G2};
    Construire(ctx);
    EXPECT_TRUE(LignesDe(C6a).empty());
}

TEST_F(ClassesEtParties, ComposantesPourDesEleves)
{
    // Student 501 is in G1, student 502 in G1 and G2. G1 is already common to both and is not
    // offered; G2 is missing for 501 and is.
    Base.PartiesEleves = {{501, {G1}}, {502, {G1, G2}}};
    TContexteSelection ctx = Contexte(G::SelectionComposantesPourEleves);
    ctx.ElevesComposantes = {501, 502};
    Construire(ctx);
    ASSERT_EQ(LignesDe(C6a).size(), 1u);
    EXPECT_FALSE(LignesDe(C6a).at(0).EstLibre) << "a class is a title for its parts";
    EXPECT_TRUE(LignesDe(G1).empty()) << "both students are in G1";
    ASSERT_EQ(LignesDe(G2).size(), 1u);
    EXPECT_TRUE(LignesDe(G2).at(0).EstLibre);

    // Attaching G2 to G1 makes it count as shared too. With neither part left, the class row goes
    // as well, since here it serves only as a title.
    Base.Rattachees = {{G2, G1}};
    Construire(ctx);
    EXPECT_TRUE(LignesDe(G2).empty()) << "attached to the shared part";
    EXPECT_TRUE(LignesDe(C6a).empty()) << "no part left to offer";
}

TEST_F(LignesSelection, TypesEtCategories)
{
    Base.Types = {40, 41, 42};
    Base.TypesCursus = {41};
    Base.Categories = {7, 5};
    const struct
    {
        G genre;
        bool adequat;
        std::vector<uint32_t> pointeurs;
    } cas[] = {{G::SelectionTypesPourModules, false, {40, 41, 42}},
               {G::SelectionTypesPourCours, false, {40, 41, 42}},
               {G::SelectionTypesPourCours, true, {41}},
               {G::SelectionCategoriePourCourriers, false, {7, 5}}};
    for (const auto& c : cas) {
        TContexteSelection ctx = Contexte(c.genre);
        Etat.OptionsSelectionParGenre[size_t(c.genre)].UniquementTypeAdequat = c.adequat;
        Construire(ctx);
        std::vector<uint32_t> p;
        // Takes in every row without filtering, so an unexpected title row would also make the
        // comparison fail.
        for (const TypeSelection& l : Lignes())
            p.push_back(l.NumeroPointeur);
        EXPECT_EQ(p, c.pointeurs) << int(c.genre) << c.adequat;
    }
}

} // namespace
} // namespace orv
