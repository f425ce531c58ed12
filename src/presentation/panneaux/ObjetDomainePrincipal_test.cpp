/*
 * Checks the week panel's layout on real panel widgets, from the bare rank table up to the
 * finished rows. A first group uses objects built on the spot, including two side by side to show
 * that they share nothing. The remaining tests use a fixture that ties one object to one panel,
 * counts the container layouts and fills the table before each layout with the same flag. Expected
 * rows are reached both by entry and by fixed row number, so an error in the table cannot hide an
 * error in the panel.
 */
#include "presentation/panneaux/ObjetDomainePrincipal.h"

#include "business/testing/BaseEssaiRelations.h"
#include "runtime/traduction/Dictionnaire.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "presentation/panneaux/ParametrageDomaines.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The same object goes through the cases in turn. The last one returns to the full table, which
// shows that the −1 left by the case before it does not stay.
TEST(RangDomaine, AvecEtSansPotentiel)
{
    TObjetDomainePrincipal objet;
    EXPECT_EQ(objet.Rangs(), RangDomaineSansPotentiel);
    const struct
    {
        bool AvecCoursMobile;
        TRangDomaine Attendu;
    } cas[] = {{true, {0, 1, 2, 3, 4}}, {false, {0, 1, -1, 2, 3}}, {true, {0, 1, 2, 3, 4}}};
    for (const auto& c : cas) {
        objet.InitialiserRangDomaine(c.AvecCoursMobile);
        EXPECT_EQ(objet.Rangs(), c.Attendu) << c.AvecCoursMobile;
    }
}

// Two main windows in one process: each object lays its own panel out by its own table, and
// what one does (ranks, layout, labels) leaves the other as it was.
TEST(ObjetDomainePrincipal, DeuxObjetsGardentChacunSesRangsEtSonPanneau)
{
    TSXSkinObjetDomaine panneauA, panneauB;
    TObjetDomainePrincipal a, b;
    int retaillesA = 0, retaillesB = 0;
    a.DefinirPanneau(&panneauA);
    a.DefinirSurPreRedimensionnement([&retaillesA] { ++retaillesA; });
    b.DefinirPanneau(&panneauB);
    b.DefinirSurPreRedimensionnement([&retaillesB] { ++retaillesB; });
    a.InitialiserRangDomaine(true);
    // No base is needed for a layout: only the first day depends on it. The two objects get
    // opposite potential and editing flags and different colours, so a value leaking from one to
    // the other would show.
    a.InitialiserObjetDomaine(nullptr, true, true, false, 0x00123456, false);
    b.InitialiserRangDomaine(false);
    b.InitialiserObjetDomaine(nullptr, false, false, true, 0x00654321, false);

    EXPECT_EQ(a.Rangs(), (TRangDomaine{0, 1, 2, 3, 4}));
    EXPECT_EQ(b.Rangs(), RangDomaineSansPotentiel);
    EXPECT_EQ(a.Panneau(), &panneauA);
    EXPECT_EQ(b.Panneau(), &panneauB);
    EXPECT_EQ(panneauA.NombreDomaines(), 4);
    EXPECT_EQ(panneauB.NombreDomaines(), 3);
    EXPECT_EQ(retaillesA, 1);
    EXPECT_EQ(retaillesB, 1);

    const struct
    {
        // Held by reference: the object cannot be copied, and the checks must look at the very
        // objects laid out above.
        const TObjetDomainePrincipal& Objet;
        TSXSkinObjetDomaine& Panneau;
        int32_t Entree;
        int Rang; // 0: no row
        int32_t Couleur;
    } cas[] = {
        {a, panneauA, RD_PeriodeActive, 1, 0x00123456}, {a, panneauA, RD_Potentiel, 2, CouleurDomainePotentiel},
        {a, panneauA, RD_Cours, 3, CouleurDomaineCours},  {a, panneauA, RD_Ressource, 4, CouleurDomaineRessource},
        {b, panneauB, RD_PeriodeActive, 1, 0x00654321}, {b, panneauB, RD_Potentiel, 0, 0},
        {b, panneauB, RD_Cours, 2, CouleurDomaineCours},  {b, panneauB, RD_Ressource, 3, CouleurDomaineRessource},
    };
    for (const auto& c : cas) {
        TSXSkinCustomDomaine* e = c.Objet.EditeurDeLEntree(c.Entree);
        // Only the second object's potential row is absent: its rank is −1, so the lookup must
        // give a null pointer.
        if (!c.Rang) {
            EXPECT_EQ(e, nullptr) << c.Entree;
            continue;
        }
        // Fatal on purpose: once the pointer equals the address of an existing row it cannot be
        // null, so the next line may dereference it.
        ASSERT_EQ(e, &c.Panneau.DonnerDomaine(c.Rang)) << c.Entree;
        EXPECT_EQ(e->CouleurSelection(), c.Couleur) << c.Entree;
    }
    // Each editing flag must reach its own setter: the first object asked for weeks without
    // values, the second for values without weeks.
    EXPECT_TRUE(a.EditeurDeLEntree(RD_Cours)->EditionDomaine());
    EXPECT_FALSE(b.EditeurDeLEntree(RD_Cours)->EditionDomaine());
    EXPECT_TRUE(b.EditeurDeLEntree(RD_Cours)->EditionValeur());

    // The labels put back on one panel leave the other's resource label.
    QStringList libelles = panneauB.LibelleDomaines();
    libelles.last() = QStringLiteral("Durand");
    panneauB.SetLibelleDomaines(libelles);
    a.ReinitialiserLibellesTitres();
    EXPECT_EQ(panneauB.LibelleDomaines().last(), QStringLiteral("Durand"));
    // The first panel was laid out with potential, so renewing its labels must keep the potential
    // label and not fall back to three.
    EXPECT_EQ(panneauA.LibelleDomaines().size(), 4);

    // An object without a panel has no row.
    const TObjetDomainePrincipal sansPanneau;
    EXPECT_EQ(sansPanneau.EditeurDeLEntree(RD_Cours), nullptr);
}

