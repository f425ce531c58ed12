// The course sheet's line commands on the real window over the small test base, with recording
// operations: choosing teacher lines (plural title and per-week counts, greyed union for several
// courses, the subject line back to the generic row), Delete on the subject and on a requested
// room, the removal rights, a line dropped on a grid or outside, scrolling, the requested-room
// pop-up and the e-mail command without a mailing layer.

#include "screens/cours/fiche/CommandesFicheCours.h"

#include "business/rubriques/EditabiliteCours.h"
#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/domaine/TypesDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "controls/testing/MessagesEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "editing/semaines/MondeSemainesCours.h"
#include "domain/cours/Cours.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;
using L = TCommandesFicheCours;

// Drives the line commands through a real sheet, list clicks and a test base, and checks them by
// what reaches the callbacks of their context. The callbacks stand in for the application: they
// answer rights, weeks and grid position from fixture fields, and record removals, cancellations
// and drops instead of changing the base. A test fills the model with Montrer, chooses lines with
// Choisir, calls a command, then reads the records. Callbacks look at the fields when they are
// called, so a test can change a right or the session weeks between two commands.
class CommandesFicheCours : public ::testing::Test
{
protected:
    CommandesFicheCours()
    {
        Principale.setGeometry(0, 0, 1000, 800);
        Fiche = FairePossede<TFicheCours>(&Principale);
        // A fixed screen area keeps the sheet's placement independent of the machine that runs the
        // tests.
        Fiche->ZoneEcran = [] { return QRect(0, 0, 1280, 1024); };
        TContexteCommandesFicheCours c;
        c.EditeurRessource = [this] { return &Editeur; };
        c.DroitModificationCours = [this] { return Droit; };
        c.AccesSallesCoursProteges = [] { return false; };
        c.CoursCourantProtege = [] { return false; };
        c.DomaineSeance = [this] { return Seance; };
        c.RetirerRessources = [this](TypeGenreRubrique AGenre, const std::vector<uint32_t>& ARubriques) {
            Retraits.push_back({AGenre, ARubriques});
        };
        // Cancelled requests are recorded apart from Retraits, so a test can tell a cancelled room
        // request from a removed resource line.
        c.AnnulerDemandes = [this](const std::vector<uint32_t>& ARubriques) { Annulations.push_back(ARubriques); };
        c.DepotSurGrilleAutorise = [] { return true; };
        // Compares global coordinates: Grille must be set in screen coordinates, as Dehors()
        // returns them.
        c.GrilleSousPoint = [this](const QPoint& AGlobal) { return Grille.contains(AGlobal); };
        c.DeposerSurGrille = [this](const QPoint&, const TypeRessourceEx& ARessource) {
            Deposees.push_back(ARessource.Numero);
            return true;
        };
        // The context is moved into the commands, so later changes to a callback must go through
        // Commandes->Contexte().
        Commandes = FairePossede<TCommandesFicheCours>(*Fiche, std::move(c));
    }
    ~CommandesFicheCours() override
    {
        // The commands hold a reference to the sheet and go first. Resetting both here, before the
        // members are destroyed, also matters because the recording vectors are declared after
        // Commandes and would otherwise die before it, while its callbacks still point at them.
        Commandes.reset();
        Fiche.reset();
    }

    void Montrer(std::initializer_list<uint32_t> ACours)
    {
        // Starts the model again from nothing, so successive calls replace the courses instead of
        // adding to them. TRubrique pointers taken before a call must be looked up again after it.
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(std::vector<uint32_t>(ACours));
        Fiche->Afficher(Modele, false, QRect());
    }

    // The sheet extended and on show over that course.
    void MontrerEtendue(uint32_t ACours)
    {
        Montrer({ACours});
        Fiche->SetEtendue(true);
        Fiche->show();
        // Lets the pending layout and paint events run: the line editors exist only once the
        // extended sheet has been drawn, and tests ask for them right after this.
        QApplication::processEvents();
    }

    // Chooses lines 1… of list ANoListe (rows from 1) by a click on the first and a Ctrl-click on
    // the others, the sheet on show: the list tells the commands.
    void Choisir(int32_t ANoListe, std::initializer_list<uint32_t> ALignes)
    {
        Fiche->show();
        // The lists need their final geometry before the clicks, which are aimed at rows on the
        // screen.
        QApplication::processEvents();
        test::CliquerLignes(*Fiche->MultiListes()->Liste(ANoListe), ALignes);
    }

