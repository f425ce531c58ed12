/*
 * Runs the dialog that sets up and prints plannings of teachers, promotions or rooms, or of all
 * three in the general mode. The constructor only builds the controls; Preparer then creates the
 * report, applies defaults, reads the saved settings over them and fills the boxes from the
 * result. From then on each control writes straight into the options held by FImprimable, which
 * Activations, ActualiserRenvois and ActualiserVisualisation read back to enable controls and
 * redraw the sketch. ApercuOuImprimer adjusts those same live options for one run and puts them
 * back when it ends. FCasesChargees marks the time when the boxes can be trusted as a source for
 * the options.
 */
#include "screens/impression/plannings/FicheImpressionPlanningGeneral.h"

#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "screens/impression/emplois/RapportFicheGrille.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "screens/impression/emplois/ControlesFicheGrille.h"
#include "screens/impression/ical/ContenusEmploi.h"
#include "screens/impression/plannings/MondeImpressionPlanning.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/aides/RenduCoursOV.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"
#include "printing/cadres/FrameImpGrillePage.h"
#include "printing/cadres/FrameImpGrillePresentation.h"
#include "printing/cadres/FrameImpPageTitre.h"
#include "printing/cadres/PlagesGrilleImp.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/MessageOptionsGrille.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/TableauIndices.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPoint>
#include <QShowEvent>
#include <QSpinBox>

#include <cmath>

