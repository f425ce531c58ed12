#pragma once
// The working state of the room-group composition screen: which rooms make up a room group
// before its courses are distributed over them. It holds the group's needs per place and week
// (two yearly grids), the slot table of the rooms shown in the list (100 rows: a room, or 0
// for a free row), the rooms taken out of the group, and the user's course extraction, saved
// while the group's placed courses are extracted in its place.
//
//   TCompositionGroupeSalles g(contexte, traitement);
//   g.PreparerCompositionGroupe();     // the group is the resource table's current article
//   g.ExtraireCoursDuGroupe();
//   …                                  // the screen adds and takes out rooms
//   g.AppliquerCompositionGroupe();    // "Répartir les cours" confirmed
//   g.TerminerCompositionGroupe();     // the screen is left
//
// One group at a time; the screen owns the object for as long as it is shown, and forwards the
// course extraction commands' RestaurerExtractionGeneration to it.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "rules/extraction/ContexteExtraction.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace orv {

class TParametresTraitement;
class TTableauCardinaux;
struct ttTypeGrilleOzMSurLAnnee;

// Rows of the room list of the composition screen.
struct TLimitesCompositionGroupe
{
    int32_t NombreLignes = 100;
};

class TCompositionGroupeSalles
{
public:
    TCompositionGroupeSalles(const TContexteExtraction& AContexte, const TParametresTraitement& ATraitement,
                             TLimitesCompositionGroupe ALimites = {});
    ~TCompositionGroupeSalles();
    TCompositionGroupeSalles(const TCompositionGroupeSalles&) = delete;
    TCompositionGroupeSalles& operator=(const TCompositionGroupeSalles&) = delete;

    // Entering the screen, the group being the current resource: the grids, the slots (the
    // group's rooms from row 1), the needs.
    void PreparerCompositionGroupe();
    // Saves the user's course extraction in member 6 of the courses' families and extracts the
    // group's placed courses of the processing weeks.
    void ExtraireCoursDuGroupe();
    // Leaving the screen: the grids freed, the user's extraction back, the resource table on
    // the group.
    void TerminerCompositionGroupe();
    // Puts the saved course marks back; nothing when none are saved.
    void RestaurerExtractionGeneration();

    // Recomputes the grids, the maxima and the free rows, then moves the rooms just below the
    // free rows.
    // When the free rows and the rooms would need more rows than the list has, tells the user
    // and keeps everything as it was: false.
    bool CalculerBesoinsGroupe();
    // Subtracts from the grid the placed courses of the rooms taken out of the group.
    void RetirerOccupationSallesRetirees(ttTypeGrilleOzMSurLAnnee& AGrille);

    // What the screen does with the rows: a room added after the group's rooms (refused when
    // the group is full or the list has no row left), and a room of the rows taken out of the
    // group (refused for an empty row); both recompute the needs.
    // A room taken out earlier in this composition comes back as one of the group's rooms.
    bool AjouterSalle(uint32_t ANumeroSalle);
    bool RetirerSalle(int32_t ALigne);

    // 0 not a candidate, 1 totally free, 2 partially free for the group, of that capacity and
    // site.
    int32_t ClasserSalleCandidate(uint32_t ANumeroSalle, uint32_t ACapaciteGroupe, uint32_t ASiteGroupe);
    // The ranks (resource order by genre, name and code) of the totally and partially free rooms.
    void ListerSallesCandidates(bool AExtraitesSeulement, std::set<uint32_t>& ATotalementLibres,
                                std::set<uint32_t>& APartiellementLibres);

    // Writes the composition: the rooms taken out leave the group and are extracted, the rooms
    // of the rows lose their availabilities and join it; the rooms of the rows that are now the
    // group's in the base count as its rooms. Run after each move and before "Répartir les
    // cours". A service's refusal does not stop what follows; the first one's reason is answered.
    TStatut AppliquerCompositionGroupe();

    uint32_t GroupeDeSallesEdite() const { return FGroupe; }
    uint32_t NombreSallesMaxGroupe() const { return FNombreSallesMax; }
    int32_t NombreSallesInitiales() const { return FSallesInitiales; }
    int32_t NombreSallesAjoutees() const { return FSallesAjoutees; }
    int32_t NombreLignesLibres() const { return FLignesLibres; }
    uint32_t MaxOccupationAnnee() const { return FMaxAnnee; }
    uint32_t MaxOccupationTraitement() const { return FMaxTraitement; }
    bool ExtractionSauvegardee() const { return FExtractionSauvegardee; }
    bool AucunCoursDuGroupe() const { return FAucunCours; }
    const std::vector<uint32_t>& SallesRetirees() const { return FSallesRetirees; }
    // The room of a row (1 to the number of rows), 0 for a free row; none before preparing.
    uint32_t SalleDeLigne(int32_t ALigne) const;

private:
    struct TEtat;
    bool TestDisponibilite(uint32_t ANumeroDisponibilite);
    // The group's grids made again from its own: the courses of the rooms taken out off, the
    // weeks and places where the rooms added are free or busy counted in.
    void RecalculerGrillesGroupe();
    void CompterSalleAjoutee(uint32_t ASalle);
    void RecompterSallesDuGroupe();
    int32_t TestCours(uint32_t ANumeroRelation, int32_t AResultat);
    TStatut SupprimerDisponibilitesSalles(const std::vector<uint32_t>& ASalles);

    TContexteExtraction C;
    const TParametresTraitement& FTraitement;
    TLimitesCompositionGroupe FLimites;
    Possede<TEtat> FEtat;

    uint32_t FGroupe = 0;
    uint32_t FNombreSallesMax = 0;
    int32_t FSallesInitiales = 0;
    int32_t FSallesAjoutees = 0;
    int32_t FLignesLibres = 0;
    uint32_t FMaxAnnee = 0;
    uint32_t FMaxTraitement = 0;
    std::vector<uint32_t> FSallesRetirees;
    bool FExtractionSauvegardee = false;
    bool FAucunCours = false;
};

} // namespace orv
