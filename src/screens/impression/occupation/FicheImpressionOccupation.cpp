/*
 * Runs the dialog that prints unavailability and occupation grids for promotions, groups, rooms or
 * teachers. The constructor lays out controls whose handlers write straight into the report's
 * options, but those options exist only once Preparer has created the report; it then loads
 * defaults, reads the stored settings over them and brings the controls into line. The user's
 * parameters pick one of two modes, one row a week or whole grids, and DispositionSelonMode fits
 * the layout page to it. A launch alters some options for itself and puts them back when it ends.
 */
#include "screens/impression/occupation/FicheImpressionOccupation.h"

#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "screens/impression/emplois/RapportFicheGrille.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "runtime/application/Progression.h"
#include "screens/impression/emplois/ControlesFicheGrille.h"

#include "controls/boutons/ImageSkin.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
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
#include "printing/communs/MessageOptionsGrille.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableOccupation.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/TableauIndices.h"

#include <QComboBox>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>

#include <algorithm>

namespace orv {

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

// Highest number of weeks offered for one grid in the per-week mode; the list then holds 1 to 49.
constexpr int SemainesParGrilleMax = 49;
// In grid mode the counts come from the report's block distributor, and those above this limit are
// left out of the list.
constexpr int GrillesParPageMax = 18;
// The layout page as the form lays it (grid mode); the per-week mode takes the radios' room.
const QRect GeometrieDispoBlocs(4, 4, 546, 112);
const QRect GeometriePlageAImprimer(4, 120, 270, 180);
// Height moved from the upper group to the lower one in the per-week mode. The upper box shrinks
// from 112 to 77 and ends at 81, while the lower one starts at 85 instead of 120 and grows from
// 180 to 215, so the gap of 4 and the bottom edge at 300 stay the same.
constexpr int EcartParSemaine = 35;


// The two texts that depend on the kind of resource: the dialog's title, and the caption of the
// occupation box, which is built empty because the kind's text is applied only in Preparer.
struct TTextesGenre
{
    QString Titre;
    QString Occupation;
};

// Any kind other than promotions, groups and rooms gets the teachers' texts, so a new kind needs
// its own case here or it will be announced as teachers.
TTextesGenre TextesGenre(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case TypeGenreListe::GL_Classe:
        return {QStringLiteral("Impression des indisponibilités et occupations des promotions"),
                QStringLiteral("Occupations des promotions")};
    case TypeGenreListe::GL_Groupe:
        return {QStringLiteral("Impression des indisponibilités et occupations des regroupements"),
                QStringLiteral("Occupations des regroupements")};
    case TypeGenreListe::GL_Salle:
        return {QStringLiteral("Impression des indisponibilités et occupations des salles"),
                QStringLiteral("Occupations des salles")};
    default:
        return {QStringLiteral("Impression des indisponibilités et occupations des enseignants"),
                QStringLiteral("Occupations des enseignants")};
    }
}

// The options a run changes for itself, put back after it.
struct TInstantaneOccupation
{
    // The order of these fields matters: Prendre fills them by position. A field added here must
    // also be added to Prendre and to Restaurer.
    int32_t NbGrillesMaxParPage = 1;
    bool AutoriserSautPageAnticipe = false;
    bool AutoriserRepetitionGrilles = false;
    bool OptimiserNbGrillesParPage = false;
    TypeGestionRenvoisImp GestionRenvois{};
    int32_t NbRepetitionsPourMassicotage = 1;