// The object of a main window over its own panel.
class ObjetDomainePrincipalEssai : public ::testing::Test
{
protected:
    ObjetDomainePrincipalEssai()
    {
        // A height of 50 matches neither layout, so a later 80 or 88 can only come from the layout
        // itself.
        FPanneau.resize(900, 50);
        FObjet.DefinirPanneau(&FPanneau);
        FObjet.DefinirSurPreRedimensionnement([this] { ++FRedimensionnements; });
    }

    void Initialiser(bool AvecPotentiel, int32_t ACouleur = 0x00FFFFFF, const TBaseXiOV* ABase = nullptr)
    {
        // The table comes first because the layout finds its rows through it; a differing flag
        // would send settings to the wrong row.
        FObjet.InitialiserRangDomaine(AvecPotentiel);
        FObjet.InitialiserObjetDomaine(ABase, AvecPotentiel, true, false, ACouleur, false);
    }
    // Goes through the table, so the same entry follows its row when the layout changes. It
    // returns a reference with no null to test, so ask only for entries present in the current
    // layout.
    TSXSkinCustomDomaine& Ligne(int32_t AEntree) { return FPanneau.DonnerDomaine(FObjet.Rangs()[size_t(AEntree)]); }
    // Reads the separator's own hidden state, which does not depend on whether the panel or its
    // window is on screen.
    bool TraitVisible(int32_t ARang) { return !FPanneau.PanelSeparateur(ARang).isHidden(); }

    // Declared before the object that points to it, so it is destroyed after it and the object's
    // pointer stays valid to the end.
    TSXSkinObjetDomaine FPanneau;
    TObjetDomainePrincipal FObjet;
    int FRedimensionnements = 0;
};

