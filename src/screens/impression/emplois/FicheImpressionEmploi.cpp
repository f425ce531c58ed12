/*
 * Runs the dialog that prints, mails or publishes timetables, keeping its controls and one set of
 * print options in step. The constructor makes the controls; Preparer then sets up the report and
 * its targets, writes defaults, reads the saved settings over them and ticks the boxes from the
 * result. From then on a click writes its option and, where other controls depend on it, goes
 * through AppliquerDisposition, ActualiserRenvois or ActualiserGroupesOptions, which show, enable
 * or correct them. The course filter is rebuilt from its boxes only once they show the saved one,
 * which FCasesFiltreCochees records.
 */
#include "screens/impression/emplois/FicheImpressionEmploi.h"

#include "screens/impression/emplois/ControlesFicheGrille.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "domain/ressources/Ressource.h"
#include "printing/communs/MembresRessources.h"
#include "printing/communs/TableCardinalObjet.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/aides/OptionsTitre.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cadres/FrameImpGrilleDisposition.h"
#include "printing/cadres/FrameImpGrillePage.h"
#include "printing/cadres/FrameImpGrillePresentation.h"
#include "printing/cadres/PlagesGrilleImp.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ImpChoixRenduClient.h"
#include "printing/communs/MessageOptionsGrille.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"
#include "printing/publicationhtml/MondePublicationHTML.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/cibleemail/CibleMailImprimanteOVEmploi.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsFonctionnels.h"
#include "values/conteneurs/TableauIndices.h"

#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QPoint>
#include <QShowEvent>

#include <exception>

namespace orv {

namespace {

using TGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;


// The timetable dialog's shell: the target first, the period above the pages, the sketch
// straight on the client area.
TDispositionFicheGrille DispositionEmploi()
{
    // The blocks follow one another down the client area with small gaps: the target ends at 4 +
    // 118 = 122 and the data choice starts at 124, the period runs from 204 to 272 and the pages
    // start at 276. The sketch stands right of the pages, at 8 + 560 + 8 = 576, and its 184 pixels
    // end at 760, the right edge of the frames above. A change of one height means moving the
    // blocks below it.
    TDispositionFicheGrille d;
    d.Cible = QRect(8, 4, 752, 118);
    d.ChoixDonnees = QRect(8, 124, 752, 78);
    d.Periode = QRect(8, 204, 752, 68);
    d.HauteurCadreDomaine = 50;
    d.Pages = QRect(8, 276, 560, 360);
    d.HauteurCadrePage = 340;
    d.Apercu = QRect(576, 290, 184, 250);
    d.PanneauApercu = false;
    return d;
}

// The footnotes in the order of the choices, the note beside "Sous chaque grille".
const TPlaceRenvois PlaceRenvoisEmploi{QRect(280, 202, 270, 130),
                                 {TypeGestionRenvoisImp::impRenvoisAucun, TypeGestionRenvoisImp::impRenvoisSousBloc,
                                  TypeGestionRenvoisImp::impRenvoisApresPage, TypeGestionRenvoisImp::impRenvoisCumulesALaFin},
                                 18, 250, QRect(160, 40, 104, 20)};

// The settings a course grid's resource prints with, by its print genre.
QString CleReglagesGenre(TypeGenreRessourceGrilleImp AGenre)
{
    // Promotions, TD parts and options share the diploma settings through the default branch,
    // which also takes any genre without a case of its own here.
    switch (AGenre) {
    case TypeGenreRessourceGrilleImp::ProfesseurImp:
        return QStringLiteral("ImpEnseignantOZM");
    case TypeGenreRessourceGrilleImp::GroupeImp:
        return QStringLiteral("ImpGroupeOZM");
    case TypeGenreRessourceGrilleImp::SalleImp:
        return QStringLiteral("ImpSalleOZM");
    default:
        return QStringLiteral("ImpDiplomeOZM");
    }
}

// A teacher by his name and first name, any other resource by its name.
QString NomRessource(TBaseXiOV& ABase, uint32_t ARessource)
{
    // The existence test comes before Get: an unknown number gives an empty text, and the label in
    // Preparer then ends after its own words. A teacher without a first name gets the bare name,
    // with no trailing blank.
    if (!ABase.XiRessource()->Existe(ARessource))
        return QString();
    const TypeRessource r = ABase.XiRessource()->Get(ARessource);
    if (r.Genre == TypeGenreRessource::Professeur && !r.Prenom.isEmpty())
        return r.Nom + QLatin1Char(' ') + r.Prenom;
    return r.Nom;
}

// The resource genre of the grids printed, which chooses the page title's tags: the list's
// own for a resource list (students' pages titled with the student), the genre of the grid's
// resource for the course grid.
TypeGenreRessourceGrille GenreGrille(TypeGenreListe AListe, TypeGenreRessourceGrilleImp AGenre)
{
    // The list's genre is tried first and the print genre decides only when that gives RG_Aucun. A
    // student then goes through the list converter with GL_Eleve, so his course grid gets the same
    // genre as a students' list.
    TypeGenreRessourceGrille genre = TConvertisseurGenreImp::GenreListeToGenreRessourceGrille(AListe);
    if (genre == TypeGenreRessourceGrille::RG_Aucun)
        genre = AGenre == TypeGenreRessourceGrilleImp::EleveImp
                    ? TConvertisseurGenreImp::GenreListeToGenreRessourceGrille(TypeGenreListe::GL_Eleve)
                    : TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(AGenre);
    return genre;
}

QString TitreFenetre(TypeGenreListe AGenre, bool AHTML)
{
    // The genre counts for prints only: a publication of rooms and one of teachers bear the same
    // title.
    if (AHTML)
        return TxtOuDefaut(u"EcrImpressionEmploiHTMLTitreFenetreOzm", QStringLiteral("Publication des emplois du temps"));
    using G = TypeGenreListe;
    return TexteSelonGenre(
        AGenre,
        {{G::GL_Professeur, u"EcrImpressionEmploiTitreFenetreOzmEnseignants", "Impression des emplois du temps des enseignants"},
         {G::GL_Classe, u"EcrImpressionEmploiTitreFenetreOzmDiplomes", "Impression des emplois du temps des promotions"},
         {G::GL_Eleve, u"EcrImpressionEmploiTitreFenetreOzmEleves", "Impression des emplois du temps des étudiants"},
         {G::GL_Groupe, u"EcrImpressionEmploiTitreFenetreOzmRegroupements", "Impression des emplois du temps des regroupements"},
         {G::GL_Salle, u"EcrImpressionEmploiTitreFenetreOzmSalles", "Impression des emplois du temps des salles"}},
        {G::GL_Aucune, u"EcrImpressionEmploiTitreFenetreOzm", "Impression des emplois du temps"});
}

// "Par enseignant", "Par salle"...: the order of the grids resource after resource.
QString TexteParRessource(TypeGenreRessourceGrilleImp AGenre)
{
    using G = TypeGenreRessourceGrilleImp;
    // The text goes on the first button of both the week and the month pair, whose second button
    // orders by time instead. Promotions, TD parts and options have no case and read as diplomas.
    switch (AGenre) {
    case G::ProfesseurImp:
        return TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParEnseignant", QStringLiteral("Par enseignant"));
    case G::GroupeImp:
        return TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParGroupe", QStringLiteral("Par regroupement"));
    case G::SalleImp:
        return TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParSalle", QStringLiteral("Par salle"));
    case G::EleveImp:
        return TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParEtudiant", QStringLiteral("Par étudiant"));
    default:
        return TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParDiplome", QStringLiteral("Par diplôme"));
    }
}

} // namespace

// Builds the controls and finds out whether there is something to print; the states and texts that
// depend on the report come later, in Preparer. The closing test checks that FDecompte exists
// before counting with it. A course grid is judged by its resource number, where 0 stands for
// none, and any other dialog by the number of resources of its list's genre.
TFicheImpressionEmploi::TFicheImpressionEmploi(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, QWidget* AProprietaire)
    : TFicheImpressionGrilleEmploi(AMonde, ABase, QStringLiteral("FicheImpressionEmploi"), DispositionEmploi(), AProprietaire)
{
    // The month editor and its counter lie in the same box as the weeks and start hidden.
    // AppliquerDisposition swaps them with the week frame when the month layout is chosen or left.
    DomaineMoisImp = ControleFiche<TSXSkinCustomDomaine>(GroupBoxParSemaine, "DomaineMoisImp", QRect(4, 16, 690, 46));
    DomaineMoisImp->hide();
    // PreparerEditeurMois calls MoisModifies as well, so the option and the counter are filled by
    // the same path on opening and on a change.
    DomaineMoisImp->SurPostModificationDomaine = [this](TSXSkinCustomDomaine&) { MoisModifies(); };
    PanelCompteurMois = ControleFiche<QLabel>(GroupBoxParSemaine, "PanelCompteurMois", QRect(700, 28, 44, 20));
    PanelCompteurMois->setAlignment(Qt::AlignCenter);
    PanelCompteurMois->hide();

    // The mails' subject and text: shown for the e-mail target only.
    AjouterPageEmail();
    ConstruirePageContenu();
    ConstruirePageDisposition();
    ConstruirePagePresentation();
    PanelNomRessourceCoursCourant =
        ControleFiche<QLabel>(GroupBoxChoixDonnees, "PanelNomRessourceCoursCourant", QRect(10, 24, 730, 24));
    PanelNomRessourceCoursCourant->hide();
    // Beside the data choice: publish again only the timetables changed since the last run.
    CheckBoxImpressionOZMModifie = CaseFiche(
        GroupBoxChoixDonnees, "CheckBoxImpressionOZMModifie",
        QStringLiteral("Uniquement celles dont l'emploi du temps a été modifié depuis la dernière impression"), 300, 22, 444);
    CheckBoxImpressionOZMModifie->hide();
    // The option is written by the click alone. The box is of use for a publication:
    // CocherDepuisOptions shows it then and hides it for the other prints.
    CheckBoxImpressionOZMModifie->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().GenererEmploisModifies = ACase.Checked();
    };
    // A course grid prints the resource it shows; nothing when it shows none.
    const bool grilleCours = EstGrilleCours();
    if (grilleCours) {
        // When the grid shows several resources, the first one is kept.
        const std::vector<uint32_t> ressources = FMonde.RessourcesGrilleAffichee();
        FNumeroRessourceGrille = ressources.empty() ? 0 : ressources.front();
    }
    // Nothing to print: no lists yet, or no resource of the list's genre in the base.
    if (!FDecompte || (grilleCours ? FNumeroRessourceGrille == 0 : FDecompte->NombreRessourcesTotal(FGenreListe) == 0))
        SignalerSansRessource();
}

