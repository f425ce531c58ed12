/*
 * Builds and runs the print dialog for plannings drawn with one grid line per week. The
 * constructor creates the controls page by page; Preparer then sets up the report and its targets,
 * applies defaults, reads the saved settings over them and fills the frames and boxes. The options
 * returned by OptionsEmploi() are the shared state: box handlers write to them, and the preview
 * and the refresh methods read them back. The course filter goes both ways, so FCasesChargees
 * blocks writing from the boxes until they show the settings that were read. A change of target,
 * layout or data choice passes through callbacks that adapt the visible controls.
 */
#include "screens/impression/plannings/FicheImpressionPlanningSemaine.h"

#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "runtime/application/Progression.h"
#include "screens/impression/emplois/ControlesFicheGrille.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "printing/aides/BalisesImpression.h"
#include "printing/aides/RenduCoursOV.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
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
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/conteneurs/TableauIndices.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPoint>
#include <QShowEvent>

namespace orv {

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
using TGenreImp = TypeGenreRessourceGrilleImp;

// Upper bound of the list of weeks, which runs from 1 to 49. It limits what the user can pick, not
// the option itself: RemplirSemainesParGrille leaves a value read from the settings untouched even
// when the list has no entry for it.
constexpr int SemainesParGrilleMax = 49;

// The footnotes, the note beside "Sous chaque grille".
const TPlaceRenvois PlaceRenvoisSemaine{QRect(280, 202, 270, 124),
                                 {TypeGestionRenvoisImp::impRenvoisAucun, TypeGestionRenvoisImp::impRenvoisApresPage,
                                  TypeGestionRenvoisImp::impRenvoisCumulesALaFin, TypeGestionRenvoisImp::impRenvoisSousBloc},
                                 18, 150, QRect(160, 84, 104, 18)};


QString TitreFenetre(TypeGenreListe AGenre)
{
    using G = TypeGenreListe;
    return TexteSelonGenre(
        AGenre,
        {{G::GL_Professeur, u"EcrImpressionPlanningSemaineTitreFenetreOzmEnseignants",
          "Impression des plannings par semaine des enseignants"},
         {G::GL_Classe, u"EcrImpressionPlanningSemaineTitreFenetreOzmDiplomes", "Impression des plannings par semaine des promotions"},
         {G::GL_Salle, u"EcrImpressionPlanningSemaineTitreFenetreOzmSalles", "Impression des plannings par semaine des salles"}},
        {G::GL_Aucune, u"SupConstImpression", "Impression"});
}

// The mails' texts of the genre: whom they go to, their subject and their body, the printed
// resource named by its tag.
void TextesEmailPlanning(TOptionsEmailOV& AOptions, TGenreImp AGenre)
{
    // Start of the subject for promotions and rooms. With the phrase for a room the subject reads
    // "Planning par semaine de la salle" followed by the tag's text.
    const QString planning = QStringLiteral("Planning par semaine");
    const auto proprietaire = [](const QString& APiece, TypeImpBalise ABalise) {
        return APiece + QLatin1Char(' ') + TImpBalise::GetTexteBaliseType(ABalise);
    };
    // Writes subject and body from one phrase, so both name the same resource. The body adds the
    // closing full stop, hence the phrases passed in carry none.
    const auto textes = [&](const QString& AProprietaire) {
        AOptions.SetObjetTousDestinataires(planning + QLatin1Char(' ') + AProprietaire);
        AOptions.SetContenuTousDestinataires(QStringLiteral("Veuillez trouver le planning par semaine ") + AProprietaire + QLatin1Char('.'));
    };
    switch (AGenre) {
    case TGenreImp::ProfesseurImp:
        // The teacher himself is the recipient.
        AOptions.Destinataires = BitDestinataire(impDestProfesseur);
        // The teacher is addressed directly, so this wording needs no resource tag and bypasses
        // the two helpers above.
        AOptions.SetObjetTousDestinataires(QStringLiteral("Votre planning par semaine"));
        AOptions.SetContenuTousDestinataires(QStringLiteral("Veuillez trouver votre planning par semaine."));
        break;
    case TGenreImp::ClasseImp:
        // A promotion's planning goes to two kinds of recipients. Their bits are combined, then
        // converted back to the set type.
        AOptions.Destinataires = TypeEmailDestinatairesImp(BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur));
        textes(proprietaire(QStringLiteral("de la promotion"), TypeImpBalise::BaliseImpNomDiplomeTDOption));
        break;
    case TGenreImp::SalleImp:
        // A room's planning goes to the people responsible for it.
        AOptions.Destinataires = BitDestinataire(impDestResponsableSalle);
        textes(proprietaire(QStringLiteral("de la salle"), TypeImpBalise::BaliseImpNomSalle));
        break;
    default:
        // No recipients for the other genres, and the subject and body keep what they held.
        // AjouterCibles creates a mail target for the three genres above, so a genre added there
        // needs its case here too.
        AOptions.Destinataires = 0;
        break;
    }
    // The printout offers exactly the kinds it mails to.
    AOptions.DestinatairesDisponibles = AOptions.Destinataires;
}

} // namespace

