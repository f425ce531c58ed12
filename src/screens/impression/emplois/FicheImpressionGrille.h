#pragma once
// TFicheImpressionGrille: the shell the grid print dialogs share (timetables, weekly and general
// plannings, occupation). It lays the resources to print, the target, the tab pages (Page,
// Contenu, Disposition, Présentation, and "Paramètres e-mail" for a dialog that mails), the print
// period, the page sketch and the button row (Imprimer, Aperçu, Fermer, the print settings
// management), and owns the frames and the report those controls drive. It prepares the dialog at
// its first showing, writes its settings back when it is closed, reopens on the tab last shown,
// and runs the report behind the waiting box, closing only when an output went through.
//
// A dialog builds its own controls into the pages after this constructor and gives:
//   void Preparer() override;                       // the report, targets and settings
//   void RechargerReglages(TProprietes&) override;  // a print format reloaded
//   void ApercuOuImprimer(bool) override;           // adapts the options, then LancerRapport
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"
#include "users/base/DroitsFonctionnels.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>

#include <functional>
#include <initializer_list>
#include <memory>

class QLabel;
class QWidget;

namespace orv {

class IMondeImpressionEmploi;
class TBaseXiOV;
class TCibleMailImprimanteOVEmploi;
class TCibleRapportImprimanteOV;
class TContexteGrillesImp;
class TDialoguesCibleImposes;
class TDecompteImp;
class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TListeCibleRapport;
class TProprietes;
class TOptionsImprimableGrille;
class TOptionsImprimableGrilleOV;
class TRapportOV;
class TRenduCoursOV;
class TSXbsSkinButton;
class TSXbsSkinPageControl;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImpressionPrevi;
class TSXSkinPanel;
class TSXSkinRadioButton;
enum class TypeCibleRapport : uint8_t;
enum class TypeGenreRessourceGrilleImp : uint8_t;
enum class TypeGestionRenvoisImp : uint8_t;
enum class TypeOptionSuspendue : uint8_t;
enum class TypeGenreListe : uint8_t;
enum TypeOptionFiltreCours : uint8_t;
using TypeOptionsFiltreCours = uint16_t;

// Where the shell's parts stand in the dialog's client area; the defaults are the plannings'.
struct TDispositionFicheGrille
{
    int Largeur = 768;
    int Hauteur = 680;
    QRect ChoixDonnees{8, 4, 752, 80};
    QRect Cible{8, 88, 752, 108};
    QRect Pages{8, 200, 560, 358};
    int HauteurCadrePage = 330;
    QRect Periode{8, 562, 752, 74};
    int HauteurCadreDomaine = 54;
    // The sketch, on a panel of its own (PanelApercuDispo) or straight on the client area.
    QRect Apercu{576, 222, 184, 260};
    bool PanneauApercu = true;
};

// Where a dialog's course boxes stand in their group: the seven boxes in the order of
// CasesCoursAImprimer, LargeurCase wide, and the headings "Pour un diplôme :", "Pour un TD :",
// "Pour une option :", LargeurLibelle wide.
struct TPlacesCasesCours
{
    std::array<QPoint, 7> Cases;
    int LargeurCase;
    std::array<QPoint, 3> Libelles;
    int LargeurLibelle;
    // The linked parts' boxes' caption when no translation gives one.
    QString PartiesLiees;
};

// Where a dialog's footnotes stand on its presentation page: their group, the four radios in
// the order given from YRadios down, LargeurRadios wide, and the note of the lines left under a
// grid.
struct TPlaceRenvois
{
    QRect Groupe;
    std::array<TypeGestionRenvoisImp, 4> Ordre;
    int YRadios;
    int LargeurRadios;
    QRect Note;
};

// A text named after a list genre: its translation key and the French text without one.
struct TTexteGenre
{
    TypeGenreListe Genre;
    const char16_t* Cle;
    const char* Defaut;
};

// The text of AGenre among ATextes (a window's title by the genre printed), ADefaut's for a
// genre not there.
QString TexteSelonGenre(TypeGenreListe AGenre, std::initializer_list<TTexteGenre> ATextes, const TTexteGenre& ADefaut);

class TFicheImpressionGrille : public TSXSkinFormImpression
{
public:
    ~TFicheImpressionGrille() override;