namespace orv {

namespace {

using TGrillePlanning = TOptionsImprimablePlanning::TypeGrilleImprimer;
using TGenrePlanning = TypeGenreListeAvecImpressionPlanning;

// Bounds both the spin box and the clamp in CocherDepuisOptions, so a saved value shown there
// can't leave the box's range.
constexpr int RessourcesParGrilleMax = 999;
// The tab pages' height inside the page control.
constexpr int HauteurPageOnglet = 340;
// The sketch names its resources a, b, c and so on by adding the rank to 'a', which leaves the
// alphabet after 26. With 30 resources per grid it shows only a to z.
constexpr int LettresMax = 26;
// The page distributor may offer more grids per page than this; CocherDepuisOptions drops the
// larger counts from the list.
constexpr int GrillesParPageMax = 6;

// Compared in Preparer with the second identifier of the dialog: they decide whether the general
// mode is chosen by default and whether the single day on display is preselected.
const QString AffichagePlanningGeneral = QStringLiteral("PLANNINGGENERALNG");
const QString AffichagePlanningRessource = QStringLiteral("PLANNINGRESSNG");

// The footnotes, under "Agencer comme les grilles".
const TPlaceRenvois PlaceRenvoisGeneral{QRect(280, 188, 270, 140),
                                 {TypeGestionRenvoisImp::impRenvoisAucun, TypeGestionRenvoisImp::impRenvoisApresPage,
                                  TypeGestionRenvoisImp::impRenvoisCumulesALaFin, TypeGestionRenvoisImp::impRenvoisSousBloc},
                                 40, 150, QRect(160, 106, 104, 18)};

// The texts that name the genre: resources per grid, resources without course, a page per
// resource, the frame of the days.
struct TTextesGenre
{
    // Each key is followed by its fallback text. Keys are UTF-16 and go through QStringView,
    // fallbacks are decoded with QString::fromUtf8, so accented fallbacks must reach the program
    // as UTF-8.
    const char16_t* NombreParGrille;
    const char* DefautNombre;
    const char16_t* SansCours;
    const char* DefautSansCours;
    const char16_t* SautPage;
    const char* DefautSautPage;
    const char16_t* Cadrer;
    const char* DefautCadrer;
};

// The returned braces fill TTextesGenre by position, so the four key and fallback pairs must stay
// in the order of the fields. The pointers refer to string literals and stay valid after the
// return.
TTextesGenre TextesGenre(TGenrePlanning AGenre)
{
    switch (AGenre) {
    case TGenrePlanning::glipEnseignant:
        return {u"EcrImpressionPlanningNombreEnseignantsParGrille", "Nombre d'enseignants par grille",
                u"EcrImpressionPlanningIgnorerEnseignantsSansCours", "Ignorer les enseignants sans cours",
                u"EcrImpressionPlanningSautPagesChaqueEnseignant", "Saut de page à chaque enseignant",
                u"EcrImpressionPlanningCadrerEnseignants", "Encadrer les enseignants"};
    case TGenrePlanning::glipDiplome:
        return {u"EcrImpressionPlanningNombreDiplomesParGrille", "Nombre de promotions par grille",
                u"EcrImpressionPlanningIgnorerDiplomesSansCours", "Ignorer les promotions sans cours",
                u"EcrImpressionPlanningSautPagesChaqueDiplome", "Saut de page à chaque promotion",
                u"EcrImpressionPlanningCadrerDiplomes", "Encadrer les promotions"};
    case TGenrePlanning::glipSalle:
        return {u"EcrImpressionPlanningNombreSallesParGrille", "Nombre de salles par grille",
                u"EcrImpressionPlanningIgnorerSallesSansCours", "Ignorer les salles sans cours",
                u"EcrImpressionPlanningSautPagesChaqueSalle", "Saut de page à chaque salle",
                u"EcrImpressionPlanningCadrerSalles", "Encadrer les salles"};
    // glipCours, which ApercuOuImprimer also handles, has no case of its own and gets this neutral
    // wording.
    default:
        return {u"EcrImpressionPlanningNombreRessourcesParGrille", "Nombre de ressources par grille",
                u"EcrImpressionPlanningIgnorerRessourcesSansCours", "Ignorer les ressources sans cours",
                u"EcrImpressionPlanningSautPagesChaqueRessource", "Saut de page à chaque ressource",
                u"EcrImpressionPlanningCadrerRessources", "Encadrer les ressources"};
    }
}

// Uses the numbering shared by GenreCourant, FChoixRendu, FChoixRenduTitre and the combo box: 0
// teachers, 1 promotions, 2 rooms. Any other number reads as teachers.
QString TexteGenre(int AGenre)
{
    switch (AGenre) {
    case 1:
        return TxtOuDefaut(u"SupConstDiplomes2", QStringLiteral("Diplômes"));
    case 2:
        return TxtOuDefaut(u"SupConstSalles1", QStringLiteral("Salles"));
    default:
        return TxtOuDefaut(u"SupConstEnseignants1", QStringLiteral("Enseignants"));
    }
}

// Tests each day from Monday to Sunday: a set of Monday, Wednesday and Friday gives 3, an empty
// set gives 0. Code that needs at least one block must therefore raise the result to 1 itself.
int NombreJours(TypeEnsembleJoursOV AJours)
{
    int n = 0;
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        n += AJours.Contient(j) ? 1 : 0;
    return n;
}

// What a run changes of the options, to put back after it.
struct TInstantanePlanning
{
    // ApercuOuImprimer fills these fields by position, so a field added here needs its value at
    // the same rank there, and a line in the destructor of TRestauration, without which the run's
    // value would stay in the user's options.
    int32_t NbGrillesMaxParPage = 1;
    int32_t NbTranchesParGrille = 1;
    bool AutoriserSautPageAnticipe = false;
    bool OptimiserNbGrillesParPage = false;
    bool SansEnchainement = false;
    TypeGestionRenvoisImp GestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
    bool EstRenvoisParBloc = false;
    bool EncadrerHoraires = false;
    // Both arrays are indexed by genre, 0 to 2. Only the genres being printed are filled, and the
    // restoration goes through the same list, so the unused entries are never written back.
    std::array<bool, 3> DateSeanceActive{};
    std::array<TFontStyles, 3> StyleDiplome{};
};

} // namespace

// No report exists yet at this point, so the handlers built here capture the dialog and look the
// options up when they run, not now. AParametres and AJours may be null; Preparer tests them
// before use.
TFicheImpressionPlanningGeneral::TFicheImpressionPlanningGeneral(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase,
                                                                 const TParametresUtilisateur* AParametres,
                                                                 const IMondeImpressionPlanning* AJours, QWidget* AProprietaire)
    : TFicheImpressionGrille(AMonde, ABase, QStringLiteral("FicheImpressionPlanningGeneral"), TDispositionFicheGrille(),
                             AProprietaire),
      FParametres(AParametres), FJours(AJours)
{
    SetCaption(QStringLiteral("Plannings généraux"));
    ConstruirePageContenu();
    ConstruirePageDisposition();
    ConstruirePagePresentation();
}

TFicheImpressionPlanningGeneral::~TFicheImpressionPlanningGeneral()
{
    // The choosers refer to the report's trees: they go first.
    for (auto& c : FChoixRendu)
        c.reset();
    for (auto& c : FChoixRenduTitre)
        c.reset();
}

// Gives a modifiable reference from a const method, which lets const helpers and handlers share
// it. It dereferences FImprimable without a test, so it must not be called before Preparer has
// created the report; Rendu is the variant that copes with its absence.
TOptionsImprimablePlanning& TFicheImpressionPlanningGeneral::OptionsPlanning() const
{
    return FImprimable->OptionsPlanning();
}

// The general mode is the one opened on the list of courses: it has no resource list to choose
// from and prints the three genres together.
bool TFicheImpressionPlanningGeneral::ModeGeneral() const
{
    return FGenreListe == TypeGenreListe::GL_Cours;
}

// Outside the general mode the list the dialog was opened on fixes the genre; in it, the combo box
// does, and the clamp turns an index of -1, nothing selected, into 0. The result stays within 0 to
// 2, which is why callers index the chooser arrays with it unchecked.
int TFicheImpressionPlanningGeneral::GenreCourant() const
{
    switch (FGenreListe) {
    case TypeGenreListe::GL_Classe:
        return 1;
    case TypeGenreListe::GL_Salle:
        return 2;
    case TypeGenreListe::GL_Cours:
        return std::clamp(ComboBoxChoixGenreRess->currentIndex(), 0, 2);
    default:
        return 0;
    }
}

// Depends on FGenreListe alone, so unlike GenreCourant it doesn't move when the user picks another
// genre in the combo box. Use it for what concerns the whole report, and GenreCourant for the
// trees.
TypeGenreListeAvecImpressionPlanning TFicheImpressionPlanningGeneral::GenrePlanning() const
{
    return TConvertisseurGenreImp::GenreListeAvecOZMToGenreListePlanningImp(FGenreListe);
}

// Null while the report doesn't exist, so callers test the result before using it.
TRenduCoursOV* TFicheImpressionPlanningGeneral::Rendu(int AGenre) const
{
    return FImprimable ? OptionsPlanning().GetRenduCoursPlanning(AGenre) : nullptr;
}

// The rectangles given here are starting places: GenreIdentification and DisposerPageContenu
// resize the groups once the genre and the options are known.
void TFicheImpressionPlanningGeneral::ConstruirePageContenu()
{
    PanelSelectionGenre = ControleFiche<TSXSkinPanel>(Contenu, "PanelSelectionGenre", QRect(4, 4, 548, 28));
    ControleFiche<QLabel>(PanelSelectionGenre, "LabelInfosGenre", QRect(4, 4, 200, 20))
        ->setText(QStringLiteral("Contenus et titres des"));
    ComboBoxChoixGenreRess = ControleFiche<QComboBox>(PanelSelectionGenre, "ComboBoxChoixGenreRess", QRect(210, 2, 160, 22));
    for (int g = 0; g < 3; ++g)
        ComboBoxChoixGenreRess->addItem(TexteGenre(g));
    // activated is emitted for a choice by the user only, so the setCurrentIndex in Preparer
    // doesn't come through here. The captions and panel sizes are set first, then the trees are
    // refilled for the new genre.
    QObject::connect(ComboBoxChoixGenreRess, &QComboBox::activated, this, [this](int) {
        GenreIdentification(GenreCourant());
        ConstruireArbres(GenreCourant());
    });

    // Receives a function and not a reference, because the options it must reach are created
    // later, in Preparer.
    ConstruireGroupeDisponibilites(QRect(4, 36, 270, 48), QPoint(8, 20), QPoint(130, 20), 120,
                                   [this]() -> TOptionsImprimableGrilleOV& { return OptionsPlanning(); });

    ConstruireGroupeInformationsCours(QRect(4, 88, 270, 241));
    TreeControlVCL1 = ControleFiche<TSXSkinTreeControl>(GroupBoxInformationsCours, "TreeControlVCL1", QRect(6, 19, 258, 217));
    // Copies the state of the tree into the rendering after each click. The genre is read at the
    // time of the click, since the same tree serves the three genres in turn.
    TreeControlVCL1->OnMouseUp = [this] {
        const int g = GenreCourant();
        if (FChoixRendu[size_t(g)] && Rendu(g))
            FChoixRendu[size_t(g)]->InitialiserRenduSelonTree(*Rendu(g));
    };

    PanelOptions = ControleFiche<TSXSkinPanel>(Contenu, "PanelOptions", QRect(280, 88, 272, 241));
    GroupBoxIdentRessources = GroupeFiche(PanelOptions, "GroupBoxIdentRessources", QString(), QRect(0, 0, 272, 94));
    TreeControlIdentRessource =
        ControleFiche<TSXSkinTreeControl>(GroupBoxIdentRessources, "TreeControlIdentRessource", QRect(6, 19, 260, 69));
    // Unlike the tree of the courses, whose chooser writes into the rendering directly, the title
    // chooser returns a value that has to be stored for the genre.
    TreeControlIdentRessource->OnMouseUp = [this] {
        const int g = GenreCourant();
        if (FChoixRenduTitre[size_t(g)] && FImprimable)
            OptionsPlanning().SetRessourceTitre(g, FChoixRenduTitre[size_t(g)]->InitialiserRenduSelonTreeTitre());
    };

    // The courses of a promotion's parts, shown for promotions only.
    PanelOptionsDiplome = ControleFiche<TSXSkinPanel>(PanelOptions, "PanelOptionsDiplome", QRect(0, 98, 272, 143));
    auto* cours = GroupeFiche(
        PanelOptionsDiplome, "GroupBoxCoursAImprimer",
        TxtOuDefaut(u"EcrImpressionEmploiCoursAImprimer", QStringLiteral("Cours à imprimer selon la sélection")),
        QRect(0, 0, 272, 143));
    // All these boxes lead to FiltreDepuisCases, which recomputes the whole filter from every box;
    // no handler flips a single bit, so the boxes and the filter can't drift apart.
    ConstruireCasesCours(cours,
                         {{QPoint(8, 34), QPoint(8, 52), QPoint(8, 70), QPoint(140, 34), QPoint(140, 52), QPoint(140, 88),
                           QPoint(140, 106)},
                          128,
                          {QPoint(8, 16), QPoint(140, 16), QPoint(140, 70)},
                          126,
                          QStringLiteral("Parties liées")},
                         [this] { FiltreDepuisCases(); });
    CheckBoxFusionCoursPartie =
        CaseFiche(cours, "CheckBoxFusionCoursPartie", QStringLiteral("Regrouper les cours des TD et Options"), 8, 122, 256);
    // Checked before OnClick is attached, so this starting state runs no handler.
    CheckBoxFusionCoursPartie->SetChecked(true);
    CheckBoxFusionCoursPartie->OnClick = [this](TSXCustomCBRB&) { FiltreDepuisCases(); };
}

void TFicheImpressionPlanningGeneral::ConstruirePageDisposition()
{
    GroupBoxPlageAImprimer =
        GroupeFiche(Disposition, "GroupBoxPlageAImprimer",
                    TxtOuDefaut(u"EcrImpressionEmploiPlagesAImprimer", QStringLiteral("Plages à imprimer")),
                    QRect(4, 4, 546, 92));
    ControleFiche<QLabel>(GroupBoxPlageAImprimer, "LabelPlageDe", QRect(8, 20, 24, 20))
        ->setText(TxtOuDefaut(u"SupConstDe1", QStringLiteral("De")));
    ComboBoxHeureDebut = ControleFiche<QComboBox>(GroupBoxPlageAImprimer, "ComboBoxHeureDebut", QRect(34, 18, 70, 22));
    ControleFiche<QLabel>(GroupBoxPlageAImprimer, "LabelPLageA", QRect(110, 20, 16, 20))
        ->setText(TxtOuDefaut(u"SupConstà1", QStringLiteral("à")));
    ComboBoxHeureFin = ControleFiche<QComboBox>(GroupBoxPlageAImprimer, "ComboBoxHeureFin", QRect(128, 18, 70, 22));
    // Keeps the start at or before the end by dragging the other bound along: with ranks 2 to 5,
    // choosing 7 as the start gives 7 to 7. The options hold ranks in the two lists, not times.
    // Moving the other combo box by code doesn't emit activated, so the two handlers don't call
    // each other.
    QObject::connect(ComboBoxHeureDebut, &QComboBox::activated, this, [this](int ARang) {
        auto& rendu = OptionsPlanning().RenduGrille;
        rendu.HeureDebut = uint32_t(std::max(ARang, 0));
        if (rendu.HeureDebut > rendu.HeureFin) {
            rendu.HeureFin = rendu.HeureDebut;
            ComboBoxHeureFin->setCurrentIndex(ARang);
        }
    });
    // Mirror of the start: with ranks 4 to 9, choosing 1 as the end pulls the start back and gives
    // 1 to 1.
    QObject::connect(ComboBoxHeureFin, &QComboBox::activated, this, [this](int ARang) {
        auto& rendu = OptionsPlanning().RenduGrille;
        rendu.HeureFin = uint32_t(std::max(ARang, 0));
        if (rendu.HeureFin < rendu.HeureDebut) {
            rendu.HeureDebut = rendu.HeureFin;
            ComboBoxHeureDebut->setCurrentIndex(ARang);
        }
    });
    ConstruireCasePlagesUtiles(GroupBoxPlageAImprimer, QPoint(210, 20), 300,
                               [this]() -> TOptionsImprimableGrilleOV& { return OptionsPlanning(); });
    // Box i stands for the day FTableJours[i], not for a fixed week-day; Preparer fills that table
    // and the captions together, and any reading of the boxes has to go through it.
    for (int i = 0; i < 7; ++i) {
        const QByteArray nom = "CheckBoxPlageJour" + QByteArray::number(i);
        CheckBoxPlageJour[size_t(i)] = CaseFiche(GroupBoxPlageAImprimer, nom.constData(), QString(), 8 + 76 * i, 50, 74);
        CheckBoxPlageJour[size_t(i)]->OnClick = [this](TSXCustomCBRB&) {
            // Comes first because both calls below read JoursPlanning: the number of days decides
            // whether footnotes can follow the grids and how many blocks the sketch shows.
            JoursDepuisCases();
            Activations();
            ActualiserVisualisation();
        };
    }

    GroupBoxDispoBlocs = GroupeFiche(Disposition, "GroupBoxDispoBlocs",
                                     TxtOuDefaut(u"EcrImpressionEmploiAgencerPlanning", QStringLiteral("Agencement du planning")),
                                     QRect(4, 98, 546, 132));
    LabelNombreRessourcesParGrille = ControleFiche<QLabel>(GroupBoxDispoBlocs, "LabelNombreRessourcesParGrille", QRect(8, 20, 200, 20));
    ComboBoxNombreRessourcesParGrille = ControleFiche<QSpinBox>(GroupBoxDispoBlocs, "ComboBoxNombreRessourcesParGrille", QRect(210, 18, 60, 22));
    // Set before the connection: raising the minimum to 1 changes the box's initial value of 0,
    // and that change must not reach the handler.
    ComboBoxNombreRessourcesParGrille->setRange(1, RessourcesParGrilleMax);
    // QSpinBox::valueChanged is also emitted when the code sets the value, unlike activated on the
    // combo boxes. The FCasesChargees test keeps CocherDepuisOptions from writing its clamped
    // display value back into the options or redrawing half-loaded settings.
    QObject::connect(ComboBoxNombreRessourcesParGrille, &QSpinBox::valueChanged, this, [this](int AValeur) {
        if (!FImprimable || !FCasesChargees)
            return;
        OptionsPlanning().NbTranchesParGrille = AValeur;
        ActualiserVisualisation();
    });
    CheckBoxRessourcesSansCours = CaseFiche(GroupBoxDispoBlocs, "CheckBoxRessourcesSansCours", QString(), 8, 44, 262);
    // No redraw here, nor for the page break below: ActualiserVisualisation reads neither option.
    CheckBoxRessourcesSansCours->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsPlanning().RenduGrille.SeulementTranchesUtiles = ACase.Checked();
    };
    CheckBoxSautPageChaqueRessource = CaseFiche(GroupBoxDispoBlocs, "CheckBoxSautPageChaqueRessource", QString(), 8, 64, 262);
    CheckBoxSautPageChaqueRessource->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsPlanning().AutoriserSautPageAnticipe = ACase.Checked();
    };
    CheckBoxMaximiserTranche =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxMaximiserTranche",
                  TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleLignes", QStringLiteral("Maximiser la taille des lignes")), 8,
                  84, 262);
    CheckBoxMaximiserTranche->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsPlanning().OptimiserNbTranchesParPage = ACase.Checked();
        ActualiserVisualisation();
    };
    // Holds only the dialog's pointer, and the radio handlers copy it, so they can go on using it
    // after this method has returned.
    const auto grille = [this](TGrillePlanning AGrille) {
        OptionsPlanning().GrilleAImprimer = AGrille;
        Activations();
        ActualiserVisualisation();
    };
    RadioButtonJoursMemePage =
        RadioFiche(GroupBoxDispoBlocs, "RadioButtonJoursMemePage",
                   TxtOuDefaut(u"EcrImpressionPlanningJoursEnchaines", QStringLiteral("Tous les jours sur la même page")),
                   280, 20, 260);
    RadioButtonJoursMemePage->SetChecked(true);
    // Acts only when the button ends up checked, so a click that leaves it unchecked can't select
    // its layout.
    RadioButtonJoursMemePage->OnClick = [grille](TSXCustomCBRB& ABouton) {
        if (ABouton.Checked())
            grille(TGrillePlanning::impUneGrilleDeJours);
    };
    // SansEnchainement is the negative form of the choice: false joins the days in a single grid,
    // true gives each day its own grid on the same page.
    const auto enchainement = [this](bool ASans) {
        OptionsPlanning().SansEnchainement = ASans;
        Activations();
        ActualiserVisualisation();
    };
    // On their own panel: exclusive between them only, not with the layout radios.
    auto* enchaines = ControleFiche<TSXSkinPanel>(GroupBoxDispoBlocs, "PanelJoursEnchaines", QRect(296, 40, 248, 22));
    RadioButtonGrilleUnique = RadioFiche(enchaines, "RadioButtonGrilleUnique",
                                         TxtOuDefaut(u"EcrImpressionPlanningGrilleUnique", QStringLiteral("Grille unique")),
                                         4, 1, 110);
    RadioButtonUneGrilleParJour =
        RadioFiche(enchaines, "RadioButtonUneGrilleParJour",
                   TxtOuDefaut(u"EcrImpressionPlanningUneGrilleParJour", QStringLiteral("1 grille par jour")), 116, 1, 130);
    RadioButtonGrilleUnique->OnClick = [enchainement](TSXCustomCBRB& ABouton) {
        if (ABouton.Checked())
            enchainement(false);
    };
    RadioButtonUneGrilleParJour->OnClick = [enchainement](TSXCustomCBRB& ABouton) {
        if (ABouton.Checked())
            enchainement(true);
    };
    RadioButtonNbGrillesParPage = RadioFiche(
        GroupBoxDispoBlocs, "RadioButtonNbGrillesParPage",
        TxtOuDefaut(u"EcrImpressionPlanningNombreGrillesParPage", QStringLiteral("Nombre de grilles par page :")), 280, 64, 180);
    RadioButtonNbGrillesParPage->OnClick = [grille](TSXCustomCBRB& ABouton) {
        if (ABouton.Checked())
            grille(TGrillePlanning::impUneGrilleParJour);
    };
    ComboBoxNombreGrillesParPage = ControleFiche<QComboBox>(GroupBoxDispoBlocs, "ComboBoxNombreGrillesParPage", QRect(464, 62, 60, 22));
    // Goes through a method because the footnotes placed under a grid depend on how many grids
    // share the page.
    QObject::connect(ComboBoxNombreGrillesParPage, &QComboBox::activated, this, [this](int) { ChangerGrillesParPage(); });
    CheckBoxMaximiserGrille =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxMaximiserGrille",
                  TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleGrilles", QStringLiteral("Maximiser la taille des grilles")),
                  300, 88, 240);
    CheckBoxMaximiserGrille->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsPlanning().OptimiserNbGrillesParPage = ACase.Checked();
        ActualiserVisualisation();
    };

    // The printed range's group is the page's first, above.
    ConstruireGroupesDisposition(QRect(4, 232, 270, 96), QRect(280, 232, 270, 56), QRect());

    // Grouping the parts of a promotion with it, offered for a selection of promotions' parts.
    PanelOptionDisposition = ControleFiche<TSXSkinPanel>(Disposition, "PanelOptionDisposition", QRect(280, 290, 270, 40));
    GroupBoxPartieDiplome =
        GroupeFiche(PanelOptionDisposition, "GroupBoxPartieDiplome",
                    TxtOuDefaut(u"EcrImpressionEmploiPartieMemeDiplome", QStringLiteral("Parties d'un même diplôme")),
                    QRect(0, 0, 270, 40));
    CheckBoxRegrouperRessourcesMemeDiplome =
        CaseFiche(GroupBoxPartieDiplome, "CheckBoxRegrouperRessourcesMemeDiplome",
                  TxtOuDefaut(u"EcrImpressionPlanningRegrouperDiplomeLigne",
                              QStringLiteral("Regrouper par diplôme sur une même ligne")),
                  8, 16, 256);
    CheckBoxRegrouperRessourcesMemeDiplome->OnClick = [this](TSXCustomCBRB& ACase) {
        // Must come before the two calls below. It tests the course filter as it was before the
        // grouping replaces it, and whether the course options are still shown, which
        // DisposerPageContenu is about to change.
        SignalerOptionSuspendue(GenrePlanning() == TGenrePlanning::glipDiplome && ACase.Checked() && !PanelOptions->isHidden() &&
                                    OptionsPlanning().FiltreCours != 0,
                                TypeOptionSuspendue::tosContenuGroupementCours, OptionsPlanning());
        FiltreDepuisCases();
        DisposerPageContenu();
    };
}