// Lays out controls that are not shown together: the course filters, the apprenticeship box and
// the groupings' reminder share the left column, and ActualiserGroupesOptions and CibleChangee
// choose among them. The handlers ask OptionsEmploi() at the time of the click instead of keeping
// a reference, so they do not depend on the options that stood when the page was built.
void TFicheImpressionEmploi::ConstruirePageContenu()
{
    ConstruireCasesDisponibilites(Contenu, QPoint(10, 10), QPoint(220, 10), 200,
                                  [this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });
    // The related courses a grid takes, by the kind of resource it prints: a grouping's
    // components, a diploma's TD parts and options, a part's diploma and linked parts.
    PanelOptionsDiplome = ControleFiche<QWidget>(Contenu, "PanelOptionsDiplome", QRect(0, 34, 320, 236));
    const QString coursDiplome = TxtOuDefaut(u"EcrImpressionEmploiCoursDiplome", QStringLiteral("Cours du diplôme"));
    const QString partiesLiees =
        TxtOuDefaut(u"EcrImpressionEmploiCoursPartiesLiees", QStringLiteral("Cours des parties liées (TD et Options)"));
    // One line for each kind of resource, with up to three boxes. An entry carries the address of
    // the member that will hold the box, so the loop below creates the control and fills the
    // member in one go. A line with fewer boxes leaves its last entries zero-initialised, and
    // their null Case tells the loop to skip them. The grouping's line must stay first, as
    // ActualiserGroupesOptions knows it by index 0.
    const struct
    {
        const char* NomLabel;
        const char16_t* CleLabel;
        const char* DefautLabel;
        struct
        {
            TSXSkinCheckBox** Case;
            const char* Nom;
            QString Caption;
            TypeOptionFiltreCours Option;
        } Cases[3];
    } rangees[] = {
        {"LabelPourUnRegroupement",
         u"EcrImpressionEmploiPourRegroupement",
         "Pour un regroupement :",
         {{&CheckBoxPourRegroupementCoursComposantes, "CheckBoxPourRegroupementCoursComposantes",
           TxtOuDefaut(u"EcrImpressionEmploiCoursComposantes", QStringLiteral("Cours des composantes")),
           impAvecComposantePourGroupe}}},
        {"LabelPourUnDiplome",
         u"EcrImpressionEmploiPourDiplome",
         "Pour un diplôme :",
         {{&CheckBoxPourDiplomeCoursDiplome, "CheckBoxPourDiplomeCoursDiplome", coursDiplome, impAvecClassePourClasse},
          {&CheckBoxPourDiplomeCoursTD, "CheckBoxPourDiplomeCoursTD",
           TxtOuDefaut(u"EcrImpressionEmploiCoursTD", QStringLiteral("Cours des TD")), impAvecPartiePourClasse},
          {&CheckBoxPourDiplomeCoursOptions, "CheckBoxPourDiplomeCoursOptions",
           TxtOuDefaut(u"EcrImpressionEmploiCoursOptions", QStringLiteral("Cours des options")), impAvecOptionPourClasse}}},
        {"LabelPourUnTD",
         u"EcrImpressionEmploiPourTD",
         "Pour un TD :",
         {{&CheckBoxPourTDCoursDiplome, "CheckBoxPourTDCoursDiplome", coursDiplome, impAvecClassePourPartie},
          {&CheckBoxPourTDCoursPartiesLies, "CheckBoxPourTDCoursPartiesLies", partiesLiees, impAvecPartiePourPartie}}},
        {"LabelPourUneOption",
         u"EcrImpressionEmploiPourOption",
         "Pour une option :",
         {{&CheckBoxPourOptionCoursDiplome, "CheckBoxPourOptionCoursDiplome", coursDiplome, impAvecClassePourOption},
          {&CheckBoxPourOptionCoursPartiesLies, "CheckBoxPourOptionCoursPartiesLies", partiesLiees, impAvecPartiePourOption}}},
    };
    // The filter boxes share one handler, which works out the filter from the ticks of the whole
    // set, so a handler need not know which box was clicked.
    const auto filtre = [this](TSXCustomCBRB&) { FiltreDepuisCases(); };
    for (const auto& r : rangees) {
        auto* rangee = ControleFiche<QWidget>(PanelOptionsDiplome, "RangeeFiltre", QRect());
        auto* label = ControleFiche<QLabel>(rangee, r.NomLabel, QRect(10, 0, 300, 18));
        label->setText(TxtOuDefaut(QStringView(r.CleLabel), QString::fromUtf8(r.DefautLabel)));
        // A row is 18 pixels of label, 20 for each box and 2 of margin: the diploma's three boxes
        // give 18 + 60 + 2 = 80, the grouping's single box 40. The position is left to
        // ActualiserGroupesOptions, since it depends on the rows shown.
        int y = 18;
        for (const auto& c : r.Cases) {
            if (!c.Case)
                continue;
            *c.Case = CaseFiche(rangee, c.Nom, c.Caption, 20, y, 296);
            (*c.Case)->OnClick = filtre;
            // Pairs the box with its filter bit. FiltreDepuisCases writes the filter from this
            // list and CocherDepuisOptions ticks the boxes from it, so a box added to the table
            // takes part in both directions.
            FCasesFiltre.push_back({*c.Case, c.Option});
            y += 20;
        }
        rangee->resize(320, y + 2);
        FRangeesFiltre.push_back(rangee);
    }
    CheckBoxRegrouperRessourcesMemeDiplome =
        CaseFiche(Contenu, "CheckBoxRegrouperRessourcesMemeDiplome",
             TxtOuDefaut(u"EcrImpressionEmploiRegrouperRessource", QStringLiteral("Regrouper par diplôme")), 10, 270);
    CheckBoxRegrouperRessourcesMemeDiplome->OnClick = [this](TSXCustomCBRB& ACase) {
        // Grouped, the promotions print the diploma's courses only: the other filter boxes are
        // left out, which the user is told when he had ticked one.
        bool filtreCoche = false;
        // Looks at the ticks and not at FiltreCours, which FiltreDepuisCases overwrites below when
        // grouping applies. The ticks themselves are left alone, so clearing the grouping box
        // brings back the filter they describe.
        for (const TCaseFiltre& c : FCasesFiltre)
            filtreCoche = filtreCoche || c.Case->Checked();
        SignalerOptionSuspendue(ACase.Checked() && FGenreListe == TypeGenreListe::GL_Classe && filtreCoche,
                                TypeOptionSuspendue::tosContenuGroupementCours, OptionsEmploi());
        // Comes first because it decides whether the grouping box is shown, and
        // ActualiserGroupesOptions reads that visibility to show or hide the filter rows.
        FiltreDepuisCases();
        ActualiserGroupesOptions();
    };
    // The teachers' apprenticeship control, under their grids.
    OptionsCCCA = GroupeFiche(Contenu, "OptionsCCCA", TxtOuDefaut(u"EcrImpressionEmploiOptionsCCCA", QStringLiteral("Options CCCA")),
                         QRect(4, 34, 312, 66));
    CheckBoxImprimerRecapitulatifCCCA =
        CaseFiche(OptionsCCCA, "CheckBoxImprimerRecapitulatifCCCA",
             TxtOuDefaut(u"EcrImpressionEmploiRecapCCCA", QStringLiteral("Imprimer le récapitulatif CCCA")), 8, 18, 296);
    CheckBoxAvecCumulDebutAnnee =
        CaseFiche(OptionsCCCA, "CheckBoxAvecCumulDebutAnnee",
             TxtOuDefaut(u"EcrImpressionEmploiCumulCCCA", QStringLiteral("Avec le cumul depuis le début de l'année")), 20, 40,
             284);
    CheckBoxImprimerRecapitulatifCCCA->OnClick = [this](TSXCustomCBRB& ACase) {
        // Written first, so that the test which opens the cumulative box sees the new choice and
        // not the one before the click.
        OptionsEmploi().AvecRecapitulatifCCCAPourProf = ACase.Checked();
        CheckBoxAvecCumulDebutAnnee->setEnabled(OptionsEmploi().AvecRecapitulatifCCCAPourProfRequisEtValide());
    };
    CheckBoxAvecCumulDebutAnnee->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AvecCumulDebutAnneePourProf = ACase.Checked();
    };
    // The groupings' components, listed under their grids.
    OptionsRegroupement = GroupeFiche(Contenu, "OptionsRegroupement",
                                 TxtOuDefaut(u"EcrImpressionEmploiRappel", QStringLiteral("Rappel")), QRect(4, 274, 312, 44));
    CheckBoxListeComposant = CaseFiche(OptionsRegroupement, "CheckBoxListeComposant",
                                  TxtOuDefaut(u"EcrImpressionEmploiRappelComposantesBasDePage",
                                              QStringLiteral("Rappel des composantes en bas de page")),
                                  8, 18, 296);
    CheckBoxListeComposant->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AvecCompositionRegroupements = ACase.Checked();
    };
    ConstruireGroupeInformationsCours(QRect(322, 4, 230, 326));
    ConstruireArbre(QRect(6, 20, 218, 300));
    CBIgnorerCalendrierVide = CaseFiche(Contenu, "CBIgnorerCalendrierVide",
                                   QStringLiteral("Ne pas générer d'iCal si l'emploi du temps est vide"), 10, 296, 306);
    CBIgnorerCalendrierVide->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().IgnorerCalendrierVide = ACase.Checked(); };
}