    // Braced by position, so the values must follow the declaration order of the fields. Swapping
    // two of the booleans would still compile and would put the wrong option back after a run.
    static TInstantaneOccupation Prendre(const TOptionsImprimableEmploi& AOptions, const TOptionsRapport& ARapport)
    {
        return {AOptions.NbGrillesMaxParPage,   AOptions.AutoriserSautPageAnticipe, AOptions.AutoriserRepetitionGrilles,
                AOptions.OptimiserNbGrillesParPage, AOptions.GestionRenvois,        ARapport.NbRepetitionsPourMassicotage};
    }
    void Restaurer(TOptionsImprimableEmploi& AOptions, TOptionsRapport& ARapport) const
    {
        AOptions.NbGrillesMaxParPage = NbGrillesMaxParPage;
        AOptions.AutoriserSautPageAnticipe = AutoriserSautPageAnticipe;
        AOptions.AutoriserRepetitionGrilles = AutoriserRepetitionGrilles;
        AOptions.OptimiserNbGrillesParPage = OptimiserNbGrillesParPage;
        AOptions.GestionRenvois = GestionRenvois;
        ARapport.NbRepetitionsPourMassicotage = NbRepetitionsPourMassicotage;
    }
};

} // namespace

// Only builds controls: FImprimable is assigned later, in Preparer, so nothing here may call
// OptionsEmploi directly. Handlers and accessors capture this and fetch the options when they run.
// The presentation frame stays hidden because InitialiserCadres lends its panels to the two group
// boxes made just before it. A missing count, or a count of zero for the kind, is signalled at
// once as having no resource.
TFicheImpressionOccupation::TFicheImpressionOccupation(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase,
                                                       const TParametresUtilisateur* AParametres, QWidget* AProprietaire)
    : TFicheImpressionGrille(AMonde, ABase, QStringLiteral("FicheImpressionOccupation"), TDispositionFicheGrille(),
                             AProprietaire),
      FParametres(AParametres)
{
    ConstruirePageContenu();
    ConstruirePageDisposition();
    GroupBoxPolice = GroupeFiche(Presentation, "GroupBoxPolice", TxtOuDefaut(u"SupConstPolice1", QStringLiteral("Police")),
                                 QRect(4, 4, 270, 150));
    GroupBoxLignesGrille = GroupeFiche(Presentation, "GroupBoxLignesGrille",
                                       TxtOuDefaut(u"EcrImpressionEmploiLignesAImprimer", QStringLiteral("Lignes à imprimer")),
                                       QRect(280, 4, 270, 90));
    FFramePresentation = FairePossede<TFrameImpGrillePresentation>(Presentation).release();
    FFramePresentation->hide();
    if (!FDecompte || FDecompte->NombreRessourcesTotal(FGenreListe) == 0)
        SignalerSansRessource();
}

TFicheImpressionOccupation::~TFicheImpressionOccupation() = default;

// Dereferences FImprimable without a test, so it may be called only once Preparer has created the
// report.
TOptionsImprimableEmploi& TFicheImpressionOccupation::OptionsEmploi() const
{
    return FImprimable->OptionsEmploi();
}

void TFicheImpressionOccupation::ConstruirePageContenu()
{
    GroupBoxIndisponibilites =
        GroupeFiche(Contenu, "GroupBoxIndisponibilites", QStringLiteral("Informations dans la grille"), QRect(4, 4, 300, 84));
    // The options are passed as a function rather than a reference because they do not exist yet
    // when this page is built.
    ConstruireCasesDisponibilites(GroupBoxIndisponibilites, QPoint(8, 18), QPoint(8, 38), 280,
                                  [this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); },
                                  [this] { ActualiserVisualisation(); });
    CBOccupation = CaseFiche(GroupBoxIndisponibilites, "CBOccupation", QString(), 8, 58, 280);
    CBOccupation->OnClick = [this](TSXCustomCBRB& ACase) {
        auto& d = OptionsEmploi().RenduGrille.Disponibilites;
        // Sets or clears the single occupation bit and leaves the other availability bits as they
        // were. The cast is there because the bit operators promote the operands to int.
        d = ACase.Checked() ? uint8_t(d | BitEnsembleImp(impOccupation)) : uint8_t(d & ~BitEnsembleImp(impOccupation));
        ActualiserVisualisation();
    };
}

// The program's mark, drawn in the reference colours, recoloured to the skin's; its magenta is
// transparent.
QImage TFicheImpressionOccupation::ImageCurseurVerticalSkinnee()
{
    return ImageProgrammeSkinnee(QStringLiteral("CURSEURVERTICAL"));
}