    // A point of the screen outside the sheet's lists.
    QPoint Dehors() const { return Fiche->MultiListes()->mapToGlobal(QPoint(-400, -400)); }

    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    // Built from F.Base and Contexte, so it must stay declared after both.
    TypeFicheCours Modele{*F.Base, Contexte};
    QWidget Principale;
    Possede<TFicheCours> Fiche;
    TSXSkinCustomDomaine Editeur;
    Possede<TCommandesFicheCours> Commandes;
    test::TEnregistreurMessages Boites;
    bool Droit = true;
    TypeDomaine Seance = DomainePlein;
    // Null by default, and a null rectangle contains no point: no grid lies under the pointer
    // until a test places one.
    QRect Grille;
    // One entry per call, not per line: the size counts removal operations, and the second member
    // lists the rubrics removed together.
    std::vector<std::pair<TypeGenreRubrique, std::vector<uint32_t>>> Retraits;
    std::vector<std::vector<uint32_t>> Annulations;
    std::vector<uint32_t> Deposees;
};

TEST_F(CommandesFicheCours, DeuxEnseignantsDUnCoursPuisDePlusieurs)
{
    // Two teachers on one course: Martin for the whole year, Petit added on weeks 1 to 5.
    F.RelationCours(F.FrancaisB, F.Petit, B::Semaines(1, 5));
    Montrer({F.FrancaisB});
    // Three, not two: the title row of the teacher list is itself a rubric of this kind, followed
    // by Martin and Petit.
    ASSERT_GE(Modele.NombreRubriquesDuGenre(TypeGenreRubrique::RubProfesseur), 3u);
    Choisir(2, {1, 2});
    EXPECT_EQ(Editeur.Libelle(), TFicheCours::TitreGenre(TypeGenreRubrique::RubProfesseur) + QStringLiteral(" (2)"));
    EXPECT_EQ(Commandes->SelectionRessource(), (std::set<uint32_t>{F.Martin, F.Petit}));
    EXPECT_EQ(Fiche->RubriquesSelectionnees().size(), 2u) << "the window answers both chosen lines";
    EXPECT_TRUE(Editeur.Options() & Ocd_Nombres);
    ASSERT_TRUE(Editeur.SurAccederValeurCellule);
    // The counts are compared only if week 3 is among the weeks the model lets the user edit. Week
    // 3 lies in both Martin's year and Petit's weeks 1 to 5, hence 2; in week 20 only Martin
    // remains, hence 1.
    if (!(Modele.EditabiliteFiche.DomaineRessourceEditable & B::SemainesDe({3})).EstVide()) {
        EXPECT_EQ(Editeur.SurAccederValeurCellule(Editeur, 3), QStringLiteral("2")) << "both teach week 3";
        EXPECT_EQ(Editeur.SurAccederValeurCellule(Editeur, 20), QStringLiteral("1"));
    }
    EXPECT_TRUE(Editeur.MaskDomaine().EstVide()) << "several lines: no week editable";

    // Two courses: the union of the weeks, greyed, no counts.
    Montrer({F.FrancaisB, F.MathsA});
    Choisir(2, {1, 2});
    EXPECT_FALSE(Editeur.Options() & Ocd_Nombres);
    EXPECT_FALSE(Editeur.Domaine().EstVide());
    // Equality, not mere overlap: no week of the union may be left looking as if it belonged to a
    // single editable line.
    EXPECT_EQ(Editeur.DomaineGrise(), Editeur.Domaine());

    // One line: its label; the subject line: the generic row, every week editable.
    Choisir(2, {1});
    EXPECT_EQ(Editeur.Libelle(), Modele.TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubProfesseur)->LibelleRubrique);
    Choisir(1, {1});
    EXPECT_EQ(Editeur.Libelle(), Txt_(u"SupConstRessource...4"));
    EXPECT_EQ(Editeur.MaskDomaine(), DomainePlein);
    EXPECT_TRUE(Editeur.Domaine().EstVide());
    EXPECT_TRUE(Commandes->SelectionRessource().empty());
}

TEST_F(CommandesFicheCours, LaSelectionSurvitAuRemplissage)
{
    Montrer({F.MathsA});
    Choisir(L::ListeSalles, {1});
    ASSERT_EQ(Commandes->SelectionRessource(), (std::set<uint32_t>{F.Salle101}));
    // A refill builds the rubrics anew and leaves no line chosen.
    Montrer({F.MathsA});
    // Clears what the lists still show as chosen, so that the next call can rely only on the
    // resource the commands remember.
    for (int32_t i = 1; i <= Fiche->MultiListes()->ListCount(); ++i)
        Fiche->MultiListes()->Liste(i)->DeselectionnerLignes();
    Commandes->SelectionnerRubriqueCourante();
    ASSERT_EQ(Fiche->RubriquesSelectionnees().size(), 1u);
    // Compared by resource number because the refill made new rubrics: the resource is what
    // identifies the line across two fillings.
    EXPECT_EQ(Modele.TRubriqueNumero(Fiche->RubriquesSelectionnees().front())->NumeroRessource(), F.Salle101);
    EXPECT_EQ(Commandes->SelectionRessource(), (std::set<uint32_t>{F.Salle101}));
}

