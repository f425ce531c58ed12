#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/SourcesGrilles.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/GrilleEssai.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace orv {

namespace {

// The empty grid of one grid of the table drawn into a block, read from the recording.
class ImprimableGrilleFondEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    test::TImprimableGrilleEssai& Grille(std::vector<TypeCoursImp> ACours)
    {
        test::TGrilleEssai g;
        g.Titre = QStringLiteral("Durand");
        g.Cours = std::move(ACours);
        return test::CreerImprimableGrilleEssai(E.Rapport, {g});
    }
    // Draws the grid's background; the block is left on the grid's rows and columns.
    void Dessiner(test::TImprimableGrilleEssai& AGrille)
    {
        AGrille.DebuterImpression();
        FCours = AGrille.Sources().CreerCoursDansGrilleCourante(AGrille.OptionsGrille());
        FCours->InitialiserCours(AGrille.OptionsGrille(), false);
        FCours->PositionnerCoursDansGrille(AGrille.OptionsGrille());
        FBloc.Reset(FCanevas, FRectBloc);
        AGrille.DessinerFondGrille(FBloc, FCours->CoordsUtiles());
    }
    std::vector<TOpLigne> Lignes() const
    {
        std::vector<TOpLigne> r;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* l = std::get_if<TOpLigne>(&op))
                r.push_back(*l);
        return r;
    }
    std::vector<TOpTexte> Textes(const QString& ATexte) const { return test::OperationsTexte(*FPage, ATexte); }

    test::TRapportEssai E;
    Possede<TConvertisseurUnitesImp> FConvertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur FPublication{*FConvertisseur};
    Possede<TPageEnregistree> FPage = test::PageEssai();
    TCanevasImp FCanevas{*FPage};
    TBlocImpression FBloc;
    TRect FRectBloc{300, 400, 4300, 3400};
    Possede<TCoursDansGrille> FCours;
};

} // namespace

// No hour shown: one frame a slot with "Aucun cours", no time label.
TEST_F(ImprimableGrilleFondEssai, SansHoraire)
{
    for (const bool enLignes : {true, false}) {
        SCOPED_TRACE(enLignes);
        FPage->Vider();
        test::TRapportEssai e;
        auto& g = test::CreerImprimableGrilleEssai(e.Rapport, {test::TGrilleEssai{QStringLiteral("Vide"), {}, {}, {}}});
        g.OptionsGrille().RenduGrille.SeulementHorairesUtiles = true;
        g.OptionsGrille().RenduGrille.IgnorerLegendesHorairesSiGrilleVide = true;
        g.OptionsGrille().RenduGrille.HorairesEnLignes = enLignes;
        Dessiner(g);
        EXPECT_EQ(FCours->CoordsUtiles().NbHoraires(), 0);
        EXPECT_EQ(Textes(QStringLiteral("Aucun cours")).size(), 5u);
        for (const TOpTexte& t : Textes(QStringLiteral("Aucun cours")))
            EXPECT_EQ(t.Angle, enLignes ? 900 : 0);
        EXPECT_TRUE(Textes(QStringLiteral("8h00")).empty());
    }
}

// Cut for 7 slots with 5 kept: columns of a seventh, lines stop after the fifth.
TEST_F(ImprimableGrilleFondEssai, TranchesFantomes)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2)});
    g.OptionsGrille().NbMinTranchesFantomes = 7;
    Dessiner(g);
    const int32_t unCm = FConvertisseur->CentimetresEnPixelsX(1);
    const int32_t largeur = (FRectBloc.Largeur() - unCm) / 7;
    std::set<int32_t> verticales;
    for (const TOpLigne& l : Lignes())
        if (l.De.x() == l.A.x() && l.De.x() > FRectBloc.Left + unCm / 2)
            verticales.insert(l.De.x());
    ASSERT_FALSE(verticales.empty());
    EXPECT_EQ(*verticales.begin(), FRectBloc.Left + unCm);
    EXPECT_EQ(*verticales.rbegin(), FRectBloc.Left + unCm + 5 * largeur);
    EXPECT_EQ(verticales.size(), 6u);
}