void TFicheImpressionPlanningGeneral::ConstruirePagePresentation()
{
    ConstruireGroupesPresentation(96);
    // The choice is stored first, then ActualiserRenvois may correct it, for example cumulated
    // footnotes while the box below is checked, and sets the radios to what was finally kept.
    ConstruireGroupeRenvois(PlaceRenvoisGeneral, [this](TypeGestionRenvoisImp AChoix) {
        OptionsPlanning().GestionRenvois = AChoix;
        ActualiserRenvois();
    });
    // Above the radios: footnotes laid out like the grids.
    CheckBoxRenvoisParBloc =
        CaseFiche(GroupBoxRenvois, "CheckBoxRenvoisParBloc",
                  TxtOuDefaut(u"EcrImpressionEmploiAgencerCommeLesGrilles", QStringLiteral("Agencer comme les grilles")), 8, 18, 250);
    CheckBoxRenvoisParBloc->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsPlanning().EstRenvoisParBloc = ACase.Checked();
        ActualiserRenvois();
    };
}

// The order matters. The genre is settled first since the report is created for it, and every
// later step needs the report's options. The defaults come before the saved settings, which are
// read over them; the frames are initialised from the result, then the boxes and trees are filled.
// It is meant to run once: a second run would append the hours again and, in the general mode,
// shift the buttons up again.
void TFicheImpressionPlanningGeneral::Preparer()
{
    const QString affichage = Identifiants().value(1);
    const bool surPlanning = affichage == AffichagePlanningGeneral || affichage == AffichagePlanningRessource;
    // Only an unset genre is replaced; one given before the call is kept even on the general
    // display.
    if (FGenreListe == TypeGenreListe::GL_Aucune && affichage == AffichagePlanningGeneral)
        FGenreListe = TypeGenreListe::GL_Cours;
    // Only when opened from a planning display: the day shown alone there becomes the one checked
    // in CocherDepuisOptions, without replacing the saved days in EcrireReglages.
    if (surPlanning && FJours)
        FJourActifOuverture = FJours->JourAfficheSeul();
    FAvecNoSemainesCalendaires = FMonde.AvecSemainesCalendaires();
    // Without user parameters both flags keep the values they already had.
    if (FParametres) {
        FAvecComposantes = FParametres->GetAvecComposantes(TConvertisseurGenreImp::GenreListeToGenreRessource(FGenreListe));
        FAvecNumeroOrdreSessionCours = FParametres->AfficherNumeroOrdreSessionCours() != TypeNumeroOrdreSeance::TNOS_Sans;
    }
    FImprimable = &CreerRapportGrilles<TImprimablePlanning>(GenrePlanning(), FSources);
    AjouterCiblesImprimanteEtPDF();
    OptionsPlanning().SetDomaineActif(FMonde.DomaineAffichage());

    // The hours of the day and the seven days from the school year's first week-day.
    const TPlagesGrilleImp plages = TPlagesGrilleImp::DeLaBase(FBase);
    ComboBoxHeureDebut->addItems(plages.DebutsPlaces);
    ComboBoxHeureFin->addItems(plages.FinsPlaces);
    // A school year without a first day starts the week on Monday.
    const TypeJourOV premier = FMonde.PremierJour() == TDateTime() ? JourLundi : TJourOV::JourOVDuJourDeDate(FMonde.PremierJour());
    for (int i = 0; i < 7; ++i) {
        // Turns the week so that it begins on the first day, with days numbered 1 to 7. With a
        // first day of 3, box 0 gets (2 + 0) % 7 + 1 = 3, box 4 gets 7 and box 5 gets (2 + 5) % 7
        // + 1 = 1.
        FTableJours[size_t(i)] = TypeJourOV((premier - 1 + i) % 7 + 1);
        CheckBoxPlageJour[size_t(i)]->SetCaption(TJourOV::JourToStr(FTableJours[size_t(i)], true, false, true));
    }

    const TTextesGenre textes = TextesGenre(GenrePlanning());
    LabelNombreRessourcesParGrille->setText(TxtOuDefaut(QStringView(textes.NombreParGrille), QString::fromUtf8(textes.DefautNombre)) +
                                            QStringLiteral(" :"));
    CheckBoxRessourcesSansCours->SetCaption(TxtOuDefaut(QStringView(textes.SansCours), QString::fromUtf8(textes.DefautSansCours)));
    CheckBoxSautPageChaqueRessource->SetCaption(TxtOuDefaut(QStringView(textes.SautPage), QString::fromUtf8(textes.DefautSautPage)));
    PanelSelectionGenre->setVisible(ModeGeneral());
    if (ModeGeneral()) {
        // No resource choice: the general planning prints every resource.
        ComboBoxChoixGenreRess->setCurrentIndex(0);
        GroupBoxChoixDonnees->hide();
        // Each block is placed from the one just moved above it, so these moves must keep their
        // order.
        GroupBoxCible->move(GroupBoxCible->x(), GroupBoxChoixDonnees->y());
        PageControl1->move(PageControl1->x(), GroupBoxCible->geometry().bottom() + 6);
        PanelApercuDispo->move(PanelApercuDispo->x(), PageControl1->y() + 20);
        GroupBoxParSemaine->move(GroupBoxParSemaine->x(), PageControl1->geometry().bottom() + 6);
        // The buttons and the bottom of the window go up by the same amount, which keeps the gap
        // between them. A hidden group 105 high gives a shift of 100.
        const int decalage = GroupBoxChoixDonnees->height() - 5;
        for (auto* b : {ButtonImprimer, ButtonApercu, ButtonFermer, ButtonFormatImp})
            b->move(b->x(), b->y() - decalage);
        resize(width(), height() - decalage);
    }
    Defauts();
    if (ModeGeneral()) {
        // A general run prints with the three renderings, so each needs its defaults, not only the
        // genre shown in the combo box.
        for (int g = 0; g < 3; ++g)
            DefautsRendu(g);
    } else {
        DefautsRendu(GenreCourant());
    }
    // Read over the defaults just set, so an option that isn't replaced here keeps its default.
    LireReglagesSaufManquants();
    InitialiserCadres();
    // Writes labels into the disposition and presentation frames, hence its place after
    // InitialiserCadres.
    GenreIdentification(GenreCourant());
    CocherDepuisOptions();
    Activations();
    ActualiserPageVisualisation();
    FinirPreparation();
    // The trees take their checks from the renderings and titles, which hold their final values
    // only once the settings have been read.
    ConstruireArbres(GenreCourant());
}

