#pragma once
// TFrameGrille: one grid of a timetable screen: a title panel naming the resources, a message
// shown instead of the grid when nothing is selected, and one course grid view with its model.
// It is abstract: each kind of screen derives a frame that says which model to make, how to
// dimension it and which options to use; this class fixes the order in which they are built,
// refreshed and shown, the title, the linked-resource buttons of the title panel (a class with
// its parts, a room group with its rooms…), the unplaced-courses button and drops of resources.
//
// A frame belongs to a grid-frame set (TFrameEnsembleGrille), which lays it out and owns the
// information its grids share; it adds itself to the set when it is made. A derived frame calls
// CreerGrille at the end of its constructor.
//
// Threads: the user-interface thread only.
//
// `screens/planning/cadres` holds the grid frames of every timetable screen: the set
// (`TFrameEnsembleGrille`) lays out one to four frames, owns the grids' shared information and
// multi-grid, and, on a course's notification, marks only the views the course concerns (served at
// their next paint); the tabbed frames make a tab's grid when it is first shown. The grid
// controllers, pop-up menus, the planning configuration dialog, the course list and the placement
// world are reached through `IMondeCadresGrille`, whose defaults do nothing; the program's context
// installs the course grid controller and menus over a world made per base and course sheet (kept
// while grids may hold it), and opens the configuration dialog over the user's settings and the
// open base's block-lines table. The frames answer the menus (`IFrameGrillePopup`) and list drops
// (`IFrameGrilleDepot`) themselves. Frames filled one after the other refresh the set once
// (`TActualisationGroupee`).

#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/DepotRessourceGrille.h"
#include "screens/planning/grille/FramePopupGrille.h"

#include "controls/grillemodele/CelluleGrille.h"
#include "domain/enums/GenreElementGrille.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TBaseXiOV;
class TDetailSelectionGrille;
class TFrameEnsembleGrille;
class TInfoCommuneGrilleCours;
class TInfoGrille;
class TOptionsGrille;
class TSXFlatBoutonImage;
class TSXGrille;
class TSXGrilleCours;
class TSXMultiGrille;
class TSXSkinPanelTitre;

// Where a dragged resource comes from.
enum class TypeObjetGraphiqueEmetteur : uint8_t { oge_Liste, oge_FicheCours };

// The bits of the linked-resource buttons, in the order of the title panel.
enum TypeBitBoutonRessourceLiee : uint8_t {
    cBoutonClasseAjoutPartie = 1,
    cBoutonPartieAjoutClasse = 2,
    cBoutonPartieAjoutPartieLiee = 4,
    cBoutonGroupeAjoutComposante = 8,
    cBoutonGroupeSalleAjoutSalle = 16,
    cBoutonSalleAjoutDemande = 32
};