// Time labels on both sides: two 1 cm columns, labels pressed against the grid on each side.
TEST_F(ImprimableGrilleFondEssai, LibellesDesDeuxCotes)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2)});
    g.OptionsGrille().PositionsHoraire =
        TypePositionsInfoGrilleImp(BitEnsembleImp(impPosNormal) | BitEnsembleImp(impPosInverse));
    Dessiner(g);
    const int32_t unCm = FConvertisseur->CentimetresEnPixelsX(1);
    const std::vector<TOpTexte> t = Textes(QStringLiteral("8h00"));
    ASSERT_EQ(t.size(), 2u);
    const TOpTexte& gauche = t[0].Origine.x() < t[1].Origine.x() ? t[0] : t[1];
    const TOpTexte& droite = t[0].Origine.x() < t[1].Origine.x() ? t[1] : t[0];
    const int32_t bordGauche = FRectBloc.Left + unCm;
    const int32_t bordDroit = FRectBloc.Left + unCm + 5 * ((FRectBloc.Largeur() - 2 * unCm) / 5);
    EXPECT_LE(gauche.Origine.x() + gauche.Largeur, bordGauche);
    EXPECT_GE(droite.Origine.x(), bordDroit);
    EXPECT_EQ(bordGauche - (gauche.Origine.x() + gauche.Largeur), droite.Origine.x() - bordDroit);
    EXPECT_EQ(gauche.Origine.y(), droite.Origine.y());
}

// Lunch break from place 4 to 6: lines with the lunch pen before places 4 and 6.
TEST_F(ImprimableGrilleFondEssai, LignesDeDemiPension)
{
    for (const bool enLignes : {true, false}) {
        SCOPED_TRACE(enLignes);
        FPage->Vider();
        test::TRapportEssai e;
        auto& g = test::CreerImprimableGrilleEssai(
            e.Rapport, {test::TGrilleEssai{QStringLiteral("Durand"), {test::CoursImpEssai(1, 0, 2, 2)}, {}, {}}});
        g.OptionsGrille().RenduGrille.HorairesEnLignes = enLignes;
        g.OptionsGrille().RenduGrille.PenWidthMMDemiPension = 0.5L;
        Dessiner(g);
        const int32_t epaisseur = g.OptionsGrille().RenduGrille.PenWidthDemiPension();
        ASSERT_GT(epaisseur, 1);
        std::vector<int32_t> positions;
        for (const TOpLigne& l : Lignes())
            if (l.Stylo.Epaisseur == epaisseur)
                positions.push_back(enLignes ? l.De.y() : l.De.x());
        const int32_t ref = FBloc.NumLigneRef();
        const std::vector<int32_t> attendues =
            enLignes ? std::vector<int32_t>{FBloc.GetCellule(ref + 4, 1).Top, FBloc.GetCellule(ref + 6, 1).Top}
                     : std::vector<int32_t>{FBloc.GetCellule(ref, 5).Left, FBloc.GetCellule(ref, 7).Left};
        EXPECT_EQ(positions, attendues);
    }
}

// Full hours after the lunch break: with sequences of 2 and the lunch break ending at place 5,
// sequences start at 0, 2, 4, 5 and 7, and the background lines follow them.
TEST_F(ImprimableGrilleFondEssai, SequencesApresLaPause)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2)});
    TRenduGrille& r = g.OptionsGrille().RenduGrille;
    r.PlacesParSequence = 2;
    r.PlaceDemiPensionDebut = 4;
    r.PlaceDemiPensionFin = 5;
    r.AvecHeuresPleinesApresPauseDJ = true;
    r.HeureFin = 8;
    r.DemiPension = false;
    r.QuadrillerFond = true;
    std::vector<uint32_t> debuts;
    for (uint32_t p = 0; p <= 8; ++p)
        if (g.EstDebutSequence(p))
            debuts.push_back(p);
    EXPECT_EQ(debuts, (std::vector<uint32_t>{0, 2, 4, 5, 7}));
    // The sequence before the end of the break stops there.
    std::vector<uint32_t> longueurs;
    for (const uint32_t p : debuts)
        longueurs.push_back(g.LongueurSequence(p));
    EXPECT_EQ(longueurs, (std::vector<uint32_t>{2, 2, 1, 2, 2}));
    r.AvecHeuresPleinesApresPauseDJ = false;
    EXPECT_FALSE(g.EstDebutSequence(5));
    EXPECT_TRUE(g.EstDebutSequence(6));
    r.AvecHeuresPleinesApresPauseDJ = true;

    Dessiner(g);
    const int32_t ref = FBloc.NumLigneRef();
    const TRect grille = FBloc.GetCellulesParRange(ref, 1, ref + 8, 5);
    std::set<int32_t> horizontales;
    for (const TOpLigne& l : Lignes())
        if (l.De.y() == l.A.y() && l.De.x() == grille.Left && l.A.x() == grille.Right)
            horizontales.insert(l.De.y());
    std::set<int32_t> attendues{grille.Top, grille.Bottom};
    for (const int32_t h : {2, 4, 5, 7})
        attendues.insert(FBloc.GetCellule(ref + h, 1).Top);
    EXPECT_EQ(horizontales, attendues);
}