// Builds the controls of both modes in the same group; DispositionSelonMode later shows one set
// and hides the other. That is why CheckBoxMaximiserLigne, used in the per-week mode, can sit at
// nearly the same place as the second radio button.
void TFicheImpressionOccupation::ConstruirePageDisposition()
{
    GroupBoxDispoBlocs = GroupeFiche(Disposition, "GroupBoxDispoBlocs", QString(), GeometrieDispoBlocs);
    RadioButtonGrilleParPeriode =
        RadioFiche(GroupBoxDispoBlocs, "RadioButtonGrilleParPeriode",
                   TxtOuDefaut(u"EcrImpressionEmploiOzmUneGrillePourPeriodeImpression",
                               QStringLiteral("1 grille pour la période d'impression")),
                   22, 20, 240);
    RadioButtonGrilleParPeriode->OnClick = [this](TSXCustomCBRB& ABouton) {
        // Acts only on the radio that becomes ticked, so a notification from the one being
        // unticked does not choose a grid as well.
        if (ABouton.Checked())
            ChoisirGrille(false);
    };
    RadioButtonGrilleParSemaine = RadioFiche(
        GroupBoxDispoBlocs, "RadioButtonGrilleParSemaine",
        TxtOuDefaut(u"EcrImpressionEmploiOzmUneGrilleParSemaine", QStringLiteral("1 grille par semaine")), 22, 44, 240);
    RadioButtonGrilleParSemaine->OnClick = [this](TSXCustomCBRB& ABouton) {
        if (ABouton.Checked())
            ChoisirGrille(true);
    };
    // The mark beside the chosen layout.
    PanelImgCurseurVertical = ControleFiche<TSXSkinPanel>(GroupBoxDispoBlocs, "PanelImgCurseurVertical", QRect(8, 24, 8, 12));
    ImageCurseurVertical = ControleFiche<QLabel>(PanelImgCurseurVertical, "ImageCurseurVertical", QRect(0, 0, 8, 12));
    ImageCurseurVertical->setPixmap(QPixmap::fromImage(ImageCurseurVerticalSkinnee()));
    PanelSeparation = ControleFiche<TSXSkinPanel>(GroupBoxDispoBlocs, "PanelSeparation", QRect(268, 16, 2, 88));

    LabelNombreParPage = ControleFiche<QLabel>(GroupBoxDispoBlocs, "LabelNombreParPage", QRect(280, 20, 170, 20));
    ComboBoxNombreGrilleParPage =
        ControleFiche<QComboBox>(GroupBoxDispoBlocs, "ComboBoxNombreGrilleParPage", QRect(456, 18, 70, 22));
    // The activated signal comes from a choice by the user, not from clear or setCurrentIndex.
    // DispositionSelonMode can therefore refill the list without writing a passing value back into
    // the options.
    QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::activated, this, [this](int) { ChangerNombreParPage(); });
    CheckBoxRepeterMemeGrille =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxRepeterMemeGrille",
                  TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeGrille", QStringLiteral("Répéter la même grille")), 280, 44, 260);
    CheckBoxRepeterMemeGrille->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AutoriserRepetitionGrilles = ACase.Checked();
        // During a launch NbGrillesMaxParPage may hold the run's own value of 1, so redoing the
        // layout then would show that value instead of the user's.
        if (!FEnLancement)
            DispositionSelonMode();
    };
    CheckBoxSautPageChaqueRessource =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxSautPageChaqueRessource",
                  TxtOuDefaut(u"EcrImpressionEmploiSautPageChaqueRessource", QStringLiteral("Saut de page à chaque ressource")),
                  280, 66, 260);
    CheckBoxSautPageChaqueRessource->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AutoriserSautPageAnticipe = ACase.Checked();
    };
    CheckBoxMaximiserGrille =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxMaximiserGrille",
                  TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleGrilles", QStringLiteral("Maximiser la taille des grilles")),
                  280, 88, 260);
    CheckBoxMaximiserGrille->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().OptimiserNbGrillesParPage = ACase.Checked(); };
    CheckBoxMaximiserLigne =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxMaximiserLigne",
                  TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleLignes", QStringLiteral("Maximiser la taille des lignes")), 5,
                  46, 260);
    CheckBoxMaximiserLigne->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().OptimiserNbTranchesParPage = ACase.Checked(); };

    GroupBoxPlageAImprimer =
        GroupeFiche(Disposition, "GroupBoxPlageAImprimer",
                    TxtOuDefaut(u"EcrImpressionEmploiPlagesAImprimer", QStringLiteral("Plages à imprimer")),
                    GeometriePlageAImprimer);
    ConstruireGroupesDisposition(QRect(280, 120, 270, 110), QRect(280, 234, 270, 56), QRect());
}