TEST_F(CommandesFicheCours, SuppressionSelonLaListeEtLesDroits)
{
    Montrer({F.MathsA});
    // The subject line is never removed.
    Choisir(L::ListeMatiere, {1});
    // The second argument tells the Delete key (true) from a line dropped with the mouse (false).
    // The point is the drop position on the screen, and the tests pass an empty one when it plays
    // no part.
    Commandes->Supprimer(L::ListeMatiere, true, QPoint());
    EXPECT_TRUE(Retraits.empty());

    // Without the right to modify courses: a room line goes, a teacher line does not.
    Droit = false;
    // The fixture says that the current course is not protected, which is why the room can go
    // without the right to modify courses.
    Choisir(L::ListeSalles, {1});
    Commandes->Supprimer(L::ListeSalles, true, QPoint());
    ASSERT_EQ(Retraits.size(), 1u);
    EXPECT_EQ(Retraits.back().first, TypeGenreRubrique::RubSalle);
    EXPECT_TRUE(Boites.Messages.isEmpty());

    Choisir(2, {1});
    Commandes->Supprimer(2, true, QPoint());
    EXPECT_EQ(Retraits.size(), 1u) << "a teacher line stays";
    // Exactly one message: the room removal before it raised none, and the refused teacher raises
    // a single one.
    ASSERT_EQ(Boites.Messages.size(), 1);
    EXPECT_EQ(Boites.Messages.front().Message, Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"));
    EXPECT_EQ(Boites.Messages.front().Titre, Txt_(u"EcrFicheCoursModificationImpossible"));
}

// Delete removes only the lines whose weeks, less the locked weeks, meet the session weeks: the
// others have nothing the removal could treat.
TEST_F(CommandesFicheCours, SeulesLesLignesTraitablesSurLesSeancesSontRetirees)
{
    // Martin teaches the whole year, Petit weeks 1 to 5.
    F.RelationCours(F.FrancaisB, F.Petit, B::Semaines(1, 5));
    Montrer({F.FrancaisB});
    // Gives the rubric number of a teacher, the form in which removals are recorded. The numbers
    // are read once, which holds because the loop below never refills the model.
    const auto rubrique = [&](uint32_t AProfesseur) {
        return Modele.NumeroDeLaRubrique(Modele.ChercherTRubrique(AProfesseur, TypeGenreRubrique::RubProfesseur));
    };
    const uint32_t martin = rubrique(F.Martin), petit = rubrique(F.Petit);
    ASSERT_NE(martin, 0u);
    ASSERT_NE(petit, 0u);
    // Worked cases. Session weeks 10 to 20 miss Petit's 1 to 5, so only Martin goes. Session weeks
    // 1 to 3 with 1 to 3 locked leave nothing to treat. With only 2 to 3 locked, week 1 remains,
    // and both teach it, so both go.
    const struct
    {
        TypeDomaine Seance, Verrou;
        std::vector<uint32_t> Retirees;
    } cas[] = {
        {DomainePlein, DomaineVide, {martin, petit}},
        {B::Semaines(10, 20), DomaineVide, {martin}},
        {B::Semaines(1, 3), B::Semaines(1, 3), {}},
        {B::Semaines(1, 3), B::Semaines(2, 3), {martin, petit}},
    };
    for (const auto& c : cas) {
        Seance = c.Seance;
        F.Base->ParametresTemps()->FDomaineVerrouillage = c.Verrou;
        Retraits.clear();
        // Both lines are chosen anew in each case, so the outcome depends on the weeks alone and
        // not on what the previous removal left chosen.
        Choisir(2, {1, 2});
        Commandes->Supprimer(2, true, QPoint());
        std::vector<uint32_t> retirees;
        for (const auto& r : Retraits)
            retirees.insert(retirees.end(), r.second.begin(), r.second.end());
        // Both sides are sorted because the order of the rubrics within a removal is not part of
        // what is checked.
        std::sort(retirees.begin(), retirees.end());
        std::vector<uint32_t> attendues = c.Retirees;
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(retirees, attendues) << c.Seance.FValeur << " " << c.Verrou.FValeur;
        // Several lines go in one grouped call, and when no line can be treated there is at most
        // an empty one.
        EXPECT_LE(Retraits.size(), 1u);
    }
}

TEST_F(CommandesFicheCours, LigneDeposeeSurUneGrilleOuHorsDeLaFiche)
{
    Montrer({F.MathsA});
    // Starts 10 pixels above and to the left of the drop point and measures 50 by 50, so the point
    // falls inside the grid.
    Grille = QRect(Dehors() - QPoint(10, 10), QSize(50, 50));
    Choisir(2, {1});
    Commandes->Supprimer(2, false, Dehors());
    EXPECT_EQ(Deposees, (std::vector<uint32_t>{F.Durand})) << "the grid shows the teacher";
    EXPECT_TRUE(Retraits.empty()) << "and nothing is removed";

    Grille = QRect();
    // Same line and same point as before, without choosing again: only the missing grid turns the
    // drop into a removal.
    Commandes->Supprimer(2, false, Dehors());
    ASSERT_EQ(Retraits.size(), 1u) << "dropped outside the sheet: removed";
    EXPECT_EQ(Retraits.front().first, TypeGenreRubrique::RubProfesseur);

    // Released back over the sheet's lists: nothing.
    Commandes->Supprimer(2, false, Fiche->MultiListes()->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(Retraits.size(), 1u);
}

// A line released over a grid never leaves the sheet's courses, whatever the grid or the current
// display does with it; the keyboard still removes it.
TEST_F(CommandesFicheCours, UneLigneLacheeSurUneGrilleNeRetireJamaisRien)
{
    struct Cas
    {
        const char* Nom;
        bool Autorise;  // the current display allows drops from the sheet
        bool Prise;     // the grid takes the resource
        bool Deposee;   // the grid was handed the resource
    };
    // In the last case the grid would accept, but the display forbids drops: the resource must not
    // even be offered to it. In none of the three may the line fall through to the removal meant
    // for a drop outside the sheet.
    const Cas cas[] = {
        {"prise", true, true, true},
        {"refusee par la grille", true, false, true},
        {"affichage sans depot", false, true, false},
    };
    Montrer({F.MathsA});
    Grille = QRect(Dehors() - QPoint(10, 10), QSize(50, 50));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Deposees.clear();
        // Contexte() gives access to the context the commands are using, so the new callback
        // applies from the next command on. It refers to the current case and is therefore
        // replaced at each turn.
        Commandes->Contexte().DepotSurGrilleAutorise = [&c] { return c.Autorise; };
        Commandes->Contexte().DeposerSurGrille = [&](const QPoint&, const TypeRessourceEx& ARessource) {
            Deposees.push_back(ARessource.Numero);
            return c.Prise;
        };
        for (int32_t liste : {2, L::ListeSalles}) {
            Choisir(liste, {1});
            Commandes->Supprimer(liste, false, Dehors());
        }
        // The order follows the loop over the lists: the teacher first, then the room.
        EXPECT_EQ(Deposees, c.Deposee ? (std::vector<uint32_t>{F.Durand, F.Salle101}) : std::vector<uint32_t>{});
        EXPECT_TRUE(Retraits.empty());
    }
    Choisir(2, {1});
    // Same point over the same grid as the refused drops; only the keyboard flag differs.
    Commandes->Supprimer(2, true, Dehors());
    ASSERT_EQ(Retraits.size(), 1u) << "Delete removes the line, the pointer over a grid or not";
    EXPECT_EQ(Retraits.front().first, TypeGenreRubrique::RubProfesseur);
}

// A requested-room line dropped on a grid shows the request's first initial room; a request
// without initial room shows nothing, and neither cancels the request.
TEST_F(CommandesFicheCours, UneSalleDemandeeDeposeeMontreSaPremiereSalleInitiale)
{
    TBaseXiOV& b = *F.Base;
    // Creates a request by Durand on the displayed course, with one linked record per initial
    // room. The request must be created first, because its number is the key its rooms refer to.
    const auto demande = [&](std::initializer_list<uint32_t> ASalles) {
        TypeDemandeReservation d;
        b.XiDemandeReservation()->InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        d.NumeroDemandeur = F.Durand;
        d.NumeroCours = F.MathsA;
        d.DomaineDemande = DomainePlein;
        const uint32_t n = b.XiDemandeReservation()->CreerCS(d);
        for (uint32_t salle : ASalles) {
            TypeRelationDemandeReservationSalleInitiale s;
            s.NumeroDemandeReservation = n;
            s.NumeroRessource = salle;
            (void)b.XiRelationDemandeReservationSalleInitiale()->CreerCS(s);
        }
        return n;
    };
    // Room 102 is linked before room 101 on purpose: the check below expects the smaller room
    // number, not the room linked first.
    const uint32_t avecSalles = demande({F.Salle102, F.Salle101});
    const uint32_t sansSalle = demande({});
    Montrer({F.MathsA});
    Grille = QRect(Dehors() - QPoint(10, 10), QSize(50, 50));
    TSXMListe* demandes = Fiche->MultiListes()->Liste(L::ListeDemandes);
    std::vector<uint32_t> vues;
    for (uint32_t ligne = 1; ligne <= 2; ++ligne) {
        Choisir(L::ListeDemandes, {ligne});
        // The order of the two requests in the list is not assumed: the rubric behind the chosen
        // line tells which one it is. For this kind of line, NumeroRessource holds the request
        // number, not a room.
        const TRubrique* r = Fiche->RubriqueDeLaLigne(L::ListeDemandes, int32_t(demandes->LigneSelectionnee(1)));
        ASSERT_NE(r, nullptr);
        Deposees.clear();
        Commandes->Supprimer(L::ListeDemandes, false, Dehors());
        vues.push_back(r->NumeroRessource());
        if (r->NumeroRessource() == avecSalles)
            EXPECT_EQ(Deposees, (std::vector<uint32_t>{std::min(F.Salle101, F.Salle102)}));
        else
            EXPECT_TRUE(Deposees.empty()) << "a request without initial room";
    }
    std::sort(vues.begin(), vues.end());
    // Proves that both lines were really visited, so neither branch of the loop was skipped.
    EXPECT_EQ(vues, (std::vector<uint32_t>{avecSalles, sansSalle}));
    EXPECT_TRUE(Annulations.empty()) << "no request cancelled";
}

TEST_F(CommandesFicheCours, DefilementMasqueLesEditeurs)
{
    // Many teachers on the course: the list scrolls.
    for (int i = 0; i < 12; ++i)
        F.RelationCours(F.MathsA, F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("P%1").arg(i)),
                        B::Semaines(1, 52));
    MontrerEtendue(F.MathsA);
    TSXMListe* liste = Fiche->MultiListes()->Liste(2);
    // Makes row 8 the first one shown below the title, which pushes the first teacher out of view
    // while his editor still exists.
    liste->Liste()->SetTopRow(8);
    // The scroll handler is called directly with the list number; it has to bring the editors into
    // line with the rows now visible.
    Commandes->SurDefilement(2);
    const TRubrique* premier = Modele.TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(premier, nullptr);
    TSXSkinCustomDomaine* e = Fiche->EditeurDeRubrique(premier);
    // The editor must exist first: a missing one would also show nothing and would prove nothing
    // about hiding.
    ASSERT_NE(e, nullptr) << "the expanded sheet drew the first teacher's editor";
    EXPECT_FALSE(e->isVisible()) << "the first teacher's editor is scrolled out";
}