// Replaces the settings of a dialog already prepared. The defaults aren't applied again and the
// report stays the same. Only the trees of the current genre are refreshed; the others are
// refilled from their renderings when the user switches to them. If the dialog was opened on a
// single day, that day remains the one checked after the reload.
void TFicheImpressionPlanningGeneral::RechargerReglages(TProprietes& AReglages)
{
    SetOptionsFiche(&AReglages);
    LireReglagesSaufManquants();
    ActualiserCadresDepuisOptions([this]() -> TOptionsImprimableGrilleOV& { return OptionsPlanning(); });
    const int g = GenreCourant();
    if (FChoixRendu[size_t(g)] && Rendu(g)) {
        // The nodes are deployed before their checks are set from the rendering, the same order as
        // in ConstruireArbres.
        FChoixRendu[size_t(g)]->DeployerTree(*Rendu(g));
        FChoixRendu[size_t(g)]->InitialiserTreeSelonRendu(*Rendu(g));
    }
    if (FChoixRenduTitre[size_t(g)])
        FChoixRenduTitre[size_t(g)]->InitialiserTreeSelonRenduTitre(OptionsPlanning().GetRessourceTitre(g));
    CocherDepuisOptions();
    Activations();
    ActualiserPageVisualisation();
}

// Starting values for a dialog with no saved settings. Preparer must call it before reading them,
// since it overwrites whatever the options hold.
void TFicheImpressionPlanningGeneral::Defauts()
{
    TOptionsImprimablePlanning& o = OptionsPlanning();
    o.Police.TailleSouhaitee = 6;
    o.Police.TailleMin = 1;
    o.RenduTitre.Police.TailleSouhaitee = 12;
    o.RenduTitre.Police.TailleMin = 5;
    o.PoliceCommentaire.TailleSouhaitee = 6;
    FRapport->Options().PolicePied.TailleSouhaitee = 6;
    o.PoliceTranches.TailleSouhaitee = 6;
    o.PoliceTranches.TailleMin = 1;
    o.LargeurMaxTranche_cm = 2.0L;
    o.AvecSemainesCalendaires = FAvecNoSemainesCalendaires;
    o.SansEnchainement = false;
    o.NbGrillesMaxParPage = 1;
    o.NbTranchesParGrille = 12;
    FRapport->Options().NomDuJob = QStringLiteral("Planning");
    // The days worked in the establishment are the default days; without time parameters the set
    // is left as the options created it.
    if (const TParametresTemps* temps = FBase.ParametresTemps())
        o.JoursPlanning = temps->JoursOuvres().Valeur();
    FFrameCible->SetCibleCourante(TypeCibleRapport::impCibleImprimante);
}

// Called once per genre printed; a genre without a rendering is skipped. The switch tests the kind
// of the report and not AGenre, so in the general mode the three renderings get the same
// treatment.
void TFicheImpressionPlanningGeneral::DefautsRendu(int AGenre)
{
    TRenduCoursOV* rendu = Rendu(AGenre);
    if (!rendu)
        return;
    rendu->InsertSessions = FAvecNumeroOrdreSessionCours;
    // The printed resource's own kind is not repeated in its courses; the general planning
    // prints all three kinds in every course.
    switch (GenrePlanning()) {
    case TGenrePlanning::glipEnseignant:
        rendu->Enseignant.Actif = false;
        break;
    case TGenrePlanning::glipDiplome:
        rendu->Diplome.Actif = false;
        break;
    case TGenrePlanning::glipSalle:
        rendu->Salle.Actif = false;
        break;
    default:
        break;
    }
}