// The order counts. The mode and the kind come first because captions, defaults and settings
// depend on them; the report is created before OptionsEmploi is used; defaults go in before the
// stored settings that override them; the frames are initialised before the controls are ticked
// and laid out from the final options.
void TFicheImpressionOccupation::Preparer()
{
    // Without user parameters the mode and the components flag keep the values they already have.
    if (FParametres) {
        FSurPlanningParSemaine = FParametres->ChoixSaisieVoeuxIndispo() == TypeChoixSaisieVoeuxIndispo::svi_EnPlanning;
        FAvecComposantes = FParametres->GetAvecComposantes(TConvertisseurGenreImp::GenreListeToGenreRessource(FGenreListe));
    }
    FGenreImp = TConvertisseurGenreImp::GenreListeAvecOZMToGenreImp(FBase, FGenreListe, 0);
    FImprimable = &CreerRapportGrilles<TImprimableOccupation>(FGenreImp, FSources);
    FDroits = FMonde.Droits();
    AjouterCiblesImprimanteEtPDF();
    TOptionsImprimableEmploi& options = OptionsEmploi();
    options.SetDomaineActif(FMonde.DomaineAffichage());
    options.AvecSemainesCalendaires = FMonde.AvecSemainesCalendaires();

    const TTextesGenre textes = TextesGenre(FGenreListe);
    SetCaption(textes.Titre);
    CBOccupation->SetCaption(textes.Occupation);
    GroupBoxDispoBlocs->SetCaption(
        QLatin1Char(' ') +
        (FSurPlanningParSemaine
             ? TxtOuDefaut(u"EcrImpressionPlanningSemaineAgencement", QStringLiteral("Agencement des semaines"))
             : TxtOuDefaut(u"EcrImpressionEmploiOzmAImprimer", QStringLiteral("Emplois du temps à imprimer"))) +
        QLatin1Char(' '));
    LabelNombreParPage->setText(
        (FSurPlanningParSemaine
             ? TxtOuDefaut(u"EcrImpressionEmploiNbreLignesParPage", QStringLiteral("Nombre de lignes par page"))
             : TxtOuDefaut(u"EcrImpressionEmploiNbreGrillesParPage", QStringLiteral("Nombre de grilles par page"))) +
        QStringLiteral(" :"));
    Defauts();
    LireReglages();
    InitialiserCadres();
    CocherDepuisOptions();
    DispositionSelonMode();
    ActualiserPageVisualisation();
    FinirPreparation();
}

