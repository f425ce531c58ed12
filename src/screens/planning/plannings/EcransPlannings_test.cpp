// The resource planning and the general planning offscreen, on real widgets over a small base
// built here and a world that notes what the screens ask: a resource reached twice shown once,
// the view and day tab kept from one display to the next, the help button by kind, and the
// general planning's collection (nothing redrawn when nothing is new, the sheet's courses
// selected whatever, the message once empty, the relations' order, kept in the user's settings).
#include "screens/planning/grille/testing/JeuCouleursGrilleEssai.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"
#include "screens/planning/plannings/FournisseurPopupGrilleGeneralCours.h"
#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"
#include "screens/planning/plannings/FrameGrillePlanningRessource.h"
#include "screens/planning/plannings/MondePlannings.h"
#include "screens/planning/plannings/RelationsPlanningGeneral.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/planning/grille/testing/MenuCelluleGrilleEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <set>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using VE = TBaseEssaiVide;
using G = TypeGenreRessourceEx;

// The tests compare resources by kind and number together, so an expected value names both, as in
// PartieEx with the TD's number.
TypeRessourceEx R(G AGenre, uint32_t ANumero) { return CreerRessourceEx(AGenre, ANumero); }

// The frames' world: a click selects the courses of the block clicked.
class TMondeCadresEssai : public IMondeCadresGrille
{
public:
    // The member hides the free function template of the same name inside this class, so the call
    // must be qualified with orv:: to reach the template. The cast drops its result on purpose.
    void InstallerActionneur(TInfoGrille& AModele) override
    {
        (void)orv::InstallerActionneur<TActionneurGrilleSelec>(AModele, TypeModeSelection::cSelecCours);
    }
    TJeuxCouleurs JeuCouleurs() override { return test::JeuCouleursGrilleEssai(); }
};

// The world of the plannings: the list's selection, the course sheet and a selection box that
// answers what the test prepared and may change the box's memory.
class TMondePlanningsEssai : public test::THoteEcranEssai<IMondePlannings>
{
public:
    // Keeps references, not copies: the base and the settings must outlive the world.
    // TPlanningsEssai ensures it by declaring both before Monde, since members are destroyed in
    // reverse order.
    TMondePlanningsEssai(TBaseXiOV& ABase, TParametresUtilisateur& AParametres) : FBase(ABase), FParametres(AParametres) {}
    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override { return FCadres; }
    // Answers the field's value at the time of the call, so a test sets Genre before it builds the
    // form.
    TypeGenreElementGrille GenreElementGrille() override { return Genre; }
    std::vector<TypeRessourceEx> RessourcesSelectionnees() override { return Selection; }
    std::vector<uint32_t> CoursFiche() override { return Fiche; }
    std::vector<uint32_t> RessourcesFiche() override { return RessourcesDeLaFiche; }
    // Narrows nothing: the whole sheet comes back whatever the resources and the domain. What a
    // test can check is the number of resources received, such as "garder 2" when a list of four
    // rows names two teachers.
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine&) override
    {
        Appels << QStringLiteral("garder %1").arg(ARessources.size());
        return Fiche;
    }
    std::vector<uint32_t> RetablirCoursFiche() override
    {
        Appels << QStringLiteral("rétablir fiche");
        return Fiche;
    }
    void AfficherFicheCours() override { Appels << QStringLiteral("afficher fiche"); }
    void MasquerFicheCours() override { Appels << QStringLiteral("masquer fiche"); }
    // Stands in for the modal box without opening one. The kind does not filter the answer: the
    // prepared Choix comes back whichever button asked, which lets a test add a room, a teacher
    // and a TD in one click.
    bool ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                           TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies) override
    {
        Appels << QStringLiteral("choisir %1 parmi %2 affichées").arg(int(AGenre)).arg(ARelationsAffichees.size());
        // The memory is written whatever the box returns, as a cancelled box also hands back its
        // sort and filter.
        if (MemoireApresBoite)
            AMemoire = *MemoireApresBoite;
        // The choice is filled in even when the box is cancelled, so a caller that ignored the
        // returned value would add these resources and be caught by the cancelled case.
        AChoisies = Choix;
        return ValiderBoite;
    }
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override
    {
        // A null pointer is the request to detach the menus. It is noted under its own words so
        // that a test can tell opening from closing.
        Appels << (AEnsemble ? QStringLiteral("lier menus") : QStringLiteral("délier menus"));
    }
    void CommencerAttente(const QString&) override { Appels << QStringLiteral("attente"); }
    void FinirAttente() override { Appels << QStringLiteral("fin attente"); }

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TMondeCadresEssai FCadres;
    TypeGenreElementGrille Genre = TypeGenreElementGrille::geg_Professeur;
    std::vector<TypeRessourceEx> Selection;
    std::vector<uint32_t> Fiche;
    std::vector<uint32_t> RessourcesDeLaFiche;
    std::vector<uint32_t> Choix;
    bool ValiderBoite = true;
    // Left empty, the box leaves the caller's memory as it was.
    std::optional<TMemoireSelecPlanningGeneral> MemoireApresBoite;
    // The calls in the order received. Some tests compare the whole list, so a new note in one of
    // the methods above changes what they must expect; they clear it between two phases to look at
    // the second alone.
    QStringList Appels;
};