// Does nothing until there is both a place to write to and a report.
void TFicheImpressionPlanningGeneral::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapport)
        return;
    // The day preselected from the display does not replace the day set read.
    if (FJourActifOuverture)
        OptionsPlanning().JoursPlanning = FSauvegardeJour;
    EcrireReglagesCommuns(*reglages);
}

// Connects the shared frames to this report. The callbacks bring each frame's changes back to the
// dialog, which then updates its own controls and the sketch.
void TFicheImpressionPlanningGeneral::InitialiserCadres()
{
    FDroits = FMonde.Droits();
    InitialiserCadreCible([this] { CibleChangee(); }, [this] { ActualiserPageVisualisation(); });
    FFrameCible->SetUnDocParRessourceDisponible(false);
    // The general mode has no single kind of resource to pass on, so the page frame receives a
    // value-initialised genre.
    const TypeGenreRessourceGrille genre =
        ModeGeneral() ? TypeGenreRessourceGrille{}
                      : TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(
                            TConvertisseurGenreImp::GenreListeAvecOZMToGenreImp(FBase, FGenreListe, 0));
    // The callback checks the maximum slice width only when the hours aren't on rows, the same
    // condition under which Activations lets the user edit that width.
    FFramePage->Init(
        *FRapport, Visualisation1, false,
        [this] {
            if (!OptionsPlanning().RenduGrille.HorairesEnLignes)
                TFrameImpGrillePresentation::ModifierLargeurTrancheMaxSiHorsLimite(FRapport.get());
        },
        genre, Identifiants().value(1));
    InitialiserCadreDisposition(OptionsPlanning(), [this](QWidget*) { DispositionChangee(); }, false);
    FFramePresentation->Initialisation(*FRapport, Visualisation1, FMonde.AvecSitesActifs());
    PreterPanneauxPresentation();
    FFramePresentation->SetVisibiliteTaillePoliceTranche(true);
    InitialiserCadreDomaine([this]() -> TOptionsImprimableGrilleOV& { return OptionsPlanning(); }, FAvecNoSemainesCalendaires);
    // The frame is set up only with counts to show and a resource list to choose from; in the
    // general mode Preparer has already hidden its group.
    if (FDecompte && !ModeGeneral())
        FFrameChoixDonnees->Init(
            *FDecompte, FGenreListe, FAvecComposantes,
            [this](QWidget*) {
                // Warns when the user turns to a selection while the grouping by promotion is
                // checked and offered, because the two affect each other. The second callback
                // recomputes the filter and the page, which both depend on whether a selection is
                // chosen.
                SignalerOptionSuspendue(FFrameChoixDonnees->ChoixDonnees() == TypeChoixDonneesImp::impSelection &&
                                            GenrePlanning() == TGenrePlanning::glipDiplome &&
                                            !PanelOptionDisposition->isHidden() && CheckBoxRegrouperRessourcesMemeDiplome->Checked(),
                                        TypeOptionSuspendue::tosDispoGroupementParties, OptionsPlanning());
            },
            [this] {
                FiltreDepuisCases();
                DisposerPageContenu();
            });
    MontrerOptionsCadres();
    FFrameCible->Actualisation();
}

// Adapts the captions and panel sizes to the genre; the trees themselves are filled by
// ConstruireArbres. The tables below are parallel and indexed by genre, so an entry added to one
// is needed in all of them.
void TFicheImpressionPlanningGeneral::GenreIdentification(int AGenre)
{
    static const char16_t* const cles[] = {u"EcrImpressionPlanningIdentificationEnseignants",
                                           u"EcrImpressionPlanningIdentificationDiplomes",
                                           u"EcrImpressionPlanningIdentificationSalles"};
    static const char* const defauts[] = {"Identification des enseignants", "Identification des promotions",
                                          "Identification des salles"};
    static const char16_t* const polices[] = {u"EcrImpressionPlanningTaillePoliceEnseignants",
                                              u"EcrImpressionPlanningTaillePoliceDiplomes",
                                              u"EcrImpressionPlanningTaillePoliceSalles"};
    static const char* const defautsPolices[] = {"Taille des enseignants", "Taille des promotions", "Taille des salles"};
    const size_t g = size_t(std::clamp(AGenre, 0, 2));
    GroupBoxIdentRessources->SetCaption(QLatin1Char(' ') + TxtOuDefaut(QStringView(cles[g]), QString::fromUtf8(defauts[g])) +
                                        QLatin1Char(' '));
    // The teachers' tree gets more height, 69 instead of 53. The promotions' panel takes what
    // remains below: with a panel of 241 it starts at 76 + 4 = 80 and is 161 high.
    const int hauteur = g == 0 ? 94 : 76;
    GroupBoxIdentRessources->setGeometry(0, 0, PanelOptions->width(), hauteur);
    TreeControlIdentRessource->setGeometry(6, 19, PanelOptions->width() - 12, g == 0 ? 69 : 53);
    PanelOptionsDiplome->setGeometry(0, hauteur + 4, PanelOptions->width(), PanelOptions->height() - hauteur - 4);
    PanelOptionsDiplome->setVisible(g == 1);
    FFrameDisposition->SetLabelTranche(TexteGenre(int(g)));
    FFramePresentation->SetLabelTaillePoliceNomRessource(
        TxtOuDefaut(QStringView(polices[g]), QString::fromUtf8(defautsPolices[g])));
}

// The choosers are kept from one genre to the next, while the nodes in the two shared trees are
// rebuilt each time. A genre without a rendering leaves the trees as they are.
void TFicheImpressionPlanningGeneral::ConstruireArbres(int AGenre)
{
    const size_t g = size_t(std::clamp(AGenre, 0, 2));
    TRenduCoursOV* rendu = Rendu(int(g));
    if (!rendu)
        return;
    // Each genre has its own choosers over the same trees: the tree shows the current one's.
    const bool nouveau = !FChoixRendu[g];
    if (nouveau)
        FChoixRendu[g] = std::make_unique<TImpChoixRenduClient>(TreeControlVCL1);
    TImpChoixRenduClient& choix = *FChoixRendu[g];
    // Always emptied, even for a chooser that already exists, because the tree may still hold the
    // nodes of another genre.
    TreeControlVCL1->EffaceTout();
    // The contents are declared once, when the chooser is created; declaring them again at each
    // return to the genre would add them to the same chooser a second time.
    if (nouveau) {
        using TCt = TypeContenu;
        // One bit per content, at the rank of its enumerator: ranks 0 and 3 would give 1 | 8 = 9.
        // The shift is on 32 bits, so each rank must stay below 32.
        TypeContenus contenus = 0;
        for (const TCt c : {TCt::impContenuDateSeance, TCt::impContenuMatiere, TCt::impContenuRegroupement, TCt::impContenuTD,
                            TCt::impContenuOption, TCt::impContenuTypologie, TCt::impContenuPonderation, TCt::impContenuMemo,
                            TCt::impContenuEffectif})
            contenus = TypeContenus(contenus | (1u << uint32_t(c)));
        choix.AjouterListe(contenus);
        // Only the line of the genre being printed gets a label made by AutresRessources; the two
        // other lines get an empty text.
        choix.AjouterContenuEnseignant(g == 0 ? AutresRessources(u"SupConstEnseignants", QStringLiteral("enseignants")) : QString());
        choix.AjouterContenuDiplome(g == 1 ? AutresRessources(u"SupConstDiplomes1", QStringLiteral("diplômes")) : QString());
        choix.AjouterContenuSalle(g == 2 ? AutresRessources(u"SupConstSalles", QStringLiteral("salles")) : QString());
        if (FMonde.AvecSitesActifs())
            choix.AjouterContenuSite();
    }
    // The nodes must exist before InitialiserTreeSelonRendu can check them to match the rendering.
    choix.DeployerTree(*rendu);
    TreeControlVCL1->FullExpand();
    choix.InitialiserTreeSelonRendu(*rendu);

    const bool nouveauTitre = !FChoixRenduTitre[g];
    if (nouveauTitre)
        FChoixRenduTitre[g] = std::make_unique<TImpChoixRenduClient>(TreeControlIdentRessource);
    TImpChoixRenduClient& titre = *FChoixRenduTitre[g];
    TreeControlIdentRessource->EffaceTout();
    if (nouveauTitre)
        titre.AjouterContenuRessourceTitre(TypeGenreRessourcePlanning(g));
    titre.DeployerTreeTitre();
    titre.InitialiserTreeSelonRenduTitre(OptionsPlanning().GetRessourceTitre(int(g)));
}