// Creates the controls and leaves report, targets and settings to Preparer. AParametres is kept as
// a plain pointer and may be null; it must still be valid when Preparer reads it.
TFicheImpressionPlanningSemaine::TFicheImpressionPlanningSemaine(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase,
                                                                 const TParametresUtilisateur* AParametres,
                                                                 QWidget* AProprietaire)
    : TFicheImpressionGrilleEmploi(AMonde, ABase, QStringLiteral("FicheImpressionPlanningSemaine"), TDispositionFicheGrille(),
                                   AProprietaire),
      FParametres(AParametres)
{
    AjouterPageEmail();
    ConstruirePageContenu();
    ConstruirePageDisposition();
    ConstruirePagePresentation();
    // A missing count is handled like a count of zero. The null test has to come first, as the
    // second test dereferences the pointer.
    if (!FDecompte || FDecompte->NombreRessourcesTotal(FGenreListe) == 0)
        SignalerSansRessource();
}

void TFicheImpressionPlanningSemaine::ConstruirePageContenu()
{
    // The options are passed as a function rather than a reference: the page is built before
    // Preparer sets up the report, so they must be looked up when they are needed.
    ConstruireGroupeDisponibilites(QRect(4, 4, 270, 60), QPoint(8, 18), QPoint(8, 38), 250,
                                   [this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });

    // CibleChangee repeats the top 72 and the height 257 to restore this group after an iCal
    // target. Change them in both places.
    ConstruireGroupeInformationsCours(QRect(4, 72, 270, 257));
    // Inner size of the group above: 270 - 12 = 258 wide and 257 - 25 = 232 high. CibleChangee
    // applies the same margins when it resizes the tree.
    ConstruireArbre(QRect(6, 16, 258, 232));

    // The courses of a promotion's parts, shown for promotions only.
    PanelOptions = ControleFiche<TSXSkinPanel>(Contenu, "PanelOptions", QRect(280, 4, 272, 325));
    GroupBoxCoursAImprimer = GroupeFiche(
        PanelOptions, "GroupBoxCoursAImprimer",
        TxtOuDefaut(u"EcrImpressionEmploiCoursAImprimer", QStringLiteral("Cours à imprimer selon la sélection")),
        QRect(0, 0, 272, 250));
    // Seven boxes in three blocks of 3, 2 and 2. A block's first box sits 20 below the block's own
    // point (20 to 40, 106 to 126, 172 to 192), and further boxes follow at steps of 20.
    ConstruireCasesCours(GroupBoxCoursAImprimer,
                         {{QPoint(20, 40), QPoint(20, 60), QPoint(20, 80), QPoint(20, 126), QPoint(20, 146), QPoint(20, 192),
                           QPoint(20, 212)},
                          246,
                          {QPoint(8, 20), QPoint(8, 106), QPoint(8, 172)},
                          250,
                          QStringLiteral("Cours des parties liées (TD et Options)")},
                         [this] {
                             FiltreDepuisCases();
                             Visibilites();
                         });
}

