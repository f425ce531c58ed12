#pragma once
// The unavailability grid of resources: a resource's week by days and hours on which the user
// paints, with the mouse, rectangles of unavailability or of wishes over the grid's weeks. The
// model is the by-day timetable model with the zone protocol: each step of a gesture redraws
// the rectangle over the table as last read from the base (FIndisposRef); the finished gesture
// is stored for every resource of the grid in one call of the resource service, then the table
// is read again from the base and the outcome reported. Locked weeks are never changed.
//
// Cell codes: -1 nothing, 0 unavailable on every week of the grid, 1 on some, 2 wished on every
// week, 3 on some. Codes 0 and 1 are the unavailability family, 2 and 3 the wish family; a
// gesture pressed on a cell of the family being painted erases, anywhere else it paints.
//
//   TInfoCommuneGrilleCoursIndispoJour commune(base, {}, nullptr, &environnement);
//   TInfoGrilleCoursEmploiIndispoJoursRessource g(&commune);
//   g.Dimensionner({0}, {0}, {1, 2, 3, 4, 5}, commune.FNbHorairesMaster, 0);
//   g.SetRessourceGrille({prof}, semaines);
//
// Threads: the user-interface thread only.
//
// `screens/planning/indispo` paints unavailabilities and wishes on by-day grids: the resources'
// model (`TInfoGrilleCoursEmploiIndispoJours`) and the courses' (`TInfoGrilleIndispoCours`) redraw
// each step of a gesture from the table as last read, store the finished rectangle in one service
// call for every resource or course shown, and read the base again afterwards. What they ask of the
// session (rights, the connection, protections, the two services, the information box, the
// translations) comes through `IMondeGrilleIndispo`, handed to their shared information; a call
// that fails is told to the user with its reason and the grid shows the base again, never the codes
// that were painted.

#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/indispo/InfoGrilleImplementIndispo.h"

#include "grid/zones/ContexteGrilleZone.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class IMondeGrilleIndispo;

class TInfoCommuneGrilleCoursIndispoJour : public TInfoCommuneGrilleCoursEmploiJour
{
public:
    // AEnvironnement: the world the grid is handed (it outlives the grid).
    TInfoCommuneGrilleCoursIndispoJour(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes, IPreferencesGrilleCours* APreferences,
                                       IMondeGrilleIndispo& AEnvironnement);

    // A painted change was stored; nothing to do here.
    virtual void NotifierCommitIndispo() {}
    IMondeGrilleIndispo& Environnement() const { return *FEnvironnement; }

private:
    IMondeGrilleIndispo* FEnvironnement;
};

// The rectangle of two cells: the smaller hour and slice, then the larger ones.
void CoinsRectangle(const TypeCelluleMaster& A, const TypeCelluleMaster& B, TypeCelluleMaster& AHautGauche,
                    TypeCelluleMaster& ABasDroite);
// The rectangle of a zone dragged from cell A to cell B: its corner cells (CoinsRectangle) and
// their positions, one slice and one place long on the first lane.
struct TypeRectangleZone
{
    TypeCelluleMaster HautGauche, BasDroite;
    TypePosition Debut, Fin;
};
TypeRectangleZone RectangleZone(const TypeCelluleMaster& A, const TypeCelluleMaster& B);
// The week's places of the rectangle from place AP1 to AP2 whose place of the day lies between
// theirs (APlacesParJour places a day).
std::vector<uint32_t> PlacesDuRectangle(uint32_t AP1, uint32_t AP2, uint32_t APlacesParJour);

class TInfoGrilleCoursEmploiIndispoJours : public TInfoGrilleCoursEmploiJour, public virtual IContexteGrilleZone
{
public:
    ORV_INTERFACES(TInfoGrilleCoursEmploiJour, IContexteGrilleZone)

    explicit TInfoGrilleCoursEmploiIndispoJours(TInfoCommuneGrilleCoursIndispoJour* AInfoCommune);
    ~TInfoGrilleCoursEmploiIndispoJours() override;

    TInfoCommuneGrilleCoursIndispoJour* InfoCommuneIndispo() const;

    // Reasons 0, 2 and 3 read the table again and make it the reference.
    void RecalculerCaches(int32_t ARaison) override;
    // The presence blocks of the grid's only resource; none with several resources.
    void DeclarerBlocs() override;
    Possede<TInfoCours> CreerInfoCours(uint32_t ANumeroRef, const TypePosition& APosition) override;
    // The grid's weeks, whatever the position.
    TypeDomaine GetDomaineConcerne(const TypePosition& APosition) const override;
    // The resources as given, several of them side by side.
    Possede<TRessourceGrilleStd> CreerRessourceGrille(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine) override;
    // Room groups also show the courses of their rooms.
    TypeEnsembleCoursAAfficherRessourceLiee GetCoursAAfficherRessourceLiee() const override;

    // ---- IContexteGrilleZone
    int32_t GetCodeZone(const TypeCelluleMaster& ACellule) const override;
    TypeBasculeZone PeutCommencerZone(const TypeCelluleMaster& ACellule, int32_t ACodeActif, TInfoBloc* ABlocDepart,
                                      TypeCurseur& ACurseur) const override;
    TypeModeModifZone ModeZone(int32_t ACodeCellule, int32_t ACodeActif) const override;
    void ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal, bool AEffacer,
                      int32_t ACodeActif) override;
    void NotifierCommit() override;

    const TVoeuxEtIndispoCouleur* IndisposReference() const { return FIndisposRef.get(); }
    const TInfoGrilleImplementIndispo& Compagnon() const { return *FInfoGrilleImplementIndispo; }

private:
    Possede<TVoeuxEtIndispoCouleur> FIndisposRef;
    Possede<TInfoGrilleImplementIndispo> FInfoGrilleImplementIndispo;
};

// The same grid, read by the frames as standing for its resources.
class TInfoGrilleCoursEmploiIndispoJoursRessource : public TInfoGrilleCoursEmploiIndispoJours
{
public:
    using TInfoGrilleCoursEmploiIndispoJours::TInfoGrilleCoursEmploiIndispoJours;
};

// A copy of a table (the same base and weeks); none for none.
Possede<TVoeuxEtIndispoCouleur> CopierIndispos(const TBaseXiOV& AXiB, const TVoeuxEtIndispoCouleur* ASource);
// The message that says a painted change could not be stored, with its reason when known.
QString MessageEchecEcritureDispo(const TypeEcritureDispo& AEcriture);

} // namespace orv