    // The report, the targets, the settings and the frames, from what Init handed; done once, at
    // the first showing.
    virtual void Preparer() = 0;
    // Writes the settings into the dialog's tree (emptied first): what every grid dialog saves;
    // a dialog with more to put back first overrides it.
    virtual void EcrireReglages();
    // Settings reloaded by the print settings management: the dialog's tree becomes AReglages
    // (not owned), is read, and every frame and control shows it again.
    virtual void RechargerReglages(TProprietes& AReglages) = 0;
    // The print button (preview with AApercu): the output of the current target.
    virtual void ApercuOuImprimer(bool AApercu) = 0;
    // The display tests' print: the settings as they stand (the saved ones), the PDF target into
    // that file as one document, no window shown; whether the file went through. The settings
    // are not written back.
    bool ImprimerVersPdf(const QString& AChemin) override;
    // "Gestion des paramètres d'impression": the settings written, the print format dialog
    // opened on the dialog's key; reloaded settings are read again and shown.
    void ButtonFormatImpClick();

    TypeGenreListe GenreListe() const { return FGenreListe; }
    TRapportOV* Rapport() const { return FRapport.get(); }
    TListeCibleRapport* Cibles() const { return FCibles.get(); }
    TypeCibleRapport CibleCourante() const;
    // Runs between the adaptation of the options and their restoring (tests watch the run's
    // options there, or raise to interrupt it).
    std::function<void()> PendantLancement;

    TFrameImpGrilleCible* FrameCible() const { return FFrameCible; }
    TFrameImpGrilleChoixDonnees* FrameChoixDonnees() const { return FFrameChoixDonnees; }
    TFrameImpGrillePage* FramePage() const { return FFramePage; }
    TFrameImpDomaine* FrameDomaine() const { return FFrameDomaine; }
    // Null until the dialog builds its layout or presentation page.
    TFrameImpGrilleDisposition* FrameDisposition() const { return FFrameDisposition; }
    TFrameImpGrillePresentation* FramePresentation() const { return FFramePresentation; }
    // Null unless the e-mail target is offered.
    TFrameImpEnTeteEmail* FrameEnTeteEmail() const { return FFrameEnTeteEmail; }

    TSXSkinGroupBox* GroupBoxChoixDonnees = nullptr;
    TSXSkinGroupBox* GroupBoxCible = nullptr;
    TSXbsSkinPageControl* PageControl1 = nullptr;
    QWidget* Page = nullptr;
    QWidget* Contenu = nullptr;
    QWidget* Disposition = nullptr;
    QWidget* Presentation = nullptr;
    // Added by AjouterPageEmail only; hidden until the e-mail target is chosen.
    QWidget* ParametresEmail = nullptr;
    TSXSkinGroupBox* GroupBoxParSemaine = nullptr;
    // Null when the sketch stands straight on the client area.
    TSXSkinPanel* PanelApercuDispo = nullptr;
    TSXSkinImpressionPrevi* Visualisation1 = nullptr;
    TSXbsSkinButton* ButtonImprimer = nullptr;
    TSXbsSkinButton* ButtonApercu = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;
    // The print settings management, shown with the right to it.
    TSXbsSkinButton* ButtonFormatImp = nullptr;
    // "Ignorer les plages sans cours" (ConstruireCasePlagesUtiles); null in a dialog without it.
    TSXSkinCheckBox* CheckBoxPlagesUtiles = nullptr;
    // Where footnotes go (ConstruireRadiosRenvois); null in a dialog without footnotes.
    TSXSkinRadioButton* RadioButtonRenvoisAucun = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisGrille = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisPage = nullptr;
    TSXSkinRadioButton* RadioButtonRenvoisCumules = nullptr;
    // The presentation page's groups the presentation frame lends its panels to (ConstruireGroupesPresentation;
    // a dialog without hours or colours leaves those null), and the footnotes' group with its
    // note of the lines left under a grid.
    // The layout page's groups the layout frame lends its axes, orientation and printed range to.
    TSXSkinGroupBox* GroupBoxAxes = nullptr;
    TSXSkinGroupBox* GroupBoxOrientation = nullptr;
    TSXSkinGroupBox* GroupBoxPlageAImprimer = nullptr;
    TSXSkinGroupBox* GroupBoxPolice = nullptr;
    TSXSkinGroupBox* GroupBoxHoraires = nullptr;
    TSXSkinGroupBox* GroupBoxCouleurs = nullptr;
    TSXSkinGroupBox* GroupBoxLignesGrille = nullptr;
    TSXSkinGroupBox* GroupBoxRenvois = nullptr;
    QLabel* LabelInfoNbLignesSousGrille = nullptr;
    // The contents page's unavailabilities and wishes boxes (ConstruireCasesDisponibilites), in
    // their own group where the dialog gives them one, and the layout page's group.
    TSXSkinGroupBox* GroupBoxIndisponibilites = nullptr;
    TSXSkinCheckBox* CheckBoxIndispo = nullptr;
    TSXSkinCheckBox* CheckBoxVoeux = nullptr;
    TSXSkinGroupBox* GroupBoxDispoBlocs = nullptr;
    // The course contents' group, and the courses printed for a promotion, a part or an option
    // (CasesCoursAImprimer); null in a dialog without them.
    TSXSkinGroupBox* GroupBoxInformationsCours = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursTD = nullptr;
    TSXSkinCheckBox* CheckBoxPourDiplomeCoursOptions = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourTDCoursPartiesLies = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursDiplome = nullptr;
    TSXSkinCheckBox* CheckBoxPourOptionCoursPartiesLies = nullptr;
    // "Regrouper par diplôme": the selected parts printed with their promotion.
    TSXSkinCheckBox* CheckBoxRegrouperRessourcesMemeDiplome = nullptr;

protected:
    // The world and the base outlive the dialog. ANom names the dialog's object; the list genre
    // is the world's current one.
    TFicheImpressionGrille(IMondeImpressionEmploi& AMonde, TBaseXiOV& ABase, const QString& ANom,
                           const TDispositionFicheGrille& ADisposition, QWidget* AProprietaire);

    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;