void TFicheImpressionPlanningSemaine::ConstruirePageDisposition()
{
    GroupBoxDispoBlocs =
        GroupeFiche(Disposition, "GroupBoxDispoBlocs",
                    TxtOuDefaut(u"EcrImpressionPlanningSemaineAgencement", QStringLiteral("Agencement des semaines")),
                    QRect(4, 4, 546, 112));
    LabelNombreParPage = ControleFiche<QLabel>(GroupBoxDispoBlocs, "LabelNombreParPage", QRect(8, 20, 170, 20));
    LabelNombreParPage->setText(
        TxtOuDefaut(u"EcrImpressionEmploiNbreLignesParPage", QStringLiteral("Nombre de lignes par page")) + QStringLiteral(" :"));
    ComboBoxNombreGrilleParPage = ControleFiche<QComboBox>(GroupBoxDispoBlocs, "ComboBoxNombreGrilleParPage", QRect(180, 18, 70, 22));
    // The activated signal is sent for a choice made by the user, not for changes made by code.
    // RemplirSemainesParGrille can therefore clear and refill the list without overwriting the
    // number of weeks.
    QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::activated, this, [this](int) { ChangerSemainesParGrille(); });
    ConstruireCasesSemaines(GroupBoxDispoBlocs, QPoint(8, 46), QPoint(8, 68), QPoint(280, 46));
    // The sentence is split over two controls: the box ends at 280 + 190 = 470 and the label that
    // completes it starts at 472. Moving one means moving the other.
    CheckBoxDureeCoursPlaces =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxDureeCoursPlaces", QStringLiteral("Durée des cours placés sur"), 280, 68, 190);
    ControleFiche<QLabel>(GroupBoxDispoBlocs, "LabelDureeCoursPlacesSuite", QRect(472, 70, 70, 18))
        ->setText(QStringLiteral("chaque semaine"));
    // The preview must be refreshed here because this option alone is enough to force its legend.
    CheckBoxDureeCoursPlaces->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AvecDureeCoursPlaces = ACase.Checked();
        ActualiserVisualisation();
    };

    ConstruireGroupesDisposition(QRect(4, 120, 270, 110), QRect(280, 120, 270, 56), QRect(280, 178, 270, 150));
    ConstruireCasePlagesUtiles(GroupBoxPlageAImprimer, QPoint(8, 126), 250,
                               [this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });

    // Grouping the parts of a promotion with it, offered for a selection of promotions' parts.
    PanelOptionDisposition = ControleFiche<TSXSkinPanel>(Disposition, "PanelOptionDisposition", QRect(4, 234, 270, 70));
    // The group lives in its own panel because Visibilites shows or hides the panel as a whole,
    // and FiltreDepuisCases reads that state to know whether grouping is on offer.
    auto* partie = GroupeFiche(PanelOptionDisposition, "GroupBoxPartieDiplome",
                               TxtOuDefaut(u"EcrImpressionEmploiPartieMemeDiplome", QStringLiteral("Parties d'un même diplôme")),
                               QRect(0, 0, 270, 66));
    CheckBoxRegrouperRessourcesMemeDiplome = CaseFiche(
        partie, "CheckBoxRegrouperRessourcesMemeDiplome",
        TxtOuDefaut(u"EcrImpressionEmploiRegrouperRessource", QStringLiteral("Regrouper par diplôme")) + QLatin1Char(' ') +
            TxtOuDefaut(u"EcrImpressionEmploiRegrouperRessourceLabel", QStringLiteral("sur une même grille")),
        8, 22, 256);
    CheckBoxRegrouperRessourcesMemeDiplome->OnClick = [this](TSXCustomCBRB& ACase) {
        // Grouped, only the diploma's own courses are printed: a user who ticked another course
        // box is told.
        SignalerOptionSuspendue(FGenreListe == TypeGenreListe::GL_Classe && ACase.Checked() && !PanelOptions->isHidden() &&
                                    (FiltreCasesCours() & ~BitEnsembleImp(impAvecClassePourClasse)) != 0,
                                TypeOptionSuspendue::tosContenuGroupementCours, OptionsEmploi());
        // These two calls stay after the warning. Visibilites hides PanelOptions once grouping is
        // ticked, and the warning's test requires that panel not to be hidden.
        FiltreDepuisCases();
        Visibilites();
    };
}