// The right-hand column has fewer places than boxes: the heights 64, 108 and 130 each serve boxes
// of different layouts, and AppliquerDisposition shows those of the chosen one. A box moved or
// added here needs its visibility settled there, or two would lie on top of each other.
void TFicheImpressionEmploi::ConstruirePageDisposition()
{
    ConstruireGroupesDisposition(QRect(4, 4, 270, 110), QRect(280, 4, 270, 56), QRect(280, 62, 270, 76));
    ConstruireCasePlagesUtiles(Disposition, QPoint(284, 140), 260,
                               [this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });

    GroupBoxDispoBlocs = GroupeFiche(Disposition, "GroupBoxDispoBlocs",
                                TxtOuDefaut(u"EcrImpressionEmploiOzmAImprimer", QStringLiteral("Emplois du temps à imprimer")),
                                QRect(4, 164, 546, 172));
    const struct
    {
        TSXSkinRadioButton** Bouton;
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        TGrille Grille;
    } dispositions[] = {
        {&RadioButton1GrilleParPeriode, "RadioButton1GrilleParPeriode", u"EcrImpressionEmploiOzmUneGrillePourPeriodeImpression",
         "1 grille pour la période d'impression", TGrille::impUneGrillePourPeriode},
        {&RadioButton1GrilleOzmDifferent, "RadioButton1GrilleOzmDifferent", u"EcrImpressionEmploiOzmUneGrilleParOzmDifferent",
         "1 grille par emploi du temps différent", TGrille::impUneGrilleParOZMDifferent},
        {&RadioButton1GrilleParSemaine, "RadioButton1GrilleParSemaine", u"EcrImpressionEmploiOzmUneGrilleParSemaine",
         "1 grille par semaine", TGrille::impUneGrilleParSemaine},
        {&RadioButton1LigneParSemaine, "RadioButton1LigneParSemaine", u"EcrImpressionEmploiOzmUneLigneParSemaine",
         "1 ligne par semaine", TGrille::impUneLigneParSemaine},
        {&RadioButton1TableauParMois, "RadioButton1TableauParMois", u"EcrImpressionEmploiOzmUnTableauParMois",
         "1 tableau par mois", TGrille::impUneGrilleParMois},
    };
    // The buttons stand 22 pixels apart from 18 on, so the fifth is at 18 + 4 * 22 = 106 and ends
    // at 126, just above the ordering row at 128. A sixth layout would land at 128, on that row.
    int y = 18;
    for (const auto& d : dispositions) {
        *d.Bouton = RadioFiche(GroupBoxDispoBlocs, d.Nom, TxtOuDefaut(QStringView(d.Cle), QString::fromUtf8(d.Defaut)), 8, y, 260);
        // A copy, because the table is local to this method and gone by the time the button is
        // clicked; the handler could not refer to d.
        const TGrille grille = d.Grille;
        (*d.Bouton)->OnClick = [this, grille](TSXCustomCBRB& ABouton) {
            // Being told of a button that is not ticked must not choose its layout, otherwise the
            // one just left could come back.
            if (ABouton.Checked())
                ChoisirDisposition(grille);
        };
        y += 22;
    }
    LabelNombreParPage = ControleFiche<QLabel>(GroupBoxDispoBlocs, "LabelNombreParPage", QRect(280, 18, 170, 20));
    ComboBoxNombreGrilleParPage = ControleFiche<QComboBox>(GroupBoxDispoBlocs, "ComboBoxNombreGrilleParPage", QRect(456, 16, 80, 22));
    // Qt sends activated for a choice made by the user, not for clear, addItem or setCurrentIndex,
    // so AppliquerDisposition can refill the box without coming back into ChangerNombreParPage.
    QObject::connect(ComboBoxNombreGrilleParPage, &QComboBox::activated, this, [this](int) { ChangerNombreParPage(); });
    // Recomputes the controls that depend on the repetition, except while FEnLancement is set; the
    // option itself is stored in both cases.
    const auto actualiser = [this](TSXCustomCBRB&) {
        if (!FEnLancement)
            AppliquerDisposition();
    };
    CheckBoxRepeterMemeGrille = CaseFiche(GroupBoxDispoBlocs, "CheckBoxRepeterMemeGrille",
                                     TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeGrille", QStringLiteral("Répéter la même grille")),
                                     280, 42, 260);
    CheckBoxRepeterMemeGrille->OnClick = [this, actualiser](TSXCustomCBRB& ACase) {
        // Written before the refresh, which reads this option to decide whether maximising, page
        // breaks and some footnote choices are open.
        OptionsEmploi().AutoriserRepetitionGrilles = ACase.Checked();
        actualiser(ACase);
    };
    CheckBoxMaximiserGrille = CaseFiche(GroupBoxDispoBlocs, "CheckBoxMaximiserGrille",
                                   TxtOuDefaut(u"EcrImpressionEmploiMaximiserTailleGrilles", QStringLiteral("Maximiser la taille des grilles")),
                                   280, 64, 260);
    CheckBoxMaximiserGrille->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().OptimiserNbGrillesParPage = ACase.Checked(); };
    // The week-per-line layout's boxes, where the others' stand while it is not chosen.
    ConstruireCasesSemaines(GroupBoxDispoBlocs, QPoint(280, 108), QPoint(280, 64), QPoint(280, 130));
    CheckBoxSautPageChaqueRessource =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxSautPageChaqueRessource",
             TxtOuDefaut(u"EcrImpressionEmploiSautPageChaqueRessource", QStringLiteral("Saut de page à chaque ressource")), 280,
             86, 260);
    CheckBoxSautPageChaqueRessource->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AutoriserSautPageAnticipe = ACase.Checked();
    };
    CheckBoxDomainesSansCours =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxDomainesSansCours",
             TxtOuDefaut(u"EcrImpressionEmploiIgnorerGrillesSansCours", QStringLiteral("Ignorer les grilles sans cours")), 280,
             108, 260);
    CheckBoxDomainesSansCours->OnClick = [this](TSXCustomCBRB& ACase) { OptionsEmploi().IgnorerGrillesVides = ACase.Checked(); };
    CheckBoxJoursSansCours =
        CaseFiche(GroupBoxDispoBlocs, "CheckBoxJoursSansCours",
             TxtOuDefaut(u"EcrImpressionEmploiIgnorerDatesSansCours", QStringLiteral("Ignorer les jours sans cours")), 280, 130,
             260);
    CheckBoxJoursSansCours->OnClick = [this](TSXCustomCBRB& ACase) {
        // The choice is kept twice. SeulementTranchesUtiles is one flag that the week-per-line
        // layout uses too, while QueDatesUtiles remembers what was chosen for the months;
        // CocherDepuisOptions derives the second from the first and the saved layout.
        FEtat.QueDatesUtiles = ACase.Checked();
        OptionsEmploi().RenduGrille.SeulementTranchesUtiles = ACase.Checked();
    };
    CheckBoxCalendrierBasPage = CaseFiche(GroupBoxDispoBlocs, "CheckBoxCalendrierBasPage",
                                     TxtOuDefaut(u"EcrImpressionEmploiCalendrierBasDePage",
                                                 QStringLiteral("Rappel du calendrier en bas de page")),
                                     280, 150, 260);
    CheckBoxCalendrierBasPage->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().AvecPeriodesCalendrierEnBasPage = ACase.Checked();
    };
    // The order of the grids of several weeks or months: resource after resource, or week after
    // week (month after month) across the resources.
    LabelOrdonner = ControleFiche<QLabel>(GroupBoxDispoBlocs, "LabelOrdonner", QRect(8, 132, 70, 18));
    LabelOrdonner->setText(TxtOuDefaut(u"EcrImpressionEmploiOrdonner", QStringLiteral("Ordonner :")));
    // Each row on a panel of its own: a radio button goes with its siblings.
    const auto rangee = [this](const char* ANom) {
        // Both panels get the same rectangle, since one at most is shown: the week order for one
        // grid a week, the month order for one table a month.
        return ControleFiche<QWidget>(GroupBoxDispoBlocs, ANom, QRect(80, 128, 196, 24));
    };
    QWidget* ordreSemaine = rangee("PanelOrdreSemaine");
    QWidget* ordreMois = rangee("PanelOrdreMois");
    const auto ordre = [](QWidget* ARangee, const char* ANom, const QString& ACaption, int AX) {
        auto* r = ControleFiche<TSXSkinRadioButton>(ARangee, ANom, QRect(AX, 2, 110, 20));
        r->SetCaption(ACaption);
        return r;
    };
    // Created without a caption: Preparer names both resource buttons after the print genre.
    RBOrdGrilleSemaineParRessource = ordre(ordreSemaine, "RBOrdGrilleSemaineParRessource", QString(), 0);
    RBOrdGrilleSemaineParSemaine = ordre(ordreSemaine, "RBOrdGrilleSemaineParSemaine",
                                         TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParSemaine", QStringLiteral("Par semaine")), 110);
    RBOrdGrilleMoisParRessource = ordre(ordreMois, "RBOrdGrilleMoisParRessource", QString(), 0);
    RBOrdGrilleMoisParMois = ordre(ordreMois, "RBOrdGrilleMoisParMois",
                                   TxtOuDefaut(u"EcrImpressionEmploiOrdonnerParMois", QStringLiteral("Par mois")), 110);
    // Both buttons of a pair run the same handler, which asks the second one whether it is ticked,
    // so the option comes out right whichever of the two was clicked.
    for (TSXSkinRadioButton* r : {RBOrdGrilleSemaineParRessource, RBOrdGrilleSemaineParSemaine})
        r->OnClick = [this](TSXCustomCBRB&) { OptionsEmploi().OrdonnerParDomaine = RBOrdGrilleSemaineParSemaine->Checked(); };
    for (TSXSkinRadioButton* r : {RBOrdGrilleMoisParRessource, RBOrdGrilleMoisParMois})
        r->OnClick = [this](TSXCustomCBRB&) { OptionsEmploi().OrdonnerParMois = RBOrdGrilleMoisParMois->Checked(); };
}

