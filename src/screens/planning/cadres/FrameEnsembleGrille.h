#pragma once
// TFrameEnsembleGrille: the grid-frame set of a timetable screen. It fills the screen's client
// zone, owns the information its grids share and the multi-grid that manages their views
// together, and lays out one to four grid frames side by side (one: the whole zone; two: two
// halves; three: the left half and two quarters on the right; four: the quarters, the fourth at
// the bottom left). It keeps the grids current when courses change (only the grids a course
// concerns are rebuilt, at the multi-grid's next refresh) and carries the commands that act
// across grids: selecting courses, permuting two courses, placing and arranging, the attendance
// sheet.
//
//   auto* ensemble = new TFrameEnsembleGrille(ecran, std::move(commune), base, &parametres, contexte);
//   auto* frame = new TFrameGrilleProf(ensemble);      // adds itself to the set
//   ensemble->ActualiserRessourcesEtDomaine({prof}, {}, semaines);
//
// Threads: the user-interface thread only.

#include "screens/planning/cadres/FrameGrille.h"

#include "platform/rtl/Possede.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class IMondeCadresGrille;
class TBaseXiOV;
class TDetailSelectionGrille;
class TInfoCommuneGrilleCours;
class TParametresUtilisateur;
class TPublisher;
class TSXMultiGrille;
enum class TypeParametreCoursAAfficherRessourceLiee : uint8_t;

class TFrameEnsembleGrille : public QWidget
{
public:
    // The set takes the shared information over; the base, the settings and the context are not
    // owned (the context outlives the set).
    TFrameEnsembleGrille(QWidget* AOwner, Possede<TInfoCommuneGrilleCours> AInfoCommune, TBaseXiOV* ABaseXiOV,
                         TParametresUtilisateur* AParametresUtilisateur, IMondeCadresGrille& AContexte);
    ~TFrameEnsembleGrille() override;

    TInfoCommuneGrilleCours* InfoCommune() const { return FInfoCommune.get(); }
    TSXMultiGrille* MultiGrille() const { return FMultiGrille.get(); }
    TParametresUtilisateur* ParametresUtilisateur() const { return FParametresUtilisateur; }
    TBaseXiOV* XiB() const { return FXiB; }
    IMondeCadresGrille& Contexte() const { return FContexte; }
    int32_t NombreGrille() const { return int32_t(FArrayFrameGrille.size()); }
    TFrameGrille* Frame(int32_t AIndice) const;
    void SetMessageAucuneSelection(const QString& AMessage);

    // Every frame refreshed, then the unplaced-courses buttons; once at the end of a group.
    void Actualiser();
    // While a group is open (TActualisationGroupee), refreshes are asked, not done: the frames
    // filled one after the other are then refreshed once rather than once per frame.
    void OuvrirGroupeActualisation() { ++FGroupesActualisation; }
    void FermerGroupeActualisation();
    // The first frame takes the resources, the others keep theirs with the new weeks; an unplaced
    // course that is not among ACours is forgotten.
    virtual void ActualiserRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                               const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
    void ActualiserCoursEtDomaine(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine);
    // Stored in the user's settings, then every frame refreshed.
    void SetCoursAAfficherRessourceLiee(uint8_t ABits);
    std::vector<TypeRessourceEx> GetRessources() const;
    std::vector<TypeRessourceEx> GetRessourcesAssociees(const TypeDomaine& ADomaine) const;
    Possede<TDetailSelectionGrille> CreerDetailSelectionGrille() const;
    int32_t GetNumeroGrille(const TFrameGrille* AFrameGrille) const;
    TFrameGrille* PremiereFrame() const { return FArrayFrameGrille.empty() ? nullptr : FArrayFrameGrille.front(); }
    void AjouterFrameGrille(TFrameGrille* AFrame);
    void SupprimerDerniereFrameGrille();
    // The rectangle in which the frames are laid out.
    virtual QRect GetRectangleGrilles() const;
    // After a resource was dropped on a frame; nothing here.
    virtual void ApresDragAndDrop(TFrameGrille* AFrame, const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine);

    void SetCoursSelectionne(const std::vector<uint32_t>& ANumeros);

    // ---- cross-grid commands
    void CoursPermutableClick();
    void PermuterDeuxCoursClick();
    bool PermuterDeuxSeancesEnabled() const;
    void PermuterDeuxSeancesClick();
    bool CoursEnSelectionPartiel() const;
    bool PlacerAmenageEnabled() const;
    void PlacerAmenageClick();
    bool SelectionnerLesCoursDeLaPremiereGrilleEnabled() const;
    void SelectionnerLesCoursDeLaPremiereGrilleClick();
    void ImprimerFeuillePresenceClick();

    // ---- course-table notifications
    void OnChangeCours_BoutonCoursNonPlacer(const QStringList& AEvenement);
    void OnChangeCours_ClientServeur(const QStringList& AEvenement);
    // Marks for rebuilding the views the course concerns (all of them for 0).
    void MarquerGrillesAReconstruire(uint32_t ACours);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void Disposer();

private:
    void SurCours(TPublisher* APublisher, const QStringList& AEvenement, void* AParam);
    void SurCoursBouton(TPublisher* APublisher, const QStringList& AEvenement, void* AParam);
    void Abonner(bool AAbonner);

    std::vector<TFrameGrille*> FArrayFrameGrille;
    // Freed after the multi-grid, which goes after the frames.
    Possede<TInfoCommuneGrilleCours> FInfoCommune;
    Possede<TSXMultiGrille> FMultiGrille;
    TBaseXiOV* FXiB;
    TParametresUtilisateur* FParametresUtilisateur;
    IMondeCadresGrille& FContexte;
    int32_t FGroupesActualisation = 0;
    bool FActualisationDemandee = false;
    // The course this set's base announced as unplaced before its modification (0: none): a
    // course unplaced before and after concerns no grid.
    uint32_t FCoursNonPlaceAvantModification = 0;
};

// A group of refreshes of a set, done once when it goes.
class TActualisationGroupee
{
public:
    explicit TActualisationGroupee(TFrameEnsembleGrille& AEnsemble) : FEnsemble(AEnsemble)
    {
        FEnsemble.OuvrirGroupeActualisation();
    }
    ~TActualisationGroupee() { FEnsemble.FermerGroupeActualisation(); }
    TActualisationGroupee(const TActualisationGroupee&) = delete;
    TActualisationGroupee& operator=(const TActualisationGroupee&) = delete;

private:
    TFrameEnsembleGrille& FEnsemble;
};

} // namespace orv
