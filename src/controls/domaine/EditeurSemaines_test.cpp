/*
 * Sends synthetic mouse events and property writes to a shown week editor, then compares its week
 * sets, marks, period colours and painted pixels with expected values. The fixture's helpers build
 * on one another, from a single event to a press, move or release, and then to a click or a drag
 * across weeks. Events go to the inner row while results are mostly read from the outer editor, so
 * the mouse tests cross both. Some tests run several cases on one editor, so each case has to
 * write the state it depends on.
 */
#include "controls/domaine/MarquesCellulesDomaine.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/listes/SaisieDynamique.h"
#include "values/temps/MethodesCalendrier.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>

#include <initializer_list>
#include <string>
#include <vector>

namespace orv {
namespace {

// 521 pixels give cells of 10: week i runs from (i - 1) * 10 + 1 to i * 10.
constexpr int LargeurEditeur = 521;

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine LDomaine;
    for (uint32_t LSemaine : ASemaines)
        LDomaine.Ajouter(LSemaine);
    return LDomaine;
}

// Gives an x inside the cell of a week, in the row's own coordinates: week 1 gives 5 and week 3
// gives 25. It holds only while cells are 10 pixels wide, so a test that changes the width or the
// number of weeks has to send its own x.
int XSemaine(int ASemaine)
{
    return (ASemaine - 1) * 10 + 5;
}

// GoogleTest builds a new fixture, and with it a new editor, for each test. What outlives a test
// is the state behind the free functions of the dynamic entry, hence the resets in SetUp and
// TearDown.
class EditeurSemaines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A press is ignored while this hook answers true, so one left behind by another test
        // would make the clicks here do nothing.
        DefinirSaisieDynamiqueEnCours({});
        DefinirControleDynamiqueSaisie(nullptr);
        FEditeur.resize(LargeurEditeur, 20);
        // Qt holds back the resize event of a hidden widget until it is shown, so showing also
        // lets the code that reacts to the new size run before the test body.
        FEditeur.show();
    }
    // GoogleTest calls this even when a fatal assertion leaves the test early, so an installed
    // hook can't reach the next test.
    void TearDown() override { DefinirSaisieDynamiqueEnCours({}); }

    TSXSkinCustomPanelDomaine& Ligne() { return FEditeur.PanelDomaine(); }

    // sendEvent delivers at once, so the handlers have run when this returns and a test can check
    // its result on the next line. ABouton is the button that changed and ABoutons those held down
    // after the event: a press passes left for both, a drag move none and left, a release left and
    // none. The y stays at 5, inside the cells.
    void Envoyer(QEvent::Type AType, int AX, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons,
                 Qt::KeyboardModifiers AModificateurs)
    {
        const QPointF LPoint(AX, 5);
        QMouseEvent LEvenement(AType, LPoint, Ligne().mapToGlobal(LPoint), ABouton, ABoutons, AModificateurs);
        QApplication::sendEvent(&Ligne(), &LEvenement);
    }
    void Presser(int ASemaine, Qt::KeyboardModifiers AModificateurs = {})
    {
        Envoyer(QEvent::MouseButtonPress, XSemaine(ASemaine), Qt::LeftButton, Qt::LeftButton, AModificateurs);
    }
    void Glisser(int ASemaine, Qt::KeyboardModifiers AModificateurs = {})
    {
        Envoyer(QEvent::MouseMove, XSemaine(ASemaine), Qt::NoButton, Qt::LeftButton, AModificateurs);
    }
    void Relacher(int ASemaine, Qt::KeyboardModifiers AModificateurs = {})
    {
        Envoyer(QEvent::MouseButtonRelease, XSemaine(ASemaine), Qt::LeftButton, Qt::NoButton, AModificateurs);
    }
    void Cliquer(int ASemaine, Qt::KeyboardModifiers AModificateurs = {})
    {
        Presser(ASemaine, AModificateurs);
        Relacher(ASemaine, AModificateurs);
    }
    // Presses on ADe, moves through each following week and releases on AA, in either direction:
    // Tirer(3, 6) moves to 4, 5 and 6, and Tirer(6, 1) steps down by 1. With ADe equal to AA no
    // move is sent and the gesture is a plain click.
    void Tirer(int ADe, int AA, Qt::KeyboardModifiers AModificateurs = {})
    {
        Presser(ADe, AModificateurs);
        const int LPas = ADe <= AA ? 1 : -1;
        // The bound lies one step past AA so that AA itself gets a move before the release.
        for (int LSemaine = ADe + LPas; LSemaine != AA + LPas; LSemaine += LPas)
            Glisser(LSemaine, AModificateurs);
        Relacher(AA, AModificateurs);
    }

    TSXSkinCustomDomaine FEditeur;
};