void TFicheImpressionEmploi::ConstruirePagePresentation()
{
    ConstruireGroupesPresentation(110);
    // The choice is stored and then passed through ActualiserRenvois, which may replace it by one
    // the layout allows and ticks the radio buttons again from the result.
    ConstruireGroupeRenvois(PlaceRenvoisEmploi, [this](TypeGestionRenvoisImp AChoix) {
        OptionsEmploi().GestionRenvois = AChoix;
        ActualiserRenvois();
    });
    // The height below the four footnote choices, 18 + 4 * 22 = 106; the box goes 4 pixels lower,
    // at 110.
    const int y = 18 + 4 * 22;
    // The note stands beside "Sous chaque grille".
    RadioButtonRenvoisGrille->resize(150, 20);
    CheckBoxRenvoisParBloc = CaseFiche(GroupBoxRenvois, "CheckBoxRenvoisParBloc",
                                  TxtOuDefaut(u"EcrImpressionEmploiAgencerCommeLesGrilles",
                                              QStringLiteral("Agencer comme les grilles")),
                                  8, y + 4, 250);
    CheckBoxRenvoisParBloc->OnClick = [this](TSXCustomCBRB& ACase) {
        OptionsEmploi().EstRenvoisParBloc = ACase.Checked();
        ActualiserRenvois();
    };
}

// Turns the built controls into a usable dialog. Whether this is a web publication is read first,
// because the genre, the targets, the title and several defaults depend on it.
void TFicheImpressionEmploi::Preparer()
{
    FEstPublicationHTML = ChaineDansIdentifiants(QStringLiteral("PUBLIHTML"));
    if (FEstPublicationHTML)
        CheckBoxImpressionOZMModifie->SetCaption(
            QStringLiteral("Uniquement celles dont l'emploi du temps a été modifié depuis la dernière génération"));
    // From the classes' display, the students chosen in its selection list are printed, with the
    // students' settings.
    if (FGenreListe == TypeGenreListe::GL_Classe && !FEstPublicationHTML && FMonde.AvecEtudiantsSelectionnes()) {
        // Changed before the title, the frames and the layout are worked out, as they all read
        // FGenreListe. The settings change along with it, otherwise the students would print with
        // those of the promotions.
        FGenreListe = TypeGenreListe::GL_Eleve;
        SetOptionsFiche(FMonde.ReglagesImpression(QStringLiteral("ImpEtudiantOZM")));
    }
    PreparerRapportEmploi();
    FEtat.PublicationHTML = FEstPublicationHTML;
    FContexte->FiguresCFA = [this](uint32_t AProfesseur) { return FMonde.FiguresCFA(AProfesseur); };
    if (EstGrilleCours()) {
        // A course grid prints with the settings of its resource's kind.
        SetOptionsFiche(FMonde.ReglagesImpression(CleReglagesGenre(FGenreImp)));
        // With a single known resource there is nothing to choose, so the data frame gives way to
        // a line that names it in the same box.
        GroupBoxChoixDonnees->SetCaption(QString());
        FFrameChoixDonnees->hide();
        PanelNomRessourceCoursCourant->setText(
            TxtOuDefaut(u"EcrImpressionEmploiTitrePanelCours", QStringLiteral("Ressource imprimée :")) + QLatin1Char(' ') +
            NomRessource(FBase, FNumeroRessourceGrille));
        PanelNomRessourceCoursCourant->show();
    }
    AjouterCibles();
    if (FCibleMail) {
        // release gives up the owning pointer: the frame is built on the e-mail page and lives
        // with it. CibleChangee shows that page only when this frame exists.
        FFrameEnTeteEmail = FairePossede<TFrameImpEnTeteEmail>(ParametresEmail).release();
        FFrameEnTeteEmail->setGeometry(4, 4, 548, 320);
        FFrameEnTeteEmail->Init(FCibleMail->OptionsEmailOV(), FGenreImp);
    }

    TOptionsImprimableEmploi& options = OptionsEmploi();
    options.SetDomaineActif(FMonde.DomaineAffichage());
    options.AvecSemainesCalendaires = FMonde.AvecSemainesCalendaires();
    SetCaption(TitreFenetre(FGenreListe, FEstPublicationHTML));
    const QString parRessource = TexteParRessource(FGenreImp);
    RBOrdGrilleSemaineParRessource->SetCaption(parRessource);
    RBOrdGrilleMoisParRessource->SetCaption(parRessource);
    // The order counts from here on. Defaults come before the saved settings, so the saved ones
    // have the last word, and the frames are initialised once the options are read. Their
    // callbacks reach FiltreDepuisCases, which does nothing until CocherDepuisOptions has ticked
    // the boxes. AppliquerDisposition comes after the ticks because it tests some of them together
    // with the options.
    Defauts();
    LireReglages();
    InitialiserCadres();
    PreparerEditeurMois();
    CocherDepuisOptions();
    RemplirArbreContenu();
    AppliquerDisposition();
    FinirPreparation();
}

void TFicheImpressionEmploi::AjouterCibles()
{
    // The publication of web pages has a target of its own, alone.
    if (FEstPublicationHTML) {
        // Without a publication service no target is added at all; printer, PDF, mail and iCal are
        // not offered in its place.
        if (IMondePublicationHTML* publication = FMonde.Publication())
            FCibles->AjouterCible(FairePossede<TCiblePublicationHTMLEmploi>(*FRapport, FBase, *publication),
                                  TypeCibleRapport::impCiblePublication);
        return;
    }
    AjouterCiblesImprimanteEtPDF();
    // Mails go to teachers, to the students and teachers of a promotion, to the people
    // responsible for a room, or to students and their legal guardians.
    const bool genreMail = FGenreImp == TypeGenreRessourceGrilleImp::ProfesseurImp ||
                           FGenreImp == TypeGenreRessourceGrilleImp::ClasseImp ||
                           FGenreImp == TypeGenreRessourceGrilleImp::SalleImp ||
                           FGenreImp == TypeGenreRessourceGrilleImp::EleveImp;
    // The genre must have recipients and the user's rights must allow mailing. Otherwise
    // FCibleMail is not set here, which is why Preparer, Defauts and PreparerEmail test it before
    // they use it.
    if (genreMail && FDroits.ActivationEnvoiMails) {
        auto mail = FairePossede<TCibleMailImprimanteOVEmploi>(*FRapport, FMonde.Imprimante(), FBase, FMonde.EnvoiCourriels(),
                                                               FMonde.Imprimantes(), FMonde.Dialogues());
        mail->SetCarnetAdresses(FMonde.CarnetAdresses());
        // The plain pointer is taken before the move on the next line empties mail. The target is
        // handed to FCibles, and FCibleMail merely refers to it.
        FCibleMail = mail.get();
        FCibles->AjouterCible(std::move(mail), TypeCibleRapport::impCibleMail);
    }
    AjouterCibleICAL();
}