// Goes from the options to the controls, the opposite way from the handlers, and brings values
// that no longer fit back into range. Boxes and radios are set without a click, so their handlers
// don't run on settings that are only half shown.
void TFicheImpressionPlanningGeneral::CocherDepuisOptions()
{
    TOptionsImprimablePlanning& o = OptionsPlanning();
    // While this is false, the spin box's handler and FiltreDepuisCases do nothing; without it, a
    // box not yet updated could overwrite the filter just read. It is set again at the very end.
    FCasesChargees = false;
    DisposerPageContenu();
    // Saved places beyond the time grid come back into it.
    const int dernier = ComboBoxHeureFin->count() - 1;
    // With 20 places, ranks 0 to 19, a saved range of 3 to 24 becomes 3 to 19, and a start of 24
    // becomes 0. With no place at all, dernier is -1 and both bounds end at 0; the casts to int
    // matter there, since an unsigned comparison would turn -1 into a huge number.
    if (int(o.RenduGrille.HeureDebut) > dernier)
        o.RenduGrille.HeureDebut = 0;
    if (int(o.RenduGrille.HeureFin) > dernier)
        o.RenduGrille.HeureFin = uint32_t(std::max(dernier, 0));
    ComboBoxHeureDebut->setCurrentIndex(int(o.RenduGrille.HeureDebut));
    ComboBoxHeureFin->setCurrentIndex(int(o.RenduGrille.HeureFin));
    CocherCasesDisponibilites(o);
    CocherRadioSansClic(*RadioButtonJoursMemePage, o.GrilleAImprimer == TGrillePlanning::impUneGrilleDeJours);
    CocherRadioSansClic(*RadioButtonNbGrillesParPage, o.GrilleAImprimer == TGrillePlanning::impUneGrilleParJour);

    ComboBoxNombreGrillesParPage->clear();
    // The number is stored as item data as well as text, which lets findData below and currentData
    // in ChangerGrillesParPage work without parsing the caption.
    for (const int32_t n : FRapport->RepartiteurBloc().NbExactsPourRepartirBlocs())
        if (n >= 1 && n <= GrillesParPageMax)
            ComboBoxNombreGrillesParPage->addItem(QString::number(n), n);
    // A saved count that isn't in the list gives -1 and an empty choice; the option keeps its
    // value until the user picks another.
    ComboBoxNombreGrillesParPage->setCurrentIndex(ComboBoxNombreGrillesParPage->findData(o.NbGrillesMaxParPage));
    // Remembers the count before the next change, for the comparison in ChangerGrillesParPage.
    FGrillesParPage = o.NbGrillesMaxParPage;
    ComboBoxNombreRessourcesParGrille->setValue(std::clamp(o.NbTranchesParGrille, 1, RessourcesParGrilleMax));

    // Days: each box enabled on a working day; a display showing one day checks that day alone.
    const TParametresTemps* temps = FBase.ParametresTemps();
    // Without time parameters no day counts as worked, so all seven boxes are disabled and
    // unchecked.
    const auto ouvre = [temps](TypeJourOV AJour) { return temps && temps->JoursOuvres().EstUnJourOuvre(AJour); };
    // Taken before JoursDepuisCases overwrites the set further down; EcrireReglages relies on it.
    FSauvegardeJour = o.JoursPlanning;
    for (size_t i = 0; i < 7; ++i) {
        const TypeJourOV jour = FTableJours[i];
        CheckBoxPlageJour[i]->setEnabled(ouvre(jour));
        const bool coche = FJourActifOuverture ? jour == *FJourActifOuverture : o.JoursPlanning.Contient(jour);
        CocherCaseSansClic(*CheckBoxPlageJour[i], coche && ouvre(jour));
    }
    // Brings the options back to what the boxes show, since a saved day that isn't worked has just
    // been left unchecked.
    JoursDepuisCases();

    CocherCaseSansClic(*CheckBoxMaximiserGrille, o.OptimiserNbGrillesParPage);
    CocherCaseSansClic(*CheckBoxSautPageChaqueRessource, o.AutoriserSautPageAnticipe);
    CocherCaseSansClic(*CheckBoxMaximiserTranche, o.OptimiserNbTranchesParPage);
    CocherCaseSansClic(*CheckBoxPlagesUtiles, o.RenduGrille.SeulementHorairesUtiles);
    CocherCaseSansClic(*CheckBoxRessourcesSansCours, o.RenduGrille.SeulementTranchesUtiles);
    CocherRadioSansClic(*RadioButtonGrilleUnique, !o.SansEnchainement);
    CocherRadioSansClic(*RadioButtonUneGrilleParJour, o.SansEnchainement);
    CocherCaseSansClic(*CheckBoxRenvoisParBloc, o.EstRenvoisParBloc);
    ActualiserRenvois();
    // A copy, so the boxes below show the filter as it was read even though the option itself may
    // be reduced afterwards.
    const TypeOptionsFiltreCours f = o.FiltreCours;
    CocherCaseSansClic(*CheckBoxRegrouperRessourcesMemeDiplome, ContientImp(f, impRegrouperRessourcesMemeClasse));
    CocherCasesCours(f);
    CocherCaseSansClic(*CheckBoxFusionCoursPartie, ContientImp(f, impFusionCoursPartie));
    // Grouping leaves only two bits in the filter, as FiltreDepuisCases does for a selection. The
    // course boxes keep their checks, and unchecking the grouping later rebuilds the filter from
    // them.
    if (ContientImp(f, impRegrouperRessourcesMemeClasse))
        o.FiltreCours =
            TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse));
    const TTextesGenre textes = TextesGenre(GenrePlanning());
    FFramePresentation->SetCaptionCBCadreJours(TxtOuDefaut(QStringView(textes.Cadrer), QString::fromUtf8(textes.DefautCadrer)));
    FCasesChargees = true;
}

void TFicheImpressionPlanningGeneral::JoursDepuisCases()
{
    // Starts from an empty set, so days of the options without a checked box are dropped.
    TypeEnsembleJoursOV jours;
    for (size_t i = 0; i < 7; ++i)
        if (CheckBoxPlageJour[i]->Checked())
            jours.Inclure(FTableJours[i]);
    if (jours == TypeEnsembleJoursOV()) {
        // Never no day while one can be printed: the first enabled day comes back.
        for (size_t i = 0; i < 7; ++i) {
            // If Thursday was the last day checked and is cleared, the first enabled box, for
            // instance Monday, is checked in its place. It is done without a click so that the
            // box's handler doesn't call this method again. When every box is disabled the set
            // stays empty.
            if (CheckBoxPlageJour[i]->isEnabled()) {
                CocherCaseSansClic(*CheckBoxPlageJour[i], true);
                jours.Inclure(FTableJours[i]);
                break;
            }
        }
    }
    OptionsPlanning().JoursPlanning = jours;
}

// True only for a report of promotions, limited to a selection that holds some of their parts.
bool TFicheImpressionPlanningGeneral::RegroupementParDiplomeOffert() const
{
    if (GenrePlanning() != TGenrePlanning::glipDiplome ||
        FFrameChoixDonnees->ChoixDonnees() != TypeChoixDonneesImp::impSelection)
        return false;
    // Parts of promotions selected besides whole promotions.
    const TypeDecompteImp& selection = FFrameChoixDonnees->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impSelection);
    // With 3 whole promotions among 5 selected items the grouping is offered; with 5 among 5, or
    // with nothing selected, it isn't.
    return selection.GetDecompte(0) < selection.Total();
}

// Lays the page out again from the state of the boxes and of the data choice, so it has to be
// called after a change to either. Everything is placed from top to bottom, each group from the
// height of the one before.
void TFicheImpressionPlanningGeneral::DisposerPageContenu()
{
    const bool regroupement = RegroupementParDiplomeOffert();
    PanelOptionDisposition->setVisible(regroupement);
    // Grouping by promotion prints every course of the parts: the course choice gives way.
    const bool options = !(regroupement && CheckBoxRegrouperRessourcesMemeDiplome->Checked());
    PanelOptions->setVisible(options);
    // isHidden tells whether the panel itself was hidden; isVisible would also be false as long as
    // the dialog isn't on screen, which is the case during Preparer. With the panel at 4 and 28
    // high, its bottom is 31 and the groups start at 36; without it they start at 4.
    const int haut = PanelSelectionGenre->isHidden() ? PanelSelectionGenre->y() : PanelSelectionGenre->geometry().bottom() + 5;
    const int bas = HauteurPageOnglet - 11;
    // Beside the options, the unavailabilities and wishes stand on one row; alone, one above the other.
    const int hauteurIndispo = options ? 48 : 68;
    GroupBoxIndisponibilites->setGeometry(4, haut, 270, hauteurIndispo);
    CheckBoxIndispo->move(8, 20);
    CheckBoxVoeux->move(options ? 130 : 8, options ? 20 : 40);
    // Starting at 36 with the options shown, the courses begin at 36 + 48 + 5 = 89 and take 329 -
    // 89 = 240. Without the options the group above is 20 higher and the courses lose as much.
    const int hautCours = haut + hauteurIndispo + 5;
    GroupBoxInformationsCours->setGeometry(4, hautCours, 270, bas - hautCours);
    TreeControlVCL1->setGeometry(6, 19, 258, GroupBoxInformationsCours->height() - 24);
    PanelOptions->setGeometry(PanelOptions->x(), hautCours, PanelOptions->width(), GroupBoxInformationsCours->height());
    // Uses the height just given to PanelOptions and the top set by GenreIdentification for the
    // current genre, so it comes last.
    PanelOptionsDiplome->resize(PanelOptionsDiplome->width(), PanelOptions->height() - PanelOptionsDiplome->y());
}