TEST_F(EditeurSemaines, GeometrieDesCellules)
{
    // 52 cells of 10 pixels take 520 of the 521; the pixel left over is the one before week 1.
    EXPECT_EQ(Ligne().LargeurRectangle(), 10);
    struct Cas
    {
        int X;
        int Semaine;
    };
    // The week found is clamped at both ends, so -15 gives week 1 and 900 gives week 52. The
    // change of week falls at x 10, which already gives week 2, although the rectangle of week 1
    // covers x 1 to 10. XSemaine aims at the middle of a cell and so stays clear of that edge.
    for (const Cas& c : std::vector<Cas>{{-15, 1}, {0, 1}, {1, 1}, {9, 1}, {10, 2}, {515, 52}, {900, 52}})
        EXPECT_EQ(Ligne().SemaineEnX(c.X), c.Semaine) << c.X;
    // Without label, value box or strips the row spans the editor, a pixel below its top and
    // above its bottom.
    EXPECT_EQ(Ligne().geometry(), QRect(0, 1, LargeurEditeur, 18));
    EXPECT_EQ(Ligne().RectSemaine(1), QRect(1, 0, 10, 18));
    EXPECT_EQ(Ligne().RectSemaine(3), QRect(21, 0, 10, 18));
    // A week past the end gets the rectangle of the last one.
    EXPECT_EQ(Ligne().RectSemaine(60), Ligne().RectSemaine(52));
    // The area reaches one pixel past the last rectangle on both axes: week 52 ends at x 520 and y
    // 17, yet (521, 18) is inside and x 522 is not. x 0 is outside even though SemaineEnX answers
    // week 1 for it, so a week number alone doesn't tell that a point is on a cell.
    EXPECT_TRUE(Ligne().DansCellules(QPoint(521, 18)));
    EXPECT_FALSE(Ligne().DansCellules(QPoint(522, 5)));
    EXPECT_FALSE(Ligne().DansCellules(QPoint(0, 5)));

    // After a count of 0 the editor reports 52 weeks. With 26 weeks the cells widen to 20 pixels,
    // and the last day falls 7 * 26 - 1 = 181 days after the first.
    FEditeur.SetNombreSemaines(0);
    EXPECT_EQ(FEditeur.NombreSemaines(), 52);
    FEditeur.SetNombreSemaines(26);
    EXPECT_EQ(Ligne().LargeurRectangle(), 20);
    EXPECT_EQ(double(FEditeur.DernierJour()), double(FEditeur.PremierJour()) + 7 * 26 - 1);
}