// Starting values, to be overridden by LireReglages. They are set for the mode found in Preparer,
// so FSurPlanningParSemaine must be known by now.
void TFicheImpressionOccupation::Defauts()
{
    TOptionsImprimableEmploi& options = OptionsEmploi();
    FRapport->Options().NomDuJob = QStringLiteral("Occupations");
    FFrameCible->SetCibleCourante(TypeCibleRapport::impCibleImprimante);
    // The per-week mode hides the boxes for repetition, page break and grid size, so their options
    // are fixed here: one grid a page, no repetition, a page break allowed for each resource. Ten
    // weeks a grid is the starting choice.
    if (FSurPlanningParSemaine) {
        options.GrilleAImprimer = TGrille::impUneLigneParSemaine;
        options.NbTranchesParGrille = 10;
        FRapport->Options().NbRepetitionsPourMassicotage = 1;
        options.NbGrillesMaxParPage = 1;
        options.AutoriserRepetitionGrilles = false;
        options.AutoriserSautPageAnticipe = true;
        options.OptimiserNbGrillesParPage = false;
    }
    options.RenduCoursOV().InsertSessions = false;
    options.GestionRenvois = TypeGestionRenvoisImp::impRenvoisAucun;
    options.IgnorerGrillesVides = false;
    options.HorairesAffiches = TypeAffichageHorairesImp::impHorairesSurGrille;
    options.RenduGrille.SeulementHorairesUtiles = false;
    options.RenduGrille.SeulementTranchesUtiles = false;
    options.FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse));
    // Rooms start with occupations alone; the other kinds start with unavailability and wishes,
    // and their occupation box unticked.
    options.RenduGrille.Disponibilites = FGenreListe == TypeGenreListe::GL_Salle
                                             ? TypeDisponibilitesImp(BitEnsembleImp(impOccupation))
                                             : TypeDisponibilitesImp(BitEnsembleImp(impIndisponibilite) | BitEnsembleImp(impVoeu));
}

void TFicheImpressionOccupation::LireReglages()
{
    LireReglagesSaufManquants();
    // Each mode prints its own layouts, whatever settings of the other mode were read.
    TOptionsImprimableEmploi& options = OptionsEmploi();
    // In the per-week mode the layout is forced. In grid mode a stored impUneGrilleParSemaine is
    // kept, while a stored impUneLigneParSemaine, which has no radio button here, becomes
    // impUneGrillePourPeriode.
    if (FSurPlanningParSemaine)
        options.GrilleAImprimer = TGrille::impUneLigneParSemaine;
    else if (options.GrilleAImprimer != TGrille::impUneGrilleParSemaine)
        options.GrilleAImprimer = TGrille::impUneGrillePourPeriode;
}

// Replays the end of Preparer with other settings: the report and the frames already exist, so the
// frames are refreshed from the options rather than initialised again. Defauts is not called, so
// the new settings are read over the current options.
void TFicheImpressionOccupation::RechargerReglages(TProprietes& AReglages)
{
    // Before Preparer there are no options to read into.
    if (!FPrepare)
        return;
    SetOptionsFiche(&AReglages);
    LireReglages();
    MontrerOngletActif();
    ActualiserCadresDepuisOptions([this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });
    CocherDepuisOptions();
    DispositionSelonMode();
    ActualiserPageVisualisation();
}

void TFicheImpressionOccupation::InitialiserCadres()
{
    InitialiserCadreCible([this] { CibleChangee(); }, [this] { ActualiserPageVisualisation(); });
    // The display printed (the second identifier, after the tab) gives the title its tags.
    FFramePage->Init(*FRapport, Visualisation1, false, {}, TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(FGenreImp),
                     Identifiants().value(1));
    InitialiserCadreDisposition(OptionsEmploi(), [this](QWidget*) { DispositionChangee(); }, true);
    FFramePresentation->Initialisation(*FRapport, Visualisation1, FMonde.AvecSitesActifs());
    // The panels are lent once the hidden frame is initialised; the frame itself still has to
    // exist, since DispositionSelonMode goes on driving its boxes.
    PreterPanneau(FFramePresentation->PanelPolice, GroupBoxPolice);
    PreterPanneau(FFramePresentation->PanelLigneGrille, GroupBoxLignesGrille);
    InitialiserCadreDomaine([this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); },
                            OptionsEmploi().AvecSemainesCalendaires);
    if (FDecompte)
        FFrameChoixDonnees->Init(*FDecompte, FGenreListe, FAvecComposantes, {}, {});
    MontrerOptionsCadres();
    FFrameCible->Actualisation();
}