// A Monday-to-Friday base: teachers Zola, Abel and Martin, class 6A with its TD G1, room 101, each
// with the relation that names it; a course of Abel and room 101 on Tuesday in weeks 1 to 4, on
// the sheet; display weeks 1 to 4, plannings from Monday to Friday.
struct TPlanningsEssai
{
    // Builds in order of dependence: texts, base, settings, then the world that refers to both. No
    // form is built here, so a test can still change the settings or the world before the display
    // reads them.
    TPlanningsEssai()
    {
        // The messages and captions the tests expect are these texts, so a text changed here must
        // be changed in the assertions too.
        EXPECT_TRUE(Traductions.Charger(
            {{QStringLiteral("EcrAffPlanningAucuneSelectionProf"), QStringLiteral("Sélectionnez des enseignants.")},
             {QStringLiteral("EcrAffPlanningAucuneSelectionClasse"), QStringLiteral("Sélectionnez des promotions.")},
             {QStringLiteral("SupFrameGrillePlanningGeneralAucuneSelection"),
              QStringLiteral("Ajoutez des ressources au planning.")},
             {QStringLiteral("SupConstNom"), QStringLiteral("Nom")},
             {QStringLiteral("EcrAffPlanningConfigurer"), QStringLiteral("Configurer le planning")},
             {QStringLiteral("EcrAffPlanningTitrePlanningGeneral"), QStringLiteral("Planning général")},
             {QStringLiteral("EcrAffPlanningCaptionCours"), QStringLiteral("Ressources de la fiche")},
             {QStringLiteral("EcrAffPlanningCaptionVider"), QStringLiteral("Vider")},
             {QStringLiteral("SupConstEnseignants1"), QStringLiteral("Enseignants")},
             {QStringLiteral("SupConstDiplomes2"), QStringLiteral("Diplômes")},
             {QStringLiteral("SupConstSalles1"), QStringLiteral("Salles")},
             {QStringLiteral("SupConstEnlever1"), QStringLiteral("Enlever")},
             {QStringLiteral("SupConstLundi"), QStringLiteral("lundi")},
             {QStringLiteral("SupConstMardi"), QStringLiteral("mardi")},
             {QStringLiteral("SupConstMercredi"), QStringLiteral("mercredi")},
             {QStringLiteral("SupConstJeudi"), QStringLiteral("jeudi")},
             {QStringLiteral("SupConstVendredi"), QStringLiteral("vendredi")}}));
        // With the first and last planning days set below to 1 and 5, this gives the five day tabs
        // that the reopening test counts before it clicks one.
        B.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        Zola = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Zola"));
        Abel = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Abel"));
        Martin = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        Classe = Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        // Made without the helper Ressource, which would relate the part to itself: the relation
        // that names a part is the one from its class, added on the next line.
        TD = B.Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
        B.Relier(Classe, TD);
        B.Partition(Classe, QStringLiteral("Groupes"), {TD});
        Salle = B.Salle(QStringLiteral("101"));
        B.Relier(Salle, Salle);
        Cours = B.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 20, 2, VE::Semaines(1, 4));
        // The course, both its relations and the display domain cover the same weeks 1 to 4, so
        // the course falls inside what is displayed. Zola and Martin get no course, which makes a
        // block on Abel's row meaningful.
        B.RelationCours(Cours, Abel, VE::Semaines(1, 4));
        B.RelationCours(Cours, Salle, VE::Semaines(1, 4));
        // Built from the base, and before the world, which takes a reference to it.
        Parametres = FairePossede<TParametresUtilisateur>(*B.Base);
        Parametres->SetDomaineAffichage(VE::Semaines(1, 4));
        Parametres->SetPremierJourPlanning(1);
        Parametres->SetDernierJourPlanning(5);
        Monde = FairePossede<TMondePlanningsEssai>(*B.Base, *Parametres);
        // The sheet holds the one course of the base, so the expected selection is exactly that
        // course whenever the sheet's courses are selected.
        Monde->Fiche = {Cours};
        // The forms take their geometry from this widget's rectangle, so a test that wants another
        // size resizes it before it builds its form.
        Ecran.resize(1000, 700);
    }
    // Relates the new resource to itself, because the general planning keeps relation numbers and
    // not resource numbers: without this relation there would be no number to keep for a teacher,
    // a class or a room.
    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom)
    {
        const uint32_t r = B.Ressource(AGenre, ANom);
        B.Relier(r, r);
        return r;
    }
    // The selection, the kind and the view must be set in the world and the settings before this
    // call. The caller owns the form, and destroying it is what writes the view back to the
    // settings and gives the sheet back.
    Possede<TFicheAffichageGrillePlanningRessource> AfficherRessources()
    {
        Possede<TFicheAffichageGrillePlanningRessource> f(
            TImplFrameAffichage::Construire<TFicheAffichageGrillePlanningRessource>(&Ecran, *Monde));
        // The size comes before the refresh, so that the first layout is made at the final
        // dimensions.
        f->setGeometry(Ecran.rect());
        f->ActualiserCadre(false);
        return f;
    }
    // The screen on show in its window, for the clicks of a user.
    void Montrer(QWidget& AFiche)
    {
        AFiche.show();
        Ecran.show();
        // Lets the pending show and layout events run, so that the clicks and measures that follow
        // meet widgets already in place.
        QApplication::processEvents();
    }
    // The collection starts from the one in the settings, so a test can fill
    // ListeRessourcesPlanningGeneral first to open on resources already shown.
    Possede<TFicheAffichageGrillePlanningGeneral> AfficherGeneral()
    {
        Possede<TFicheAffichageGrillePlanningGeneral> f(
            TImplFrameAffichage::Construire<TFicheAffichageGrillePlanningGeneral>(&Ecran, *Monde));
        f->setGeometry(Ecran.rect());
        f->ActualiserCadre(false);
        return f;
    }
    // Turns resources into the numbers the frame keeps. Being a set, the result compares without
    // regard to the order given or to duplicates.
    std::set<uint32_t> Relations(std::initializer_list<uint32_t> ARessources)
    {
        std::set<uint32_t> r;
        for (uint32_t x : ARessources)
            r.insert(RelationDeRessource(*B.Base, x));
        return r;
    }

    test::TTraductionsEssai Traductions;
    VE B;
    uint32_t Zola = 0, Abel = 0, Martin = 0, Classe = 0, TD = 0, Salle = 0, Cours = 0;
    Possede<TParametresUtilisateur> Parametres;
    Possede<TMondePlanningsEssai> Monde;
    // Parent of the forms, and destroyed first among these members. A Qt parent deletes the
    // children it still has, so a form owned by a test must go before the fixture does: declare it
    // after the fixture.
    QWidget Ecran;
};