    // The hidden "Paramètres e-mail" tab, last of the pages.
    void AjouterPageEmail();
    // The presentation page's font, hours, colours and grid lines groups (the colours' as high as
    // AHauteurCouleurs) and the hidden presentation frame that lends them its panels.
    void ConstruireGroupesPresentation(int AHauteurCouleurs);
    // The presentation frame's four panels into their groups.
    void PreterPanneauxPresentation();
    // The target frame on the dialog's targets and rights: ACibleChangee when another target is
    // chosen, AModifiee when the target's options change; the report prints to the current one.
    void InitialiserCadreCible(const std::function<void()>& ACibleChangee, const std::function<void()>& AModifiee);
    // The layout frame on the report's options and the grid options AOptions (AChangee after
    // each change), its axes and orientation panels lent to their groups, and its printed
    // range's with AAvecPlage.
    void InitialiserCadreDisposition(TOptionsImprimableGrille& AOptions, const std::function<void(QWidget*)>& AChangee,
                                     bool AAvecPlage);
    // The period frame on the active weeks of the grid options AOptions answers (asked anew at
    // each change, which it takes back), the weeks numbered by the calendar with
    // AAvecNoSemainesCalendaires.
    void InitialiserCadreDomaine(const std::function<TOptionsImprimableGrilleOV&()>& AOptions, bool AAvecNoSemainesCalendaires);
    // The orientation a target imposes (a PDF a page, an iCalendar file) checked and locked in the
    // layout frame; free again for the other targets.
    void SuivreOrientationForcee();
    // The print button named after the current target: "Imprimer" on the printer, "Imprimer /
    // Mailer" for mails (only "Mailer" for a user who may neither print nor write PDF files),
    // "Publier" for a web publication, "Générer" for a file.
    void NommerBoutonImprimer();
    // "Maximiser la taille des colonnes" when the hours run along the lines, "… des lignes" else.
    static QString LibelleMaximiser(bool AHorairesEnLignes);
    // The printed resource's own kind is not repeated in its courses.
    static void SansGenreImprime(TRenduCoursOV& ARendu, TypeGenreRessourceGrilleImp AGenre);
    // The four footnote radios down AGroupe from AY, 22 pixels apart, in the order given; AChoix
    // gets the footnote place of the radio checked.
    void ConstruireRadiosRenvois(QWidget* AGroupe, const std::array<TypeGestionRenvoisImp, 4>& AOrdre, int AY, int ALargeur,
                                 const std::function<void(TypeGestionRenvoisImp)>& AChoix);
    // The footnotes' group (GroupBoxRenvois) on the presentation page at APlace, its four radios
    // (AChoix as in ConstruireRadiosRenvois) and the note under a grid (LabelInfoNbLignesSousGrille).
    void ConstruireGroupeRenvois(const TPlaceRenvois& APlace, const std::function<void(TypeGestionRenvoisImp)>& AChoix);
    // The user told that AOption is left out of what he chose, when ASi (in the words of an
    // apprenticeship centre by AOptions).
    static void SignalerOptionSuspendue(bool ASi, TypeOptionSuspendue AOption, const TOptionsImprimableGrilleOV& AOptions);
    // The footnote radio of ARenvois checked and the three others cleared, without a click.
    void CocherRadiosRenvois(TypeGestionRenvoisImp ARenvois);
    // The layout page's axes and orientation groups, its printed range's when APlage is not
    // empty, and the hidden layout frame that lends them its panels.
    void ConstruireGroupesDisposition(const QRect& AAxes, const QRect& AOrientation, const QRect& APlage);
    // "Ignorer les plages sans cours" (CheckBoxPlagesUtiles) on AParent: only the hours holding
    // courses printed, in the grid options AOptions answers (asked anew at each click).
    void ConstruireCasePlagesUtiles(QWidget* AParent, const QPoint& APlace, int ALargeur,
                                    const std::function<TOptionsImprimableGrilleOV&()>& AOptions);
    // The sketch's page from the report's paper and orientation; kept while no target has
    // measured a paper yet.
    void ActualiserPageApercu();
    // The sketch drawn again from the dialog's options.
    virtual void ActualiserVisualisation() = 0;
    // The sketch's page, then the sketch (nothing before the report is made).
    void ActualiserPageVisualisation();
    // "Imprimer/Mailer" asked before a mailing, on the e-mail target's options: false when it is
    // cancelled (nothing is mailed then). A preview asks nothing: its window asks when its print
    // button is used. AAvecTexteImpression offers "A l'attention de"; AAvecSelectionProfesseurs
    // the teachers chosen per class (the options' table filled by the caller).
    bool ConfirmerEmail(bool AApercu, bool AAvecTexteImpression, bool AAvecSelectionProfesseurs);
    // The grids' context over the base, the report, on it a TImprimable over grid sources TSources
    // of the genre AGenre (ASources left pointing at them), and the targets, empty; the printable
    // returned. Defined in RapportFicheGrille.h.
    template <class TImprimable, class TSources, class TGenre>
    TImprimable& CreerRapportGrilles(TGenre AGenre, TSources*& ASources);
    // The printer and the PDF file, the targets every grid dialog offers; the printer's returned.
    TCibleRapportImprimanteOV& AjouterCiblesImprimanteEtPDF();
    // The tab last shown (the first when it is gone), the print button ready, the settings
    // management by the right to it: the end of every preparation.
    void FinirPreparation();
    // The tab last shown (FSheetActive) brought up again, the first when it is gone.
    void MontrerOngletActif();
    // Reads what every grid dialog saves: the report's and targets' options, the tab, the data
    // choice (a stored value out of range ignored), the target frame, the mails' header. A property missing raises:
    // the caller stops reading quietly, keeping what was read.
    void LireReglagesCommuns(const TProprietes& AReglages);
    // LireReglagesCommuns on the settings saved under the dialog's key, when there are: a
    // property missing or of another kind stops the reading quietly, keeping what was read.
    void LireReglagesSaufManquants();
    // Empties the tree, then writes what every grid dialog saves.
    void EcrireReglagesCommuns(TProprietes& AReglages) const;
    // The unavailabilities and wishes boxes (CheckBoxIndispo, CheckBoxVoeux) on AParent at those
    // places, ALargeur wide; each sets or clears its bit of the availabilities shown in the grid
    // options AOptions answers (asked anew at each click), then runs AApresClic when given.
    void ConstruireCasesDisponibilites(QWidget* AParent, const QPoint& APlaceIndispo, const QPoint& APlaceVoeux, int ALargeur,
                                       const std::function<TOptionsImprimableGrilleOV&()>& AOptions,
                                       const std::function<void()>& AApresClic = {});
    // The contents page's unavailabilities group (GroupBoxIndisponibilites) at AGeometrie, with
    // its two boxes inside (ConstruireCasesDisponibilites).
    void ConstruireGroupeDisponibilites(const QRect& AGeometrie, const QPoint& APlaceIndispo, const QPoint& APlaceVoeux,
                                        int ALargeur, const std::function<TOptionsImprimableGrilleOV&()>& AOptions);
    // The contents page's "Informations dans les cours" group (GroupBoxInformationsCours) at
    // AGeometrie, for the course contents' tree.
    void ConstruireGroupeInformationsCours(const QRect& AGeometrie);
    // The unavailabilities and wishes boxes ticked as AOptions shows them, without a click.
    void CocherCasesDisponibilites(const TOptionsImprimableGrilleOV& AOptions);
    // The seven course boxes and their headings into AGroupe at APlaces, all ticked; a click
    // runs AClic.
    void ConstruireCasesCours(QWidget* AGroupe, const TPlacesCasesCours& APlaces, const std::function<void()>& AClic);
    // The seven course boxes with the filter member each stands for.
    struct TCaseCours
    {
        TSXSkinCheckBox* Case;
        TypeOptionFiltreCours Option;
    };
    std::array<TCaseCours, 7> CasesCoursAImprimer() const;
    // The seven course boxes ticked as AFiltre holds their members, without a click.
    void CocherCasesCours(TypeOptionsFiltreCours AFiltre);
    // The members of the seven course boxes ticked.
    uint32_t FiltreCasesCours() const;
    // The target, page, layout and presentation frames (and the mails' header when there) show
    // the options as they stand.
    void MontrerOptionsCadres();
    // Settings reloaded: every frame shows the options again (the mails' header when there), the
    // period frame made again on the active weeks of AOptions (the dialog's grid options, asked
    // anew at each change), the targets refreshed.
    void ActualiserCadresDepuisOptions(const std::function<TOptionsImprimableGrilleOV&()>& AOptions);
    // Nothing to print when the base holds no resource of the list's genre (or no list is there).
    void SignalerSansRessource();
    // Runs the report (its preview with AApercu, ended by AFinApercu when given) behind the
    // waiting box titled ATitre; a print error is told and keeps the dialog open, an output that
    // went through closes it. The caller restores its options after it returns or raises.
    void LancerRapport(bool AApercu, const QString& ATitre, const std::function<bool()>& AFinApercu = {});
    // The waiting box's title of a run: preview, print, or another target.
    static QString TitrePatience(bool AApercu, TypeCibleRapport ACible);