void TFicheImpressionPlanningSemaine::ConstruirePagePresentation()
{
    ConstruireGroupesPresentation(110);
    // Stores the choice in the options; ActualiserRenvois later reads it from there to set the
    // radio buttons.
    ConstruireGroupeRenvois(PlaceRenvoisSemaine, [this](TypeGestionRenvoisImp AChoix) { OptionsEmploi().GestionRenvois = AChoix; });
}

// The order matters: the report comes before the targets, the targets before the mail frame, the
// defaults before the saved settings, and the options before the boxes that display them.
void TFicheImpressionPlanningSemaine::Preparer()
{
    FAvecNoSemainesCalendaires = FMonde.AvecSemainesCalendaires();
    // Without user parameters, the components flag and the session numbering flag keep the values
    // they already had.
    if (FParametres) {
        FAvecComposantes = FParametres->GetAvecComposantes(TConvertisseurGenreImp::GenreListeToGenreRessource(FGenreListe));
        // Any numbering mode other than TNOS_Sans switches numbering on. Defauts copies this flag
        // into the course rendering, so it must be set before that call.
        FEtat.AvecNumeroOrdreSessionCours = FParametres->AfficherNumeroOrdreSessionCours() != TypeNumeroOrdreSeance::TNOS_Sans;
    }
    PreparerRapportEmploi();
    AjouterCibles();
    OptionsEmploi().SetDomaineActif(FMonde.DomaineAffichage());

    // FAvecEmail has just been set by AjouterCibles. The texts are written before the frame
    // exists, and InitialiserCadres later hands the frame these same options.
    if (FAvecEmail) {
        TextesEmail();
        FFrameEnTeteEmail = FairePossede<TFrameImpEnTeteEmail>(ParametresEmail).release();
        FFrameEnTeteEmail->setGeometry(0, 0, 556, 340);
    }
    SetCaption(TitreFenetre(FGenreListe));
    // The promotions alone choose the courses of their parts.
    GroupBoxCoursAImprimer->setVisible(FGenreListe == TypeGenreListe::GL_Classe);
    // Defaults first, then the saved settings on top. In the other order the defaults would wipe
    // out what the user had saved.
    Defauts();
    LireReglages();
    InitialiserCadres();
    // Until this call the boxes do not reflect the settings. Target or data callbacks fired while
    // the frames are initialised reach FiltreDepuisCases, which returns without touching the
    // filter.
    CocherDepuisOptions();
    Visibilites();
    RemplirSemainesParGrille();
    ActualiserPageVisualisation();
    FinirPreparation();
    RemplirArbre(true, false);
}

void TFicheImpressionPlanningSemaine::AjouterCibles()
{
    // The printer target is added first because the mail target below takes over its printer
    // options.
    TCibleRapportImprimanteOV& cibleImprimante = AjouterCiblesImprimanteEtPDF();
    // Mailing needs both the user's right and one of the three genres for which
    // TextesEmailPlanning has texts and recipients.
    FAvecEmail = FDroits.ActivationEnvoiMails &&
                 (FGenreImp == TGenreImp::ProfesseurImp || FGenreImp == TGenreImp::ClasseImp || FGenreImp == TGenreImp::SalleImp);
    if (FAvecEmail) {
        // No sender is handed to the dialogs yet: the target says so when it is launched.
        auto mail = FairePossede<TCibleMailImprimanteOVEmploi>(*FRapport, FMonde.Imprimante(), FBase, nullptr,
                                                               FMonde.Imprimantes(), FMonde.Dialogues());
        // The plain pointer is taken before the move, which empties the owning one. From then on
        // the list of targets owns the object, and FCibleMail is valid as long as the list keeps
        // it.
        FCibleMail = mail.get();
        FCibleMail->SetOptionsImprimante(cibleImprimante.OptionsImprimante());
        FCibles->AjouterCible(std::move(mail), TypeCibleRapport::impCibleMail);
    }
    // Outside the mail condition: the call is made whether or not the user may send mails.
    AjouterCibleICAL();
}

void TFicheImpressionPlanningSemaine::TextesEmail()
{
    if (FCibleMail)
        TextesEmailPlanning(FCibleMail->OptionsEmailOV(), FGenreImp);
}