void TFicheImpressionEmploi::Defauts()
{
    TOptionsImprimableEmploi& options = OptionsEmploi();
    options.NbGrillesMaxParPage = 1;
    options.NbTranchesParGrille = 10;
    FRapport->Options().NomDuJob = QStringLiteral("Emploi du temps");
    FFrameCible->SetCibleCourante(FEstPublicationHTML ? TypeCibleRapport::impCiblePublication
                                                      : TypeCibleRapport::impCibleImprimante);
    if (FEstPublicationHTML) {
        options.AutoriserSautPageAnticipe = true;
        options.AutoriserRepetitionGrilles = false;
        options.OptimiserNbGrillesParPage = false;
    }
    if (FCibleMail)
        TextesEmail();
    SansGenreImprime(options.RenduCoursOV(), FGenreImp);
}

void TFicheImpressionEmploi::LireReglages()
{
    LireReglagesSaufManquants();
    // Set again after the reading, as the settings may carry another target, and a publication has
    // no other one to select: AjouterCibles adds its own alone.
    if (FEstPublicationHTML)
        FFrameCible->SetCibleCourante(TypeCibleRapport::impCiblePublication);
}

void TFicheImpressionEmploi::InitialiserCadres()
{
    FDroits = FMonde.Droits();
    InitialiserCadreCible([this] { CibleChangee(); }, [this] { ActualiserVisualisation(); });
    // The title offers the tags of the display printed: the catalogue names it after its tab.
    FFramePage->Init(*FRapport, Visualisation1, FEstPublicationHTML, [this] { ActualiserVisualisation(); },
                     GenreGrille(FGenreListe, FGenreImp), Identifiants().value(1));
    InitialiserCadreDisposition(OptionsEmploi(), [this](QWidget*) { ActualiserVisualisation(); }, true);
    FFramePresentation->Initialisation(*FRapport, Visualisation1, FMonde.AvecSitesActifs());
    // Spreads the frame's panels over this dialog's group boxes, by a word in their object name.
    // findChildren returns a list of its own, so changing parents inside the loop does not disturb
    // the walk. The first match wins and a child that holds none of the four words stays in the
    // frame, so renaming a panel can change where it appears.
    for (QWidget* enfant : FFramePresentation->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString nom = enfant->objectName();
        if (nom.contains(QLatin1String("Police")))
            PreterPanneau(enfant, GroupBoxPolice);
        else if (nom.contains(QLatin1String("Horaire")))
            PreterPanneau(enfant, GroupBoxHoraires);
        else if (nom.contains(QLatin1String("Couleur")))
            PreterPanneau(enfant, GroupBoxCouleurs);
        else if (nom.contains(QLatin1String("Ligne")))
            PreterPanneau(enfant, GroupBoxLignesGrille);
    }
    InitialiserCadreDomaine([this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); }, FMonde.AvecSemainesCalendaires());
    if (FDecompte)
        FFrameChoixDonnees->Init(
            *FDecompte, FGenreListe, false,
            [this](QWidget*) {
                // Grouped by diploma, the parts' availabilities are not printed.
                SignalerOptionSuspendue(CheckBoxRegrouperRessourcesMemeDiplome->isVisibleTo(Contenu) &&
                                            CheckBoxRegrouperRessourcesMemeDiplome->Checked(),
                                        TypeOptionSuspendue::tosDispoGroupementParties, OptionsEmploi());
            },
            [this] {
                // A new choice of data can offer or withdraw the grouping by diploma, so the
                // filter is worked out again, and then the groups that depend on it.
                FiltreDepuisCases();
                ActualiserGroupesOptions();
            });
    MontrerOptionsCadres();
    FFrameCible->Actualisation();
}

void TFicheImpressionEmploi::CocherDepuisOptions()
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    CocherCasesDisponibilites(o);
    CocherCaseSansClic(*CheckBoxPlagesUtiles, o.RenduGrille.SeulementHorairesUtiles);
    // The five buttons compare the same option with five different layouts, so one at most is
    // ticked.
    CocherRadioSansClic(*RadioButton1GrilleParPeriode, o.GrilleAImprimer == TGrille::impUneGrillePourPeriode);
    CocherRadioSansClic(*RadioButton1GrilleOzmDifferent, o.GrilleAImprimer == TGrille::impUneGrilleParOZMDifferent);
    CocherRadioSansClic(*RadioButton1GrilleParSemaine, o.GrilleAImprimer == TGrille::impUneGrilleParSemaine);
    CocherRadioSansClic(*RadioButton1LigneParSemaine, o.GrilleAImprimer == TGrille::impUneLigneParSemaine);
    CocherRadioSansClic(*RadioButton1TableauParMois, o.GrilleAImprimer == TGrille::impUneGrilleParMois);
    CocherCaseSansClic(*CheckBoxSautPageChaqueRessource, o.AutoriserSautPageAnticipe);
    CocherCaseSansClic(*CheckBoxMaximiserGrille, o.OptimiserNbGrillesParPage);
    CocherCaseSansClic(*CheckBoxMaximiserLigne, o.OptimiserNbTranchesParPage);
    CocherCaseSansClic(*CheckBoxRepeterMemeGrille, o.AutoriserRepetitionGrilles);
    CocherCaseSansClic(*CheckBoxDomainesSansCours, o.IgnorerGrillesVides);
    // The saved settings hold one flag for both layouts, and the saved layout tells which box it
    // belongs to. With one table a month and the flag set, the weeks' state is false and the days'
    // is true; with one grid a week both are false, whatever the flag.
    FEtat.QueSemainesUtiles = o.GrilleAImprimer == TGrille::impUneLigneParSemaine && o.RenduGrille.SeulementTranchesUtiles;
    FEtat.QueDatesUtiles = o.GrilleAImprimer == TGrille::impUneGrilleParMois && o.RenduGrille.SeulementTranchesUtiles;
    CocherCaseSansClic(*CheckBoxSemaineSansCours, FEtat.QueSemainesUtiles);
    CocherCaseSansClic(*CheckBoxJoursSansCours, FEtat.QueDatesUtiles);
    CocherCaseSansClic(*CBIgnorerCalendrierVide, o.IgnorerCalendrierVide);
    CocherCaseSansClic(*CheckBoxImpressionOZMModifie, o.GenererEmploisModifies);
    CheckBoxImpressionOZMModifie->setVisible(FEstPublicationHTML);
    CocherCaseSansClic(*CheckBoxLibSemaineEnNumero, o.AvecLibelleSemaineEnNumero);
    CocherCaseSansClic(*CheckBoxCalendrierBasPage, o.AvecPeriodesCalendrierEnBasPage);
    CocherRadioSansClic(*RBOrdGrilleSemaineParRessource, !o.OrdonnerParDomaine);
    CocherRadioSansClic(*RBOrdGrilleSemaineParSemaine, o.OrdonnerParDomaine);
    CocherRadioSansClic(*RBOrdGrilleMoisParRessource, !o.OrdonnerParMois);
    CocherRadioSansClic(*RBOrdGrilleMoisParMois, o.OrdonnerParMois);
    const TypeOptionsFiltreCours f = o.FiltreCours;
    CocherCaseSansClic(*CheckBoxRegrouperRessourcesMemeDiplome, ContientImp(f, impRegrouperRessourcesMemeClasse));
    for (const TCaseFiltre& c : FCasesFiltre)
        CocherCaseSansClic(*c.Case, ContientImp(f, c.Option));
    // Raised once the last box has its tick and before FiltreDepuisCases is called below. Earlier,
    // a callback could build the filter from half of the ticks; later, the call below would return
    // without doing anything.
    FCasesFiltreCochees = true;
    CocherCaseSansClic(*CheckBoxImprimerRecapitulatifCCCA, o.AvecRecapitulatifCCCAPourProf);
    CocherCaseSansClic(*CheckBoxAvecCumulDebutAnnee, o.AvecCumulDebutAnneePourProf);
    CocherCaseSansClic(*CheckBoxListeComposant, o.AvecCompositionRegroupements);
    FiltreDepuisCases();
    CocherRadiosRenvois(o.GestionRenvois);
}

void TFicheImpressionEmploi::FiltreDepuisCases()
{
    // Until the boxes show the saved filter, they would only wipe it (the frames call back while
    // they are initialised).
    if (!FCasesFiltreCochees)
        return;
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool offert = RegroupementParDiplomeOffert();
    // Hiding the box does not clear its tick, so the test below asks for both: a box ticked
    // earlier and no longer offered must not group.
    CheckBoxRegrouperRessourcesMemeDiplome->setVisible(offert);
    if (offert && CheckBoxRegrouperRessourcesMemeDiplome->Checked()) {
        // Grouping by diploma replaces every other box: the diploma's courses, grouped.
        o.FiltreCours = TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse) |
                                               BitEnsembleImp(impRegrouperRessourcesMemeClasse));
        return;
    }
    // Drops the grouping bit that an earlier pass may have left. Each box then clears its bit and
    // sets it again when ticked, and bits that no box stands for pass through. From a filter of TD
    // and options, with the TD box ticked and the options box not, TD remains.
    TypeOptionsFiltreCours f = TypeOptionsFiltreCours(o.FiltreCours & ~BitEnsembleImp(impRegrouperRessourcesMemeClasse));
    for (const TCaseFiltre& c : FCasesFiltre) {
        f = TypeOptionsFiltreCours(f & ~BitEnsembleImp(c.Option));
        if (c.Case->Checked())
            f = TypeOptionsFiltreCours(f | BitEnsembleImp(c.Option));
    }
    o.FiltreCours = f;
}