    IMondeImpressionEmploi& FMonde;
    TBaseXiOV& FBase;
    TypeGenreListe FGenreListe;
    std::unique_ptr<TDecompteImp> FDecompte;
    std::unique_ptr<TContexteGrillesImp> FContexte;
    std::unique_ptr<TRapportOV> FRapport;
    // The PDF target's file dialogs: the world's, or a file imposed by ImprimerVersPdf. Made
    // before the targets, which refer to it.
    std::unique_ptr<TDialoguesCibleImposes> FDialoguesPdf;
    std::unique_ptr<TListeCibleRapport> FCibles;
    TFrameImpGrilleChoixDonnees* FFrameChoixDonnees = nullptr;
    TFrameImpGrilleCible* FFrameCible = nullptr;
    TFrameImpGrillePage* FFramePage = nullptr;
    TFrameImpDomaine* FFrameDomaine = nullptr;
    TFrameImpGrilleDisposition* FFrameDisposition = nullptr;
    TFrameImpGrillePresentation* FFramePresentation = nullptr;
    // The mails' header on the "Paramètres e-mail" tab, made by a dialog that mails.
    TFrameImpEnTeteEmail* FFrameEnTeteEmail = nullptr;
    // The e-mail target, when the dialog offers one.
    TCibleMailImprimanteOVEmploi* FCibleMail = nullptr;
    // The user's rights when the dialog was prepared (the target frame keeps a reference).
    TypeDroitsFonctionnels FDroits;
    int32_t FSheetActive = 0;
    bool FPrepare = false;
    bool FEnLancement = false;

private:
    // The print-settings button at the left of the button row, clear of Imprimer.
    void PlacerBoutonFormat();
    QString FLibelleFormatImp;
};

} // namespace orv