TEST_F(CommandesFicheCours, PopupDesDemandesEtMail)
{
    Montrer({F.MathsA});
    QMenu menu;
    EXPECT_FALSE(Commandes->RemplirPopupDemandes(menu)) << "no requested-room line chosen";
    EXPECT_TRUE(menu.actions().isEmpty());

    Commandes->EnvoyerMail();
    ASSERT_EQ(Boites.Messages.size(), 1);
    EXPECT_EQ(Boites.Messages.front().Message, Txt_(u"SupMailAucunDestinataireAvecAdresse"));
    EXPECT_FALSE(Commandes->SMSDisponible());
}

TEST_F(CommandesFicheCours, EditionDUneLigneSelonLAffichageLesDroitsEtLesSemaines)
{
    // Each row changes one condition from an accepted case, so a failure points to the rule
    // concerned. The fields after Liste are, in order: editing offered by the display, right to
    // modify courses, protected course, access to rooms of protected courses, empty session weeks,
    // and the expected result.
    struct Cas
    {
        const char* Nom;
        int32_t Liste;
        bool Offerte, Droit, Protege, AccesSalles, SeanceVide, Editee;
    };
    // Rooms follow their own rule: the missing right to modify courses does not stop them, but a
    // protected course does unless the access to its rooms is granted. A teacher line needs the
    // right itself.
    const Cas cas[] = {
        {"enseignant", 2, true, true, false, false, false, true},
        {"affichage qui ne l'offre pas", 2, false, true, false, false, false, false},
        {"enseignant sans le droit", 2, true, false, false, false, false, false},
        {"salle sans le droit", L::ListeSalles, true, false, false, false, false, true},
        {"salle d'un cours protege", L::ListeSalles, true, false, true, false, false, false},
        {"salle d'un cours protege avec l'acces", L::ListeSalles, true, false, true, true, false, true},
        {"semaines de la seance hors des semaines editables", 2, true, true, false, false, true, false},
        {"matiere", L::ListeMatiere, true, true, false, false, false, true},
        {"salle demandee", L::ListeDemandes, true, true, false, false, false, true},
        {"au-dela des listes", L::ListeDemandes + 1, true, true, false, false, false, false},
    };
    Montrer({F.MathsA});
    // With no editable week in the model, the accepted cases would be refused for a reason the
    // table does not describe.
    ASSERT_FALSE(Modele.EditabiliteFiche.DomaineRessourceEditable.EstVide());
    for (const Cas& c : cas) {
        std::vector<std::pair<int32_t, int32_t>> editees;
        TContexteCommandesFicheCours& x = Commandes->Contexte();
        x.EditionOfferte = [&] { return c.Offerte; };
        Droit = c.Droit;
        x.CoursCourantProtege = [&] { return c.Protege; };
        x.AccesSallesCoursProteges = [&] { return c.AccesSalles; };
        // An empty set of session weeks shares no week with the editable ones, whatever those are.
        x.DomaineSeance = [&] { return c.SeanceVide ? DomaineVide : DomainePlein; };
        x.EditerRubrique = [&](int32_t AListe, int32_t ALigne) { editees.push_back({AListe, ALigne}); };
        Commandes->Editer(c.Liste, 2);
        using TEditions = std::vector<std::pair<int32_t, int32_t>>;
        // The list and line numbers must come through unchanged, and exactly once.
        const TEditions attendues = c.Editee ? TEditions{{c.Liste, 2}} : TEditions{};
        EXPECT_EQ(editees, attendues) << c.Nom;
    }
}