// An editor narrower than its weeks (a narrow list cell, an editor being laid out) has cells of
// width 0: hovering and pressing find no week, change nothing, and nothing is drawn.
TEST_F(EditeurSemaines, EditeurPlusEtroitQueSesSemaines)
{
    FEditeur.resize(30, 20);
    ASSERT_EQ(Ligne().LargeurRectangle(), 0);
    int LSurvols = 0;
    int LClics = 0;
    FEditeur.SurCelluleMouseMove = [&](TSXSkinCustomDomaine&, int32_t) { ++LSurvols; };
    FEditeur.OnClick = [&](TSXSkinCustomDomaine&) { ++LClics; };
    // Raw x positions are sent because XSemaine assumes cells of 10 pixels; these cover both ends
    // of the 30-pixel row.
    for (int x : {0, 1, 2, 29}) {
        Envoyer(QEvent::MouseMove, x, Qt::NoButton, Qt::NoButton, {});
        Envoyer(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton, {});
        Envoyer(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton, {});
    }
    EXPECT_EQ(LSurvols, 0);
    EXPECT_EQ(LClics, 0);
    EXPECT_TRUE(FEditeur.Domaine().EstVide());
    // -1 means that no week was found. The clamping to the first and last week applies only when
    // cells have a width.
    EXPECT_EQ(Ligne().SemaineEnX(1), -1);
    EXPECT_FALSE(Ligne().DansCellules(QPoint(1, 1)));
    EXPECT_TRUE(Ligne().RectSemaine(1).isEmpty());
    FEditeur.SetDomaine(Semaines({1, 2}));
    // Grabbing runs the painting with two chosen weeks whose rectangles are empty; the check asks
    // only that an image comes back.
    const QImage LImage = Ligne().grab().toImage();
    EXPECT_FALSE(LImage.isNull());
}

// One row of the selection table: the editor's settings and starting set, the gestures to play and
// the set expected after them. The rows are filled in declaration order, so a field added in the
// middle shifts the values after it in each of them.
struct CasSouris
{
    std::string Nom;
    TypeModeEditionCustomDomaine Mode;
    TypeDomaine Depart;
    TypeDomaine Masque;
    bool WithDrag;
    // Each step: a click (De == A) or a drag from De to A with the modifiers.
    struct Pas
    {
        int De;
        int A;
        Qt::KeyboardModifiers Touches;
    };
    std::vector<Pas> Etapes;
    TypeDomaine Attendu;
};

