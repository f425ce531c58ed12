// The weekly planning screen offscreen, on real widgets over a small base built here and a world
// that notes what the screen asks: the display form's grids (one week a slice) and its course
// sheet, the message without a resource, the rank numbers of the move templates, the target
// colours of the cells while a course is dragged, the date hint, and the swap of two week
// occurrences through a recording world of the placement operations.
#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"
#include "screens/planning/hebdo/EtatCelluleDeplacementHebdo.h"
#include "screens/planning/hebdo/FicheAffichageGrillePlanningHebdomadaire.h"
#include "screens/planning/hebdo/FrameGrillePlanningHebdomadaire.h"
#include "screens/planning/hebdo/InfoGrilleCoursEmploiHebdo.h"
#include "screens/planning/hebdo/MondePlanningHebdo.h"
#include "screens/planning/hebdo/SXGabaritDeplacementCoursEmploiHebdo.h"
#include "screens/planning/hebdo/SXGrilleCoursEmploiHebdo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/MondeTraitementGrilleEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <memory>
#include <set>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using VE = TBaseEssaiVide;

// The placement operations' world, noting the swaps it is asked.
class TMondePermutationEssai : public test::TMondeEssai
{
public:
    // The request is noted before its outcome is decided, so a swap made to fail still shows in
    // Permutations. That is how a test tells a failed swap from one that was not asked.
    TStatut Permuter(uint32_t c1, uint32_t c2, const TypeDomaine& ADomaine, uint32_t& APremier,
                     std::vector<uint32_t>& ACours) override
    {
        // The text is "c1<>c2 weeks", in the order the courses are passed. The swap test builds
        // the same text itself, so a new format here or an exchange of the two numbers breaks its
        // comparison.
        Permutations << QStringLiteral("%1<>%2 %3").arg(c1).arg(c2).arg(ADomaine.EnChaine());
        // The failure returns ahead of the base class, whose Permuter then does not run; APremier
        // and ACours stay as the caller gave them.
        if (EchecPermutation)
            return TStatut::Echec(QStringLiteral("permutation refusée"));
        return test::TMondeEssai::Permuter(c1, c2, ADomaine, APremier, ACours);
    }
    QStringList Permutations;
    // To be set before the command is triggered, as it is read at the moment of the swap.
    bool EchecPermutation = false;
};

// The frames' world: blocks selected one by one, the swap's world.
class TMondeCadresHebdoEssai : public IMondeCadresGrille
{
public:
    void InstallerActionneurParBloc(TInfoGrille& AModele) override
    {
        // The display test expects exactly 1 here for a grid of four weeks: the weeks are slices
        // of one model, not four models with an actioner each.
        ++ActionneursParBloc;
        (void)orv::InstallerActionneur<TActionneurGrilleSelec>(AModele, TypeModeSelection::cSelecBloc);
    }
    // The address of a member, not null: it is valid as long as this world, so the world must
    // outlive the frames that keep it.
    IMondeTraitementGrille* Monde() override { return &Traitement; }
    TJeuxCouleurs JeuCouleurs() override { return test::JeuCouleursGrilleEssai(); }
    TMondePermutationEssai Traitement;
    int ActionneursParBloc = 0;
};

// Answers the screen from public fields, which a test changes before showing the form, and writes
// requests into Appels in call order, so that a whole sequence can be compared at once. The plain
// getters, CoursFiche included, leave no trace there.
class TMondePlanningHebdoEssai : public test::THoteEcranEssai<IMondePlanningHebdo>
{
public:
    // Both arguments are kept by reference and must outlive this world.
    TMondePlanningHebdoEssai(TBaseXiOV& ABase, TParametresUtilisateur& AParametres) : FBase(ABase), FParametres(AParametres) {}
    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override { return FCadres; }
    TypeGenreElementGrille GenreElementGrille() override { return Genre; }
    TypeRessourceEx RessourceSelectionnee() override { return Ressource; }
    std::vector<uint32_t> CoursFiche() override { return Fiche; }
    // Nothing is filtered: the sheet comes back whole and only the number of resources is noted,
    // so one selected teacher gives "garder 1". A test that needs a narrowed sheet has to change
    // Fiche itself.
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine&) override
    {
        Appels << QStringLiteral("garder %1").arg(ARessources.size());
        return Fiche;
    }
    void AfficherFicheCours() override { Appels << QStringLiteral("afficher fiche"); }
    void RestaurerFicheCours() override { Appels << QStringLiteral("restaurer fiche"); }
    // A null set means that the menus are being released, which the screen does as the form is
    // destroyed; the two cases get different words so that a test can tell them apart.
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override
    {
        Appels << (AEnsemble ? QStringLiteral("lier menus") : QStringLiteral("délier menus"));
    }
    // The text shown to the user is part of the note, so the test also checks that the translated
    // message reaches the waiting box.
    void CommencerAttente(const QString& ATexte) override { Appels << QStringLiteral("attente ") + ATexte; }
    void FinirAttente() override { Appels << QStringLiteral("fin attente"); }

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondeCadresHebdoEssai FCadres;
    TypeGenreElementGrille Genre = TypeGenreElementGrille::geg_Professeur;
    // Invalid until a test sets it, which is the state where the screen shows a message asking for
    // a selection; TEcranHebdoEssai puts its teacher here.
    TypeRessourceEx Ressource = CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    // Serves both CoursFiche and GarderCoursPresents, so the two answers agree.
    std::vector<uint32_t> Fiche;
    QStringList Appels;
};