bool TFicheImpressionEmploi::RegroupementParDiplomeOffert() const
{
    // Grouping gathers the selected parts with their diploma on one sheet: it needs selected
    // promotions holding more than diplomas, printed on paper or into PDF.
    if (FGenreListe != TypeGenreListe::GL_Classe || !FFrameChoixDonnees || !FFrameCible ||
        FFrameChoixDonnees->ChoixDonnees() != TypeChoixDonneesImp::impSelection)
        return false;
    const TypeCibleRapport cible = CibleCourante();
    if (cible != TypeCibleRapport::impCibleImprimante && cible != TypeCibleRapport::impCiblePDF)
        return false;
    const TypeDecompteImp& selection = FFrameChoixDonnees->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impSelection);
    // Index 0 counts the diplomas of the selection, and anything beyond them makes grouping
    // useful. Five selected with three diplomas give 5 > 3 and the box is offered; three diplomas
    // alone give 3 > 3, false, and an empty selection 0 > 0, false as well.
    return selection.Total() > selection.GetDecompte(0);
}

bool TFicheImpressionEmploi::RecapitulatifCCCAMontre() const
{
    // isVisibleTo(Contenu) tells whether the group would show with its page open; isVisible would
    // turn false as soon as another tab is in front, although the option still counts. The group
    // is tested too because a hidden box keeps its tick.
    return OptionsCCCA->isVisibleTo(Contenu) && CheckBoxImprimerRecapitulatifCCCA->Checked();
}

bool TFicheImpressionEmploi::RappelComposantesMontre() const
{
    // The same test for the groupings' reminder. ChoisirDisposition and ChangerNombreParPage call
    // both tests before they change the layout, while the visibility still describes the old one.
    return OptionsRegroupement->isVisibleTo(Contenu) && CheckBoxListeComposant->Checked();
}

void TFicheImpressionEmploi::ActualiserGroupesOptions()
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    using G = TypeGenreRessourceGrilleImp;
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    const bool ical = FFrameCible && CibleCourante() == TypeCibleRapport::impCibleICAL;
    // The recap and the reminder need a grid alone on its page: this is false for one line a week,
    // for two grids or more a page and for iCal.
    const bool uneGrille = !parLigne && o.NbGrillesMaxParPage == 1 && !ical;
    const bool regroupements = FGenreImp == G::GroupeImp;
    const bool classes = FGenreImp == G::ClasseImp || FGenreImp == G::TDImp || FGenreImp == G::OptionImp;
    OptionsCCCA->setVisible(FGenreImp == G::ProfesseurImp && o.ActivationCFA() && uneGrille);
    CheckBoxAvecCumulDebutAnnee->setEnabled(o.AvecRecapitulatifCCCAPourProfRequisEtValide());
    OptionsRegroupement->setVisible(regroupements && uneGrille);
    // The course filters of promotions and of groupings (the grouping's row for them only).
    const bool regroupeParDiplome =
        CheckBoxRegrouperRessourcesMemeDiplome->isVisibleTo(Contenu) && CheckBoxRegrouperRessourcesMemeDiplome->Checked();
    // Grouping by diploma takes the place of the filter rows. Their ticks remain while the panel
    // is hidden and serve again when the grouping is switched off.
    PanelOptionsDiplome->setVisible((classes || regroupements) && !regroupeParDiplome);
    // Stacks the shown rows without gaps. For a promotion row 0 is hidden and the next three, 80,
    // 60 and 60 pixels high, go to 0, 80 and 140. For a grouping row 0 takes 40 pixels and pushes
    // them to 40, 120 and 180. The visibility is asked relative to the panel, because the panel or
    // its page may be hidden at that moment.
    int y = 0;
    for (size_t r = 0; r < FRangeesFiltre.size(); ++r) {
        QWidget* rangee = FRangeesFiltre[r];
        rangee->setVisible(r != 0 || regroupements);
        if (rangee->isVisibleTo(PanelOptionsDiplome)) {
            rangee->move(0, y);
            y += rangee->height();
        }
    }
}

// Collects the conflicts from the state before the change, reports them together and then stores
// the layout. The order counts: RecapitulatifCCCAMontre, RappelComposantesMontre and the footnote
// test look at which controls are shown, and AppliquerDisposition hides some of them for the new
// layout.
void TFicheImpressionEmploi::ChoisirDisposition(TGrille AGrille)
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    // The user is told which of his options the layout leaves out; they stay as they are.
    const TOptionsTitre& titre = o.OptionsTitre;
    const bool classes = FGenreListe == TypeGenreListe::GL_Classe;
    const bool eleves = FGenreListe == TypeGenreListe::GL_Eleve;
    TypeOptionsSuspendues suspendues = 0;
    // Adds one option to the set when its condition holds. The set is a bit mask, so the order of
    // the calls has no effect and a single message covers them.
    const auto suspendre = [&](bool ASi, TypeOptionSuspendue AOption) {
        if (ASi)
            suspendues = TypeOptionsSuspendues(suspendues | OptionsSuspendues({AOption}));
    };
    switch (AGrille) {
    case TGrille::impUneGrilleParSemaine:
        suspendre(titre.AvecReglette, TypeOptionSuspendue::tosPageTitreReglette);
        break;
    case TGrille::impUneLigneParSemaine:
        suspendre(titre.AvecReglette, TypeOptionSuspendue::tosPageTitreReglette);
        suspendre(RecapitulatifCCCAMontre(), TypeOptionSuspendue::tosContenuGroupementCCCA);
        suspendre(RappelComposantesMontre(), TypeOptionSuspendue::tosContenuGroupementRappel);
        suspendre(CheckBoxRenvoisParBloc->isVisibleTo(Presentation) && CheckBoxRenvoisParBloc->Checked(),
                  TypeOptionSuspendue::tosPresentRenvoisAgencer);
        suspendre((classes || eleves) && titre.AvecPeriodeDansTitre(), TypeOptionSuspendue::tosContenuTitrePeriodeCal);
        break;
    case TGrille::impUneGrilleParMois:
        suspendre(titre.AvecReglette, TypeOptionSuspendue::tosPageTitreReglette);
        suspendre(titre.AvecSemaineDansTitre(), TypeOptionSuspendue::tosContenuTitreNoSemaine);
        suspendre(classes && titre.AvecPeriodeDansTitre(), TypeOptionSuspendue::tosContenuTitrePeriodeCal);
        break;
    // One grid for the period and one grid for each different timetable leave none of the user's
    // options out.
    default:
        break;
    }
    TMessageGrille::AfficherInfoIncompatibiliteOptions(suspendues, o.ActivationCFA());
    // Stored after the tests above and before the two calls below, which both read it: the first
    // to decide whether the lesson date is offered, the second for the rest of the page.
    o.GrilleAImprimer = AGrille;
    RemplirArbreContenu();
    AppliquerDisposition();
}

// Brings the controls in line with the layout and the count per page held by the options.
// ActualiserRenvois has to come after the boxes are shown and enabled, because it reads the state
// of the repetition box.
void TFicheImpressionEmploi::AppliquerDisposition()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    const bool parMois = o.GrilleAImprimer == TGrille::impUneGrilleParMois;
    if (parLigne) {
        LabelNombreParPage->setText(TxtOuDefaut(u"EcrImpressionEmploiNbreLignesParPage", QStringLiteral("Nombre de lignes par page")) +
                                    QStringLiteral(" :"));
        CheckBoxRepeterMemeGrille->SetCaption(
            TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeListe", QStringLiteral("Répéter la même liste")));
    } else if (parMois) {
        LabelNombreParPage->setText(
            TxtOuDefaut(u"EcrImpressionEmploiNbreTableauxParPage", QStringLiteral("Nombre de tableaux par page")) + QStringLiteral(" :"));
        CheckBoxRepeterMemeGrille->SetCaption(
            TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeTableau", QStringLiteral("Répéter le même tableau")));
    } else {
        LabelNombreParPage->setText(
            TxtOuDefaut(u"EcrImpressionEmploiNbreGrillesParPage", QStringLiteral("Nombre de grilles par page")) + QStringLiteral(" :"));
        CheckBoxRepeterMemeGrille->SetCaption(
            TxtOuDefaut(u"EcrImpressionEmploiRepeterMemeGrille", QStringLiteral("Répéter la même grille")));
    }
    const bool plusieurs = o.NbGrillesMaxParPage > 1;
    CheckBoxSautPageChaqueRessource->setVisible(!parLigne);
    CheckBoxMaximiserGrille->setVisible(!parLigne);
    CheckBoxRepeterMemeGrille->setVisible(!parLigne);
    CheckBoxDomainesSansCours->setVisible(!parLigne && !parMois);
    CheckBoxJoursSansCours->setVisible(parMois);
    CheckBoxSemaineSansCours->setVisible(parLigne);
    CheckBoxMaximiserLigne->setVisible(parLigne);
    CheckBoxLibSemaineEnNumero->setVisible(parLigne);
    // Months, not weeks, for the month layout.
    FFrameDomaine->setVisible(!parMois);
    DomaineMoisImp->setVisible(parMois);
    PanelCompteurMois->setVisible(parMois);
    // The calendar's periods under the grids of promotions and students, one grid a page.
    const bool calendrier = !parLigne && (FGenreListe == TypeGenreListe::GL_Classe || FGenreListe == TypeGenreListe::GL_Eleve);
    CheckBoxCalendrierBasPage->setVisible(calendrier);
    // With two grids or more on a page the box is greyed but still shown, and the option keeps its
    // value.
    CheckBoxCalendrierBasPage->setEnabled(o.NbGrillesMaxParPage == 1);
    const bool parSemaine = o.GrilleAImprimer == TGrille::impUneGrilleParSemaine;
    LabelOrdonner->setVisible(parSemaine || parMois);
    // The parent is the small panel made for the pair, so one call shows or hides both buttons.
    RBOrdGrilleSemaineParRessource->parentWidget()->setVisible(parSemaine);
    RBOrdGrilleMoisParRessource->parentWidget()->setVisible(parMois);
    FFrameDisposition->SetPositionDatesVisibilite(parLigne);
    // The layouts count different things, lines in NbTranchesParGrille and grids in
    // NbGrillesMaxParPage, so the list is built anew each time. An item carries its number as
    // data, which findData and ChangerNombreParPage read instead of the text. A value absent from
    // the list gives index -1 and leaves the box without a choice.
    ComboBoxNombreGrilleParPage->clear();
    if (parLigne) {
        CheckBoxMaximiserLigne->setEnabled(o.NbTranchesParGrille > 1);
        for (int n = 1; n <= 49; ++n)
            ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
        ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbTranchesParGrille));
    } else {
        CheckBoxRepeterMemeGrille->setEnabled(plusieurs);
        // Maximising and page breaks need several grids on a page that are not copies of one
        // another. With one grid the three boxes are greyed, with four different ones they are
        // open, and with four copies only the repetition box stays open, so that it can be
        // cleared.
        const bool libre = plusieurs && !o.AutoriserRepetitionGrilles;
        CheckBoxMaximiserGrille->setEnabled(libre);
        CheckBoxSautPageChaqueRessource->setEnabled(libre);
        // The choices come from the block distributor, not from a plain run of numbers as for the
        // lines, and a count above 18 is left out.
        for (const int32_t n : FRapport->RepartiteurBloc().NbExactsPourRepartirBlocs())
            if (n <= 18)
                ComboBoxNombreGrilleParPage->addItem(QString::number(n), n);
        ComboBoxNombreGrilleParPage->setCurrentIndex(ComboBoxNombreGrilleParPage->findData(o.NbGrillesMaxParPage));
    }
    ActualiserRenvois();
    ActualiserGroupesOptions();
    ActualiserVisualisation();
}