// Goes through all the settings of the three-row layout: table, labels, then each row's look, then
// what is particular to the active period, the course and the panel as a whole.
TEST_F(ObjetDomainePrincipalEssai, SansPotentielTroisLignesColoreesDepuisLeBas)
{
    Initialiser(false, 0x00123456);
    ASSERT_EQ(FPanneau.NombreDomaines(), 3);
    EXPECT_EQ(FPanneau.height(), 80);
    // One layout must ask for exactly one new layout of the container.
    EXPECT_EQ(FRedimensionnements, 1);
    EXPECT_EQ(FObjet.Rangs()[RD_Potentiel], -1);
    EXPECT_EQ(FPanneau.LibelleDomaines(),
              (QStringList{Txt_(u"EcranSupFiltreTravail"), Txt_(u"SupConstPériode_cours3"),
                           Txt_(u"SupConstRessource...4")}));

    const struct
    {
        int32_t Entree;
        int Rang;
        int32_t Couleur;
        const QString& Image;
        bool Trait;
    } lignes[] = {
        {RD_PeriodeActive, 1, 0x00123456, ImageDomainePeriodeActive, false},
        {RD_Cours, 2, CouleurDomaineCours, ImageDomaineCours, true},
        {RD_Ressource, 3, CouleurDomaineRessource, ImageDomaineRessource, true},
    };
    for (const auto& l : lignes) {
        TSXSkinCustomDomaine& e = Ligne(l.Entree);
        // Ties the table to fixed row numbers: the course must be row 2 here, not 3, since the
        // potential row is missing below it.
        EXPECT_EQ(&e, &FPanneau.DonnerDomaine(l.Rang));
        EXPECT_EQ(e.CouleurSelection(), l.Couleur) << l.Rang;
        EXPECT_EQ(e.CouleurMoisSelection(), l.Couleur) << l.Rang;
        EXPECT_EQ(e.NomImageBoutonEdition(), l.Image) << l.Rang;
        // The lowest row has no separator; the two above it have one.
        EXPECT_EQ(TraitVisible(l.Rang), l.Trait) << l.Rang;
        EXPECT_EQ(FPanneau.PanelSeparateur(l.Rang).height(), 1);
        EXPECT_FALSE(e.isEnabled()) << l.Rang;
        EXPECT_EQ(e.ModeEdition(), TypeModeEditionCustomDomaine::meDomainePlusAlt);
        EXPECT_EQ(e.FontNombres().pointSize(), 7);
        EXPECT_EQ(e.FontLibelle().pointSize(), 8);
        EXPECT_TRUE(e.DomaineFerie().EstVide());
    }
    // The lowest row is the active period, the resource at the top.
    EXPECT_GT(Ligne(RD_PeriodeActive).y(), Ligne(RD_Cours).y());
    EXPECT_GT(Ligne(RD_Cours).y(), Ligne(RD_Ressource).y());

    TSXSkinCustomDomaine& periode = Ligne(RD_PeriodeActive);
    EXPECT_TRUE(periode.Options() & Ocd_Nombres);
    EXPECT_EQ(periode.Domaine(), DomainePlein);
    EXPECT_EQ(periode.CouleurPoliceFerie(), CouleurPoliceFeriePeriodeActive);
    TSXSkinCustomDomaine& cours = Ligne(RD_Cours);
    EXPECT_TRUE(cours.EditionDomaine());
    EXPECT_FALSE(cours.EditionValeur());
    // The layout sets −1 itself, whatever the editing flags are.
    EXPECT_EQ(cours.ValeurMaximale(), -1);
    EXPECT_FALSE(FPanneau.BoutonCalendrier2Enabled());
    EXPECT_TRUE(FPanneau.InfosMois());
    EXPECT_TRUE(FPanneau.DonnerDomaine(1).InfosMois()) << "the months strip on the lowest row";
    EXPECT_EQ(FPanneau.DomaineBevelInner(), TBevelCut::bvNone);
}

