#pragma once
// TRechercheSallesLibres: the free-place and free-room search behind the free-room screen. For
// the one course of the course sheet (evaluated by the solver inside a simulation of the open
// base that is always rolled back) or for a room booking, it tells at which places of the week
// and in which rooms the course could go, keeping the rooms met and, per place, the rooms free
// there in its two tables, which the screen reads and sorts; the user then picks a place and
// rooms, and the weeks to take in each (PlacementPlaceChoisie.h moves the course there).
//
//   TRechercheSallesLibres r(operations, environnement);
//   r.Initialiser();
//   r.AppliquerPeriodeRecherche(false, semaines);
//   bool trouve = r.RechercherPlacesLibres(TypeRechercheSalle::tr_RechercheSallePourCours, {}, 0, false, false, 0);
//   r.NombreSallesLibres(place);
//
// The occupation of each room is computed once per room and tested week set, then every start
// place is tested by array reads; the eligibility of a place (solver's answer, public holidays)
// is computed once per search.
// Threads: the user-interface thread only.
//
// `editing/libres`, after it, is the free-room search behind the free-room screen
// (`TRechercheSallesLibres`, one object the screen owns rather than process-wide state): the
// sheet's course evaluated in a simulation of the open base rolled back on every path, one
// occupation array per room and tested week set, the eligibility of each place computed once per
// search, and the rooms met and the rooms free per place kept in two tables of `data/xi`, whose
// place rows name their room row by rank once the search is over (ranks move while rows are added).
// Placing at the place found (`DeplacerCoursALaPlaceChoisie`) runs the unplacing, the change of
// weeks, the rooms and the placement in one transaction of the open base, rolled back when the
// placement is refused, so the course keeps its place and weeks. What the screen, the user's
// settings and the booking requests give comes through `IMondeSallesLibres`, each room row's week
// editor through `IEditeurSemainesSalle`, which `TEditeurSemainesSalleSkinne` answers over the
// skinned week-set editor of `controls/domaine` (kept behind a pimpl, and never freed twice when
// the screen's list goes first).

#include "editing/libres/TablesSallesLibres.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orv {

class IEditeurSemainesSalle;
class TDiagnostics;
class TValPlaces;
struct IMondeSallesLibres;
struct TContexteOperationsCours;

// The limits and weights of the search, with their defaults.
struct TReglagesRechercheSallesLibres
{
    // Places of a week the search supports.
    uint32_t NombrePlacesMax = 4096;
    // PlaceChoisie when the user has chosen no place.
    uint32_t PlaceNonChoisie = 5000;
    // The score of a free room at a place: the base, a room already used that day, a course
    // ending just before or starting just after.
    uint32_t PrioriteBase = 100;
    uint32_t PrioriteJourUtilise = 5;
    uint32_t PrioriteContigue = 10;
};

class TRechercheSallesLibres
{
public:
    // The contexts outlive the search.
    TRechercheSallesLibres(TContexteOperationsCours& AOperations, IMondeSallesLibres& AEnvironnement,
                           const TReglagesRechercheSallesLibres& AReglages = {});
    ~TRechercheSallesLibres();
    TRechercheSallesLibres(const TRechercheSallesLibres&) = delete;
    TRechercheSallesLibres& operator=(const TRechercheSallesLibres&) = delete;

    // ---- lifecycle
    // Creates the room table when absent and empties the place tables (sized to the week's
    // places); rows of rooms stay, with their editors.
    void Initialiser();
    // Frees every editor, the room table and the place tables.
    void Liberer();
    void CreerTablePlaceLibre(uint32_t APlace);
    void LibererTablesPlacesLibres();