void TFicheImpressionEmploi::ChangerNombreParPage()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    // A box without a current item has no data, which converts to 0; the test below then leaves
    // the options as they are.
    const int32_t n = ComboBoxNombreGrilleParPage->currentData().toInt();
    if (n <= 0)
        return;
    if (o.GrilleAImprimer == TGrille::impUneLigneParSemaine) {
        // Here the number counts lines. The grids per page keep their value, which serves again
        // when another layout is chosen.
        o.NbTranchesParGrille = n;
    } else {
        // Four grids or more leave no room for footnotes under each: the choice is kept, the
        // footnotes go after each page, and the user is told.
        TypeOptionsSuspendues suspendues = 0;
        if (o.NbGrillesMaxParPage <= 3 && n >= 4 && RadioButtonRenvoisGrille->isEnabled() &&
            o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc)
            suspendues = TypeOptionsSuspendues(suspendues | OptionsSuspendues({TypeOptionSuspendue::tosPresentRenvoisSsGrille}));
        // The recap and the reminder go under a grid alone on its page.
        if (o.NbGrillesMaxParPage == 1 && n > 1) {
            // Told at the passage from one grid to several, such as 1 to 4. From 2 to 4 both
            // groups were hidden already, so there is nothing new to tell.
            if (RecapitulatifCCCAMontre())
                suspendues = TypeOptionsSuspendues(suspendues | OptionsSuspendues({TypeOptionSuspendue::tosContenuGroupementCCCA}));
            if (RappelComposantesMontre())
                suspendues =
                    TypeOptionsSuspendues(suspendues | OptionsSuspendues({TypeOptionSuspendue::tosContenuGroupementRappel}));
        }
        TMessageGrille::AfficherInfoIncompatibiliteOptions(suspendues, o.ActivationCFA());
        // Stored after the tests above, which compare the former count with the new one.
        o.NbGrillesMaxParPage = n;
    }
    AppliquerDisposition();
}

// Settles which footnote choices the layout leaves open and moves the stored choice to one after
// each page when it is no longer among them. The footnote buttons and the layout-like-the-grids
// box call it too, so a click obeys the same rules as a change of layout.
void TFicheImpressionEmploi::ActualiserRenvois()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    // Under each grid only while a page holds fewer than three grids.
    const bool sousGrille = parLigne || o.NbGrillesMaxParPage < 3;
    RadioButtonRenvoisGrille->setEnabled(sousGrille);
    if (!sousGrille && o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    // The note gives 3 lines in the week-per-line layout or when a grid has the page to itself,
    // and 2 otherwise: with two grids it reads "(max. 2 lignes)" in the default texts.
    LabelInfoNbLignesSousGrille->setText(
        QStringLiteral("(") + TxtOuDefaut(u"EcrImpressionEmploiMax", QStringLiteral("max.")) + QLatin1Char(' ') +
        QString::number(parLigne || o.NbGrillesMaxParPage == 1 ? 3 : 2) + QLatin1Char(' ') +
        TxtOuDefaut(u"EcrImpressionEmploiLignes", QStringLiteral("lignes")) + QStringLiteral(")"));
    // Repetition counts here when the box is shown, open and ticked; a tick left over from another
    // layout must not limit the footnotes. This relies on AppliquerDisposition having set the
    // state of the box.
    const bool repetition = CheckBoxRepeterMemeGrille->isVisibleTo(this) && CheckBoxRepeterMemeGrille->isEnabled() &&
                            CheckBoxRepeterMemeGrille->Checked();
    // Footnotes laid out like the grids: with footnotes, several grids a page and no repetition;
    // shown ticked while the grids are repeated. Not in the week-per-line layout.
    CheckBoxRenvoisParBloc->setVisible(!parLigne);
    CheckBoxRenvoisParBloc->setEnabled(!o.AutoriserRepetitionGrilles &&
                                       o.GestionRenvois != TypeGestionRenvoisImp::impRenvoisAucun &&
                                       o.NbGrillesMaxParPage > 1);
    CocherCaseSansClic(*CheckBoxRenvoisParBloc, o.EstRenvoisParBloc || o.AutoriserRepetitionGrilles);
    // Read after the box has been enabled or greyed above, since it depends on that state.
    // Footnotes laid out like the grids, or pages of repeated grids, exclude gathering the notes
    // at the end: that choice is greyed and, if it was the stored one, replaced.
    const bool agences = !parLigne && CheckBoxRenvoisParBloc->isEnabled() && o.EstRenvoisParBloc;
    RadioButtonRenvoisCumules->setEnabled(!repetition && !agences);
    if ((repetition || agences) && o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisCumulesALaFin)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    if (FEstPublicationHTML)
        o.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    // Comes last, so that the ticks show the choice after the corrections above, including the one
    // for a publication, whose footnotes go after each page.
    CocherRadiosRenvois(o.GestionRenvois);
}

void TFicheImpressionEmploi::CibleChangee()
{
    const TypeCibleRapport cible = CibleCourante();
    // The report takes the target object and its kind together; what follows fits the controls to
    // that kind.
    FRapport->SetCibleRapport(FCibles->GetCible(cible), cible);
    const bool ical = cible == TypeCibleRapport::impCibleICAL;
    // An iCal file has no page to lay out, so these three tabs go, along with the preview button
    // and the sketch, and the box about empty calendars appears on the content page.
    for (QWidget* onglet : {Page, Disposition, Presentation})
        PageControl1->setTabVisible(PageControl1->indexOf(onglet), !ical);
    // The mail tab needs its header frame too, which Preparer creates only when there is a mail
    // target.
    PageControl1->setTabVisible(PageControl1->indexOf(ParametresEmail),
                                cible == TypeCibleRapport::impCibleMail && FFrameEnTeteEmail);
    ButtonApercu->setVisible(!ical);
    Visualisation1->setVisible(!ical);
    CBIgnorerCalendrierVide->setVisible(ical);
    NommerBoutonImprimer();
    bool portrait = true;
    const bool forcee = FFrameCible->ForcerOrientation(portrait);
    GroupBoxOrientation->setEnabled(!forcee);
    // This can be reached while the frames are still being set up, so the margins wait until
    // FPrepare is true.
    if (FFramePage && FPrepare)
        FFramePage->ActualiserMarges();
    // The target decides as well whether grouping by diploma is offered. Going from the printer to
    // mail withdraws it: the box hides, the ticked filter is written back and the filter rows show
    // again.
    FiltreDepuisCases();
    ActualiserGroupesOptions();
}