// Gathers course numbers rather than blocks: a course drawn on several rows, such as Abel's and
// room 101's, counts once. Marked blocks that carry no course are skipped.
std::set<uint32_t> CoursSelectionnes(const TFrameEnsembleGrille& AEnsemble)
{
    std::set<uint32_t> r;
    for (const TInfoBloc* b : AEnsemble.InfoCommune()->GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne}))
        if (b->InfoCours != nullptr)
            r.insert(b->InfoCours->NumeroRef);
    return r;
}

// ---- the resource planning

TEST(PlanningRessource, UneRessourceAtteintePlusieursFoisNEstMontreeQuUneFois)
{
    TPlanningsEssai e;
    // -1 is the stored value of the per-week view; a value from 0 is the rank of the day tab, 2
    // for the third day. It must be set before the form is built.
    e.Parametres->SetAfficherPlanningEnJourEnSemaine(-1);
    // Abel through two rows of the list, then Zola, then Abel again.
    e.Monde->Selection = {R(G::ProfesseurEx, e.Abel), R(G::ProfesseurEx, e.Abel), R(G::ProfesseurEx, e.Zola),
                          R(G::ProfesseurEx, e.Abel)};
    auto fiche = e.AfficherRessources();
    EXPECT_EQ(fiche->Frame()->GetRessources(),
              (std::vector<TypeRessourceEx>{R(G::ProfesseurEx, e.Abel), R(G::ProfesseurEx, e.Zola)}));
    ASSERT_NE(fiche->Frame()->Grille(), nullptr);
    // In this view one grid holds a slice for each resource, so four selected rows naming two
    // teachers must give two slices, not four.
    EXPECT_EQ(fiche->Frame()->Grille()->InfoGrille().Tranches().size(), 2U);
    // Abel's course is on his row, selected as the sheet's.
    int32_t blocsAbel = 0;
    // The comparison adds 1 for a block on Abel's slice and 0 for another. On failure the total is
    // printed, which tells a grid without blocks from blocks placed on another row.
    for (const TInfoBloc* b : fiche->Frame()->Grille()->InfoGrille().Blocs())
        blocsAbel += b->Tranche == TInfoCommuneGrilleCoursPlanning::CleTranche(R(G::ProfesseurEx, e.Abel));
    EXPECT_GT(blocsAbel, 0) << fiche->Frame()->Grille()->InfoGrille().Blocs().size();
    EXPECT_EQ(CoursSelectionnes(*fiche->EnsembleFrameGrille()), std::set<uint32_t>{e.Cours});
    // The waiting box frames the refresh; the sheet is narrowed to the resources, then shown.
    EXPECT_EQ(e.Monde->Appels, (QStringList{QStringLiteral("lier menus"), QStringLiteral("attente"),
                                             QStringLiteral("garder 2"), QStringLiteral("fin attente"),
                                             QStringLiteral("afficher fiche")}));
    // Cleared so that the second comparison sees the closing calls alone.
    e.Monde->Appels.clear();
    // Destroys the form while the world is still alive to receive its last calls: the sheet's
    // courses are restored first, then the menus detached, then the sheet hidden.
    fiche.reset();
    EXPECT_EQ(e.Monde->Appels, (QStringList{QStringLiteral("rétablir fiche"), QStringLiteral("délier menus"),
                                             QStringLiteral("masquer fiche")}));
}