// Brings the controls into line with the options without going through their click handlers. Those
// would write the options again and, for the weekly radio, could raise the incompatibility message
// while settings are merely being loaded.
void TFicheImpressionOccupation::CocherDepuisOptions()
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    CocherCasesDisponibilites(o);
    CocherCaseSansClic(*CBOccupation, ContientImp(o.RenduGrille.Disponibilites, impOccupation));
    // In the per-week mode GrilleAImprimer matches neither radio and both are hidden, so they are
    // left alone.
    if (!FSurPlanningParSemaine) {
        CocherRadioSansClic(*RadioButtonGrilleParPeriode, o.GrilleAImprimer == TGrille::impUneGrillePourPeriode);
        CocherRadioSansClic(*RadioButtonGrilleParSemaine, o.GrilleAImprimer == TGrille::impUneGrilleParSemaine);
    }
    CocherCaseSansClic(*CheckBoxSautPageChaqueRessource, o.AutoriserSautPageAnticipe);
    CocherCaseSansClic(*CheckBoxMaximiserGrille, o.OptimiserNbGrillesParPage);
    CocherCaseSansClic(*CheckBoxRepeterMemeGrille, o.AutoriserRepetitionGrilles);
    CocherCaseSansClic(*CheckBoxMaximiserLigne, o.OptimiserNbTranchesParPage);
}

// Applies a choice made on the radios. The title's ruler option is read before the layout is
// redone, so that the message tells of the option as the user had it. The message is considered
// only when going to one grid a week.
void TFicheImpressionOccupation::ChoisirGrille(bool AParSemaine)
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    // The week ruler of the title means nothing with one grid a week.
    const bool reglette = o.OptionsTitre.AvecReglette;
    o.GrilleAImprimer = AParSemaine ? TGrille::impUneGrilleParSemaine : TGrille::impUneGrillePourPeriode;
    DispositionSelonMode();
    Visualisation1->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::EmploiDuTemps);
    ActualiserVisualisation();
    if (AParSemaine)
        TMessageGrille::AfficherInfoIncompatibiliteOptions(
            reglette ? OptionsSuspendues({TypeOptionSuspendue::tosPageTitreReglette}) : TypeOptionsSuspendues(0),
            o.ActivationCFA());
}

// Can be called again at any time: it empties and refills the list, and places what it moves from
// fixed coordinates or from the chosen radio, never from its own earlier position.
// ActiverCasesGrilles reads the repetition box, so the boxes must be ticked from the options
// beforehand.
void TFicheImpressionOccupation::DispositionSelonMode()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parSemaine = FSurPlanningParSemaine;
    ComboBoxNombreGrilleParPage->clear();
    if (parSemaine) {
        FFrameDisposition->SetLabelTranche(TxtOuDefaut(u"SupConstSemaines1", QStringLiteral("Semaines")));
        CheckBoxMaximiserLigne->setEnabled(o.NbTranchesParGrille > 1);
        for (int n = 1; n <= SemainesParGrilleMax; ++n)
            ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
        // A value absent from the list gives index -1: the list then shows no choice and the
        // option keeps its value. The same holds for the grid count in the other mode.
        ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbTranchesParGrille));
        FFramePresentation->SetVisibleCBCadreHoraire(false);
        LabelNombreParPage->move(5, LabelNombreParPage->y());
        ComboBoxNombreGrilleParPage->move(177, ComboBoxNombreGrilleParPage->y());
        // Taken from the form's geometry, so that doing it again moves nothing further.
        GroupBoxDispoBlocs->setGeometry(GeometrieDispoBlocs.adjusted(0, 0, 0, -EcartParSemaine));
        GroupBoxPlageAImprimer->setGeometry(GeometriePlageAImprimer.adjusted(0, -EcartParSemaine, 0, 0));
    } else {
        for (const int32_t n : FRapport->RepartiteurBloc().NbExactsPourRepartirBlocs())
            if (n <= GrillesParPageMax)
                ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
        ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbGrillesMaxParPage));
        ActiverCasesGrilles();
        FFramePresentation->SetVisibleCBCadreHoraire(true);
        const TSXSkinRadioButton* coche =
            o.GrilleAImprimer == TGrille::impUneGrilleParSemaine ? RadioButtonGrilleParSemaine : RadioButtonGrilleParPeriode;
        // The offset of 4 centres the mark on its radio: a radio at 20 puts it at 24, where it was
        // built, and one at 44 puts it at 48.
        PanelImgCurseurVertical->move(PanelImgCurseurVertical->x(), coche->y() + 4);
    }
    // The title frame may be absent. One of its options is tied to not printing one grid a week,
    // since the ruler has no meaning there.
    if (TFrameImpPageTitre* titre = FFramePage->FramePageTitre())
        titre->ActualiserOptionsTitre(o.GrilleAImprimer != TGrille::impUneGrilleParSemaine, true, false, true);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxMaximiserGrille, CheckBoxRepeterMemeGrille,
                                                      CheckBoxSautPageChaqueRessource, PanelImgCurseurVertical,
                                                      RadioButtonGrilleParPeriode, RadioButtonGrilleParSemaine, PanelSeparation})
        w->setVisible(!parSemaine);
    CheckBoxMaximiserLigne->setVisible(parSemaine);
    ActualiserVisualisation();
}