// Sequence labels above a grid whose hours are columns: the areas are cut where the lunch break
// ends, as the rows' are.
TEST_F(ImprimableGrilleFondEssai, SequencesEnColonnesApresLaPause)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2)});
    TRenduGrille& r = g.OptionsGrille().RenduGrille;
    r.PlacesParSequence = 2;
    r.PlaceDemiPensionDebut = 4;
    r.PlaceDemiPensionFin = 5;
    r.AvecHeuresPleinesApresPauseDJ = true;
    r.HeureFin = 8;
    r.DemiPension = false;
    r.HorairesEnLignes = false;
    g.OptionsGrille().HorairesAffiches = TypeAffichageHorairesImp::impHorairesParSequence;
    Dessiner(g);
    ASSERT_EQ(FCours->CoordsUtiles().NbHoraires(), 9);
    const int32_t ref = FBloc.NumLigneRef();
    const int32_t haut = FBloc.GetCellule(ref, 1).Top;
    std::set<int32_t> bords;
    for (const TOpLigne& l : Lignes())
        if (l.De.x() == l.A.x() && std::max(l.De.y(), l.A.y()) <= haut && std::min(l.De.y(), l.A.y()) < haut)
            bords.insert(l.De.x());
    std::set<int32_t> attendus{FBloc.GetCellule(ref, 9).Right};
    for (const int32_t h : {0, 2, 4, 5, 7})
        attendus.insert(FBloc.GetCellule(ref, h + 1).Left);
    EXPECT_EQ(bords, attendus);
}

// An hour axis over two days: each day named beside the time labels and framed with the day pen.
TEST_F(ImprimableGrilleFondEssai, SeparationsDesJours)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2), test::CoursImpEssai(2, 0, 13, 2)});
    g.Sources().PlacesParJour = 10;
    g.Sources().Tranches = {0};
    g.OptionsGrille().RenduGrille.JoursUtiles = {0, 1};
    g.OptionsGrille().RenduGrille.PenWidthMMJourSemaine = 0.4L;
    Dessiner(g);
    ASSERT_EQ(FCours->CoordsUtiles().NbHoraires(), 20);
    g.DessinerSeparationsJours(FBloc, FCours->CoordsUtiles());
    for (const char* jour : {"Jour 0", "Jour 1"}) {
        const std::vector<TOpTexte> t = Textes(QString::fromUtf8(jour));
        ASSERT_EQ(t.size(), 1u) << jour;
        EXPECT_EQ(t[0].Angle, 900);
        // Centred across the whole label column, not squeezed against its outer side.
        const TRect colonne = FBloc.GetCellule(FBloc.NumLigneRef(), 0);
        const double milieuTexte = t[0].Origine.x() + t[0].HauteurCellule / 2.0;
        EXPECT_NEAR(milieuTexte, (colonne.Left + colonne.Right) / 2.0, 2.0) << jour;
    }
    const int32_t epaisseur = g.OptionsGrille().RenduGrille.PenWidthJourSemaine();
    ASSERT_GT(epaisseur, 1);
    std::set<int32_t> horizontales;
    for (const TOpLigne& l : Lignes())
        if (l.Stylo.Epaisseur == epaisseur && l.De.y() == l.A.y())
            horizontales.insert(l.De.y());
    const int32_t ref = FBloc.NumLigneRef();
    EXPECT_EQ(horizontales, (std::set<int32_t>{FBloc.GetCellule(ref, 1).Top, FBloc.GetCellule(ref + 10, 1).Top,
                                               FBloc.GetCellule(ref + 19, 1).Bottom}));
}