// A Monday-to-Friday base with one teacher: course A on Tuesday's first rows in weeks 1 to 3,
// course B on Tuesday's rows 6-7 in week 2, both on the sheet; display weeks 1 to 4.
struct TEcranHebdoEssai
{
    // The order matters: the courses need the teacher's number, the parameters and the world need
    // the base, and the world's copies of the courses need both courses already created.
    TEcranHebdoEssai()
    {
        // The screen's own words, as the French module gives them.
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrAffPlanningMessageAttente"), QStringLiteral("Construction du planning en cours...")},
             {QStringLiteral("EcrAffPlanningPlanningHebdo"), QStringLiteral("Planning hebdomadaire")},
             {QStringLiteral("EcrAffPlanningHebdomadaireAucuneSelectionProf"), QStringLiteral("Sélectionnez un enseignant.")},
             {QStringLiteral("EcrAffPlanningHebdomadaireAucuneSelectionClasse"), QStringLiteral("Sélectionnez une promotion.")},
             {QStringLiteral("EcrAffPlanningHebdomadaireAucuneSelectionSalle"), QStringLiteral("Sélectionnez une salle.")},
             {QStringLiteral("SupGrilleFerie"), QStringLiteral("férié")}}));
        // Days 1 to 5 are the worked days; with the first and last planning days set below, they
        // give the five day columns that the display test expects.
        B.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        Prof = B.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Hebdo"));
        A = Cours(0, VE::Semaines(1, 3));
        // Row 6 gives place 26 for a length of 2, clear of course A at places 20 and 21, so in
        // week 2 the teacher has both courses without overlap.
        Bc = Cours(6, VE::Semaines(2, 2));
        Parametres = FairePossede<TParametresUtilisateur>(*B.Base);
        // One slice is made per week of this domain. Course A stops at week 3, which leaves week 4
        // as a slice without it.
        Parametres->SetDomaineAffichage(VE::Semaines(1, 4));
        Parametres->SetPremierJourPlanning(1);
        Parametres->SetDernierJourPlanning(5);
        Monde = FairePossede<TMondePlanningHebdoEssai>(*B.Base, *Parametres);
        Monde->Ressource = CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, Prof);
        // Both courses are on the sheet, so the grid selects their blocks as soon as it is shown;
        // a test that wants its own selection must first clear this one.
        Monde->Fiche = {A, Bc};
        // The placement world looks courses up in its own map, not in the base. These are copies
        // taken now: a later change to a course must be made in the map to be seen by the swap.
        for (uint32_t c : {A, Bc}) {
            TypeCours cours;
            EXPECT_TRUE(B.Base->XiCours()->TryGet(c, cours));
            Monde->FCadres.Traitement.Cours[c] = cours;
        }
        // Sized before any form is built, because Afficher gives the form this widget's rectangle.
        Ecran.resize(1000, 700);
    }
    // Tuesday starts at place 20, so AHoraire is a row within Tuesday: 0 gives place 20 and 6
    // gives place 26. The teacher is tied to the course for the same weeks as the course itself.
    uint32_t Cours(TypeHoraire AHoraire, const TypeDomaine& ASemaines)
    {
        const uint32_t c = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20 + uint32_t(AHoraire), 2, ASemaines);
        B.RelationCours(c, Prof, ASemaines);
        return c;
    }
    // The caller takes ownership. Hold the result in a Possede declared after the fixture, so that
    // the form goes while Monde, which it calls during its destruction, still exists.
    TFicheAffichageGrillePlanningHebdomadaire* Afficher()
    {
        auto* f = TImplFrameAffichage::Construire<TFicheAffichageGrillePlanningHebdomadaire>(&Ecran, *Monde);
        f->setGeometry(Ecran.rect());
        // The grids are there when this returns; the tests read them straight away, without
        // running the event loop.
        f->ActualiserCadre(false);
        return f;
    }
    // Null when the form has no frame or when its grid is of another class, so callers assert on
    // the result before using it.
    static TSXGrilleCoursEmploiHebdo* Vue(TFicheAffichageGrillePlanningHebdomadaire* AFiche)
    {
        return AFiche->Frame() ? dynamic_cast<TSXGrilleCoursEmploiHebdo*>(AFiche->Frame()->Grille()) : nullptr;
    }
    // A course has one block per week it takes, hence the search by course and week together:
    // course A has three. Blocks that carry no course are skipped. Null means that the course is
    // not drawn in that week, which the tests also use to prove an absence.
    static TInfoBloc* Bloc(TSXGrilleCoursEmploiHebdo& AVue, uint32_t ACours, int32_t ASemaine)
    {
        for (TInfoBloc* b : AVue.InfoGrille().Blocs())
            if (b->InfoCours != nullptr && b->InfoCours->NumeroRef == ACours && b->Tranche == ASemaine)
                return b;
        return nullptr;
    }

    test::TTraductionsEssai Traductions;
    VE B;
    uint32_t Prof = 0, A = 0, Bc = 0;
    Possede<TParametresUtilisateur> Parametres;
    Possede<TMondePlanningHebdoEssai> Monde;
    // Declared last, so destroyed first: a form still parented to it would be deleted while the
    // world, the parameters and the base are alive. Keep it after them.
    QWidget Ecran;
};