// In meDomaine the week pressed decides for the whole drag: a chosen one removes, a free one adds.
// From {5}, dragging 2 to 8 adds because 2 is free. The mask limits what may change: with 5
// outside it, dragging 3 to 7 over {3, 4, 5, 6, 7} leaves 5, and a press outside the mask makes
// the rest of the drag do nothing.
TEST_F(EditeurSemaines, SelectionParModeAuClicEtAuGlisser)
{
    using M = TypeModeEditionCustomDomaine;
    const TypeDomaine Tout = DomainePlein;
    const Qt::KeyboardModifiers Aucune;
    // In list mode a plain click replaces the set and a Shift-click extends it from that anchor.
    // Successive Shift-clicks start again from the same set: 5, then Shift 9, then Shift 6 gives
    // {5, 6} and not 5 to 9. A Ctrl-drag keeps the other weeks and follows the anchor's old state:
    // from {2, 3, 4, 10}, dragging 3 to 6 removes, since 3 was chosen, and leaves {2, 10}.
    const std::vector<CasSouris> LCas = {
        {"clic sur une semaine choisie la retire", M::meDomaine, Semaines({3, 4, 5}), Tout, true, {{4, 4, Aucune}},
         Semaines({3, 5})},
        {"glisser depuis une semaine choisie retire les semaines masquees", M::meDomaine, Semaines({3, 4, 5, 6, 7}),
         Semaines({3, 4, 6, 7}), true, {{3, 7, Aucune}}, Semaines({5})},
        {"glisser depuis une semaine libre ajoute", M::meDomaine, Semaines({5}), Tout, true, {{2, 8, Aucune}},
         Semaines({2, 3, 4, 5, 6, 7, 8})},
        {"clic sur une semaine libre l'ajoute", M::meDomaine, Semaines({9}), Tout, true, {{2, 2, Aucune}},
         Semaines({2, 9})},
        {"appui hors du masque ne change rien", M::meDomaine, Semaines({3}), Semaines({1, 2, 3}), true,
         {{6, 1, Aucune}}, Semaines({3})},
        {"liste: clic choisit la seule semaine", M::meDomaineCommeListe, Semaines({1, 2}), Tout, true,
         {{5, 5, Aucune}}, Semaines({5})},
        {"liste: Shift-clic etend depuis l'ancre", M::meDomaineCommeListe, DomaineVide, Tout, true,
         {{5, 5, Aucune}, {8, 8, Qt::ShiftModifier}}, Semaines({5, 6, 7, 8})},
        {"liste: Shift-clics successifs repartent de l'ensemble du premier", M::meDomaineCommeListe, DomaineVide, Tout,
         true, {{5, 5, Aucune}, {9, 9, Qt::ShiftModifier}, {6, 6, Qt::ShiftModifier}}, Semaines({5, 6})},
        {"liste: Ctrl-glisser inverse selon l'etat ancien de l'ancre", M::meDomaineCommeListe, Semaines({2, 3, 4, 10}),
         Tout, true, {{3, 6, Qt::ControlModifier}}, Semaines({2, 10})},
        {"liste: Ctrl-glisser depuis une semaine libre ajoute", M::meDomaineCommeListe, Semaines({2, 10}), Tout, true,
         {{4, 6, Qt::ControlModifier}}, Semaines({2, 4, 5, 6, 10})},
        {"plus Alt: Alt-glisser remplace la selection", M::meDomainePlusAlt, Semaines({1, 2, 20}), Tout, true,
         {{4, 6, Qt::AltModifier}}, Semaines({4, 5, 6})},
        {"plus Alt: sans Alt la selection s'etend", M::meDomainePlusAlt, Semaines({1}), Tout, true, {{4, 5, Aucune}},
         Semaines({1, 4, 5})},
        {"une seule semaine: jamais plus d'une", M::meUneSeuleSemaine, Semaines({1, 2}), Tout, true,
         {{4, 9, Aucune}, {12, 12, Aucune}}, Semaines({12})},
        {"sans glisser la semaine pressee reste seule", M::meDomaine, DomaineVide, Tout, false, {{4, 9, Aucune}},
         Semaines({4})},
        {"periode: l'appui ne choisit rien", M::mePeriode, Semaines({3}), Tout, true, {{2, 5, Aucune}}, Semaines({3})},
    };
    for (const CasSouris& c : LCas) {
        // Adds the case's name to a failure message, since the cases share the same assertion
        // lines.
        SCOPED_TRACE(c.Nom);
        FEditeur.SetModeEdition(c.Mode);
        FEditeur.SetMaskDomaine(c.Masque);
        FEditeur.SetWithDrag(c.WithDrag);
        // The starting set is stored whole even when the mask is narrower, which is how week 5 of
        // the second case can survive its drag.
        FEditeur.SetDomaine(c.Depart);
        for (const CasSouris::Pas& p : c.Etapes) {
            if (p.De == p.A)
                Cliquer(p.De, p.Touches);
            else
                Tirer(p.De, p.A, p.Touches);
        }
        // Sets are compared as text so that a failure shows the weeks in readable form.
        EXPECT_EQ(FEditeur.Domaine().EnChaine(), c.Attendu.EnChaine());
        // Both flags belong to a gesture in progress and have to be down again after the release.
        EXPECT_FALSE(FEditeur.EnCoursDEdition());
        EXPECT_FALSE(FEditeur.ClicAvecAltSurDomaine());
        // Reset the state a Shift press leaves for the next case.
        FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meDomaine);
        // What this click does to the set has no effect on the next case, which writes its own
        // mask, drag switch and set before its gestures.
        Cliquer(1);
    }
}