// Starting values, meant to be overwritten by LireReglages. It relies on the calendar week and
// session numbering flags that Preparer fills in beforehand.
void TFicheImpressionPlanningSemaine::Defauts()
{
    TOptionsImprimableEmploi& options = OptionsEmploi();
    options.AvecSemainesCalendaires = FAvecNoSemainesCalendaires;
    TRenduCoursOV& rendu = options.RenduCoursOV();
    rendu.InsertSessions = FEtat.AvecNumeroOrdreSessionCours;
    options.NbGrillesMaxParPage = 1;
    // A slice is one week here, so with one grid per page the starting layout prints up to ten
    // weeks on a page.
    options.NbTranchesParGrille = 10;
    FRapport->Options().NomDuJob = QStringLiteral("Planning par semaine");
    FRapport->Options().NbRepetitionsPourMassicotage = 1;
    FFrameCible->SetCibleCourante(TypeCibleRapport::impCibleImprimante);
    options.RenduGrille.IgnorerLegendesHorairesSiGrilleVide = true;
    options.RenduGrille.SeulementHorairesUtiles = true;
    options.GrilleAImprimer = TGrille::impUneLigneParSemaine;
    options.AutoriserSautPageAnticipe = true;
    options.AutoriserRepetitionGrilles = false;
    options.AvecPeriodesCalendrierEnBasPage = false;
    options.OptimiserNbGrillesParPage = false;
    SansGenreImprime(rendu, FGenreImp);
}

void TFicheImpressionPlanningSemaine::LireReglages()
{
    // The settings read may carry another grid type, so the assignment below has to stay after
    // this call.
    LireReglagesSaufManquants();
    // The grid is always one line a week here.
    OptionsEmploi().GrilleAImprimer = TGrille::impUneLigneParSemaine;
}

// Applies another set of settings to a dialog that is already prepared: it repeats the reading and
// display steps of Preparer but keeps the report, the targets and the frames.
void TFicheImpressionPlanningSemaine::RechargerReglages(TProprietes& AReglages)
{
    if (!FPrepare)
        return;
    SetOptionsFiche(&AReglages);
    // Blocks the filter while the frames are refreshed. Otherwise a callback could write the old
    // ticks over the filter just read. CocherDepuisOptions lifts the block.
    FCasesChargees = false;
    LireReglages();
    MontrerOngletActif();
    ActualiserCadresDepuisOptions([this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });
    // The rendering tree is optional here, so it is brought in line with the new settings only if
    // it exists.
    if (FChoixRendu) {
        FChoixRendu->DeployerTree(OptionsEmploi().RenduCoursOV());
        FChoixRendu->InitialiserTreeSelonRendu(OptionsEmploi().RenduCoursOV());
    }
    CocherDepuisOptions();
    Visibilites();
    RemplirSemainesParGrille();
    ActualiserPageVisualisation();
}

// Connects the frames to the report and the preview. It runs after the settings have been read, so
// the frames start from the final options, and before the boxes are ticked.
void TFicheImpressionPlanningSemaine::InitialiserCadres()
{
    InitialiserCadreCible([this] { CibleChangee(); }, [this] { ActualiserPageVisualisation(); });
    // The display printed (the second identifier, after the tab) gives the title its tags.
    FFramePage->Init(*FRapport, Visualisation1, false, {}, TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(FGenreImp),
                     Identifiants().value(1));
    InitialiserCadreDisposition(OptionsEmploi(), [this](QWidget*) { DispositionChangee(); }, true);
    FFrameDisposition->SetPositionDatesVisibilite(true);
    FFramePresentation->Initialisation(*FRapport, Visualisation1, FMonde.AvecSitesActifs());
    PreterPanneauxPresentation();
    // A grid line stands for a week here, so the frame's box for outlining days is given a caption
    // about weeks.
    FFramePresentation->SetCaptionCBCadreJours(
        TxtOuDefaut(u"EcrImpressionEmploiEncadrerSemaines", QStringLiteral("Encadrer les semaines")));
    InitialiserCadreDomaine([this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); }, FAvecNoSemainesCalendaires);
    if (FFrameEnTeteEmail && FCibleMail)
        FFrameEnTeteEmail->Init(FCibleMail->OptionsEmailOV(), FGenreImp);
    if (FDecompte)
        FFrameChoixDonnees->Init(
            *FDecompte, FGenreListe, FAvecComposantes,
            [this](QWidget*) {
                // Choosing resources by selection while grouping is offered and ticked suspends an
                // option, and the user is told. The hidden test keeps a tick left in a hidden
                // panel from raising the message.
                SignalerOptionSuspendue(FFrameChoixDonnees->ChoixDonnees() == TypeChoixDonneesImp::impSelection &&
                                            FGenreImp == TGenreImp::ClasseImp && !PanelOptionDisposition->isHidden() &&
                                            CheckBoxRegrouperRessourcesMemeDiplome->Checked(),
                                        TypeOptionSuspendue::tosDispoGroupementParties, OptionsEmploi());
            },
            [this] {
                FiltreDepuisCases();
                Visibilites();
            });
    MontrerOptionsCadres();
    FFrameCible->Actualisation();
}