// With one grid a page the three boxes are disabled. With four, repetition can be ticked, and the
// other two are enabled only while it is not, because a page filled with copies of one grid leaves
// them nothing to decide.
void TFicheImpressionOccupation::ActiverCasesGrilles()
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool libre = o.NbGrillesMaxParPage >= 2 && !CheckBoxRepeterMemeGrille->Checked();
    CheckBoxRepeterMemeGrille->setEnabled(o.NbGrillesMaxParPage > 1);
    CheckBoxMaximiserGrille->setEnabled(libre);
    CheckBoxSautPageChaqueRessource->setEnabled(libre);
}

void TFicheImpressionOccupation::ChangerNombreParPage()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    // With no current choice the data is invalid and converts to 0, which is refused just below.
    // The same list feeds two options: weeks a grid in one mode, grids a page in the other.
    const int32_t n = ComboBoxNombreGrilleParPage->currentData().toInt();
    if (n <= 0)
        return;
    if (FSurPlanningParSemaine) {
        o.NbTranchesParGrille = n;
        CheckBoxMaximiserLigne->setEnabled(n > 1);
    } else {
        o.NbGrillesMaxParPage = n;
        ActiverCasesGrilles();
    }
    ActualiserVisualisation();
}

void TFicheImpressionOccupation::CibleChangee()
{
    const TypeCibleRapport cible = CibleCourante();
    // The report gets its new target before the margins, the button's name and the orientation are
    // brought up to date.
    FRapport->SetCibleRapport(FCibles->GetCible(cible), cible);
    FFramePage->ActualiserMarges();
    NommerBoutonImprimer();
    SuivreOrientationForcee();
}

void TFicheImpressionOccupation::DispositionChangee()
{
    // The caption depends on whether the times run in rows, which the disposition frame can
    // change; the box is shown only in the per-week mode.
    if (FSurPlanningParSemaine)
        CheckBoxMaximiserLigne->SetCaption(LibelleMaximiser(OptionsEmploi().RenduGrille.HorairesEnLignes));
    FFramePage->ActualiserMarges();
    ActualiserPageVisualisation();
}

// Redraws the sketch from the options. With ten weeks a grid its labels are S 1 to S 10; in grid
// mode they are the first three letters of the day names. Without useful days there are no labels.
void TFicheImpressionOccupation::ActualiserVisualisation()
{
    // Callbacks can reach this method before the report is created.
    if (!FRapport)
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    QStringList items;
    if (o.GrilleAImprimer == TGrille::impUneLigneParSemaine) {
        for (int32_t n = 1; n <= o.NbTranchesParGrille; ++n)
            items << QStringLiteral("S %1").arg(n);
    } else {
        // The working days from the first to the last useful day of the grid, shortened.
        const std::vector<uint32_t>& jours = o.RenduGrille.JoursUtiles;
        if (!jours.empty()) {
            const auto [premier, dernier] = std::minmax_element(jours.begin(), jours.end());
            const QStringList ouvres = TPlagesGrilleImp::DeLaBase(FBase).Jours;
            // Runs over the whole span between the lowest and highest useful day, including days
            // in between that are not useful: 0, 2 and 4 give five labels. The size test stops it
            // when the base has fewer working days than the options mention.
            for (uint32_t j = *premier; j <= *dernier && j < uint32_t(ouvres.size()); ++j)
                items << ouvres[int(j)].left(3);
        }
    }
    Visualisation1->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::EmploiDuTemps);
    Visualisation1->SetItems1(items);
    const bool paysage = FRapport->Options().Orientation == TPrinterOrientation::poLandscape;
    Visualisation1->SetFormat(paysage ? TSXSkinImpressionPrevi::TFormat::Paysage : TSXSkinImpressionPrevi::TFormat::Portrait);
    // The same distributor supplies the counts offered in the list; here it turns the grid count
    // and the orientation into columns and rows.
    const QSize repartition = FRapport->RepartiteurBloc().RepartirBlocs(o.NbGrillesMaxParPage, FRapport->Options().Orientation);
    Visualisation1->SetNombreX(repartition.width());
    Visualisation1->SetNombreY(repartition.height());
    Visualisation1->SetHorairesAffiches(TypeAffichageHorairesPrevi::PreviHorairesSurGrille);
}