// Enables what the chosen layout allows without changing any option itself, except through
// ActualiserRenvois. Call it after each change of layout, days or direction of the hours.
void TFicheImpressionPlanningGeneral::Activations()
{
    const TOptionsImprimablePlanning& o = OptionsPlanning();
    const bool parJour = o.GrilleAImprimer == TGrillePlanning::impUneGrilleParJour;
    ComboBoxNombreGrillesParPage->setEnabled(parJour);
    // Enlarging the grids applies only when several of them share the page.
    CheckBoxMaximiserGrille->setEnabled(parJour && o.NbGrillesMaxParPage > 1);
    RadioButtonGrilleUnique->setEnabled(!parJour);
    RadioButtonUneGrilleParJour->setEnabled(!parJour);
    // Not offered when all the days share one grid: the sketch then draws the frame of the hours
    // whatever the option says.
    FFramePresentation->SetVisibleCBCadreHoraire(parJour || o.SansEnchainement);
    if (TFrameImpPageTitre* titre = FFramePage->FramePageTitre())
        titre->ActualiserOptionsTitre(true, false, true, true);
    FFramePresentation->SetEditableLargeurMaxTranche(!o.RenduGrille.HorairesEnLignes);
    FFrameDomaine->show();
    ActualiserRenvois();
}

// Keeps the footnote choice compatible with the layout. It may change GestionRenvois as well as
// the controls, so it must run after any change of days, layout, grids per page or footnotes.
void TFicheImpressionPlanningGeneral::ActualiserRenvois()
{
    TOptionsImprimablePlanning& o = OptionsPlanning();
    // Footnotes under each grid need room, so they are allowed for one or two grids per page. From
    // three on, the radio is disabled and that choice becomes footnotes after the page.
    const bool sousGrille = o.NbGrillesMaxParPage < 3;
    RadioButtonRenvoisGrille->setEnabled(sousGrille);
    LabelInfoNbLignesSousGrille->setEnabled(sousGrille);
    if (!sousGrille && o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    // The caption announces 3 lines for one grid per page and 2 otherwise.
    LabelInfoNbLignesSousGrille->setText(QStringLiteral("(") + TxtOuDefaut(u"EcrImpressionEmploiMax", QStringLiteral("max.")) +
                                         (o.NbGrillesMaxParPage == 1 ? QStringLiteral(" 3 ") : QStringLiteral(" 2 ")) +
                                         TxtOuDefaut(u"EcrImpressionEmploiLignes", QStringLiteral("lignes")) + QStringLiteral(")"));
    // Laying footnotes out like the grids makes sense only with several blocks on the page. One
    // grid per day with five days qualifies, the same layout with Monday alone doesn't, and
    // neither does a single grid per page.
    const bool plusieursBlocs =
        (o.GrilleAImprimer == TGrillePlanning::impUneGrilleDeJours && o.SansEnchainement && NombreJours(o.JoursPlanning) > 1) ||
        (o.GrilleAImprimer == TGrillePlanning::impUneGrilleParJour && o.NbGrillesMaxParPage > 1);
    CheckBoxRenvoisParBloc->setEnabled(o.GestionRenvois != TypeGestionRenvoisImp::impRenvoisAucun && plusieursBlocs);
    // Cumulated footnotes at the end and footnotes laid out like the grids exclude each other; the
    // second wins and the first falls back to footnotes after the page.
    RadioButtonRenvoisCumules->setEnabled(!CheckBoxRenvoisParBloc->Checked());
    if (CheckBoxRenvoisParBloc->Checked() && o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    // Last, so that the radios show the choice left by the two corrections above.
    CocherRadiosRenvois(o.GestionRenvois);
}

void TFicheImpressionPlanningGeneral::ChangerGrillesParPage()
{
    TOptionsImprimablePlanning& o = OptionsPlanning();
    const int32_t n = ComboBoxNombreGrillesParPage->currentData().toInt();
    // An empty choice has no data, which reads as 0 and is ignored, as is any change made while
    // the other layout is active.
    if (o.GrilleAImprimer != TGrillePlanning::impUneGrilleParJour || n <= 0)
        return;
    // Read before ActualiserRenvois, which disables this radio and moves the choice elsewhere.
    // Going from 2 grids to 4 with footnotes under the grids gives the message here, then
    // footnotes after the page below.
    const bool suspendue =
        FGrillesParPage <= 3 && n >= 4 && RadioButtonRenvoisGrille->isEnabled() && RadioButtonRenvoisGrille->Checked();
    TMessageGrille::AfficherInfoIncompatibiliteOptions(
        suspendue ? OptionsSuspendues({TypeOptionSuspendue::tosPresentRenvoisSsGrille}) : TypeOptionsSuspendues(0),
        o.ActivationCFA());
    o.NbGrillesMaxParPage = n;
    FGrillesParPage = n;
    CheckBoxMaximiserGrille->setEnabled(n > 1);
    ActualiserVisualisation();
    ActualiserRenvois();
}

// The report gets its new target first, so that the margins, the button's caption and the
// orientation are refreshed against it.
void TFicheImpressionPlanningGeneral::CibleChangee()
{
    const TypeCibleRapport cible = CibleCourante();
    FRapport->SetCibleRapport(FCibles->GetCible(cible), cible);
    FFramePage->ActualiserMarges();
    NommerBoutonImprimer();
    SuivreOrientationForcee();
}

// When the hours are on rows the resources stand in columns, and the other way round; that is why
// hours on rows give the caption about columns.
void TFicheImpressionPlanningGeneral::DispositionChangee()
{
    const bool lignes = OptionsPlanning().RenduGrille.HorairesEnLignes;
    CheckBoxMaximiserTranche->SetCaption(LibelleMaximiser(lignes));
    CheckBoxRegrouperRessourcesMemeDiplome->SetCaption(
        lignes ? TxtOuDefaut(u"EcrImpressionPlanningRegrouperDiplomeColonne",
                             QStringLiteral("Regrouper par diplôme sur une même colonne"))
               : TxtOuDefaut(u"EcrImpressionPlanningRegrouperDiplomeLigne",
                             QStringLiteral("Regrouper par diplôme sur une même ligne")));
    FFramePage->ActualiserMarges();
    Activations();
    ActualiserPageVisualisation();
}

void TFicheImpressionPlanningGeneral::FiltreDepuisCases()
{
    // Before the boxes show the settings read, they would overwrite the saved filter.
    if (!FCasesChargees)
        return;
    // Rebuilt from nothing at each call, so unchecking a box is enough to remove its bit.
    uint32_t f = FiltreCasesCours();
    if (CheckBoxRegrouperRessourcesMemeDiplome->Checked())
        f |= BitEnsembleImp(impRegrouperRessourcesMemeClasse);
    if (CheckBoxFusionCoursPartie->Checked())
        f |= BitEnsembleImp(impFusionCoursPartie);
    // For a selection, grouping by promotion replaces every other course choice and leaves two
    // bits. With another data choice its bit stays beside the others, and ApercuOuImprimer removes
    // it for the run.
    if (FFrameChoixDonnees->ChoixDonnees() == TypeChoixDonneesImp::impSelection &&
        ContientImp(f, impRegrouperRessourcesMemeClasse))
        f = BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse);
    OptionsPlanning().FiltreCours = TypeOptionsFiltreCours(f);
}

// Redraws the sketch of the page from the options alone; it changes none of them and may be called
// as often as needed.
void TFicheImpressionPlanningGeneral::ActualiserVisualisation()
{
    if (!FRapport)
        return;
    const TOptionsImprimablePlanning& o = OptionsPlanning();
    Visualisation1->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::Planning);
    Visualisation1->SetNombreRessources(o.NbTranchesParGrille);
    const TMarges& marges = FRapport->Options().MargesPage;
    // The sketch takes whole numbers, rounded to the nearest: 12.4 gives 12 and 12.5 gives 13.
    Visualisation1->SetMargeHaut(int32_t(std::lround(double(marges.Haut()))));
    Visualisation1->SetMargeBas(int32_t(std::lround(double(marges.Bas()))));
    Visualisation1->SetMargeDroite(int32_t(std::lround(double(marges.Droite()))));
    Visualisation1->SetMargeGauche(int32_t(std::lround(double(marges.Gauche()))));
    QStringList lettres;
    for (int i = 0; i < std::min(o.NbTranchesParGrille, int32_t(LettresMax)); ++i)
        lettres << QString(QChar(u'a' + i));
    Visualisation1->SetItems1(lettres);
    const TPrinterOrientation orientation = FRapport->Options().Orientation;
    Visualisation1->SetFormat(orientation == TPrinterOrientation::poLandscape ? TSXSkinImpressionPrevi::TFormat::Paysage
                                                                              : TSXSkinImpressionPrevi::TFormat::Portrait);
    // Decides between two drawings: days joined in one grid, or separate grids with the hours
    // along the side.
    const bool deJours = o.GrilleAImprimer == TGrillePlanning::impUneGrilleDeJours;
    Visualisation1->SetAfficheContourHoraires(o.RenduGrille.EncadrerHoraires || (deJours && !o.SansEnchainement));
    if (!deJours || o.SansEnchainement) {
        QStringList heures;
        // Sample labels, 8h, 9h, then 10 to 18, whatever the hours of the base or the range
        // chosen.
        for (int h = 8; h <= 18; ++h)
            heures << (h < 10 ? QStringLiteral("%1h").arg(h) : QString::number(h));
        Visualisation1->SetItems2(heures);
        Visualisation1->SetAvecGrillesAccolees(false);
        // One block per day checked, or the number of grids per page. The distributor is then
        // asked for at least one block, so an empty set of days still gives a drawing.
        const int32_t blocs = deJours ? NombreJours(o.JoursPlanning) : o.NbGrillesMaxParPage;
        const QSize repartition = FRapport->RepartiteurBloc().RepartirBlocs(std::max(blocs, 1), orientation);
        Visualisation1->SetNombreX(repartition.width());
        Visualisation1->SetNombreY(repartition.height());
    } else {
        QStringList jours;
        for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
            if (o.JoursPlanning.Contient(j))
                jours << TJourOV::JourToStr(j, false, false, true);
        Visualisation1->SetItems2(jours);
        Visualisation1->SetAvecGrillesAccolees(true);
        const int32_t n = std::max<int32_t>(int32_t(jours.size()), 1);
        // Joined days follow the direction of the hours: five days are stacked as 1 by 5 when the
        // hours are on rows, and set side by side as 5 by 1 otherwise.
        Visualisation1->SetNombreX(o.RenduGrille.HorairesEnLignes ? 1 : n);
        Visualisation1->SetNombreY(o.RenduGrille.HorairesEnLignes ? n : 1);
    }
    Visualisation1->update();
}