// The reverse of FiltreDepuisCases: copies the options to the controls. It must run after each
// reading of the settings, and before the filter may be written from the boxes again.
void TFicheImpressionPlanningSemaine::CocherDepuisOptions()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    CocherCasesDisponibilites(o);
    CocherCaseSansClic(*CheckBoxPlagesUtiles, o.RenduGrille.SeulementHorairesUtiles);
    FEtat.QueSemainesUtiles = o.RenduGrille.SeulementTranchesUtiles;
    CocherCaseSansClic(*CheckBoxSemaineSansCours, o.RenduGrille.SeulementTranchesUtiles);
    CocherCaseSansClic(*CheckBoxLibSemaineEnNumero, o.AvecLibelleSemaineEnNumero);
    CocherCaseSansClic(*CheckBoxDureeCoursPlaces, o.AvecDureeCoursPlaces);
    CocherCaseSansClic(*CheckBoxMaximiserLigne, o.OptimiserNbTranchesParPage);
    ActualiserRenvois();
    // Grouping excludes the other course choices. A saved filter holding grouping plus linked
    // courses is cut down to the promotion's own courses plus grouping, the same rule
    // FiltreDepuisCases applies.
    if (ContientImp(o.FiltreCours, impRegrouperRessourcesMemeClasse))
        o.FiltreCours =
            TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse));
    const TypeOptionsFiltreCours f = o.FiltreCours;
    CocherCaseSansClic(*CheckBoxRegrouperRessourcesMemeDiplome, ContientImp(f, impRegrouperRessourcesMemeClasse));
    CocherCasesCours(f);
    // Set last, once all boxes show the options; from here on FiltreDepuisCases may write the
    // filter.
    FCasesChargees = true;
}

void TFicheImpressionPlanningSemaine::FiltreDepuisCases()
{
    // Before the boxes show the settings read, they would overwrite the saved filter.
    if (!FCasesChargees)
        return;
    TOptionsImprimableEmploi& o = OptionsEmploi();
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
    // whenever another tab is in front, and the grouping would then be lost from the filter.
    const bool regroupementOffert = !PanelOptionDisposition->isHidden();
    uint32_t f = 0;
    if (regroupementOffert && CheckBoxRegrouperRessourcesMemeDiplome->Checked())
        f |= BitEnsembleImp(impRegrouperRessourcesMemeClasse);
    // The grouping's components box is never shown here: its member stays.
    f |= BitEnsembleImp(impAvecComposantePourGroupe);
    // Adds the members of the ticked course boxes to those gathered so far.
    f |= FiltreCasesCours();
    // Grouping replaces the filter instead of adding to it: with grouping and two linked course
    // boxes ticked, the result holds just two members. When the panel is hidden, its tick is
    // ignored and the course boxes decide.
    if (regroupementOffert && ContientImp(f, impRegrouperRessourcesMemeClasse))
        f = BitEnsembleImp(impAvecClassePourClasse) | BitEnsembleImp(impRegrouperRessourcesMemeClasse);
    o.FiltreCours = TypeOptionsFiltreCours(f);
}