TEST_F(CommandesFicheCours, UnDoubleClicSurUneLigneLOuvreEnEdition)
{
    std::vector<std::pair<int32_t, int32_t>> editees;
    TContexteCommandesFicheCours& x = Commandes->Contexte();
    x.EditionOfferte = [] { return true; };
    x.EditerRubrique = [&](int32_t AListe, int32_t ALigne) { editees.push_back({AListe, ALigne}); };
    Montrer({F.MathsA});
    // The first teacher of the course: its list's first line after the title line.
    TOzMStringList& liste = *Fiche->MultiListes()->Liste(2)->Liste();
    // Grid rows count from 0, so the number of fixed title rows is also the index of the first
    // line after them.
    const int32_t rang = liste.FixedRows();
    ASSERT_LT(rang, liste.RowCount());
    // CellRect is in the viewport's coordinates, so the event goes to the viewport and not to the
    // list widget itself.
    const QPoint point = liste.CellRect(0, rang).center();
    QMouseEvent clic(QEvent::MouseButtonDblClick, point, liste.viewport()->mapToGlobal(point), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(liste.viewport(), &clic);
    EXPECT_EQ(editees, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}}));
}

// Clicks week ASemaine of a week editor's cell row, as the user does.
void CliquerSemaine(TSXSkinCustomDomaine& AEditeur, int32_t ASemaine)
{
    QWidget& ligne = AEditeur.PanelDomaine();
    const int32_t l = AEditeur.LargeurCellule();
    // Aims at the middle of the cell, with weeks numbered from 1 and cells laid from the left
    // edge. With cells 10 pixels wide, week 8 gives 7 * 10 + 5 = 75.
    const QPointF point((ASemaine - 1) * l + l / 2.0, ligne.height() / 2.0);
    // As Qt reports a real click, the press lists the left button among those held down, while the
    // release no longer does.
    for (const auto& [type, bouton, boutons] :
         {std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
          std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons(Qt::NoButton)}}) {
        QMouseEvent evenement(type, point, ligne.mapToGlobal(point), bouton, boutons, Qt::NoModifier);
        QApplication::sendEvent(&ligne, &evenement);
    }
}