// The selection as pairs of course and week rather than block pointers, so that it can be compared
// across a command that replaces the blocks. Selected blocks without a course are left out.
std::set<std::pair<uint32_t, int32_t>> BlocsSelectionnes(const TSXGrilleCoursEmploiHebdo& AVue)
{
    std::set<std::pair<uint32_t, int32_t>> r;
    for (const TInfoBloc* b : AVue.InfoGrille().Blocs())
        if (b->InfoCours != nullptr && b->Marque() == TypeMarqueBloc::cBlocSelectionne)
            r.insert({b->InfoCours->NumeroRef, b->Tranche});
    return r;
}

TEST(EcranPlanningHebdo, UneGrilleParSemaineAvecLesCoursDuProfesseur)
{
    TEcranHebdoEssai e;
    {
        // The form lives in an inner scope while the fixture stays outside it, so the world's
        // notes can still be read once the form is gone.
        Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
        auto* fiche = tenue.get();
        TSXGrilleCoursEmploiHebdo* vue = TEcranHebdoEssai::Vue(fiche);
        ASSERT_NE(vue, nullptr);
        EXPECT_EQ(vue->InfoGrille().Tranches(), (std::vector<int32_t>{1, 2, 3, 4}));
        EXPECT_EQ(vue->InfoGrille().Plages(), (TypePlages{1, 2, 3, 4, 5}));
        for (int32_t s : {1, 2, 3})
            EXPECT_NE(TEcranHebdoEssai::Bloc(*vue, e.A, s), nullptr) << s;
        // Course A ends at week 3, so the fourth slice must not show it.
        EXPECT_EQ(TEcranHebdoEssai::Bloc(*vue, e.A, 4), nullptr);
        EXPECT_NE(TEcranHebdoEssai::Bloc(*vue, e.Bc, 2), nullptr);
        // Blocks are selected one at a time; the sheet's courses are selected in the grid.
        EXPECT_EQ(e.Monde->FCadres.ActionneursParBloc, 1);
        // One pair is enough to prove that the sheet's courses were selected, since nothing in
        // this test marks a block.
        EXPECT_TRUE(BlocsSelectionnes(*vue).count({e.A, 1}));
        // The waiting box frames the refresh; the sheet is narrowed, then shown.
        EXPECT_EQ(e.Monde->Appels,
                  (QStringList{QStringLiteral("lier menus"), QStringLiteral("attente Construction du planning en cours..."),
                               QStringLiteral("garder 1"), QStringLiteral("fin attente"), QStringLiteral("afficher fiche")}));
        EXPECT_TRUE(fiche->Frame()->GetTitre().contains(QStringLiteral("Planning hebdomadaire")));
        // Emptied just before the form is destroyed, so that the last check sees the calls of the
        // destruction alone.
        e.Monde->Appels.clear();
        tenue.reset();
    }
    // The sheet goes back to its own courses and the menus let the set go.
    EXPECT_EQ(e.Monde->Appels, (QStringList{QStringLiteral("restaurer fiche"), QStringLiteral("délier menus")}));
}