// Decides which option panels are shown from the genre, the data choice, the target and the
// grouping box. FiltreDepuisCases and the warnings read the resulting panel states.
void TFicheImpressionPlanningSemaine::Visibilites()
{
    PanelOptions->setVisible(FGenreListe != TypeGenreListe::GL_Eleve);
    bool regroupement = false;
    const TypeCibleRapport cible = CibleCourante();
    // Grouping is offered for promotions chosen by selection and sent to the printer or to PDF;
    // with a mail or iCal target the panel goes away.
    if (FGenreListe == TypeGenreListe::GL_Classe && FFrameChoixDonnees->ChoixDonnees() == TypeChoixDonneesImp::impSelection &&
        (cible == TypeCibleRapport::impCibleImprimante || cible == TypeCibleRapport::impCiblePDF)) {
        // Parts of promotions selected besides whole promotions.
        const TypeDecompteImp& selection = FFrameChoixDonnees->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impSelection);
        // Compares the whole promotions with everything selected. Two promotions and three parts
        // give 2 < 5, so grouping is offered; two promotions alone give 2 < 2, and an empty
        // selection 0 < 0, so it is not.
        regroupement = selection.GetDecompte(0) < selection.Total();
        // Grouping fixes the course filter, so the course boxes would have no effect and their
        // panel is hidden.
        if (regroupement && CheckBoxRegrouperRessourcesMemeDiplome->Checked())
            PanelOptions->setVisible(false);
    }
    PanelOptionDisposition->setVisible(regroupement);
}

void TFicheImpressionPlanningSemaine::RemplirSemainesParGrille()
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    FFrameDisposition->SetLabelTranche(TxtOuDefaut(u"SupConstSemaines1", QStringLiteral("Semaines")));
    CheckBoxSemaineSansCours->setVisible(true);
    CheckBoxSemaineSansCours->setEnabled(true);
    // With a single week per grid the box is disabled. ChangerSemainesParGrille applies the same
    // rule when the user picks another number.
    CheckBoxMaximiserLigne->setEnabled(o.NbTranchesParGrille > 1);
    // This method runs again when settings are reloaded; without clearing, the 49 entries would be
    // listed twice.
    ComboBoxNombreGrilleParPage->clear();
    for (int n = 1; n <= SemainesParGrilleMax; ++n)
        ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
    // A value outside the list selects nothing.
    ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbTranchesParGrille));
    FFramePresentation->SetVisibleCBCadreHoraire(false);
    if (TFrameImpPageTitre* titre = FFramePage->FramePageTitre())
        titre->ActualiserOptionsTitre(false, true, false, true);
    ActualiserRenvois();
}

void TFicheImpressionPlanningSemaine::ChangerSemainesParGrille()
{
    // Without a selected entry currentData() is an invalid QVariant, which toInt() turns into 0,
    // and the option is left as it is. Picking 12 stores 12.
    const int32_t n = ComboBoxNombreGrilleParPage->currentData().toInt();
    if (n <= 0)
        return;
    OptionsEmploi().NbTranchesParGrille = n;
    CheckBoxMaximiserLigne->setEnabled(n > 1);
    // The preview draws one label per week, so it must follow the new number.
    ActualiserVisualisation();
    ActualiserRenvois();
}

void TFicheImpressionPlanningSemaine::ActualiserRenvois()
{
    const TypeGestionRenvoisImp renvois = OptionsEmploi().GestionRenvois;
    // A line a week leaves room under each grid: every choice stays offered.
    RadioButtonRenvoisCumules->setEnabled(true);
    RadioButtonRenvoisGrille->setEnabled(true);
    LabelInfoNbLignesSousGrille->setEnabled(true);
    // With the default texts the label reads "(max. 3 lignes)". The 3 is fixed text and is not
    // taken from the options.
    LabelInfoNbLignesSousGrille->setText(QStringLiteral("(") + TxtOuDefaut(u"EcrImpressionEmploiMax", QStringLiteral("max.")) +
                                         QStringLiteral(" 3 ") + TxtOuDefaut(u"EcrImpressionEmploiLignes", QStringLiteral("lignes")) +
                                         QStringLiteral(")"));
    CocherRadiosRenvois(renvois);
}