class TFrameGrille : public QWidget, public IFrameGrillePopup, public IFrameGrilleDepot
{
public:
    TFrameGrille(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrille() override;

    TFrameEnsembleGrille* FrameParente() const { return FEnsemble; }
    TBaseXiOV* XiB() const;
    bool EstLaPremiereFrame() const;
    TSXGrilleCours* Grille() const { return FGrille; }
    TSXSkinPanelTitre* TitrePlanning() const { return FTitrePlanning; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    TypeGenreElementGrille GenreElementGrille() const { return FGenreElementGrille; }
    void SetMessageAucuneSelection(const QString& AMessage) { FMessageAucuneSelection = AMessage; }

    // The resources are handed to the grid, the linked-resource buttons made again, the set
    // refreshed.
    void SetRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine);
    // The courses of a course unavailability grid; the set is refreshed.
    void SetCoursGrille(const std::vector<uint32_t>& ANumerosCours, const TypeDomaine& ADomaine);
    // The grid's resources; none without a resource context.
    std::vector<TypeRessourceEx> GetRessources() const;
    // With their linked resources in those weeks, as the user's setting says.
    std::vector<TypeRessourceEx> GetRessourcesAssociees(const TypeDomaine& ADomaine) const;

    // A resource dropped on the frame: false when the frame refuses drops.
    bool OnDragAndDrop(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine) override;
    // A resource dragged from a list or the course sheet released over this frame, for the user's
    // display weeks: shown here, or, on the first grid of another kind's tab, the display of that
    // tab with the resource chosen in its list (DeposerRessourceSurGrille). Never a change of the
    // base. False when the frame refuses it.
    bool DeposerRessource(const TypeRessourceEx& ARessource);
    // The drag ghost over the frame at that point of the screen (green, navy or red).
    void GetCouleurFantomeDragAndDrop(QPoint ACursorPos, TypeObjetGraphiqueEmetteur AEmetteur, QColor& ACouleurFond,
                                      QColor& ACouleurPolice) const
    {
        GetCouleurFantomeDragAndDropGrille(ACursorPos, AEmetteur, ACouleurFond, ACouleurPolice);
    }
    void GetCouleurFantomeDragAndDropGrille(QPoint ACursorPos, TypeObjetGraphiqueEmetteur AEmetteur, QColor& ACouleurFond,
                                            QColor& ACouleurPolice) const;

    // ---- refresh: PreparerActualisation, ReappliquerOptions, ActualiserAffichage.
    void ActualiserFrame();
    void ActualiserBoutonCoursNonPlaces();
    QString GetMessage() const;

    // ---- for derived frames
    TSXGrilleCours* ConstruireGrille(int32_t ATag);
    void ReconfigurerGrille(TSXGrilleCours* AVue, int32_t ATag);
    void ActiverBoutonConfiguration(const QString& AHint);
    void ActiverBoutonAide(const QString& AIdentifiant);
    void AjouterBoutonCoursNonPlaces();
    // The days 1 to 7 the user shows in plannings, in increasing order.
    std::vector<int32_t> GetJoursAAfficher() const;
    void FixerTaillesPlanning(TOptionsGrille& AOptions) const;
    void CreerBoutonsRessourceLiee(uint8_t AVisibles, uint8_t AActifs);
    void ActualiserEtatBoutonsRessourceLiee();
    TSXFlatBoutonImage* BoutonRessourceLiee(uint8_t ABit) const;
    TSXFlatBoutonImage* BoutonCoursNonPlaces() const;

    // ---- commands
    void ConfigurationClick();
    void AfficherCoursNonPlaceClick();
    void BoutonRessourceLieeClick(TSXFlatBoutonImage* ABouton);
    bool SelectionnerTousLesCoursEnabled() const override;
    void SelectionnerTousLesCoursClick();

    // ---- the grid's pop-up menus: the item knows the cell, block or resource it was opened on
    void SelectionnerTousLesCoursClick(TMenuItemGrilleOV* AItem) override;
    // The resource of the item (else the grid's single resource) and its linked resources.
    void AfficherCoursNonPlaceClick(TMenuItemGrilleOV* AItem) override;
    bool CoursNonPlacesAAfficher(const TypeRessourceEx& ARessource, const TypeDomaine& ASemaines) const override;
    void ConfigurationClick(TMenuItemGrilleOV* AItem) override;
    // The courses that can swap with the item's block, or move to the item's cell, marked on
    // this frame's view.
    void CoursPermutableClick(TMenuItemGrilleOV* AItem) override;
    void CoursPlacerALaPlaceClick(TMenuItemGrilleOV* AItem);
    // The course list screen shows the courses of the item's resource (and its linked resources)
    // that could take the item's cell.
    void AfficherCoursNonPlacerALaPlaceClick(TMenuItemGrilleOV* AItem);
    bool CoursEnSelectionPartiel() const override;
    // The item's move template places its course.
    void PlacerClick(TMenuItemGrilleOV* AItem) override;
    bool EstLieAUneDemandeDeReservation(uint32_t ACours) const override;

    // ---- drops
    bool EstPremiereFrame() const override { return EstLaPremiereFrame(); }
    std::vector<TypeRessourceEx> RessourcesAffichees() const override { return GetRessources(); }

    // ---- overridable (the first four must be given by every frame)
    virtual void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                                     bool& AAfficherHint) = 0;
    virtual bool JoursVerticaux() const = 0;
    virtual void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) = 0;
    virtual Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) = 0;
    virtual Possede<TOptionsGrille> CreerOptionsGrille();
    virtual void CreerGrille();
    virtual TSXGrilleCours* CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                           bool ATranchesVerticales, Possede<TOptionsGrille> AOptions);
    virtual void CreerActionneur(TInfoGrille& AModele);
    // After the world prepared a new view (its pop-up menus among others): a frame's own menus.
    virtual void ApresPreparationVue(TSXGrilleCours& AVue) { (void)AVue; }
    virtual QString GetTitre() const;
    virtual bool AucuneSelection() const;
    virtual QString GetMessageAucuneSemaine() const;
    virtual QString GetMessageAucuneRessource() const;
    virtual void InitialiserBoutonsTitre() {}
    virtual void PreparerActualisation() {}
    virtual void ReappliquerOptions();
    virtual void ActualiserAffichage();
    virtual void ActualiserVisibilite(bool AAvecTitre);
    virtual void DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources, uint8_t& AVisibles,
                                                uint8_t& AActifs) const;
    virtual TypeParametrageFicheConfigurationGrille GetParametrageConfiguration() const;
    virtual void AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources, const TypeDomaine& ADomaine);
    virtual Possede<TDetailSelectionGrille> CreerDetailSelection() const;
    virtual void CreerGrillesManquantes() {}
    virtual void MontrerGrilles(const std::vector<TSXGrille*>& AVues) { (void)AVues; }
    virtual void PermuterDeuxSeancesClick() {}
    bool DragAndDropAutoriser() const override { return false; }

    // Text appended to the title by derived frames.
    QString FTitreFrame;
    // Also shows (disabled) the neighbouring linked-resource buttons.
    bool FEtendreBoutonSelectionCours = false;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    // Places the title, the message and the grid area; derived frames lay out their own parts.
    virtual void Disposer();
    // The rectangle below the title where grids go, above the frame's foot.
    QRect ZoneGrilles() const;
    // The height a derived frame keeps at its bottom for its own controls; none here.
    virtual int HauteurPied() const { return 0; }
    void AppliquerModeleRessources(TSXGrilleCours& AVue, const std::vector<TypeRessourceEx>& ARessources,
                                   const TypeDomaine& ADomaine) const;

    TSXGrilleCours* FGrille = nullptr;

private:
    TFrameEnsembleGrille* FEnsemble;
    // While SetRessourcesEtDomaine hands the grids their resources: the refresh of the set that
    // follows lays every grid of the frame out again, so the grids are not laid out here as well.
    bool FDisposeeParActualisation = false;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    TSXSkinPanelTitre* FTitrePlanning = nullptr;
    TypeGenreElementGrille FGenreElementGrille;
    QString FMessageAucuneSelection;
    std::array<QString, 6> FListeBouton;
};

// The frame under a point of the screen, walking up the parents; none.
TFrameGrille* FrameGrilleSousPoint(QPoint APoint);
// The same under the mouse pointer, where a row dragged out of a list is released.
TFrameGrille* FrameGrilleSousCurseur();
// A resource dragged out of a list released over the frame under the pointer (DeposerRessource);
// false when no frame lies there or it refused the resource.
bool DeposerRessourceSousCurseur(const TypeRessourceEx& ARessource);
// Repaints a panel and its children.
void InvaliderPanneauEtEnfants(QWidget* APanneau);

} // namespace orv