TEST(EcranPlanningHebdo, MessageSansRessourceSelonLeGenre)
{
    struct Cas
    {
        TypeGenreElementGrille Genre;
        const char* Debut;
    };
    // The expected texts are beginnings without the final full stop. The pupil kind has no
    // sentence of its own here and is expected to give a message starting with a space.
    const Cas cas[] = {
        {TypeGenreElementGrille::geg_Professeur, "Sélectionnez un enseignant"},
        {TypeGenreElementGrille::geg_Classe, "Sélectionnez une promotion"},
        {TypeGenreElementGrille::geg_Salle, "Sélectionnez une salle"},
        {TypeGenreElementGrille::geg_Eleve, " "},
    };
    for (const Cas& c : cas) {
        // A new fixture for each kind: the kind and the resource must be in the world before the
        // form is built and refreshed.
        TEcranHebdoEssai e;
        e.Monde->Genre = c.Genre;
        e.Monde->Ressource = CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
        Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
        auto* fiche = tenue.get();
        ASSERT_NE(fiche->Frame(), nullptr);
        // The expected text is a narrow literal with accents, hence the explicit UTF-8 conversion.
        EXPECT_TRUE(fiche->Frame()->GetMessage().startsWith(QString::fromUtf8(c.Debut)))
            << fiche->Frame()->GetMessage().toStdString();
        tenue.reset();
    }
}

TEST(EcranPlanningHebdo, NumerosDesGabaritsDansLOrdreRecommande)
{
    TEcranHebdoEssai e;
    Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
        auto* fiche = tenue.get();
    TSXGrilleCoursEmploiHebdo* vue = TEcranHebdoEssai::Vue(fiche);
    ASSERT_NE(vue, nullptr);
    TInfoBloc* bloc = TEcranHebdoEssai::Bloc(*vue, e.A, 1);
    ASSERT_NE(bloc, nullptr);
    TInfoCommuneGrille& commune = *vue->InfoGrille().InfoCommune();
    auto marqueur = FairePossede<TMarqueur>(bloc->InfoCours->Position);
    // The marker is made by hand, as if the block's course were being dragged, so no mouse events
    // are needed.
    marqueur->InfoCours = bloc->InfoCours;
    // The order of this list is the ranking, not the order of the weeks: week 3 comes first, week
    // 1 second and week 4 third.
    marqueur->TranchesRecommandees.AffecterValeurs({3, 1, 4});
    // The grid's common data owns the marker from here on; the local pointer is empty, and later
    // changes go through commune.MarqueurDeplacement().
    commune.SetMarqueurDeplacement(std::move(marqueur));
    // Returns -1 when the template is not of the weekly class, so that this failure is not
    // mistaken for 0, the value of a week without a number.
    const auto numero = [&](int32_t ASemaine) {
        Possede<TSXGabaritDeplacement> g = vue->CreerGabaritDeplacement(ASemaine, 0x00FF00, 0x0000FF);
        auto* hebdo = dynamic_cast<TSXGabaritDeplacementCoursEmploiHebdo*>(g.get());
        return hebdo ? hebdo->NumeroRang() : -1;
    };
    EXPECT_EQ(numero(3), 1);
    EXPECT_EQ(numero(1), 2);
    EXPECT_EQ(numero(4), 3);
    EXPECT_EQ(numero(2), 0); // not recommended
    // A single-week marker from week 1: week 3, which the course already takes, is not
    // placeable and shows no number; week 4 keeps its rank.
    commune.MarqueurDeplacement()->MonoTranche = 1;
    EXPECT_EQ(numero(3), 0);
    // Ranks are not closed up when a better week drops out: week 4 stays third although week 3 no
    // longer shows its number.
    EXPECT_EQ(numero(4), 3);
    // The course takes week 1 too, but it is the week being moved, so it keeps its number where
    // week 3 loses its own.
    EXPECT_EQ(numero(1), 2);

    // A course that is not mobile has every template drawn as selected, unless the developer
    // picks the templates by hand.
    const TypeOptionsDebug avant = OptionsDebug();
    Possede<TSXGabaritDeplacement> g = vue->CreerGabaritDeplacement(2, 0x00FF00, 0x0000FF);
    // No hand picking: the passive colour is the first colour passed, the one for a selected
    // template. With the option on, the second colour is expected instead.
    EXPECT_EQ(dynamic_cast<TSXGabaritDeplacementCoursEmploiHebdo&>(*g).CouleurPassiveEffective(), 0x00FF00);
    OptionsDebug().GrillesHebdoSelectionnentGabaritsCustom = true;
    // A new template is made after the option changes, so the check does not depend on one created
    // under the previous setting.
    g = vue->CreerGabaritDeplacement(2, 0x00FF00, 0x0000FF);
    EXPECT_EQ(dynamic_cast<TSXGabaritDeplacementCoursEmploiHebdo&>(*g).CouleurPassiveEffective(), 0x0000FF);
    // The options are shared by the whole program, so they are put back for the tests that follow.
    OptionsDebug() = avant;
    // Released from the narrowest to the widest: the template, then the marker that refers to the
    // block's course, then the form that holds the grid.
    g.reset();
    commune.SetMarqueurDeplacement(nullptr);
    tenue.reset();
}