// Runs the preview or the print with the dialog's live options. They are copied, adjusted, used,
// then put back by a local object whose destructor also runs if the launch throws.
void TFicheImpressionPlanningGeneral::ApercuOuImprimer(bool AApercu)
{
    // FEnLancement refuses a second launch while one is running; it would otherwise take the first
    // run's adjusted options for the user's own.
    if (!FRapport || FEnLancement)
        return;
    IListesImpression* listes = FMonde.Listes();
    // The resources to print, handed to the day grids; the general mode prints them all.
    TTableauIndices ressources(16);
    // Without lists the table of resources stays empty and is handed over as such.
    if (listes)
        RessourcesAImprimer(FBase, *listes, FFrameChoixDonnees->ChoixDonnees(), FGenreListe, ressources, 0);
    FSources->SetInfosSources(ressources);

    TOptionsImprimablePlanning& o = OptionsPlanning();
    const std::vector<int> genres = ModeGeneral() ? std::vector<int>{0, 1, 2} : std::vector<int>{GenreCourant()};
    // Filled in the order of the struct's fields and taken before any adjustment. The two last
    // members start empty and are completed per genre just below.
    TInstantanePlanning avant{o.NbGrillesMaxParPage, o.NbTranchesParGrille, o.AutoriserSautPageAnticipe,
                              o.OptimiserNbGrillesParPage, o.SansEnchainement, o.GestionRenvois, o.EstRenvoisParBloc,
                              o.RenduGrille.EncadrerHoraires, {}, {}};
    for (const int g : genres) {
        if (const TRenduCoursOV* r = Rendu(g)) {
            avant.DateSeanceActive[size_t(g)] = r->DateSeance.Actif;
            avant.StyleDiplome[size_t(g)] = r->Diplome.Style;
        }
    }
    // Set before the restoring object exists, since that object is what clears it; nothing that
    // can leave the method should come between the two.
    FEnLancement = true;
    // Whatever happens, the run's options give way to the user's, the filter to the boxes and
    // the contents to the tree.
    struct TRestauration
    {
        // These references stay valid because the object is declared after the dialog's snapshot
        // and genre list, and locals are destroyed in reverse order.
        TFicheImpressionPlanningGeneral& Fiche;
        const TInstantanePlanning& Avant;
        const std::vector<int>& Genres;
        ~TRestauration()
        {
            TOptionsImprimablePlanning& p = Fiche.OptionsPlanning();
            p.NbGrillesMaxParPage = Avant.NbGrillesMaxParPage;
            p.NbTranchesParGrille = Avant.NbTranchesParGrille;
            p.AutoriserSautPageAnticipe = Avant.AutoriserSautPageAnticipe;
            p.OptimiserNbGrillesParPage = Avant.OptimiserNbGrillesParPage;
            p.SansEnchainement = Avant.SansEnchainement;
            p.GestionRenvois = Avant.GestionRenvois;
            p.EstRenvoisParBloc = Avant.EstRenvoisParBloc;
            p.RenduGrille.EncadrerHoraires = Avant.EncadrerHoraires;
            for (const int g : Genres) {
                if (TRenduCoursOV* r = Fiche.Rendu(g)) {
                    r->DateSeance.Actif = Avant.DateSeanceActive[size_t(g)];
                    r->Diplome.Style = Avant.StyleDiplome[size_t(g)];
                }
            }
            // FiltreDepuisCases does nothing while the boxes are marked as not loaded, so the mark
            // is forced for this call and its earlier value put back. This is what undoes the
            // filter bit removed for the run.
            const bool charge = Fiche.FCasesChargees;
            Fiche.FCasesChargees = true;
            Fiche.FiltreDepuisCases();
            Fiche.FCasesChargees = charge;
            // Only the current genre's rendering is reread from its tree; the tree shows no other,
            // and for the rest the snapshot restores the two fields the run changes.
            const int g = Fiche.GenreCourant();
            if (Fiche.FChoixRendu[size_t(g)] && Fiche.Rendu(g))
                Fiche.FChoixRendu[size_t(g)]->InitialiserRenduSelonTree(*Fiche.Rendu(g));
            Fiche.FEnLancement = false;
        }
    } restauration{*this, avant, genres};

    // The current genre's tree is what prints; then the run's own adjustments.
    const int courant = GenreCourant();
    if (FChoixRendu[size_t(courant)] && Rendu(courant))
        FChoixRendu[size_t(courant)]->InitialiserRenduSelonTree(*Rendu(courant));
    const TGenrePlanning genre = GenrePlanning();
    if (genre == TGenrePlanning::glipSalle || genre == TGenrePlanning::glipCours) {
        // Concerns the rendering of the rooms only, for a report of rooms or of courses. The
        // user's style comes back from StyleDiplome after the run.
        if (TRenduCoursOV* r = Rendu(2))
            r->Diplome.Style = 2;
    }
    FRapport->Options().NbRepetitionsPourMassicotage = 1;
    // The date of a session tells courses apart only when the domain spans several weeks. With one
    // week it is switched off; with more, the user's choice is kept and never forced on.
    const bool plusieursSemaines = o.GetDomaineActif().NombreSemaines() > 1;
    for (const int g : genres)
        if (TRenduCoursOV* r = Rendu(g))
            r->DateSeance.Actif = r->DateSeance.Actif && plusieursSemaines;
    o.AutoriserRepetitionGrilles = false;
    o.IgnorerGrillesVides = false;
    // Without enlarged lines the minimum equals the resources per grid, 12 by default; with them
    // it is 0.
    o.NbMinTranchesFantomes = o.OptimiserNbTranchesParPage ? 0 : o.NbTranchesParGrille;
    o.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = true;
    // The number of grids per page chosen by the user belongs to the other layout. Here it follows
    // the days: five days give five grids when each has its own, one grid when they are joined,
    // and never less than one.
    if (o.GrilleAImprimer == TGrillePlanning::impUneGrilleDeJours) {
        o.OptimiserNbGrillesParPage = false;
        o.NbGrillesMaxParPage = o.SansEnchainement ? std::max(NombreJours(o.JoursPlanning), 1) : 1;
        o.RenduGrille.EncadrerHoraires = true;
    }
    // The thicker line, 0.3, is kept for days joined in one grid, where it separates them; grids
    // that hold a single day use 0.1. The whole condition with || is evaluated before the choice
    // between the two widths.
    o.RenduGrille.PenWidthMMJourSemaine =
        o.GrilleAImprimer == TGrillePlanning::impUneGrilleParJour || o.SansEnchainement ? 0.1L : 0.3L;
    // Grouping by promotion has a meaning only for promotions printed from a selection. In any
    // other case its bit is removed for this run, while the box stays checked for the user.
    if (ContientImp(o.FiltreCours, impRegrouperRessourcesMemeClasse) &&
        (courant != 1 || FFrameChoixDonnees->ChoixDonnees() != TypeChoixDonneesImp::impSelection))
        o.FiltreCours = TypeOptionsFiltreCours(o.FiltreCours & ~BitEnsembleImp(impRegrouperRessourcesMemeClasse));

    // Runs while the restoring object is alive, so the adjusted options are in force only until
    // this call returns or throws.
    LancerRapport(AApercu, TitrePatience(AApercu, CibleCourante()));
}

} // namespace orv