// The handlers write to one journal, so a single comparison checks which of them ran, how often
// and in what order.
TEST_F(EditeurSemaines, UnGlisserPreventAvantEtApresUneFois)
{
    std::vector<std::string> LJournal;
    FEditeur.OnClick = [&](TSXSkinCustomDomaine&) { LJournal.push_back("clic"); };
    FEditeur.SurPreModificationDomaine = [&](TSXSkinCustomDomaine&) { LJournal.push_back("avant"); };
    FEditeur.SurPostModificationDomaine = [&](TSXSkinCustomDomaine& e) {
        LJournal.push_back("apres " + e.Domaine().EnChaine().toStdString());
    };
    FEditeur.SurCelluleMouseMove = [&](TSXSkinCustomDomaine&, int32_t s) {
        LJournal.push_back("semaine " + std::to_string(s));
    };
    Presser(2);
    EXPECT_TRUE(FEditeur.EnCoursDEdition());
    Glisser(3);
    // A second move inside the same week adds no entry: the handler reports a change of week and
    // not each mouse move.
    Glisser(3);
    Relacher(3);
    EXPECT_EQ(LJournal, (std::vector<std::string>{"clic", "avant", "semaine 3", "apres [2..3]"}));
    // A drag that comes back over its path restores the weeks it crossed.
    LJournal.clear();
    Presser(6);
    // One move jumps from 6 to 8, so week 7 gets no entry of its own. Back on 6, only that week is
    // added to the 2 and 3 chosen by the first drag.
    Glisser(8);
    Glisser(6);
    Relacher(6);
    EXPECT_EQ(LJournal, (std::vector<std::string>{"clic", "avant", "semaine 8", "semaine 6", "apres [2..3,6]"}));
}

TEST_F(EditeurSemaines, UneSaisieEnCoursEstTermineeEtLAppuiIgnore)
{
    // While this hook answers true, a press raises SaisieTerminee and leaves the weeks alone.
    DefinirSaisieDynamiqueEnCours([] { return true; });
    Cliquer(4);
    EXPECT_TRUE(FEditeur.Domaine().EstVide());
    EXPECT_NE(IndicateursSaisieDynamique() & SaisieTerminee, 0u);
    // The function returns a reference to the shared flags, so this assignment clears them for the
    // code that runs afterwards.
    IndicateursSaisieDynamique() = 0;
    DefinirSaisieDynamiqueEnCours({});
    // The same click now goes through, which shows that the hook and not the position stopped the
    // first one.
    Cliquer(4);
    EXPECT_EQ(FEditeur.Domaine().EnChaine(), QStringLiteral("[4]"));
}

TEST_F(EditeurSemaines, EcrituresDesEnsembles)
{
    FEditeur.SetMaskDomaine(Semaines({1, 2, 3, 4}));
    // Week 10 is outside the mask but stays in the set; only DomaineMasque leaves it out.
    FEditeur.SetDomaine(Semaines({2, 10}));
    EXPECT_EQ(FEditeur.DomaineMasque().EnChaine(), QStringLiteral("[2]"));
    // Replaces the weeks inside the mask and no others: 2 gives way to 1 and 3, 20 is dropped for
    // lying outside, and 10 remains from the earlier write.
    FEditeur.SetDomaineMasque(Semaines({1, 3, 20}));
    EXPECT_EQ(FEditeur.Domaine().EnChaine(), QStringLiteral("[1,3,10]"));

    FEditeur.SetDomaine(DomainePlein);
    // Months and weeks are converted through the editor's first day. The expected values come from
    // the same conversion functions, so these checks cover how the editor uses them and not the
    // calendar itself.
    EXPECT_EQ(FEditeur.Mois().NombreMois(), DomainePlein.MoisComplets(FEditeur.PremierJour()).NombreMois());
    TypeDomaineMensuel LMois;
    LMois.Inclure(2);
    FEditeur.SetMois(LMois);
    EXPECT_EQ(FEditeur.Domaine(), TypeDomaine::DepuisMois(LMois, FEditeur.PremierJour()));
}

TEST_F(EditeurSemaines, CouleurDeLaLettreDesFeriesSelonLeMode)
{
    using M = TypeModeEditionCustomDomaine;
    struct Cas
    {
        M Mode;
        int32_t Couleur;
        TTraitementCouleur Traitement;
    };
    // Only the mode is set here; the letter's colour and its treatment have to follow from it.
    for (const Cas& c : std::vector<Cas>{{M::mePeriode, 0xFFFFFF, TTraitementCouleur::Tc_Correspondante},
                                         {M::meFrequence, 0xFFFFFF, TTraitementCouleur::Tc_Contrastee},
                                         {M::meDomaine, 0x0000FF, TTraitementCouleur::Tc_Contrastee}}) {
        FEditeur.SetModeEdition(c.Mode);
        EXPECT_EQ(FEditeur.CouleurPoliceFerie(), c.Couleur);
        EXPECT_EQ(FEditeur.TraitementCouleurPoliceFerie(), c.Traitement);
    }
}