TEST_F(CommandesFicheCours, LesSemainesDeLEditeurDUneLigneVontAuCours)
{
    struct Application
    {
        uint8_t Genre;
        TypeDomaine Semaines;
    };
    std::vector<Application> appliquees;
    Commandes->Contexte().AppliquerDomaineEdite = [&](uint8_t AGenre, const TypeEtatLigneDomaine& AEtat) {
        // Recorded before the refill, which replaces the rubrics while the editor's own mouse
        // event is still being handled. The command has to survive that and then find the line
        // again by its resource.
        appliquees.push_back({AGenre, AEtat.DomaineSaisi});
        // The course editing refills the sheet: the edited line's rubric goes with its editor.
        Montrer({F.FrancaisB});
    };
    F.RelationCours(F.FrancaisB, F.Petit, B::Semaines(1, 5));
    MontrerEtendue(F.FrancaisB);
    const TRubrique* petit = Modele.ChercherTRubrique(F.Petit, TypeGenreRubrique::RubProfesseur);
    ASSERT_NE(petit, nullptr);
    // A QPointer, because the refill started by the click may delete this editor; a plain pointer
    // would then dangle.
    QPointer<TSXSkinCustomDomaine> e = Fiche->EditeurDeRubrique(petit);
    ASSERT_FALSE(e.isNull()) << "the expanded sheet drew Petit's editor";
    ASSERT_FALSE((e->MaskDomaine() & B::SemainesDe({8})).EstVide()) << "week 8 is editable";
    Choisir(2, {1}); // Martin chosen: the edit of Petit's line chooses Petit's alone

    CliquerSemaine(*e, 8);
    ASSERT_EQ(appliquees.size(), 1u);
    EXPECT_EQ(appliquees.front().Genre, GED_Ressource);
    // The callback receives the full set of weeks after the click, not just the one that changed:
    // 1 to 5 from the relation plus 8.
    EXPECT_EQ(appliquees.front().Semaines, B::SemainesDe({1, 2, 3, 4, 5, 8})) << "week 8 added to Petit's";
    EXPECT_EQ(Commandes->SelectionRessource(), std::set<uint32_t>{F.Petit}) << "Petit's line chosen again";
    EXPECT_EQ(Fiche->RubriquesSelectionnees().size(), 1u);
    QApplication::processEvents();
    // processEvents does not carry out deferred deletions, so they are sent explicitly: editors
    // given up by the refill are gone before the next lookup.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The subject line's editor stands for the course weeks.
    const TRubrique* matiere = Modele.TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubMatiere);
    ASSERT_NE(matiere, nullptr);
    QPointer<TSXSkinCustomDomaine> m = Fiche->EditeurDeRubrique(matiere);
    ASSERT_FALSE(m.isNull());
    if (!(m->MaskDomaine() & B::SemainesDe({8})).EstVide()) {
        CliquerSemaine(*m, 8);
        ASSERT_EQ(appliquees.size(), 2u);
        // The kind sent with the weeks depends on the model: GED_Cours when NombreAvecDomaineCours
        // is not zero, otherwise GED_Potentiel.
        EXPECT_EQ(appliquees.back().Genre, Modele.EditabiliteFiche.NombreAvecDomaineCours != 0 ? GED_Cours : GED_Potentiel);
    }
}