// The number's font is the largest at which "88" fits in the template less its margins, and its
// box is centred there.
TEST(EcranPlanningHebdo, LeNumeroDuGabaritTientDansSaZone)
{
    const QFont base(QStringLiteral("DejaVu Sans"), 9);
    // A tiny zone, two ordinary ones and a wide, flat one, where the height is what limits the
    // font.
    for (const QRect& zone : {QRect(6, 6, 12, 10), QRect(6, 6, 40, 28), QRect(6, 6, 120, 70), QRect(6, 6, 90, 14)}) {
        // Width and height in one number for the failure message: a zone of 90 by 14 shows as
        // 90014.
        SCOPED_TRACE(zone.width() * 1000 + zone.height());
        const QFont police = TSXGabaritDeplacementCoursEmploiHebdo::PoliceNumero(base, zone);
        const QSize taille = TSXGabaritDeplacementCoursEmploiHebdo::TailleNumero(police);
        EXPECT_LE(taille.width(), zone.width());
        EXPECT_LE(taille.height(), zone.height());
        QFont plusGrande = police;
        // One pixel more must overflow in at least one direction, which proves the font is the
        // largest. This needs a font sized in pixels: pixelSize() gives -1 for a font set in
        // points.
        plusGrande.setPixelSize(police.pixelSize() + 1);
        const QSize tropGrande = TSXGabaritDeplacementCoursEmploiHebdo::TailleNumero(plusGrande);
        EXPECT_TRUE(tropGrande.width() > zone.width() || tropGrande.height() > zone.height()) << "the largest that fits";
        const QRect boite = TSXGabaritDeplacementCoursEmploiHebdo::BoiteNumero(zone, taille);
        EXPECT_TRUE(zone.contains(boite));
        // One pixel of tolerance, since centres are whole numbers: a zone 12 wide from x = 6 ends
        // at 17 and has its centre at 11, with no exact middle pixel.
        EXPECT_LE(std::abs(boite.center().x() - zone.center().x()), 1);
        EXPECT_LE(std::abs(boite.center().y() - zone.center().y()), 1);
    }
}