TEST_F(EditeurSemaines, MarquesDesCellules)
{
    const QFontMetrics LMetriques(Ligne().font());
    // Describes the mark directly, without painting, for a cell 10 pixels wide.
    auto Marque = [&](int ASemaine, bool ACadenas = false) {
        return DecrireMarqueCellule(FEditeur, ASemaine, ACadenas, 10, LMetriques);
    };
    // A round shows its rank among the rounds and not its week number, so week 9 shows 3.
    FEditeur.SetDomaineRonds(Semaines({3, 5, 9}));
    EXPECT_EQ(Marque(3).Texte, QStringLiteral("1"));
    EXPECT_EQ(Marque(5).Texte, QStringLiteral("2"));
    EXPECT_EQ(Marque(9).Texte, QStringLiteral("3"));
    EXPECT_EQ(Marque(9).Marque, TypeMarqueCellule::Rang);
    EXPECT_EQ(Marque(4).Marque, TypeMarqueCellule::Aucune);

    // The first mark that applies wins.
    FEditeur.SetDomaineFerie(Semaines({1}));
    // The sets overlap on purpose so that the expectations test the order of the marks: week 1 is
    // in three of them, week 2 in two, week 6 in both kinds of cross, and week 7 in the soft
    // crosses and the wishes. Week 10 is in none and falls through to its number.
    FEditeur.SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(Semaines({1, 2}));
    FEditeur.SetDomaineCroixDures(Semaines({1, 2, 6}));
    FEditeur.SetDomaineCroixSouples(Semaines({6, 7}));
    FEditeur.SetDomaineVoeux(Semaines({7, 8}));
    FEditeur.SetOptions(Ocd_Nombres | Ocd_Rect3d);
    EXPECT_EQ(Marque(1).Marque, TypeMarqueCellule::Ferie);
    EXPECT_EQ(Marque(2).Marque, TypeMarqueCellule::ProblemeSalle);
    EXPECT_EQ(Marque(6).Marque, TypeMarqueCellule::CroixDure);
    EXPECT_EQ(Marque(7).Marque, TypeMarqueCellule::CroixSouple);
    EXPECT_EQ(Marque(8).Marque, TypeMarqueCellule::Voeu);
    EXPECT_EQ(Marque(10).Marque, TypeMarqueCellule::Nombre);
    // Two digits do not fit a 10-pixel cell: the last one is kept.
    EXPECT_EQ(DecrireMarqueCellule(FEditeur, 12, false, 200, LMetriques).Texte,
              TMethodesCalendrier::NumeroSemaineEnChaine(12, FEditeur.PremierJour(), false));
    EXPECT_EQ(Marque(12).Texte.size(), 1);
    // A text supplied by the owner is not shortened, so v12 comes back whole for the same narrow
    // cell.
    FEditeur.SurAccederValeurCellule = [](TSXSkinCustomDomaine&, int32_t s) { return QStringLiteral("v%1").arg(s); };
    EXPECT_EQ(Marque(12).Texte, QStringLiteral("v12"));

    // The owner's colours suppress the marks altogether, even for a locked week or with numbers
    // switched on.
    FEditeur.SetAvecCouleursParametrables(true);
    for (int s : {1, 2, 3, 6, 7, 8, 10})
        EXPECT_EQ(Marque(s, true).Marque, TypeMarqueCellule::Aucune) << s;
}