void TFicheImpressionEmploi::ActualiserVisualisation()
{
    // The frames call this back while they are being set up, so the report and the sketch are
    // tested before use.
    if (!FRapport || !Visualisation1)
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const bool parLigne = o.GrilleAImprimer == TGrille::impUneLigneParSemaine;
    // The distributor turns a number of blocks and the orientation into columns and rows for the
    // sketch. One line a week counts as a single block, whatever NbGrillesMaxParPage still holds
    // from another layout.
    const QSize repartition =
        FRapport->RepartiteurBloc().RepartirBlocs(parLigne ? 1 : o.NbGrillesMaxParPage, FRapport->Options().Orientation);
    Visualisation1->SetTypeDessin(TSXSkinImpressionPrevi::TTypeDessin::EmploiDuTemps);
    Visualisation1->SetNombreX(repartition.width());
    Visualisation1->SetNombreY(repartition.height());
}

bool TFicheImpressionEmploi::ConfirmerEmailEmploi(bool AApercu)
{
    // Hands the shared confirmation two facts about this print: that it is not one of rooms, and
    // that it comes from a promotion list with a source for the teaching teams. The second is also
    // what PreparerEmail needs to fill in the teachers.
    return ConfirmerEmail(AApercu, FGenreImp != TypeGenreRessourceGrilleImp::SalleImp,
                          FGenreListe == TypeGenreListe::GL_Classe && FMonde.SourceEquipe() != nullptr);
}

void TFicheImpressionEmploi::PreparerEmail(const TTableauIndices& ARessources)
{
    if (!FCibleMail || FGenreListe != TypeGenreListe::GL_Classe)
        return;
    TOptionsEmailOV& email = FCibleMail->OptionsEmailOV();
    // Emptied before the source is asked for, so that a run without a source does not keep the
    // teams of an earlier one.
    email.TableRessourceProfsSelectionnes.clear();
    ISourceEquipePedagogique* source = FMonde.SourceEquipe();
    if (!source)
        return;
    // Each printed class's teaching team over the printed weeks, with the teachers of its TD
    // parts and of its options when their courses are printed with it.
    const TOptionsImprimableEmploi& options = OptionsEmploi();
    // The teams follow the filter as it prints. Under grouping by diploma the TD and option bits
    // are absent from it, so both flags passed below are false.
    TTableCardinalObjet equipes;
    TMembresRessources::ConstruireEquipePedagogiqueParRessourceAvecParties(
        FBase, *source, ARessources, options.GetDomaineActif(), ContientImp(options.FiltreCours, impAvecOptionPourClasse),
        ContientImp(options.FiltreCours, impAvecPartiePourClasse), equipes);
    uint32_t classe = 0;
    TObject* equipe = nullptr;
    // Walks the pairs of class and team. A value that is not an index table is passed over, and
    // its class gets no entry.
    for (bool suite = equipes.PremierCouple(classe, equipe); suite; suite = equipes.CoupleSuivant(classe, equipe))
        if (const auto* professeurs = dynamic_cast<const TTableauIndices*>(equipe))
            email.TableRessourceProfsSelectionnes[classe] = professeurs->Items();
}

// Writes the recipients and the first texts for the print genre. DestinatairesDisponibles is what
// the user can choose from, Destinataires what is chosen at the start; the other addresses added
// at the end are thus offered but not chosen. FCibleMail must exist, which Defauts checks before
// calling.
void TFicheImpressionEmploi::TextesEmail()
{
    TOptionsEmailOV& o = FCibleMail->OptionsEmailOV();
    const QString votre = QStringLiteral("Votre emploi du temps");
    const QString veuillezVotre = QStringLiteral("Veuillez trouver votre emploi du temps.");
    switch (FGenreImp) {
    case TypeGenreRessourceGrilleImp::ProfesseurImp:
        o.DestinatairesDisponibles = o.Destinataires = BitDestinataire(impDestProfesseur);
        o.SetObjetTousDestinataires(votre);
        o.SetContenuTousDestinataires(veuillezVotre);
        break;
    case TypeGenreRessourceGrilleImp::ClasseImp:
        o.DestinatairesDisponibles = o.Destinataires =
            TypeEmailDestinatairesImp(BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur));
        o.SetObjetTousDestinataires(QStringLiteral("Emploi du temps de ") +
                                    TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomDiplomeTDOption));
        o.SetContenuTousDestinataires(QStringLiteral("Veuillez trouver l'emploi du temps de la promotion."));
        break;
    case TypeGenreRessourceGrilleImp::SalleImp: {
        // A room's timetable goes to the people responsible for it.
        o.DestinatairesDisponibles = o.Destinataires = BitDestinataire(impDestResponsableSalle);
        const QString salle = QStringLiteral("de la salle ") + TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomSalle);
        o.SetObjetTousDestinataires(QStringLiteral("Emploi du temps ") + salle);
        o.SetContenuTousDestinataires(QStringLiteral("Veuillez trouver l'emploi du temps ") + salle + QLatin1Char('.'));
        break;
    }
    case TypeGenreRessourceGrilleImp::EleveImp: {
        // The student himself, or his legal guardians.
        o.DestinatairesDisponibles =
            TypeEmailDestinatairesImp(BitDestinataire(impDestEleve) | BitDestinataire(impDestResponsableEtudiant));
        // Both kinds of recipient are offered and the student alone is chosen. The guardians get
        // texts of their own that name the student, because the shared ones speak of the reader's
        // own timetable.
        o.Destinataires = BitDestinataire(impDestEleve);
        o.SetObjetTousDestinataires(votre);
        o.SetContenuTousDestinataires(veuillezVotre);
        const QString eleve = TxtOuDefaut(u"SupImpressionEmailDeLEtudiant", QStringLiteral("de l'étudiant")) + QLatin1Char(' ') +
                              TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomEleve) + QStringLiteral(" - ") +
                              TxtOuDefaut(u"SupConstClasse", QStringLiteral("Classe")) + QLatin1Char(' ') +
                              TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomDiplomeTDOption);
        o.SetTextesDeDestinataire(impDestResponsableEtudiant, QStringLiteral("Emploi du temps ") + eleve,
                                  QStringLiteral("Veuillez trouver l'emploi du temps ") + eleve + QLatin1Char('.'),
                                  QStringLiteral("Emploi du temps ") +
                                      TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomDiplomeTDOption));
        break;
    }
    default:
        // A genre without recipients: as nothing is available, the test after the switch does not
        // add the other addresses either.
        o.DestinatairesDisponibles = o.Destinataires = 0;
        break;
    }
    // The other addresses receive every printed resource where the program lets them be typed.
    if (o.DestinatairesDisponibles != 0 && FMonde.DialogueEmail())
        o.DestinatairesDisponibles |= BitDestinataire(impDestAutre);
}

void TFicheImpressionEmploi::RechargerReglages(TProprietes& AReglages)
{
    // The new settings must be in place before LireReglages reads them. The rest repeats the end
    // of Preparer without the defaults: frames, content tree, ticks, then the layout drawn from
    // them.
    SetOptionsFiche(&AReglages);
    LireReglages();
    // The boxes show the reloaded filter again before they make it.
    FCasesFiltreCochees = false;
    // Refreshing the frames may call back into FiltreDepuisCases. With the flag lowered above, the
    // old ticks cannot overwrite the filter just read; CocherDepuisOptions raises it again.
    ActualiserCadresDepuisOptions([this]() -> TOptionsImprimableGrilleOV& { return OptionsEmploi(); });
    RemplirArbreContenu();
    CocherDepuisOptions();
    AppliquerDisposition();
}

void TFicheImpressionEmploi::RemplirArbreContenu()
{
    // The lesson date means nothing in a grid of one week or of a month.
    const TGrille grille = OptionsEmploi().GrilleAImprimer;
    // The second argument is true for the two layouts that remain, one grid for the period and one
    // for each different timetable.
    RemplirArbre(false, grille != TGrille::impUneGrilleParSemaine && grille != TGrille::impUneLigneParSemaine &&
                            grille != TGrille::impUneGrilleParMois);
}

void TFicheImpressionEmploi::PreparerEditeurMois()
{
    TOptionsImprimableEmploi& o = OptionsEmploi();
    DomaineMoisImp->SetModeEdition(TypeModeEditionCustomDomaine::meMois);
    DomaineMoisImp->SetOptions(TypeOptionCustomDomaine(Ocd_Nombres));
    DomaineMoisImp->SetPremierJour(FMonde.PremierJour());
    // Without a number of weeks the editor keeps the one it has.
    if (FMonde.NombreSemaines() > 0)
        DomaineMoisImp->SetNombreSemaines(FMonde.NombreSemaines());
    DomaineMoisImp->SetSemainesCalendaires(o.AvecSemainesCalendaires);
    // The months the printed weeks touch.
    DomaineMoisImp->SetMois(o.GetDomaineActif().MoisCouverts(FMonde.PremierJour()));
    // Called directly, so that MoisActifs and the counter are filled on opening whether or not
    // setting the months notifies.
    MoisModifies();
}

void TFicheImpressionEmploi::MoisModifies()
{
    TypeDomaineMensuel mois;
    const TypeDomaineMensuel& choisis = DomaineMoisImp->Mois();
    // Builds the set from nothing, so a month that was taken out does not linger. Month m is bit m
    // and bit 0 stays clear: months 2 and 5 give 4 + 32 = 36. The last one, 13, still fits the 16
    // bits written.
    for (uint32_t m = 1; m <= 13; ++m)
        if (choisis.Contient(m))
            mois.FBits = uint16_t(mois.FBits | (1u << m));
    OptionsEmploi().MoisActifs = mois;
    PanelCompteurMois->setText(QString::number(mois.NombreMois()));
}

} // namespace orv