TEST_F(CommandesFicheCours, ReduireLaFicheMasqueTousLesEditeurs)
{
    F.RelationCours(F.FrancaisB, F.Petit, B::Semaines(1, 5));
    MontrerEtendue(F.FrancaisB);
    std::vector<QPointer<TSXSkinCustomDomaine>> editeurs;
    Modele.ParcoursTRubriques([&](TRubrique& R) {
        // Rubrics without an editor answer null and are left out; returning false lets the walk go
        // on to the next rubric.
        if (TSXSkinCustomDomaine* e = Fiche->EditeurDeRubrique(&R))
            editeurs.emplace_back(e);
        return false;
    });
    ASSERT_GE(editeurs.size(), 3u) << "the subject's, Martin's and Petit's";
    Fiche->SetEtendue(false);
    for (const QPointer<TSXSkinCustomDomaine>& e : editeurs) {
        if (e) {
            // isHidden rather than !isVisible: a child of a hidden parent is not visible either,
            // so only isHidden shows that the editor itself was hidden.
            EXPECT_TRUE(e->isHidden()) << "not only the first rubric's";
        }
    }
}

// The hint of a line's week cell as the window asks it of its editor: the week with its dates,
// then for a resource line of the sheet on show its load, or "Férié" on a holiday week; the
// editors number the weeks as the user's calendar-weeks setting says.
TEST_F(CommandesFicheCours, LesCellulesDesEditeursDesLignesDisentLaSemaine)
{
    bool calendaires = true;
    TSourcesInfoSemaineLigne& sources = Commandes->Contexte().InfoSemaine;
    sources.TexteSemaine = [](uint32_t ASemaine) { return QStringLiteral("S%1 (dates)").arg(ASemaine); };
    sources.SemaineFeriee = [](uint32_t ASemaine) { return ASemaine == 4; };
    // Returns resource and week together, so the expected text also proves that both arguments
    // arrive in the right order.
    sources.ChargeRessource = [](uint32_t ASemaine, uint32_t ARessource) {
        return QStringLiteral("%1:%2").arg(ARessource).arg(ASemaine);
    };
    Commandes->Contexte().SemainesCalendaires = [&calendaires] { return calendaires; };
    F.RelationCours(F.FrancaisB, F.Petit, B::Semaines(1, 5));
    MontrerEtendue(F.FrancaisB);
    const TRubrique* petit = Modele.ChercherTRubrique(F.Petit, TypeGenreRubrique::RubProfesseur);
    const TRubrique* matiere = Modele.TRubriqueNumeroDansLeGenre(2, TypeGenreRubrique::RubMatiere);
    ASSERT_NE(petit, nullptr);
    ASSERT_NE(matiere, nullptr);
    TSXSkinCustomDomaine* e = Fiche->EditeurDeRubrique(petit);
    TSXSkinCustomDomaine* m = Fiche->EditeurDeRubrique(matiere);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(e->SurAccederInfoFantome);
    EXPECT_TRUE(e->CellHint());
    EXPECT_TRUE(e->SemainesCalendaires());
    EXPECT_EQ(e->SurAccederInfoFantome(*e, 3), QStringLiteral("S3 (dates) - %1:3").arg(F.Petit));
    // The load source would answer for week 4 too; on a holiday week the word takes the place of
    // the load.
    EXPECT_TRUE(e->SurAccederInfoFantome(*e, 4).endsWith(QStringLiteral(" - Férié")));
    EXPECT_EQ(m->SurAccederInfoFantome(*m, 3), QStringLiteral("S3 (dates)")) << "the subject line: its week alone";
    // The callback captured this variable by reference, so the new setting is seen when the
    // refilled sheet draws its editors again.
    calendaires = false;
    Fiche->update();
    Montrer({F.FrancaisB});
    QApplication::processEvents();
    if (TSXSkinCustomDomaine* apres = Fiche->EditeurDeRubrique(Modele.ChercherTRubrique(F.Petit, TypeGenreRubrique::RubProfesseur))) {
        EXPECT_FALSE(apres->SemainesCalendaires());
    }
}