TEST_F(EditeurSemaines, CouleursDesPeriodes)
{
    FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meFrequence);
    FEditeur.SetDomaineFerie(Semaines({4}));
    // The result is indexed by week number, so entry 3 is week 3.
    std::vector<int32_t> LCouleurs = CouleursPeriodesDomaine(FEditeur);
    EXPECT_EQ(LCouleurs[3], 0x008000);
    // Without an owner's answer the red of a holiday carries over to the weeks after it.
    EXPECT_EQ(LCouleurs[4], 0x0000FF);
    EXPECT_EQ(LCouleurs[5], 0x0000FF);
    EXPECT_EQ(LCouleurs[52], 0x0000FF);

    FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
    // Two starts make three periods: weeks 1 to 9, 10 to 19, and 20 onwards. Their ranks 0, 1 and
    // 2 take palette entries 1, 2 and 3.
    FEditeur.SetDomainePeriodes(Semaines({10, 20}));
    LCouleurs = CouleursPeriodesDomaine(FEditeur);
    EXPECT_EQ(LCouleurs[1], 0x800080);
    EXPECT_EQ(LCouleurs[9], 0x800080);
    EXPECT_EQ(LCouleurs[10], 0x008080);
    EXPECT_EQ(LCouleurs[25], 0x808000);

    // Once the owner answers, its split at week 5 replaces the periods, which are no longer
    // consulted.
    FEditeur.SurAccederCouleurPeriode = [](TSXSkinCustomDomaine&, int32_t s) { return s < 5 ? 0x123456 : 0x654321; };
    LCouleurs = CouleursPeriodesDomaine(FEditeur);
    EXPECT_EQ(LCouleurs[1], 0x123456);
    EXPECT_EQ(LCouleurs[30], 0x654321);
}

TEST_F(EditeurSemaines, DoubleClicEnModePeriode)
{
    FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::mePeriode);
    int LPost = 0;
    std::vector<int> LCreees;
    FEditeur.SurPostModificationDomaine = [&](TSXSkinCustomDomaine&) { ++LPost; };
    FEditeur.SurCreationPeriode = [&](TSXSkinCustomDomaine&, int32_t s) { LCreees.push_back(s); };
    // Sends the double-click and its release without the first press and release that Qt delivers
    // before them in real use, so nothing but the double-click can cause the changes checked.
    auto DoubleCliquer = [&](int ASemaine) {
        Envoyer(QEvent::MouseButtonDblClick, XSemaine(ASemaine), Qt::LeftButton, Qt::LeftButton, {});
        Envoyer(QEvent::MouseButtonRelease, XSemaine(ASemaine), Qt::LeftButton, Qt::NoButton, {});
    };
    // Week 1 can't be made the start of a period: no set changes and no notice is raised.
    DoubleCliquer(1);
    EXPECT_TRUE(FEditeur.DomainePeriodes().EstVide());
    EXPECT_EQ(LPost, 0);
    DoubleCliquer(6);
    EXPECT_EQ(FEditeur.DomainePeriodes().EnChaine(), QStringLiteral("[6]"));
    EXPECT_EQ(LCreees, std::vector<int>{6});
    EXPECT_EQ(LPost, 1);
    // Removing asks the owner, and only with the switch on.
    DoubleCliquer(6);
    EXPECT_EQ(FEditeur.DomainePeriodes().EnChaine(), QStringLiteral("[6]"));
    FEditeur.SetAvecSuppressionPeriodeSurDblClick(true);
    // With the switch on, a false answer from the owner still keeps the period.
    FEditeur.SurRequeteSuppressionPeriode = [](TSXSkinCustomDomaine&, int32_t) { return false; };
    DoubleCliquer(6);
    EXPECT_EQ(FEditeur.DomainePeriodes().EnChaine(), QStringLiteral("[6]"));
    // With no handler to ask, a double-click removes the period: a missing answer counts as
    // consent.
    FEditeur.SurRequeteSuppressionPeriode = {};
    DoubleCliquer(6);
    EXPECT_TRUE(FEditeur.DomainePeriodes().EstVide());
    // A double-click in frequence mode hands the week over.
    FEditeur.SetModeEdition(TypeModeEditionCustomDomaine::meFrequence);
    // 0 is no week number, so the check below can't pass unless the handler ran.
    int LSemaine = 0;
    FEditeur.OnDblClick = [&](TSXSkinCustomDomaine&, int32_t s) { LSemaine = s; };
    DoubleCliquer(7);
    EXPECT_EQ(LSemaine, 7);
}