TEST(EcranPlanningHebdo, EtatDesCellulesPendantLeDeplacement)
{
    struct Cas
    {
        const char* Nom;
        // Lists of week numbers, turned into domains by D; an empty list is an empty domain.
        std::vector<uint32_t> Cellule, Cours, Potentiel, Freres, Selection, Verrou, Bloquantes, Tolerees, Meilleures;
        bool Mobile;
        uint32_t NombreSemaines;
        // The exact value expected. For the free week 2 with one week selected it is 1; the same
        // week gives 2 when tolerated and 0 when locked or blocking.
        int32_t Etat;
    };
    const auto D = [](const std::vector<uint32_t>& ASemaines) {
        TypeDomaine d;
        for (uint32_t s : ASemaines)
            d.Ajouter(s);
        return d;
    };
    // The course takes weeks 1 and 3 (potential 1 to 6); one week selected unless said.
    const Cas cas[] = {
        {"une semaine : semaine libre", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1}, {}, {}, {}, {}, false, 2, 1},
        {"une semaine : déjà prise ailleurs", {3}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1}, {}, {}, {}, {}, false, 2, 0},
        {"une semaine : celle que l'on sélectionne", {3}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {3}, {}, {}, {}, {}, false, 2, 1},
        {"une semaine : prise par un frère", {4}, {1, 3}, {1, 2, 3, 4, 5, 6}, {4}, {1}, {}, {}, {}, {}, false, 2, 0},
        {"une semaine : verrouillée", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1}, {2}, {}, {}, {}, false, 2, 0},
        {"une semaine : bloquante", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1}, {}, {2}, {}, {}, false, 2, 0},
        {"une semaine : tolérée", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1}, {}, {}, {2}, {}, false, 2, 2},
        {"une semaine : bloquante d'un frère", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {2}, {1, 2}, {}, {2}, {}, {2}, true, 2, 1},
        // Several weeks selected, a mobile course needing three weeks.
        {"mobile : hors des meilleures, semaines manquantes", {5}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {2}, true, 3, 3},
        {"mobile : dans les meilleures", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {2}, true, 3, 1},
        {"mobile : assez de meilleures", {5}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {2, 4, 6}, true, 3, 1},
        {"mobile : hors du potentiel", {8}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {}, true, 3, 0},
        {"fixe : semaine sélectionnée", {3}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {1, 3}, false, 2, 1},
        {"fixe : meilleures trop peu nombreuses", {3}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {1}, false, 2, 3},
        {"fixe : semaine non sélectionnée", {2}, {1, 3}, {1, 2, 3, 4, 5, 6}, {}, {1, 3}, {}, {}, {}, {}, false, 2, 0},
    };
    for (const Cas& c : cas) {
        TypeEntreesEtatCelluleHebdo e;
        e.SemainesCellule = D(c.Cellule);
        e.DomaineCours = D(c.Cours);
        e.DomainePotentiel = D(c.Potentiel);
        e.CoursMobile = c.Mobile;
        // Compared with the number of best weeks: a mobile course needing 3 gets state 3 on week 5
        // when only week 2 is best, but 1 when weeks 2, 4 and 6 are.
        e.NombreSemaines = c.NombreSemaines;
        // With one week selected, a week taken by a brother gives 0. With weeks 1 and 2 selected,
        // a mobile course gets 1 on week 2, although that week is both a brother's and blocking.
        e.Freres = D(c.Freres);
        // Its size changes the rules applied, and so does its content: week 3, already taken by
        // the course, gives 0 when week 1 is selected and 1 when week 3 itself is.
        e.Selection = D(c.Selection);
        e.Verrouillees = D(c.Verrou);
        // Wider than the potential of weeks 1 to 6, so that week 8 is on the grid and gets its 0
        // from the potential alone.
        e.SemainesGrille = VE::Semaines(1, 10);
        e.Bloquantes = D(c.Bloquantes);
        e.Tolerees = D(c.Tolerees);
        e.Meilleures = D(c.Meilleures);
        EXPECT_EQ(EtatCelluleDeplacementHebdo(e), c.Etat) << c.Nom;
    }
}

TEST(EcranPlanningHebdo, CellulesSansDeplacementEtBulleDeDate)
{
    TEcranHebdoEssai e;
    // Tuesday 1 September 2026 (week 1) is a holiday.
    e.B.Ferie(EncodeDate(2026, 9, 1), EncodeDate(2026, 9, 1));
    Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
        auto* fiche = tenue.get();
    TSXGrilleCoursEmploiHebdo* vue = TEcranHebdoEssai::Vue(fiche);
    ASSERT_NE(vue, nullptr);
    // Week 1, day 2, row 4: the Tuesday declared as a holiday above.
    TypeCelluleMaster c;
    c.Tranche = 1;
    c.Plage = 2;
    c.Horaire = 4;
    // No move marker has been set, so the cell has no target state at all.
    EXPECT_EQ(vue->GetEtatCelluleDeplacement(c), cEtatCelluleAucun);
    const QString ferie = vue->ProposerHint(0, c);
    EXPECT_TRUE(ferie.contains(QStringLiteral("septembre"))) << ferie.toStdString();
    EXPECT_TRUE(ferie.endsWith(QStringLiteral(" (férié)"))) << ferie.toStdString();
    // The same weekday one week later, 8 September, an ordinary day: the date must move on and the
    // holiday mention must go.
    c.Tranche = 2;
    const QString ouvre = vue->ProposerHint(0, c);
    EXPECT_TRUE(ouvre.contains(QStringLiteral("08"))) << ouvre.toStdString();
    EXPECT_FALSE(ouvre.contains(QStringLiteral("férié"))) << ouvre.toStdString();
    tenue.reset();
}

