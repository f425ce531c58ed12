#pragma once
// TFicheCours: the floating course sheet, a captionless tool window of the main window that
// shows the course-sheet model (TypeFicheCours): a header (how many courses, when, how they may
// be placed, their state) over eight stacked lists, one per kind of rubric (subject, teachers,
// groups, classes, parts, options, rooms, requested rooms), each line with its week editor in a
// week column shown when the sheet is expanded. It stays above the main window only (a tool
// window of it), never above the other programs.
//
// It is dragged by any of its labels, panels or pictures and sized in height only, from its
// bottom edge or its grip, through the window system when it answers and by hand otherwise;
// its width follows its contents. Escape and the close button hide it; the legend open when
// it was hidden comes back with it. Showing it keeps it on the main window's monitor.
//
//   TFicheCours fiche(fenetrePrincipale);
//   fiche.Afficher(modele, false, QRect());
//
// The window only reads the model (the commands on its lines are elsewhere); it keeps a pointer
// to the model it shows, which its owner hands again at each show or refresh.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/cours/amenagement/FichePlacerEtAmenager.h"
#include "grid/legende/FicheLegendable.h"
#include "screens/cours/fiche/EnteteFicheCours.h"
#include "screens/cours/fiche/MarqueursFicheCours.h"
#include "screens/cours/fiche/ParametresFicheCours.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QToolButton;

namespace orv {

class TLegendeDiagnostic;
class TListeMenuContextuelItem;
class TMenuContextuel;
class TSXSkinPopupMenu;
class TRubrique;
class TSXMultiListes;
class TSXSkinCustomDomaine;
class TypeFicheCours;
enum class TypeGenreRubrique : uint8_t;

class TFicheCours : public QWidget, public IFenetreFicheCours, public IFicheLegendable
{
public:
    // AParent: the main window, which the sheet stays above.
    explicit TFicheCours(QWidget* AParent, const TParametresFicheCours& AParametres = {});
    ~TFicheCours() override;

    // Fills the sheet from the model and shows it (or hides it when the model is empty and
    // AMasquerSiVide), keeping it out of AZone (screen coordinates; empty: no zone).
    void Afficher(TypeFicheCours& AFiche, bool AMasquerSiVide, const QRect& AZone);
    // Refills rows and header, keeping the visibility.
    void Actualiser(TypeFicheCours& AFiche);
    // Hides the sheet and deselects every line.
    void Masquer();
    // Repaints the lists and refills the header.
    void InvalidateListes();

    bool Etendue() const { return FEtendue; }
    // Shows or hides the week column; reducing brings a sheet back on its monitor.
    void SetEtendue(bool AEtendue);
    bool LegendeOuverte() const { return FLegendeOuverte; }
    void BasculerLegende();

    // Moves the sheet out of AZone and back on the main window's monitor.
    void VerifierPositionFiche(const QRect& AZone);
    void InitialiserLargeurFiche();
    void InitialiserHauteurFiche();
    // The rubric of a line of a list (1 to 8, lines from 1); null for the creation row.
    TRubrique* RubriqueDeLaLigne(int32_t ANoListe, int32_t ALigne) const { return RubriqueDeLigne(ANoListe, ALigne); }
    // The title of a genre's list (plural).
    static QString TitreGenre(TypeGenreRubrique AGenre);
    // The rubric numbers (in the model) of the selected lines.
    std::vector<uint32_t> RubriquesSelectionnees() const;
    // Drops from the model the courses deleted since they were put in it.
    void RetirerCoursSupprimesDeLaFiche();