// The hint texts over (line kind, week, sheet shown, holiday, load).
TEST(InfoSemaineLigneFicheCours, SelonLaLigneEtLaSemaine)
{
    using R = TypeGenreRubrique;
    // Week 10 is a holiday and week 20 has an empty load, so the table can reach both special
    // cases with plain numbers.
    TSourcesInfoSemaineLigne sources;
    sources.TexteSemaine = [](uint32_t ASemaine) { return QStringLiteral("S%1").arg(ASemaine); };
    sources.SemaineFeriee = [](uint32_t ASemaine) { return ASemaine == 10; };
    sources.ChargeRessource = [](uint32_t ASemaine, uint32_t) {
        return ASemaine == 20 ? QString() : QStringLiteral("4h/35h");
    };
    // What the rows establish: the subject line ignores holidays; a requested room shows the
    // holiday but no load; a hidden sheet or a resource number of 0 leaves the week alone; an
    // empty load adds no trailing dash; weeks 0 and 53 lie outside 1 to 52 and give an empty text.
    const struct
    {
        R Genre;
        uint32_t Ressource;
        int32_t Semaine;
        bool Visible;
        const char* Attendu;
    } cas[] = {
        {R::RubMatiere, 1, 10, true, "S10"},
        {R::RubProfesseur, 7, 10, true, "S10 - Férié"},
        {R::RubSalleDemande, 7, 10, true, "S10 - Férié"},
        {R::RubSalle, 7, 11, true, "S11 - 4h/35h"},
        {R::RubSalleDemande, 7, 11, true, "S11"},
        {R::RubClasse, 7, 11, false, "S11"},
        {R::RubGroupe, 7, 20, true, "S20"},
        {R::RubTD, 0, 11, true, "S11"},
        {R::RubProfesseur, 7, 0, true, ""},
        {R::RubProfesseur, 7, 53, true, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(InfoSemaineLigneFicheCours(c.Genre, c.Ressource, c.Semaine, c.Visible, sources),
                  QString::fromUtf8(c.Attendu))
            << int(c.Genre) << " " << c.Semaine;
    // With no source set, the text falls back to the bare week number, and the unset callbacks
    // must not be called.
    EXPECT_EQ(InfoSemaineLigneFicheCours(R::RubSalle, 7, 11, true, {}), QStringLiteral("11")) << "no source";
}

} // namespace
} // namespace orv
