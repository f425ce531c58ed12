#pragma once
// Computed head-counts. When the base manages students one by one (GestionParEleves), the
// head-count of a class, a TD group or an option follows from its student relations, each with
// an entry and an exit date (0: no bound): it changes during the year. For each such resource
// the table keeps the consecutive intervals of constant head-count, cut at every entry date, at
// the day after every exit date and at the day after the last working day of the year, the
// first interval starting on the first date of the year.
//
// Each base has its own table (TCacheEffectifCalcule::Table(base)), attached to the base at its
// first use and computed in full then, kept current from that base's notifications resource by
// resource (a change of one student relation recomputes that relation's resource only); a change
// of "GESTELEVES" or "PREMDATE" or a rollback of the relations recomputes everything. The opening
// of a base computes its table again; its closing forgets it (the next use makes a new one). A
// full computation runs behind the waiting box the base's holder hands in (TAvecPatience; the
// base-file manager hands the program's box for each base it reads): the table opens no dialog
// itself.
//
// A group's head-count is the sum of its components' (the group rule); a group reaching itself
// through other groups counts each component once.
//
// Threads: the user-interface thread only.

#include "data/xi/XiType.h"
#include "platform/rtl/DateTime.h"
#include "runtime/application/AvecPatience.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXi;
class TBaseXiOV;
enum class TypeOperationOuverture : uint8_t;

// One interval of constant head-count of one resource, both dates included.
struct TypeEffectifCalculeDuJour
{
    uint32_t NumeroRessource = 0;
    TDateTime DateEntree;
    TDateTime DateSortie;
    uint32_t EffectifCalcule = 0;

    static const TTypeInfo* TypeInfo();
};

// The in-memory table of the intervals, ordered by resource (FIndexParNoRessource: the
// intervals of one resource follow one another in date order). A lookup walks the intervals of
// one resource only; a recomputation deletes and creates the articles of one resource only.
class TXiEffectifCalcule : public TXiC<TypeEffectifCalculeDuJour>
{
public:
    explicit TXiEffectifCalcule(TBaseXiOV* ABaseXi = nullptr);

    // Empties the table and takes the base; with GestionParEleves, computes the intervals of the
    // relations given behind APatience (empty: no box).
    void Initialiser(TBaseXiOV* ABaseXi, const std::vector<uint32_t>& ANumeroRelations,
                     const TAvecPatience& APatience);
    // Recomputes the intervals of one resource (a class, TD or option that exists), or removes
    // them.
    void Actualiser(uint32_t ANumeroRessource);
    // Every interval goes, and the resource remembered for a deletion.
    void Vider() override;

    // The head-count on a date (0 outside every interval) and over a week set (the largest of
    // the intervals meeting it); 0 when students are not managed one by one.
    uint32_t GetEffectifCalcule(uint32_t ANumeroRessource, TDateTime ADate);
    uint32_t GetEffectifCalcule(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
    // The head-count by the base's mode: the entered one (EffectifSaisi) for teachers and rooms,
    // and for classes and parts while students are not managed one by one; otherwise the computed
    // one when GestionEffectif is on or nothing was entered, the entered one else.
    uint32_t EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, TDateTime ADate);
    uint32_t EffectifRessourceSelonGestionEffectif(uint32_t ANumeroRessource, const TypeDomaine& ADomaine);

    // The intervals of a resource, in date order (empty when none).
    std::vector<TypeEffectifCalculeDuJour> Intervalles(uint32_t ANumeroRessource);
    uint32_t NombreIntervalles() const { return NombreArticles(); }
    TBaseXiOV* Base() const { return FXiB; }

    // By resource (ascending, unsigned), then by entry date.
    TIndexComparaison<TypeEffectifCalculeDuJour>* const FIndexParNoRessource;
    // The resource remembered between the notifications before and after a deletion.
    uint32_t FNoRessSuppr = 0;

private:
    struct TypeRequete;
    uint32_t Effectif(uint32_t ANumeroRessource, const TypeRequete& ARequete, std::vector<uint32_t>& AVus);
    uint32_t EffectifDeGroupe(uint32_t ANumeroGroupe, const TypeRequete& ARequete, std::vector<uint32_t>& AVus);
    uint32_t SelonGestion(uint32_t ANumeroRessource, const TypeRequete& ARequete);
    bool GestionParEleves() const;
    void Supprimer(uint32_t ANumeroRessource);
    void CalculerIntervalles(const std::vector<uint32_t>& ANumeroRelations);
    void CreerIntervalles(uint32_t ANumeroRessource, std::vector<double>& ACoupures,
                          const std::vector<uint32_t>& ARelations);

    TBaseXiOV* FXiB = nullptr;
};

// The table of each base and what is read of it. Every question takes the base it is asked of.
namespace TCacheEffectifCalcule {

// The base's table: made, attached to the base and subscribed to its notifications at its first
// use; a table not computed yet is computed in full first, behind its waiting box.
TXiEffectifCalcule& Table(TBaseXiOV& ABase);
// Whether the base holds a table (made at a first use or by Initialiser, not forgotten since).
bool TableTenue(const TBaseXiOV& ABase);
// Gives the base's table (made when it holds none) the waiting box its full computations run
// behind (empty: no box) and has it computed afresh at its next use: the base-file manager calls
// it once a base is read, with the program's box. It does not fill the table itself.
void Initialiser(TBaseXiOV& ABase, TAvecPatience APatience);
// The handler of the opening and closing of bases (a timetable base only), subscribed by the
// module initialiser: after an opening, the base's table (if it holds one) is computed again in
// full; before a closing it is forgotten, with its subscriptions.
void SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation);

uint32_t Get(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate);
uint32_t Get(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
uint32_t EffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate);
uint32_t EffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
// The same as decimal text, empty for 0.
QString StrEffectifCalcule(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate);
QString StrEffectifCalcule(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaine);
QString StrEffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource, TDateTime ADate);
QString StrEffectifRessourceSelonGestionEffectif(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                 const TypeDomaine& ADomaine);

} // namespace TCacheEffectifCalcule

} // namespace orv
