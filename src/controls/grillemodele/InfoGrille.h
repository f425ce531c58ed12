#pragma once
// TInfoGrille: the model of one timetable grid. It knows which days, rows, slices and lanes the
// grid shows, in which order, and which course blocks are declared on it; it converts between
// master coordinates (those of the base) and grid ranks. The course informations are shared
// with the other grids of the same view through the common information (TInfoCommuneGrille),
// which outlives its grids. A derived model declares its courses in DeclarerBlocs through
// AjouterCours; RecalculerBlocs redeclares them after the data changed, keeping the marks.
//
// The grid owns its controller (SetActionneur). Its view creates and frees it; it is never freed
// by reference counting although it answers IContexteGrille. A diagnosis engine made for the grid
// (which holds it as its context) is freed with it.
//
// Threads: the user-interface thread only.
//
// The timetable grid's model:
// `controls/grillemodele` is what every timetable grid stands on, without a widget: it sits first
// on the controls floor and links Qt Core only, so that the grid views and the course grids above
// build on it.
//
// - **Ownership.** The common information (`TInfoCommuneGrille`) owns its course set; a course
//   information counts the grids that declared it (`AddRef`/`DecRef`, not the interfaced count) and
//   the last grid that lets it go frees it (`LibererInfoCours`, which also frees the markers that
//   follow it). Blocks belong to their course; grids, the layout and notifications only point at
//   them. `AjouterCours` and `EnregistrerInfoCours` take a `Possede` and answer the information
//   kept. A temporary course handed to `SetCoursManuel`, `SetCoursSimule`, `SetCoursNonPlace` (or to
//   `Diagnostiquer` for an unplaced course) is taken over unless the set already holds it; one let
//   go while a marker still follows it waits, forgotten, until the markers go
//   (`DetruireMarqueursDiagnostic`), so a marker never points at a freed course.
//
// - **Class references** are factories: the diagnosis engine's class is a
//   `TFabriqueDiagnosticGrille` given to the common information, the model of a grid's tab view a
//   `TFabriqueInfoGrille`. The course set is ordered by the information's C++ class (a fixed order
//   within a run), then course number.
//
// - **The controller** is owned by its grid: `InstallerActionneur<T>(grille, …)` makes it and hands
//   it over. A message the controller posts to its view is a `TEvenementMessageGrille` (a registered
//   program event type carrying the message number and two parameters) posted to the target
//   `QObject` through the event loop; the target is held by a `QPointer`, so a view already gone
//   receives nothing. Cursors are numbers (`CurseursApplication.h`: standard cursors negative,
//   registered ones by their resource numbers); the view turns them into cursors. Key states at a
//   press are the `ss…` flags of `ActionneurGrille.h`.
//
// - **Refresh codes** merge with `FusionnerMajGrille`: a new code replaces the accumulated one only
//   when nothing was accumulated yet or it is `cMajComplete`, which is never replaced.
//
// - **Layout cost.** The layout keeps, per slice, the pairs of blocks that cannot stand side by side
//   (`TGrapheComplementaire`), between classes of blocks at the same place (day, rows and lanes):
//   the blocks of a cell over many weeks share a class, so the pairs grow with the places met, not
//   with the square of a cell's blocks. They are found by a sweep of each day in starting row, each
//   lane keeping the classes still running on it. Its partition and greedy cliques give the dense
//   graph's groups and tabs node for node (the bit matrix, `Partitionner` in anti-relation mode and
//   `TSousGraphe::ExtraireCliques` stay as the rule's reference, and tests compare the two on a
//   table of block sets and on random grids): the partition follows the rule's first pass and merges
//   with a heap of the places of the groups met and a union-find; each clique follows the
//   include-first search, its first pivot's filter done as the search does it and each later pivot's
//   by the places of the candidates it rejects (the others stay in place but for the first rejected
//   places, filled from the end). A group of k blocks dealt into w tabs costs about k × w, read by
//   cheap array steps.
//
// - **Options.** `TOptionsGrille` keeps the system highlight and button-face colours as system
//   colour values (`CouleurSystemeSurbrillance`, `CouleurSystemeFaceBouton`, negative like the
//   stored colours); the view resolves them from its palette.
//
// Course grids over the open base:
// The `grid/` floor fills the timetable grid's model (`controls/grillemodele`) and view
// (`controls/grillevue`) from the open base.