TEST(EcranPlanningHebdo, PermutationDeDeuxSeancesDeLaMemeSemaine)
{
    struct Cas
    {
        const char* Nom;
        // The blocks marked: (course A or B, week).
        std::vector<std::pair<char, int32_t>> Blocs;
        // What the simulated user answers to the confirmation; it has no effect in the cases
        // stopped by the information message, which come before any question.
        int32_t Reponse;
        bool Echec;
        // Title of the information message expected; empty when the selection is valid and the
        // confirmation question is expected instead.
        const char* Titre;
        // Whether the placement world must receive the request, which is true even when it then
        // fails.
        bool Permute;
        // Course A is in a state the user locks for a single selection.
        bool Verrouille = false;
    };
    // The first three cases each break one condition: two blocks of one course, two courses in
    // different weeks, a single block. The others mark A and B in week 2, the one week they share.
    const Cas cas[] = {
        {"même cours", {{'A', 1}, {'A', 2}}, mrYes, false, "Permutation impossible", false},
        {"semaines différentes", {{'A', 1}, {'B', 2}}, mrYes, false, "Permutation impossible", false},
        {"une seule séance", {{'A', 2}}, mrYes, false, "Permutation impossible", false},
        {"confirmation refusée", {{'A', 2}, {'B', 2}}, mrNo, false, "", false},
        {"permutation en échec", {{'A', 2}, {'B', 2}}, mrYes, true, "", true},
        {"permutation faite", {{'A', 2}, {'B', 2}}, mrYes, false, "", true},
        {"un cours verrouillé", {{'A', 2}, {'B', 2}}, mrYes, false, "", true, true},
        {"un cours verrouillé, refusée", {{'A', 2}, {'B', 2}}, mrNo, false, "", false, true},
    };
    for (const Cas& c : cas) {
        // Each case starts from a new base and a new screen, as a swap that succeeds changes them
        // for good.
        TEcranHebdoEssai e;
        test::TDialoguesEssai dialogues;
        dialogues.Reponse = c.Reponse;
        TMondePermutationEssai& traitement = e.Monde->FCadres.Traitement;
        traitement.EchecPermutation = c.Echec;
        // The lock states are those of a single selection; the multiple selection's are not read.
        traitement.FReglages.EtatsOuLeVerrouillageEstActif = {};
        if (c.Verrouille) {
            // The state is changed in the placement world's copy of the course, before the form is
            // shown; the base keeps its own.
            traitement.Cours[e.A].Etat = TypeEtatCours::Impose;
            traitement.FReglages.EtatsOuLeVerrouillageEstActif.Inclure(TypeEtatCours::Impose);
        }
        Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
        auto* fiche = tenue.get();
        TSXGrilleCoursEmploiHebdo* vue = TEcranHebdoEssai::Vue(fiche);
        ASSERT_NE(vue, nullptr) << c.Nom;
        (void)vue->InfoGrille().InfoCommune()->DeselectionnerTousBlocs();
        // These marks replace the selection made from the sheet when the form was shown, which was
        // cleared just above.
        for (const auto& [cours, semaine] : c.Blocs) {
            TInfoBloc* b = TEcranHebdoEssai::Bloc(*vue, cours == 'A' ? e.A : e.Bc, semaine);
            ASSERT_NE(b, nullptr) << c.Nom;
            b->Marquer(TypeMarqueBloc::cBlocSelectionne);
        }
        // Taken after the marking and before the command, to compare with the selection left by a
        // refused, declined or failed swap.
        const auto avant = BlocsSelectionnes(*vue);
        // The main menu's command: the menus belong to the main window, not to this display.
        fiche->EnsembleFrameGrille()->PermuterDeuxSeancesClick();
        const QStringList& permutations = e.Monde->FCadres.Traitement.Permutations;
        // Exactly one request, course A first, and limited to week 2: A's lessons of weeks 1 and 3
        // must stay out of the swap.
        if (c.Permute)
            EXPECT_EQ(permutations, QStringList{QStringLiteral("%1<>%2 %3").arg(e.A).arg(e.Bc).arg(VE::Semaines(2, 2).EnChaine())})
                << c.Nom;
        else
            EXPECT_TRUE(permutations.isEmpty()) << c.Nom;
        if (*c.Titre != 0) {
            // Stops the test here when the count is wrong, as front() must not be called on an
            // empty list.
            ASSERT_EQ(dialogues.Titres.size(), 1) << c.Nom;
            EXPECT_EQ(dialogues.Titres.front(), QString::fromUtf8(c.Titre)) << c.Nom;
            EXPECT_EQ(dialogues.Textes.front(),
                      QStringLiteral("Seules des séances ayant lieu la même semaine peuvent permuter.")) << c.Nom;
            EXPECT_EQ(dialogues.Types.front(), TOzMMsgDlgType::MDTInformation) << c.Nom;
        } else {
            // Two lessons of one week reach the swap routine, which asks first, in lessons' words,
            // with the lock's warning when a course is locked.
            ASSERT_FALSE(dialogues.Textes.isEmpty()) << c.Nom;
            // The question starts with a line break of its own, so the lock's warning, which also
            // ends with one, is followed by a blank line.
            const QString question = QStringLiteral("\r\nConfirmez-vous la permutation de ces 2 séances ?");
            EXPECT_EQ(dialogues.Textes.front(),
                      c.Verrouille ? QStringLiteral("Attention, un des cours est verrouillé.\r\n") + question : question)
                << c.Nom;
        }
        // The grid is looked up again rather than reusing vue, which may not outlive a refresh
        // after the swap.
        TSXGrilleCoursEmploiHebdo* apres = TEcranHebdoEssai::Vue(fiche);
        ASSERT_NE(apres, nullptr) << c.Nom;
        if (c.Permute && !c.Echec)
            // The two resulting courses are selected again in the week.
            EXPECT_EQ(BlocsSelectionnes(*apres), (std::set<std::pair<uint32_t, int32_t>>{{e.A, 2}, {e.Bc, 2}})) << c.Nom;
        else
            // Refused, declined or failed: the grids stay as they were.
            EXPECT_EQ(BlocsSelectionnes(*apres), avant) << c.Nom;
        tenue.reset();
    }
}