// Covers only what the fourth row changes: the height, the extra label in second place, its colour
// and image, and the separator lines.
TEST_F(ObjetDomainePrincipalEssai, AvecPotentielQuatreLignesEtLeCoursSansTrait)
{
    Initialiser(true);
    ASSERT_EQ(FPanneau.NombreDomaines(), 4);
    EXPECT_EQ(FPanneau.height(), 88);
    EXPECT_EQ(FPanneau.LibelleDomaines().size(), 4);
    EXPECT_EQ(FPanneau.LibelleDomaines()[1], Txt_(u"SupConstPotentiel1"));
    EXPECT_EQ(Ligne(RD_Potentiel).CouleurSelection(), CouleurDomainePotentiel);
    EXPECT_EQ(Ligne(RD_Potentiel).NomImageBoutonEdition(), ImageDomainePotentiel);
    EXPECT_TRUE(TraitVisible(FObjet.Rangs()[RD_Potentiel]));
    // The separator moves from the course to the potential row, so ranks 2 and 4 have one while 3
    // does not.
    EXPECT_FALSE(TraitVisible(FObjet.Rangs()[RD_Cours]));
    EXPECT_TRUE(TraitVisible(FObjet.Rangs()[RD_Ressource]));
    EXPECT_FALSE(Ligne(RD_Potentiel).isEnabled());
}

// Gives the resource row a distinct value for each property that must survive, then lays the panel
// out three times: with the same row count, with one row more, and back again with a blank label.
TEST_F(ObjetDomainePrincipalEssai, LaLigneRessourceGardeSesSemainesEtSonLibelle)
{
    Initialiser(false);
    // The address is kept to prove below that a layout with an unchanged row count reuses the
    // editor.
    TSXSkinCustomDomaine* avant = &FPanneau.DonnerDomaine(3);
    TSXSkinCustomDomaine& ressource = Ligne(RD_Ressource);
    ressource.SetDomaine(test::TBaseEssaiVide::Semaines(3, 9));
    ressource.SetDomaineGrise(test::TBaseEssaiVide::SemainesDe({4}));
    ressource.SetMaskDomaine(test::TBaseEssaiVide::Semaines(1, 20));
    ressource.SetLibelle(QStringLiteral("Durand"));
    ressource.SetOptions(Ocd_Textes);
    int appels = 0;
    // Counts its calls, so that calling the handler found after the layout shows it is still this
    // one and not an empty function.
    ressource.SurAccederValeurCellule = [&](TSXSkinCustomDomaine&, int32_t) {
        ++appels;
        return QString();
    };
    Ligne(RD_Cours).SetDomaine(test::TBaseEssaiVide::Semaines(1, 2));
    // Set to the value the next layout asks for, while week editing goes the other way, from on to
    // off.
    Ligne(RD_Cours).SetEditionValeur(true);

    // Same row count: the same editors, every setting applied again.
    FObjet.InitialiserObjetDomaine(nullptr, false, false, true, 0x00FFFFFF, false);
    EXPECT_EQ(&FPanneau.DonnerDomaine(3), avant);
    TSXSkinCustomDomaine& apres = Ligne(RD_Ressource);
    EXPECT_EQ(apres.Domaine(), test::TBaseEssaiVide::Semaines(3, 9));
    EXPECT_EQ(apres.DomaineGrise(), test::TBaseEssaiVide::SemainesDe({4}));
    EXPECT_EQ(apres.MaskDomaine(), test::TBaseEssaiVide::Semaines(1, 20));
    EXPECT_EQ(apres.Options(), Ocd_Textes);
    EXPECT_EQ(apres.Libelle(), QStringLiteral("Durand"));
    EXPECT_EQ(FPanneau.LibelleDomaines().last(), QStringLiteral("Durand"));
    apres.SurAccederValeurCellule(apres, 1);
    EXPECT_EQ(appels, 1);
    // Unlike the resource row, the course row takes its editing flags from the latest call.
    EXPECT_FALSE(Ligne(RD_Cours).EditionDomaine());
    EXPECT_TRUE(Ligne(RD_Cours).EditionValeur());

    // Going to 4 rows makes new editors; the resource (last) row is carried over to the top.
    Initialiser(true);
    // The entry now leads to row 4, while the weeks were set on row 3: the content follows the
    // entry, not the row number.
    EXPECT_EQ(Ligne(RD_Ressource).Domaine(), test::TBaseEssaiVide::Semaines(3, 9));
    EXPECT_EQ(FPanneau.DonnerDomaine(4).Libelle(), QStringLiteral("Durand"));
    // Only the resource row is carried over, so the new course row starts without weeks.
    EXPECT_TRUE(Ligne(RD_Cours).Domaine().EstVide());

    // An empty label comes back as the generic resource label.
    Ligne(RD_Ressource).SetLibelle(QString());
    Initialiser(false);
    EXPECT_EQ(Ligne(RD_Ressource).Libelle(), Txt_(u"SupConstRessource...4"));
}