#include "controls/grillemodele/AbonneDiagnostic.h"
#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/PositionGrille.h"
#include "controls/grillemodele/TypesInfoGrille.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/EnsembleInteger.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TActionneurGrille;
class TInfoCommuneGrille;
class TInfoCours;
class TMarqueur;
class TInfoGrille;

// Makes the model of another grid over the same common information (the class reference of a
// model); empty for none.
using TFabriqueInfoGrille = std::function<Possede<TInfoGrille>(TInfoCommuneGrille* AInfoCommune)>;

// Why the caches are recomputed.
enum TypeRaisonCaches : int32_t {
    cCachesBlocsRecalcules = 1,
    cCachesLiberes = 2,
    cCachesDimensionnes = 3
};

class TInfoGrille : public TObjetInterfacable, public virtual IContexteGrille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IContexteGrille)

    explicit TInfoGrille(TInfoCommuneGrille* AInfoCommune);
    ~TInfoGrille() override;

    // ---- overridable
    virtual TypeInfoTranche GetInfoTrancheGrille(int32_t AIndice) const;
    virtual TypeInfoHoraire GetInfoHoraireGrille(int32_t AIndice) const;
    virtual QString GetInfoPlageGrille(int32_t AIndice) const;
    virtual void RecalculerCaches(int32_t ARaison);
    virtual bool ConcerneeParDiagnostic(const TInfoCours* AInfoCours) const;
    virtual bool EstVide() const;
    // Unavailability code of a master cell, -1 when none.
    virtual int32_t GetIndispo(const TypeCelluleMaster& ACellule) const;
    virtual QString GetTexteOnglet(int32_t ANumero, const TypeInfosBlocs& ABlocs) const;
    // Declares the grid's courses through AjouterCours.
    virtual void DeclarerBlocs() = 0;
    virtual Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) = 0;
    virtual bool ValiderPosition(const TypePosition& APosition, const TInfoCours* AInfoCours) const;
    virtual TypeChangementTranche ValiderChangementTranche(const TypePosition& APosition, int32_t ATrancheAvant,
                                                          const TMarqueur* AMarqueur, int32_t ATrancheApres) const;
    virtual bool AutoriserCreationManuelle(const TypePosition& APosition) const;
    virtual TInfosLignesHoraires GetLignesHoraires() const;
    virtual TFabriqueInfoGrille GetClasseInfoGrilleVueOnglets() const;
    virtual bool EstAffectable(TObject* ASource) const;
    virtual void Affecter(TObject* ASource);
    virtual TypePosition GetPositionParDefaut(uint32_t ANumeroRef) const;

    // ---- controller
    TActionneurGrille* Actionneur() const { return FActionneur.get(); }
    // Frees the previous controller and keeps the new one; answers it.
    TActionneurGrille* SetActionneur(Possede<TActionneurGrille> AActionneur);
    TInfoCommuneGrille* InfoCommune() const { return FInfoCommune; }

    // ---- dimensions
    // Refused (false, nothing changed) while the grid holds blocks.
    bool Dimensionner(const TypePlages& APlages, const TypeListeCouloirs& ACouloirs, const std::vector<int32_t>& ATranches,
                      int32_t ANbHoraires, TypeHoraire AHoraireDebut);
    void SetTranches(const std::vector<int32_t>& ATranches);
    void SetCouloirs(const TypeListeCouloirs& ACouloirs);
    int32_t GetNbPlages() const { return static_cast<int32_t>(FPlages.size()); }
    int32_t GetNbHoraires() const { return FHoraireFin - FHoraireDebut + 1; }
    int32_t GetNbTranches() const { return static_cast<int32_t>(FTranches.size()); }
    int32_t GetNbPlagesMaster() const;
    int32_t GetNbHorairesMaster() const;
    TypeHoraire HoraireDebut() const { return FHoraireDebut; }
    TypeHoraire HoraireFinGrille() const { return FHoraireFin; }
    const TypePlages& Plages() const { return FPlages; }
    const std::vector<int32_t>& Tranches() const { return FTranches; }
    const TypeListeCouloirs& ListeCouloirs() const { return FListeCouloirs; }
    TypeCouloirs Couloirs() const { return FCouloirs; }
    void HorairesSontPartiels(bool& AHaut, bool& ABas) const;

    // ---- coordinates
    bool ConcerneCouloirs(TypeCouloirs ACouloirs) const;
    bool SontTousCouloirs(TypeCouloirs ACouloirs) const;
    // The lanes between two lanes in display order, both included.
    TypeCouloirs IntervalleCouloirs(TypeCouloir ACouloir1, TypeCouloir ACouloir2) const;
    bool HoraireEnGrille(TypeHoraire AHoraire, int32_t& AHoraireGrille) const;
    bool PlageEnGrille(TypePlage APlage, int32_t& APlageGrille) const;
    bool TrancheEnGrille(int32_t ATranche, int32_t& ATrancheGrille) const;
    int32_t TrancheMasterEnGrille(int32_t ATranche) const;
    int32_t CouloirMasterEnGrille(int32_t ACouloir) const;
    void CelluleGrilleEnCelluleMaster(const TypeCelluleGrille& ACelluleGrille, TypeCelluleMaster& ACelluleMaster) const;
    bool CelluleMasterEnCelluleGrille(const TypeCelluleMaster& ACelluleMaster, TypeCelluleGrille& ACelluleGrille) const;
    // The master place of a block of ADuree rows dropped on a grid cell, kept within the rows shown.
    void DeplacerRect(const TypeCelluleGrille& ACelluleGrille, int32_t ADuree, TypeCouloirs& ACouloirs, int32_t& ATranche,
                      TypeHoraire& AHoraireDebut, TypePlage& APlage) const;
    TypePresenceBlocGrille ConcerneRect(const TypePosition& APosition, int32_t ATranche, TypeRectGrille& ARectGrille,
                                        bool AReduireSelonPresence) const;
    bool PeutAfficherPos(const TypePosition& APosition) const;

    // ---- blocks
    // Registers the course in the common information (the one already there is reused) and
    // declares its blocks in the grid's slices; answers the registered information.
    TInfoCours* AjouterCours(Possede<TInfoCours> AInfoCours, TypeMarqueBloc AMarque);
    void RecalculerBlocs(bool AConserverMarqueurs, bool ASelectionTranches);
    void Vider();
    const TypeInfosBlocs& Blocs() const { return FBlocs; }
    EnsembleCardinal GetNumerosRef() const;

    // ---- diagnosis
    TInfoCours* InfoCoursEnDeplacement() const;
    bool EstOrigineDiagnostic() const;
    bool TrancheConcerneeDiagnostic(int32_t ATranche) const;
    bool ValiderRetaillage(const TypePosition& APosition, const TMarqueur* AMarqueur) const;
    void DeterminerRetaillabiliteHoraires(const TMarqueur* AMarqueur, bool& ACommenceAvant, bool& ACommenceApres,
                                          bool& AFinitAvant, bool& AFinitApres) const;
    void DeterminerRetaillabiliteCouloirs(const TMarqueur* AMarqueur, bool& APlusCouloirGauche, bool& AMoinsCouloirGauche,
                                          bool& AMoinsCouloirDroite, bool& APlusCouloirDroite) const;

    // ---- caches
    void InhiberCaches() { ++FInhibitionsCaches; }
    void DesinhiberCaches();
    void ActualiserCaches(int32_t ARaison);

private:
    // Lets each course of the grid's blocks go, freeing those this grid held last.
    void LibererCoursDesBlocs(std::vector<TInfoCours*>* ACours);
    std::vector<TInfoCours*> CoursDesBlocs() const;
    bool ValiderPositionEtRetaillage(const TypePosition& APosition, const TMarqueur* AMarqueur) const;

    TypeInfosBlocs FBlocs;
    int32_t FInhibitionsCaches = 0;
    TInfoCommuneGrille* FInfoCommune = nullptr;
    Possede<TActionneurGrille> FActionneur;
    TypePlages FPlages;
    TypeHoraire FHoraireDebut = 0;
    TypeHoraire FHoraireFin = -1;
    std::vector<int32_t> FTranches;
    std::vector<int32_t> FOrdreTranches;
    EnsembleInteger FTranchesTriees;
    TypeCouloirs FCouloirs = 0;
    TypeListeCouloirs FListeCouloirs;
};

} // namespace orv