    int32_t LargeurFiche() const { return FLargeurFiche; }
    int32_t HauteurMinFiche() const { return FHauteurMinFiche; }
    const TEnteteFicheCours& Entete() const { return FEntete; }
    QString Titre() const;
    QLabel* LabelPeriode() const { return FPeriode; }
    QLabel* LabelProprietes() const { return FProprietes; }
    QLabel* IconeSite() const { return FIconeSite; }
    // The title buttons that open the legend and expand the sheet.
    QToolButton* BoutonLegende() const { return FBoutonLegende; }
    QToolButton* BoutonEtendre() const { return FBoutonEtendre; }
    // The name of the picture the expand button shows (it shows a sign when the skin has none).
    const QString& ImageBoutonEtendre() const { return FImageEtendre; }
    TSXMultiListes* MultiListes() const { return FListes; }
    // The model shown, null once its source answers another one (a base was closed).
    TypeFicheCours* Modele() const;
    // The editor shown on a rubric's line, created at its first drawing (null before).
    TSXSkinCustomDomaine* EditeurDeRubrique(const TRubrique* ARubrique) const;
    // The rubric whose line shows the editor; null when no rubric carries it any more.
    TRubrique* RubriqueDeLEditeur(const TSXSkinCustomDomaine* AEditeur) const;
    // A line's own week editor before and after the user changes its weeks. A refill of the
    // sheet during the second call may free the line's rubric: its editor then goes once the
    // event is over, never under the editor's own mouse handling.
    std::function<void(TSXSkinCustomDomaine&)> SurAvantModificationEditeur, SurApresModificationEditeur;
    // The screen's available geometry the sheet keeps on; by default the main window's monitor.
    std::function<QRect()> ZoneEcran;
    // Where the model lives (none: the model handed in is trusted until the next one).
    std::function<TypeFicheCours*()> SourceModele;
    // The markers of a line (the grids' drag); none: no marker.
    std::function<std::vector<TMarqueurLigneFiche>(TypeFicheCours&, const TRubrique&)> MarqueursLigne;
    // The colour of a resource line's label during a drag; none: always normal.
    std::function<TypeCouleurLigneDrag(TypeFicheCours&, const TRubrique&)> CouleurLigne;
    // The hint of a line's label (why its resource is taken during a drag, a room's site); none:
    // no hint.
    std::function<QString(TypeFicheCours&, const TRubrique&)> HintLigne;
    // The connected user's rights to send e-mails and SMS (none: the button stays hidden), and
    // whether a grid drag proposes a replacement resource (the title buttons then wait).
    std::function<bool()> DroitEnvoiMails, DroitEnvoiSMS, RemplacementEnCours;
    // Whether someone of the sheet's courses may receive the e-mail; none: nobody.
    std::function<bool()> DestinatairesMail;
    // The title buttons' commands (none: the button does nothing).
    std::function<void()> SurEnvoyerMail, SurEnvoyerSMS, SurMemo;
    // A line of a list opened for editing (double click, or the creation row): the list's number
    // and the line from 1, the genre's title line first.
    std::function<void(int32_t ANoListe, int32_t ALigne)> SurEditerLigne;
    // The hint of a week cell of a line's own week editor (none: no hint), and whether those
    // editors number the weeks as the calendar does (none: from 1).
    std::function<QString(const TRubrique& ARubrique, int32_t ASemaine)> InfoSemaineLigne;
    std::function<bool()> SemainesCalendaires;
    // Fills the pop-up of the requested-room list, asked on that list instead of the sheet's
    // context menu (none: no pop-up there); false when it stays empty.
    std::function<bool(QMenu& AMenu)> RemplirPopupDemandes;
    QToolButton* BoutonMail() const { return FBoutonMail; }
    QToolButton* BoutonSMS() const { return FBoutonSMS; }
    QToolButton* BoutonMemo() const { return FBoutonMemo; }
    // Some line may receive an SMS: a teacher, or (the base managing its students one by one) a
    // group, class, part or option within the displayed weeks.
    bool FicheAvecDestinatairesSMS() const;
    // The sheet's context menu (made at the first request): the program's general items of the
    // groups that concern courses, made again when the interface language rebuilt them.
    TSXSkinPopupMenu* PopupContextuel();
    TMenuContextuel* MenuContextuel();
    void CreerDefautPopupFicheCours();
    void ReinitialiserMenuContextuel();
    // The most markers of a line at the last width computation.
    int32_t NombreMaxMarqueurs() const { return FNombreMaxMarqueurs; }