// Times in the courses over a grid of two days whose hours are columns: each day gets its own
// start time in its first column and end time in its last one.
TEST_F(ImprimableGrilleFondEssai, HorairesDansCoursParJourEnColonnes)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2), test::CoursImpEssai(2, 0, 13, 2)});
    g.Sources().PlacesParJour = 10;
    g.Sources().Tranches = {0};
    g.OptionsGrille().RenduGrille.JoursUtiles = {0, 1};
    g.OptionsGrille().RenduGrille.HorairesEnLignes = false;
    g.OptionsGrille().HorairesAffiches = TypeAffichageHorairesImp::impHorairesDansCours;
    Dessiner(g);
    TCoordsUtilesGrille& c = FCours->CoordsUtiles();
    ASSERT_EQ(c.NbHoraires(), 20);
    ASSERT_TRUE(c.BesoinLignePourJours());
    const int32_t ref = FBloc.NumLigneRef();
    struct TCas
    {
        bool Fin;
        int32_t Horaire;
    };
    for (const TCas& k : {TCas{false, 0}, TCas{false, 10}, TCas{true, 9}, TCas{true, 19}}) {
        SCOPED_TRACE(k.Horaire);
        const QString texte = c.GetLibelleHoraire(k.Fin, c.PlaceHoraire(k.Horaire), true);
        ASSERT_FALSE(texte.isEmpty());
        const TRect colonne = FBloc.GetCellule(ref, k.Horaire + 1);
        const std::vector<TOpTexte> t = Textes(texte);
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const TOpTexte& x) {
            return x.Origine.x() >= colonne.Left && x.Origine.x() < colonne.Right && x.Origine.y() < colonne.Top;
        })) << texte.toStdString();
    }
}

// Staggered time labels above narrow hour columns: a start label alone and too wide sends the next
// segment one level up (hours 0-1, then 2), but the segment of hour 3 with both labels, on the
// last level, stays against the grid since they do not fit side by side.
TEST_F(ImprimableGrilleFondEssai, NiveauxHorairesDecales)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2), test::CoursImpEssai(2, 1, 3, 1)});
    g.Sources().PlacesParJour = 10;
    g.OptionsGrille().RenduGrille.JoursUtiles = {0};
    g.OptionsGrille().RenduGrille.HorairesEnLignes = false;
    g.OptionsGrille().NbMaxNiveauHoraireEnColonne = 3;
    FRectBloc = TRect{300, 400, 800, 3400};
    Dessiner(g);
    TCoordsUtilesGrille& c = FCours->CoordsUtiles();
    TypeSegmentsHoraires segments;
    c.AjouterSegmentsHoraires(segments);
    ASSERT_GE(segments.Count(), 3);
    // The second segment is hour 2 with a start label only, the third hour 3 with both labels.
    ASSERT_EQ(segments.HoraireDebut(1), 2);
    ASSERT_TRUE(segments.TexteHoraireFin(1).isEmpty());
    ASSERT_EQ(segments.HoraireDebut(2), 3);
    ASSERT_TRUE(segments.AvecTextes(2));
    const std::vector<TOpTexte> fin = Textes(segments.TexteHoraireFin(2));
    ASSERT_EQ(fin.size(), 1u);
    const int32_t hautGrille = FBloc.GetCellule(FBloc.NumLigneRef(), 1).Top;
    EXPECT_LT(hautGrille - (fin[0].Origine.y() + fin[0].HauteurCellule), fin[0].HauteurCellule);
}