    // ---- reading the results
    uint32_t NombreSallesLibres(uint32_t APlace) const;
    bool PlaceAvecSallesLibres(uint32_t APlace) const { return NombreSallesLibres(APlace) != 0; }
    // Without ASemaineParSemaine: ACouvert true and the count. With it: whether the rooms free at
    // the place cover every processing week of the sheet; 0 and ACouvert unchanged without table.
    uint32_t NombreSallesLibresCouvrant(uint32_t APlace, bool ASemaineParSemaine, bool& ACouvert) const;
    // The place's table, null when it has none.
    TXiPlaceLibre* TablePlace(uint32_t APlace) const;
    TXiSalleLibre* SallesLibres() const { return FSallesLibres.get(); }
    // Positions, in the table of PlaceChoisie, the row of that rank, the room row it names and
    // the resource table on the room; false when there is none.
    bool AccederSalleLibreDeRang(uint32_t ARang, TypePlaceLibre* APlace = nullptr, TypeSalleLibre* ASalle = nullptr);
    // The room (resource number) of a room row, 0 when none.
    uint32_t SalleDeLaLigne(const TypeSalleLibre& ALigne) const;

    // The last search of a course found, over its resources at APlace in ASemaines, subjects
    // that cannot meet or a subject's daily limit; false before such a search.
    bool DiagnosticIncompatible(uint32_t APlace, const TypeDomaine& ASemaines) const;

    // ---- the weeks shown in the screen's cumulated editor
    void InitialiserCumulSallesDuCours(bool AReservation);
    void CumulerSemainesSallesChoisies();
    // The sheet's weeks become the search period (its processing weeks without the locked ones);
    // in course mode its rubrics take the period's weeks.
    void AppliquerPeriodeRecherche(bool AReservation, const TypeDomaine& ASemaines);
    // Counts the weeks in the 52-character text, rebuilt over APeriode when it has another length:
    // a blank becomes "1", "9" becomes "+", "+" stays, any other digit goes up by one.
    static void CompterSemainesDansTexte(const TypeDomaine& ASemaines, QString& ATexte, const TypeDomaine& APeriode);

    // ---- the search
    // ARubriques: the ticked family headings (none: every room); AEffectif 0 for none; ASite 0
    // for any. Answers whether a free room was found.
    bool RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ARubriques, uint32_t AEffectif,
                                bool AToutesRubriques, bool ASemaineParSemaine, uint32_t ASite);

    // ---- state written by the screen and read by the placing
    uint32_t PlaceChoisie;
    // 0 the rooms selected in the room lists, 1 the extracted rooms, 2 all rooms.
    uint8_t ModeSallesRecherche = 2;
    bool PlaceTrouvee = false;
    TypeDomaine DomaineSallesDuCours, DomaineCumulSallesChoisies;
    // The search period of the screen's week editor.
    TypeDomaine PeriodeRecherche;
    QString TexteSemainesDuCours, TexteSemainesCumul;

    const TReglagesRechercheSallesLibres& Reglages() const { return FReglages; }

private:
    struct TEtatRecherche;

    bool EvaluerCoursDeLaFiche(TEtatRecherche& AEtat);
    void ParcourirSallesCandidates(TEtatRecherche& AEtat);
    bool SalleCandidate(TEtatRecherche& AEtat, uint32_t ASalle);
    bool SalleSatisfaitFamilles(const TEtatRecherche& AEtat, uint32_t ASalle) const;
    void RechercherPlacesLibresDeSalle(TEtatRecherche& AEtat, uint32_t ASalle, const TypeDomaine& ASemaines);
    void EnregistrerSalleLibre(TEtatRecherche& AEtat, uint32_t ASalle, uint32_t ARangSalle, uint32_t APlace,
                               uint32_t AMaxSallesLibres, uint32_t APriorite, const TypeDomaine& ASemaines);
    void RenumeroterLignesPlaces();
    void Informer(const QString& ATitre, const QString& ATexte);

    TContexteOperationsCours& FOperations;
    IMondeSallesLibres& FEnvironnement;
    TReglagesRechercheSallesLibres FReglages;
    Possede<TXiSalleLibre> FSallesLibres;
    std::vector<Possede<TXiPlaceLibre>> FPlacesLibres;
    // The editors of the room rows, by the room's rank.
    std::map<uint32_t, Possede<IEditeurSemainesSalle>> FEditeurs;
    // The course's diagnosis the last search of a course left, read by the place grid.
    Possede<TDiagnostics> FDiagnostics;
};

} // namespace orv