TEST(PlanningRessource, LaVueEtLOngletDuJourReviennentALaReouverture)
{
    // Onglet is the tab's rank from 0, Stocke the setting expected after closing, TagRouvert the
    // grid tag after reopening. A day's tag is its rank plus one: tab 2 is stored as 2 and reopens
    // with tag 3. The week has its own tag.
    struct Cas
    {
        const char* Nom;
        bool ParSemaine;
        int32_t Onglet;
        int32_t Stocke;
        int32_t TagRouvert;
    };
    const Cas cas[] = {
        {"troisième jour", false, 2, 2, 3},
        {"premier jour", false, 0, 0, 1},
        {"par semaine", true, 3, -1, cTagSemaine},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new fixture for each case, so that the view stored by one case cannot decide how the
        // next one opens.
        TPlanningsEssai e;
        e.Monde->Selection = {R(G::ProfesseurEx, e.Abel)};
        {
            // The inner block matters: the form writes its view when it is destroyed, so the
            // setting is read after the closing brace.
            auto fiche = e.AfficherRessources();
            // Stops the test here if tabs are missing, since the third case clicks rank 3, the
            // fourth tab.
            ASSERT_EQ(fiche->Frame()->GetTotalOnglets(), 5);
            e.Montrer(*fiche);
            test::CliquerOnglet(*fiche->Frame()->ListeOnglet(), c.Onglet);
            if (c.ParSemaine) {
                test::CocherCase(*fiche->Frame()->RbParSemaine, true);
            }
        }
        EXPECT_EQ(e.Parametres->AfficherPlanningEnJourEnSemaine(), c.Stocke);
        // Reopened without being shown or clicked, so the view and the tab checked below can come
        // from the settings alone.
        auto fiche = e.AfficherRessources();
        EXPECT_EQ(fiche->GetBoutonCheck(),
                  c.ParSemaine ? TypeFrameRadioBouton::frb_ParSemaine : TypeFrameRadioBouton::frb_ParJour);
        // The week is stored as -1, which keeps no trace of the day: the third case clicked tab 3
        // before it chose the week, and reopens at rank 0.
        EXPECT_EQ(fiche->Frame()->GetNumeroOnglet(), c.ParSemaine ? 0 : c.Onglet);
        EXPECT_EQ(fiche->GetTagGrille(), c.TagRouvert);
    }
}