// Date cells: the dates are fitted across the width they are written in, a slot column (hours as
// rows) or the day's hour columns (hours as columns), never below the slot minimum.
TEST_F(ImprimableGrilleFondEssai, TailleDesDates)
{
    for (const bool enLignes : {true, false}) {
        SCOPED_TRACE(enLignes);
        FPage->Vider();
        test::TRapportEssai e;
        auto& g = test::CreerImprimableGrilleEssai(
            e.Rapport, {test::TGrilleEssai{QStringLiteral("Durand"), {test::CoursImpEssai(1, 0, 2, 2)}, {}, {}}});
        g.OptionsGrille().RenduGrille.HorairesEnLignes = enLignes;
        g.OptionsGrille().DatesJourParJour = true;
        g.OptionsEssai().SurUneSemaine = true;
        Dessiner(g);
        TCoordsUtilesGrille& c = FCours->CoordsUtiles();
        const QString texte = c.TexteJourEtDate(c.Jour(0, 0), 0);
        const int32_t ref = FBloc.NumLigneRef();
        const TRect largeur = enLignes ? FBloc.GetCellule(ref, 1) : FBloc.GetCellulesParRange(ref, 1, ref, c.NbHoraires());
        g.CalculerHauteurCelluleDate(FBloc, c);
        const TOptionsImprimableGrille& o = g.OptionsGrille();
        FCanevas.Police.Nom = o.PoliceTranches.Nom;
        FCanevas.Police.Style = o.StylePoliceLegendes;
        FCanevas.Police.Hauteur = -g.TailleDatesDansGrille();
        EXPECT_LE(FCanevas.TextWidth(texte), largeur.Largeur());
        EXPECT_GE(g.TailleDatesDansGrille(), o.PoliceTranches.TailleMinEnPixels());
        // The whole width is used: the text fits at the desired size or fills the width.
        if (g.TailleDatesDansGrille() < o.PoliceTranches.TailleSouhaiteeEnPixels()) {
            FCanevas.Police.Hauteur = -(g.TailleDatesDansGrille() + 2);
            EXPECT_GT(FCanevas.TextWidth(texte), largeur.Largeur() / 2);
        }
        EXPECT_GT(g.HauteurCelluleDate(), 0);
    }
}

// Labels above a grid whose hours are columns get more levels, never a row above a third of the
// block.
TEST_F(ImprimableGrilleFondEssai, NiveauxHoraires)
{
    auto& g = Grille({test::CoursImpEssai(1, 0, 2, 2)});
    g.OptionsGrille().NbMaxNiveauHoraireEnColonne = 5;
    g.DebuterImpression();
    FCours = g.Sources().CreerCoursDansGrilleCourante(g.OptionsGrille());
    FCours->InitialiserCours(g.OptionsGrille(), false);
    FCours->PositionnerCoursDansGrille(g.OptionsGrille());
    TypeSegmentsHoraires segments;
    FCours->CoordsUtiles().AjouterSegmentsHoraires(segments);
    ASSERT_GT(segments.Count(), 1);
    struct TCas
    {
        TRect Bloc;
        int32_t NiveauxMin;
    };
    // Wide columns: one level; narrow ones: more levels, the row kept within a third.
    for (const TCas& c : {TCas{TRect{0, 0, 6000, 3000}, 1}, TCas{TRect{0, 0, 400, 3000}, 2},
                          TCas{TRect{0, 0, 400, 240}, 2}}) {
        TColonnesImprimableGrille colonnes;
        FBloc.Reset(FCanevas, c.Bloc);
        FBloc.SetColonnes(&colonnes);
        colonnes.SetNbColonnesGrille(FCours->CoordsUtiles().NbHoraires(), 0);
        FBloc.SetHauteurCellule(60);
        int32_t hauteur = 0;
        int32_t niveaux = 0;
        g.CalculerNiveauxHoraires(FBloc, FCours->CoordsUtiles(), segments, hauteur, niveaux);
        EXPECT_GE(niveaux, c.NiveauxMin) << c.Bloc.Largeur();
        EXPECT_LE(niveaux, 5);
        EXPECT_LE(hauteur, c.Bloc.Hauteur() / 3) << c.Bloc.Hauteur();
        EXPECT_GE(hauteur, std::min(60, c.Bloc.Hauteur() / 3));
    }
}

// A whole grid with hours as columns, holidays and day names: every slot labelled, the holiday
// written across its day.
TEST_F(ImprimableGrilleFondEssai, HorairesEnColonnes)
{
    test::TGrilleEssai grille{QStringLiteral("Martin"), {test::CoursImpEssai(1, 0, 2, 2)}, {}, {}};
    grille.Feries[2] = QStringLiteral("Férié");
    auto& g = test::CreerImprimableGrilleEssai(E.Rapport, {grille});
    g.OptionsGrille().RenduGrille.HorairesEnLignes = false;
    Dessiner(g);
    for (const char* jour : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"})
        EXPECT_EQ(Textes(QString::fromUtf8(jour)).size(), 1u) << jour;
    ASSERT_EQ(Textes(QStringLiteral("Férié")).size(), 1u);
    EXPECT_EQ(Textes(QStringLiteral("Férié"))[0].Angle, 0);
    EXPECT_FALSE(Textes(QStringLiteral("8h00")).empty());
    EXPECT_EQ(g.NbDispos, 2);
}

} // namespace orv