// The layout hides the panel while it works, so both starting states are tried: hidden must stay
// hidden and shown must come back shown.
TEST_F(ObjetDomainePrincipalEssai, VisibiliteRendueEtPremierJourGardeSansBase)
{
    // A text set by hand serves as a marker: with no loaded base, each layout below must leave it
    // alone.
    FPanneau.SetPremierJourTexte(QStringLiteral("01/09/2025"));
    FPanneau.hide();
    Initialiser(false);
    EXPECT_TRUE(FPanneau.isHidden());
    EXPECT_EQ(FPanneau.PremierJourTexte(), QStringLiteral("01/09/2025"));
    FPanneau.show();
    Initialiser(true);
    EXPECT_FALSE(FPanneau.isHidden());
    EXPECT_FALSE(FPanneau.Sur1Chiffre());

    // A base that is open but not loaded from a file leaves the first day too.
    test::TBaseEssaiRelations base;
    FObjet.DefinirPanneau(&FPanneau);
    // A base is passed this time, but it is not loaded, so the date is not taken from its time
    // settings.
    Initialiser(false, 0x00FFFFFF, base.Base);
    EXPECT_EQ(FPanneau.PremierJourTexte(), QStringLiteral("01/09/2025"));
}

// Renewing the labels replaces even a name put on the resource row, whereas a layout would have
// kept it. Both row counts are tried because the number of labels written depends on the number
// already there.
TEST_F(ObjetDomainePrincipalEssai, LibellesReinitialisesSelonLeNombreDeLignes)
{
    for (const auto& [avecPotentiel, nombre] : {std::pair{false, 3}, std::pair{true, 4}}) {
        Initialiser(avecPotentiel);
        FPanneau.DonnerDomaine(nombre).SetLibelle(QStringLiteral("Durand"));
        // Reads the panel's list and writes it back, which leaves the number of labels as it was
        // for the reset that follows.
        FPanneau.SetLibelleDomaines(FPanneau.LibelleDomaines());
        FObjet.ReinitialiserLibellesTitres();
        EXPECT_EQ(FPanneau.LibelleDomaines().size(), nombre);
        EXPECT_EQ(FPanneau.LibelleDomaines().last(), Txt_(u"SupConstRessource...4"));
        EXPECT_EQ(FPanneau.DonnerDomaine(nombre).Libelle(), Txt_(u"SupConstRessource...4"));
    }
}

TEST_F(ObjetDomainePrincipalEssai, SansPanneauRienNeSeFait)
{
    FObjet.DefinirPanneau(nullptr);
    // The table is still filled, since it needs no panel; the layout then returns before it
    // touches anything or calls the container routine.
    Initialiser(true);
    FObjet.ReinitialiserLibellesTitres();
    // The panel keeps the rows it was made with.
    EXPECT_EQ(FPanneau.NombreDomaines(), 5);
    EXPECT_EQ(FRedimensionnements, 0);
}

} // namespace
} // namespace orv