// Runs the report for a preview or a print. The options are adjusted in place for the run, and a
// local object restores them on every way out, exceptions included.
void TFicheImpressionOccupation::ApercuOuImprimer(bool AApercu)
{
    IListesImpression* listes = FMonde.Listes();
    // FEnLancement also refuses a second launch while one is under way; that one would take its
    // snapshot from options already altered by the first.
    if (!FRapport || !listes || FEnLancement)
        return;
    // The resources to print, handed to the availability grids.
    TTableauIndices ressources(16);
    RessourcesAImprimer(FBase, *listes, FFrameChoixDonnees->ChoixDonnees(), FGenreListe, ressources, 0);
    FSources->SetInfosSources(ressources);

    TOptionsImprimableEmploi& o = OptionsEmploi();
    TOptionsRapport& rapport = FRapport->Options();
    // Must be taken before the first change below, or the run's own values would be restored as
    // the user's.
    const TInstantaneOccupation instantane = TInstantaneOccupation::Prendre(o, rapport);
    FEnLancement = true;
    // Whatever happens, the run's options give way to the user's.
    struct TRestauration
    {
        TFicheImpressionOccupation& Fiche;
        const TInstantaneOccupation& Instantane;
        ~TRestauration()
        {
            // The options are restored before the flag is lowered, so handlers that test it do not
            // see it cleared while the run's values are still in place.
            Instantane.Restaurer(Fiche.OptionsEmploi(), Fiche.FRapport->Options());
            Fiche.FEnLancement = false;
        }
    } restauration{*this, instantane};
    if (FSurPlanningParSemaine) {
        // With ten weeks a grid the minimum is 10, or 0 when the user asks for the largest rows.
        o.NbMinTranchesFantomes = o.OptimiserNbTranchesParPage ? 0 : o.NbTranchesParGrille;
    } else {
        // The report repeats a grid for cutting: one grid is laid out a block.
        rapport.NbRepetitionsPourMassicotage = o.AutoriserRepetitionGrilles ? o.NbGrillesMaxParPage : 1;
        // Four grids a page with repetition become four repetitions of a one-grid block; without
        // repetition they stay four grids and one repetition. The repetition option is then
        // switched off because the count now carries it.
        if (rapport.NbRepetitionsPourMassicotage > 1)
            o.NbGrillesMaxParPage = 1;
        o.AutoriserRepetitionGrilles = false;
    }
    const TypeCibleRapport cible = CibleCourante();
    const auto* pdf = cible == TypeCibleRapport::impCiblePDF ? FCibles->GetCible(cible) : nullptr;
    if (pdf && pdf->Options().UnDocumentParRessource) {
        // With one document per resource each resource has to begin on a new page, and references
        // gathered at the very end would have no single document to go to, so they are placed
        // after each page instead.
        o.AutoriserSautPageAnticipe = true;
        if (o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin)
            o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    }
    // Called while the restoring object is still alive: the report must have finished with the
    // options when this returns, since they go back to the user's values as the method ends.
    LancerRapport(AApercu, TitrePatience(AApercu, cible));
}

} // namespace orv