// Adapts the dialog to the chosen target: the report is redirected, then tabs, buttons and groups
// follow, and lastly the course filter and option panels are brought up to date.
void TFicheImpressionPlanningSemaine::CibleChangee()
{
    const TypeCibleRapport cible = CibleCourante();
    FRapport->SetCibleRapport(FCibles->GetCible(cible), cible);
    PageControl1->setTabVisible(PageControl1->indexOf(ParametresEmail), FAvecEmail && cible == TypeCibleRapport::impCibleMail);
    // An iCal export has no printed page, so the page, layout and presentation tabs disappear
    // along with the preview controls.
    const bool ical = cible == TypeCibleRapport::impCibleICAL;
    for (QWidget* onglet : {Page, Disposition, Presentation})
        PageControl1->setTabVisible(PageControl1->indexOf(onglet), !ical);
    ButtonApercu->setVisible(!ical);
    PanelApercuDispo->setVisible(!ical);
    GroupBoxIndisponibilites->setVisible(!ical);
    // For iCal the course group grows into the space of the hidden unavailability group: from top
    // 72 and height 257 to top 4 and height 325. Both end at 329, so the bottom edge stays put.
    const QRect geometrie = GroupBoxInformationsCours->geometry();
    if (ical)
        GroupBoxInformationsCours->setGeometry(geometrie.x(), PanelOptions->y(), geometrie.width(), PanelOptions->height());
    else
        GroupBoxInformationsCours->setGeometry(geometrie.x(), 72, geometrie.width(), 257);
    // The tree does not follow its group by itself. It is recomputed after the group: 257 - 25 =
    // 232 high normally, 325 - 25 = 300 for iCal.
    VCLTreeControl1->setGeometry(6, 16, GroupBoxInformationsCours->width() - 12, GroupBoxInformationsCours->height() - 25);
    FFramePage->ActualiserMarges();
    NommerBoutonImprimer();
    SuivreOrientationForcee();
    FiltreDepuisCases();
    Visibilites();
}

void TFicheImpressionPlanningSemaine::DispositionChangee()
{
    // The caption of this box depends on whether hours run along the lines, so it is renewed
    // whenever the layout changes.
    CheckBoxMaximiserLigne->SetCaption(LibelleMaximiser(OptionsEmploi().RenduGrille.HorairesEnLignes));
    FFramePage->ActualiserMarges();
    ActualiserPageVisualisation();
}

void TFicheImpressionPlanningSemaine::ActualiserVisualisation()
{
    // Handlers can call this before a report exists; there is then nothing to draw.
    if (!FRapport)
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    QStringList semaines;
    // The labels are plain ranks, not real calendar weeks: a value of 3 gives "S 1", "S 2", "S 3",
    // whichever weeks will be printed.
    for (int32_t n = 1; n <= o.NbTranchesParGrille; ++n)
        semaines << QStringLiteral("S %1").arg(n);
    Visualisation1->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::EmploiDuTemps);
    Visualisation1->SetItems1(semaines);
    const bool paysage = FRapport->Options().Orientation == TPrinterOrientation::poLandscape;
    Visualisation1->SetFormat(paysage ? TSXSkinImpressionPrevi::TFormat::Paysage : TSXSkinImpressionPrevi::TFormat::Portrait);
    // Asks the report's own block distributor how one block fits the current orientation, and uses
    // the width and height of the answer as the preview's counts across and down.
    const QSize repartition = FRapport->RepartiteurBloc().RepartirBlocs(1, FRapport->Options().Orientation);
    Visualisation1->SetNombreX(repartition.width());
    Visualisation1->SetNombreY(repartition.height());
    // Either option is enough to force the legend in the preview, even if the other is off.
    Visualisation1->SetForcerAvecLegende(o.AvecDureeCoursPlaces || o.AvecLibelleSemaineEnNumero);
}

// After a launch the course filter is set again from the boxes, so the options match what the
// dialog shows.
void TFicheImpressionPlanningSemaine::ApresLancement()
{
    FiltreDepuisCases();
}

} // namespace orv