    // IFenetreFicheCours
    bool EstVisible() const override;
    void DefinirVisible(bool AVisible) override;
    // IFicheLegendable
    QRect RectEcranLegendable() const override;
    void LegendeFermee(const QString& AHintBouton) override;

protected:
    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseMoveEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void hideEvent(QHideEvent* AEvent) override;

private:
    void CreerListes();
    // The expand button's picture and hint for the current state.
    void MontrerEtatEtendue();
    // The hint of a cell of list ANoListe (1 to 8, lines from 1): the label's, column "1" only.
    QString HintDeLigne(int32_t ANoListe, int32_t ALigne, const QString& ANomColonne) const;
    void DefinirNombresLignes();
    void RemplirEntete();
    void DisposerBoutonsTitre();
    void PlacerIconesProprietes();
    // The e-mail, SMS and memo buttons shown by the rights and enabled outside a replacement.
    void ActualiserBoutonsTitre();
    void AppliquerRegionFenetre();
    void Disposer();
    QRect EcranDisponible() const;
    TRubrique* RubriqueDeLigne(int32_t ANoListe, int32_t ALigne) const;
    TSXSkinCustomDomaine* EditeurPourRubrique(TRubrique& ARubrique, QWidget* AParent, TypeGenreRubrique AGenre);
    void PlacerEditeur(TRubrique& ARubrique, TypeGenreRubrique AGenre, QWidget* AParent, const QRect& ACellule);
    void MasquerEditeurs();
    void DessinerLibelle(TypeGenreRubrique AGenre, int32_t ALigne, QWidget* AListe, const QRect& ARect);
    void DessinerMarqueurs(TypeGenreRubrique AGenre, int32_t ALigne, QWidget* AListe, const QRect& ARect);
    bool DebuterGlissement(QWidget* ASource, const QPoint& AGlobal);

    TParametresFicheCours FParametres;
    mutable TypeFicheCours* FFiche = nullptr;
    TEnteteFicheCours FEntete;
    QLabel* FTitre = nullptr;
    QLabel* FImageEtat = nullptr;
    QLabel* FImageProtection = nullptr;
    // In the information panel: fixed or variable, mobility, the site's colour triangle.
    QLabel* FIconeStatut = nullptr;
    QLabel* FIconeMobilite = nullptr;
    QLabel* FIconeSite = nullptr;
    QWidget* FPanelInformations = nullptr;
    QLabel* FPeriode = nullptr;
    QLabel* FProprietes = nullptr;
    QToolButton* FBoutonFermer = nullptr;
    QToolButton* FBoutonLegende = nullptr;
    QToolButton* FBoutonEtendre = nullptr;
    TSXSkinPopupMenu* FPopupContextuel = nullptr;
    // The requested-room list's own pop-up, made at its first request (owned by that list).
    TSXSkinPopupMenu* FPopupDemandes = nullptr;
    Possede<TMenuContextuel> FMenuContextuel;
    // The general items the menu was made from: the language change replaces them.
    const TListeMenuContextuelItem* FItemsGeneraux = nullptr;
    QToolButton* FBoutonMail = nullptr;
    QToolButton* FBoutonSMS = nullptr;
    QToolButton* FBoutonMemo = nullptr;
    TSXMultiListes* FListes = nullptr;
    Possede<TLegendeDiagnostic> FLegende;
    QRect FGrip;
    int32_t FHauteurTitre = 0;
    int32_t FLargeurFiche = 0;
    int32_t FHauteurMinFiche = 0;
    int32_t FLargeurMinBoutons = 0;
    int32_t FNombreMaxMarqueurs = 0;
    bool FEtendue = false;
    QString FImageEtendre;
    bool FLegendeOuverte = false;
    // A drag or a resize by hand, when the window system did not take it.
    enum class TypeGlissement : uint8_t { Aucun, Deplacement, Hauteur } FGlissement = TypeGlissement::Aucun;
    QPoint FOrigineGlissement;
    QRect FGeometrieGlissement;
};

} // namespace orv