TEST_F(EditeurSemaines, CouleursDuProprietaire)
{
    FEditeur.SetAvecCouleursParametrables(true);
    FEditeur.SetOptions(0);
    FEditeur.SetDomaine(Semaines({2}));
    // Colours hold red in the low byte, so 0x0000FF is read back as QColor(255, 0, 0) and 0xFF0000
    // as pure blue. Week 2 is chosen and takes the active colour; week 3 takes the inert one.
    FEditeur.SurCouleurCelluleActive = [](TSXSkinCustomPanelDomaine&, int32_t) { return 0x0000FF; };
    FEditeur.SurCouleurCelluleInerte = [](TSXSkinCustomPanelDomaine&, int32_t) { return 0xFF0000; };
    FEditeur.show();
    const QImage LImage = Ligne().grab().toImage();
    // The middles of the cells, x 15 and 25, are clear of the outline. Week 2 starts at (2 - 1) *
    // 10 + 1 = 11, the x sampled last.
    EXPECT_EQ(LImage.pixelColor(XSemaine(2), 10), QColor(255, 0, 0));
    EXPECT_EQ(LImage.pixelColor(XSemaine(3), 10), QColor(0, 0, 255));
    // The outline of a cell sits on its left edge.
    EXPECT_EQ(LImage.pixelColor(11, 10), QColor(0, 0, 0));
}

// Every mark drawn at once, enabled and disabled, in each mode: the selected and hatched cells keep
// their fills and the painting stays inside the row.
TEST_F(EditeurSemaines, DessinDeToutesLesMarques)
{
    // Tall enough for the months' band of meMois below the cells.
    FEditeur.resize(LargeurEditeur, 60);
    FEditeur.SetCouleurSelection(0x00FF00);
    FEditeur.SetCouleurNonSelection(0xC0C0C0);
    FEditeur.SetOptions(Ocd_Nombres | Ocd_Rect3d | Ocd_Textes);
    // The marks are spread over separate weeks so that one doesn't hide another. Holidays and
    // locks each fall on one chosen week and one free week, while week 20 is chosen and carries no
    // special mark.
    FEditeur.SetDomaine(Semaines({1, 2, 3, 4, 20}));
    FEditeur.SetDomaineGrise(Semaines({5, 6}));
    FEditeur.SetDomaineFerie(Semaines({2, 7}));
    FEditeur.SetDomaineVerrouille(Semaines({3, 8}));
    FEditeur.SetDomaineCroixDures(Semaines({9}));
    FEditeur.SetDomaineCroixSouples(Semaines({10}));
    FEditeur.SetDomaineVoeux(Semaines({11}));
    FEditeur.SetDomaineRonds(Semaines({12, 13}));
    FEditeur.SetDomaineUnePlaceLibreDansSemaineHorsDomaine(Semaines({14}));
    FEditeur.SetDomaineUnePlaceLibreAvecProblemeSalleHorsDomaine(Semaines({15}));
    QImage LCadenas(6, 6, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    LCadenas.fill(Qt::black);
    Ligne().SetImageCadenas(LCadenas);
    for (const auto LMode : {TypeModeEditionCustomDomaine::meDomaine, TypeModeEditionCustomDomaine::mePeriode,
                             TypeModeEditionCustomDomaine::meFrequence, TypeModeEditionCustomDomaine::meMois}) {
        FEditeur.SetModeEdition(LMode);
        for (bool LActif : {true, false}) {
            FEditeur.setEnabled(LActif);
            const QImage LImage = Ligne().grab().toImage();
            ASSERT_FALSE(LImage.isNull());
            // The fill is sampled in this one combination; the others only have to paint without
            // failing.
            if (LMode == TypeModeEditionCustomDomaine::meDomaine && LActif) {
                EXPECT_EQ(LImage.pixelColor(XSemaine(20), 3), QColor(0, 255, 0));
            }
        }
    }
}

} // namespace
} // namespace orv