TEST(PlanningRessource, AideDuPlanningParJourPourLesEnseignantsEtLesSallesSeulement)
{
    struct Cas
    {
        TypeGenreElementGrille Genre;
        bool Aide;
        // A null message means that the text is not checked for that kind; the room case has no
        // translation loaded for it.
        const char* Message;
    };
    const Cas cas[] = {
        {TypeGenreElementGrille::geg_Professeur, true, "Sélectionnez des enseignants."},
        {TypeGenreElementGrille::geg_Classe, false, "Sélectionnez des promotions."},
        {TypeGenreElementGrille::geg_Salle, true, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TPlanningsEssai e;
        // The selection stays empty, so the frame shows its message, whose words depend on this
        // kind.
        e.Monde->Genre = c.Genre;
        auto fiche = e.AfficherRessources();
        EXPECT_EQ(fiche->Frame()->TitrePlanning()->Bouton(EnumBoutonTitre::Aide), c.Aide);
        EXPECT_TRUE(fiche->Frame()->TitrePlanning()->Bouton(EnumBoutonTitre::Configuration));
        if (c.Message) {
            // Compares the beginning alone, so text may follow the translated sentence. The
            // accented literals are narrow strings, hence the conversion from UTF-8.
            EXPECT_TRUE(fiche->Frame()->GetMessage().startsWith(QString::fromUtf8(c.Message)))
                << fiche->Frame()->GetMessage().toStdString();
        }
    }
}

// ---- the general planning

TEST(PlanningGeneral, LesRessourcesSuiventLOrdreDesRelationsQuelQueSoitLOrdreDAjout)
{
    TPlanningsEssai e;
    auto fiche = e.AfficherGeneral();
    e.Montrer(*fiche);
    TFrameGrillePlanningGeneral& frame = *fiche->Frame();
    EXPECT_TRUE(frame.GetMessage().startsWith(QStringLiteral("Ajoutez des ressources au planning.")));
    // Room, teacher and TD are returned by one click, in an order that differs from the one
    // expected on screen; the second click then adds teachers who must go in before resources
    // already shown.
    e.Monde->Choix = {e.Salle, e.Zola, e.TD};
    test::CliquerBouton(*frame.BtnSalles);
    e.Monde->Choix = {e.Martin, e.Abel};
    test::CliquerBouton(*frame.BtnProfs);
    // Teachers by name, then the class's TD, then the room.
    EXPECT_EQ(frame.GetRessources(),
              (std::vector<TypeRessourceEx>{R(G::ProfesseurEx, e.Abel), R(G::ProfesseurEx, e.Martin),
                                            R(G::ProfesseurEx, e.Zola), R(G::PartieEx, e.TD), R(G::SalleEx, e.Salle)}));
    // The box was told what is shown already.
    EXPECT_TRUE(e.Monde->Appels.contains(QStringLiteral("choisir 0 parmi 3 affichées")));
}

TEST(PlanningGeneral, AjouterCeQuiEstDejaMontreNeChangeNiNeRedessineRien)
{
    TPlanningsEssai e;
    // The settings hold relation numbers, so Abel is converted before he is stored; his resource
    // number would not do.
    e.Parametres->ListeRessourcesPlanningGeneral.AffecterValeurs(
        std::vector<uint32_t>{*e.Relations({e.Abel}).begin()});
    auto fiche = e.AfficherGeneral();
    e.Montrer(*fiche);
    TFrameGrillePlanningGeneral& frame = *fiche->Frame();
    // Taken once the form is on show, so that the drawings made by its opening are not counted
    // against the clicks.
    const int32_t affichages = frame.NombreAffichages();
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Choix;
        bool Valider;
    };
    // The three cases run one after the other on the same form, which works because each must
    // leave it as it was. In the cancelled one Zola is in the answer all the same, so the refusal
    // alone keeps her out.
    const Cas cas[] = {
        {"déjà montré", {e.Abel}, true},
        {"boîte annulée", {e.Zola}, false},
        {"rien choisi", {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        e.Monde->Choix = c.Choix;
        e.Monde->ValiderBoite = c.Valider;
        test::CliquerBouton(*frame.BtnProfs);
        EXPECT_EQ(frame.NombreAffichages(), affichages);
        EXPECT_EQ(frame.Relations(), e.Relations({e.Abel}));
    }
}

TEST(PlanningGeneral, LaBoiteAnnuleeGardeSonTriEtSonFiltrePourLaFoisSuivante)
{
    TPlanningsEssai e;
    auto fiche = e.AfficherGeneral();
    e.Montrer(*fiche);
    TFrameGrillePlanningGeneral& frame = *fiche->Frame();
    // The memories are numbered by their own rank, not by the resource kind: the rooms' one is 2,
    // while the world notes kind 5 for the same button. Before any box, the caption is the
    // translated name sort.
    EXPECT_EQ(frame.Memoire(2).CaptionTri, QStringLiteral("Nom"));
    e.Monde->ValiderBoite = false;
    // The fields are, in order, the sort's caption, its number and the "extracted only" choice.
    // All three differ from the starting values, so a field left behind would show.
    e.Monde->MemoireApresBoite = TMemoireSelecPlanningGeneral{QStringLiteral("Capacité"), 1, true};
    test::CliquerBouton(*frame.BtnSalles);
    EXPECT_EQ(frame.Memoire(2).CaptionTri, QStringLiteral("Capacité"));
    EXPECT_EQ(frame.Memoire(2).NoTri, 1);
    EXPECT_TRUE(frame.Memoire(2).QueLesExtraits);
    // Each kind has its own memory.
    EXPECT_EQ(frame.Memoire(0).NoTri, 0);
    EXPECT_FALSE(frame.Memoire(0).QueLesExtraits);
}

TEST(PlanningGeneral, LeBoutonDeLaFicheSelectionneSesCoursMemeSansRienAjouter)
{
    TPlanningsEssai e;
    e.Parametres->SetAfficherPlanningEnJourEnSemaine(-1);
    auto fiche = e.AfficherGeneral();
    e.Montrer(*fiche);
    TFrameGrillePlanningGeneral& frame = *fiche->Frame();
    e.Monde->RessourcesDeLaFiche = {e.Abel, e.Salle};
    test::CliquerBouton(*frame.BtnCours);
    EXPECT_EQ(frame.Relations(), e.Relations({e.Abel, e.Salle}));
    const int32_t affichages = frame.NombreAffichages();
    // The first click already selected the course. The selection is emptied, and checked to be
    // empty, or the last assertion would pass even if the second click did nothing.
    fiche->EnsembleFrameGrille()->SetCoursSelectionne({});
    ASSERT_TRUE(CoursSelectionnes(*fiche->EnsembleFrameGrille()).empty());
    // Everything shown already: nothing drawn again, the sheet's course selected again.
    test::CliquerBouton(*frame.BtnCours);
    EXPECT_EQ(frame.NombreAffichages(), affichages);
    EXPECT_EQ(CoursSelectionnes(*fiche->EnsembleFrameGrille()), std::set<uint32_t>{e.Cours});
}

TEST(PlanningGeneral, EnleverLaDerniereRessourceParLeMenuMontreLeMessage)
{
    TPlanningsEssai e;
    auto fiche = e.AfficherGeneral();
    e.Montrer(*fiche);
    TFrameGrillePlanningGeneral& frame = *fiche->Frame();
    e.Monde->Choix = {e.Abel, e.Zola};
    test::CliquerBouton(*frame.BtnProfs);
    // Zola goes first, so the first pass leaves a planning with Abel and the second one empties
    // it.
    for (uint32_t prof : {e.Zola, e.Abel}) {
        // The grid is asked for again at each pass rather than kept in a variable, since removing
        // a resource changes what the frame shows.
        ASSERT_NE(frame.Grille(), nullptr);
        auto fournisseur = CreerPartage<TFournisseurPopupGrilleGeneralCours>(&frame);
        TypeCelluleMaster cellule{};
        // The slice's key is what ties the cell to a teacher; the rest of the cell keeps its zero
        // values.
        cellule.Tranche = TInfoCommuneGrilleCoursPlanning::CleTranche(R(G::ProfesseurEx, prof));
        TSXPopupMenu* menu = fournisseur->GetPopupGrille(frame.Grille(), cellule);
        ASSERT_NE(menu, nullptr);
        // Found by its object name, which does not depend on the translation; the caption is
        // checked apart.
        auto* enlever = menu->findChild<TMenuItemGrilleOV*>(QStringLiteral("EnleverRessource"));
        ASSERT_NE(enlever, nullptr);
        EXPECT_EQ(enlever->text(), QStringLiteral("Enlever"));
        // The item carries the resource it would remove, so this catches a menu opened on one
        // teacher's row that would take away another.
        EXPECT_EQ(enlever->FRessourceEx, R(G::ProfesseurEx, prof));
        // Chosen as the user does: a right click on the teacher's slice of the planning on show.
        test::ChoisirDansLeMenuDeLaCellule(*frame.Grille(), cellule, QStringLiteral("EnleverRessource"));
    }
    EXPECT_TRUE(frame.Relations().empty());
    EXPECT_TRUE(frame.GetRessources().empty());
    EXPECT_TRUE(frame.GetMessage().startsWith(QStringLiteral("Ajoutez des ressources au planning.")))
        << frame.GetMessage().toStdString();
}

TEST(PlanningGeneral, LaCollectionEtLaVueReviennentALaReouverture)
{
    TPlanningsEssai e;
    {
        // As for the resource planning, the collection and the view are written when the form
        // goes, so the settings are read after this block.
        auto fiche = e.AfficherGeneral();
        e.Montrer(*fiche);
        // A teacher and a room, so that the reopened planning has to restore two kinds.
        e.Monde->Choix = {e.Zola, e.Salle};
        test::CliquerBouton(*fiche->Frame()->BtnProfs);
        test::CocherCase(*fiche->Frame()->RbParSemaine, true);
    }
    EXPECT_EQ(e.Parametres->AfficherPlanningEnJourEnSemaine(), -1);
    EXPECT_EQ(e.Parametres->ListeRessourcesPlanningGeneral.Count(), 2);
    auto fiche = e.AfficherGeneral();
    EXPECT_EQ(fiche->GetBoutonCheck(), TypeFrameRadioBouton::frb_ParSemaine);
    EXPECT_EQ(fiche->GetTagGrille(), cTagSemaine);
    EXPECT_EQ(fiche->Frame()->GetRessources(),
              (std::vector<TypeRessourceEx>{R(G::ProfesseurEx, e.Zola), R(G::SalleEx, e.Salle)}));
    // A relation deleted meanwhile is passed over.
    TEMPLATE_ENSEMBLE<uint32_t> avecDisparue = fiche->GetTableauRelation();
    // 999999 plays the relation that went. The table replaces the collection rather than adding to
    // it: room 101 is left out of it and goes too, and Zola remains alone.
    avecDisparue.AffecterValeurs(std::vector<uint32_t>{*e.Relations({e.Zola}).begin(), 999999});
    fiche->Frame()->SetTableauRelations(avecDisparue);
    EXPECT_EQ(fiche->Frame()->GetRessources(), (std::vector<TypeRessourceEx>{R(G::ProfesseurEx, e.Zola)}));
}

TEST(PlanningGeneral, LePiedDeBoutonsSousLesGrillesDepuisLeBordDroit)
{
    TPlanningsEssai e;
    e.Parametres->SetAfficherPlanningEnJourEnSemaine(-1);
    auto fiche = e.AfficherGeneral();
    e.Montrer(*fiche);
    TFrameGrillePlanningGeneral& frame = *fiche->Frame();
    // One teacher is added so that there is a grid to measure against the foot.
    e.Monde->Choix = {e.Abel};
    test::CliquerBouton(*frame.BtnProfs);
    ASSERT_EQ(frame.GetRessources().size(), 1u);
    const QWidget& pied = *frame.PanelBouton();
    // QRect::bottom() is the last row inside the rectangle, so a foot that touches the bottom edge
    // ends at the height minus one.
    EXPECT_EQ(pied.geometry().bottom(), frame.height() - 1);
    ASSERT_NE(frame.Grille(), nullptr);
    EXPECT_LE(frame.Grille()->geometry().bottom(), pied.geometry().top());
    // The sheet's button 12 pixels from the right edge, the three kinds side by side 12 pixels
    // to its left, "empty" 12 pixels further left.
    EXPECT_EQ(frame.BtnCours->geometry().right() + 1, pied.width() - 12);
    EXPECT_EQ(frame.BtnSalles->geometry().right() + 1, frame.BtnCours->geometry().left() - 12);
    EXPECT_EQ(frame.BtnClasses->geometry().right() + 1, frame.BtnSalles->geometry().left());
    EXPECT_EQ(frame.BtnProfs->geometry().right() + 1, frame.BtnClasses->geometry().left());
    EXPECT_EQ(frame.BtnVider->geometry().right() + 1, frame.BtnProfs->geometry().left() - 12);
    // Each kind's button opens the box of its kind; "empty" empties.
    e.Monde->Appels.clear();
    // With nothing to choose, the two boxes add nothing, so both are told of the same single
    // relation. The whole list is compared, which also shows that no refresh was started.
    e.Monde->Choix.clear();
    test::CliquerBouton(*frame.BtnClasses);
    test::CliquerBouton(*frame.BtnSalles);
    EXPECT_EQ(e.Monde->Appels, (QStringList{QStringLiteral("choisir 2 parmi 1 affichées"),
                                             QStringLiteral("choisir 5 parmi 1 affichées")}));
    test::CliquerBouton(*frame.BtnVider);
    EXPECT_TRUE(frame.Relations().empty());
    EXPECT_TRUE(frame.GetMessage().startsWith(QStringLiteral("Ajoutez des ressources au planning.")));
}

TEST(PlanningGeneral, ReferenceDeuxEnseignantsEtUneSalleParSemaine)
{
    // The reference image depends on the letters drawn, so family and size are fixed for the whole
    // application before any widget exists, and the font found here is put back at the end.
    const QFont avant = QApplication::font();
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPointSize(9);
    QApplication::setFont(police);
    {
        // The block destroys the form and its window before the font is restored, so they live
        // under one font throughout.
        TPlanningsEssai e;
        e.Parametres->SetAfficherPlanningEnJourEnSemaine(-1);
        // Gives the form, and so the image compared, its 900 by 420 pixels; it must come before
        // the form is built.
        e.Ecran.resize(900, 420);
        auto fiche = e.AfficherGeneral();
        // On show and added by its button, as a user sees it: the names column and the days'
        // bands are laid out for a shown frame only.
        e.Montrer(*fiche);
        e.Monde->Choix = {e.Salle, e.Abel, e.Zola};
        test::CliquerBouton(*fiche->Frame()->BtnProfs);
        // Checked before drawing, so that a missing row is reported as such and not as a
        // difference between images.
        ASSERT_EQ(fiche->Frame()->GetRessources().size(), 3u);
        QImage image(fiche->size(), QImage::Format_RGB32);
        // A new QImage has undefined content, so it is filled before the form is drawn over it;
        // otherwise a pixel left unpainted could vary from run to run.
        image.fill(Qt::white);
        fiche->render(&image);
        EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(),
                                                QStringLiteral("planning_general_semaine")));
    }
    QApplication::setFont(avant);
}

} // namespace
} // namespace orv