TEST(EcranPlanningHebdo, LePanneauDesGrillesPrendLaCouleurDuParent)
{
    TEcranHebdoEssai e;
    QPalette palette = e.Ecran.palette();
    const QColor couleur(40, 170, 90);
    palette.setColor(QPalette::Window, couleur);
    // Set before the form is built, so that the form is created under a parent that already has
    // the colour.
    e.Ecran.setPalette(palette);
    Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
    e.Ecran.show();
    tenue->show();
    // Lets the pending show and resize events run before the geometry is compared.
    QApplication::processEvents();
    QWidget* panel = tenue->PanelGrille();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), tenue->rect()) << "the client area";
    // Where no grid covers it, the panel shows the parent's colour.
    tenue->EnsembleFrameGrille()->hide();
    const QImage image = panel->grab().toImage();
    // The centre of the panel is read because the set of grids, hidden just before, would
    // otherwise cover it.
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), couleur);
}

TEST(EcranPlanningHebdo, ReferenceTroisSemaines)
{
    // The application font is shared by the other tests, so it is saved here and put back at the
    // end.
    const QFont avant = QApplication::font();
    // A fixed font and size, since the picture is compared with a stored one and must not vary
    // with the default font of the machine.
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    {
        TEcranHebdoEssai e;
        e.Parametres->SetDomaineAffichage(VE::Semaines(1, 3));
        e.Parametres->SetAffichageDureePlanningHebdommadaire(true);
        e.Ecran.resize(900, 520);
        Possede<TFicheAffichageGrillePlanningHebdomadaire> tenue(e.Afficher());
        TSXGrilleCoursEmploiHebdo* vue = TEcranHebdoEssai::Vue(tenue.get());
        ASSERT_NE(vue, nullptr);
        // A wrong number of weeks stops the test here, with a clearer message than a picture that
        // differs.
        ASSERT_EQ(vue->InfoGrille().Tranches(), (std::vector<int32_t>{1, 2, 3}));
        QImage image(tenue->size(), QImage::Format_RGB32);
        // Gives every pixel a known value first, so that parts the widgets do not paint cannot
        // differ from run to run.
        image.fill(Qt::white);
        // Renders straight into the image; the window does not have to be shown.
        tenue->render(&image);
        EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(),
                                                QStringLiteral("planning_trois_semaines")));
    }
    QApplication::setFont(avant);
}

} // namespace
} // namespace orv
