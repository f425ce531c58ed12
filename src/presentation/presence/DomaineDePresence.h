#pragma once
// The presence column of the teacher and class lists: for each resource of the list shown, the
// weeks in which it has placed courses and the minutes of those courses per week, kept in a
// display table rebuilt on demand, and the week-set editor controls the list draws in its
// header (slot 0) and rows (slots 1 to 100), their hints telling each week's presence.
//
// While teachers are listed, teachers get presence; while classes are listed, classes do, and a
// TD group or option gives its own presence to itself and an (empty) row to its class. Only
// placed courses that are not parent courses count, on the weeks of the course that are also
// those of the resource's relation.
//
// Process-wide state (a holder with its table, the 101 controls, a rebuilding flag), reset with
// the base's globals; requests made before the holder exists, or for rows above 100, are
// ignored.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "runtime/application/AvecPatience.h"
#include "values/temps/Domaine.h"
#include "data/xi/XiType.h"
#include "values/temps/FixedArrayOfTypeValeur.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QRect;
class QWidget;

namespace orv {

class TBaseXiOV;
class TSXSkinCustomDomaine;

struct TypeAffichageDomaineDePresence
{
    TypeGenreRessource GenreDeRessource = TypeGenreRessource::Professeur;
    uint32_t NumeroDeRessource = 0;
    // Minutes of placed courses per week: shared by the copies of the row (a copy never
    // duplicates it), freed once with the last row or copy that holds it.
    std::shared_ptr<TFixedArrayOfTypeValeur> VolumeHoraire;
    // Weeks with at least one placed course.
    TypeDomaine DomaineDePresence;
};

// The rows, an in-memory table with a cursor, ordered uniquely by genre then resource number
// (compared as unsigned numbers; search level 1 compares the genre alone).
class TXiAffichageDomaineDePresence : public TXiC<TypeAffichageDomaineDePresence>
{
public:
    TXiAffichageDomaineDePresence();

    // The row of that resource, 0 when none.
    uint32_t NumeroArticle(TypeGenreRessource AGenre, uint32_t ANumeroRessource);
    // The row of that resource, made when absent with no presence and 0 minutes every week.
    uint32_t Ajouter(TypeGenreRessource AGenre, uint32_t ANumeroRessource);

    TIndexComparaison<TypeAffichageDomaineDePresence>* const FIndexParGenreEtNumero;
};

// ---- controls and holder

inline constexpr int NombreObjetsDomaineDePresence = 101;
// The 101 controls (no owner) and the holder; destroyed together.
void CreerObjetsDomaineDePresence();
void DetruireObjetsDomaineDePresence();
// Detaches every control from its parent; true when the controls exist.
bool DernierObjetDomaineDePresence();
// The control of a slot (0 the header, 1 to 100 the rows), nullptr outside or before creation.
TSXSkinCustomDomaine* ObjetDomaineDePresence(int ASlot);

// ---- table

// The current table, nullptr without holder.
TXiAffichageDomaineDePresence* TableDomainesDePresence();
// Free the current table; the first then makes an empty one. Nothing without holder.
void RecreerDomainesDePresence();
void LibererDomainesDePresence();
// Recomputes the table over ABase behind the waiting box the caller hands in (none for
// an empty one); nothing here opens a dialog. The student list as primary list leaves it empty.
void ReconstruireDomainesDePresence(TBaseXiOV& ABase, const TAvecPatience& APatience);
bool ReconstructionDomainesDePresenceEnCours();

// The row of the resource of ABase, 0 when the resource or its row does not exist.
uint32_t NumeroArticleDomaineDePresence(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// Its presence weeks, empty when none.
void DomaineDePresenceRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, TypeDomaine& ADomaine);
// Positions the table on the row of ABase's current resource; false when it has none.
bool AccederDomaineDePresenceRessourceCourante(TBaseXiOV& ABase);
// The minutes of presence of the resource in the week (0 without row).
int32_t MinutesSemaineDomaineDePresence(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource);
// Those minutes as hours and minutes, " 0h00" for none.
void TexteVolumeSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource, QString& ATexte);
// The hint of a week: the week and its dates, then its presence when it has some, whether the
// resource is totally unavailable then, whether the week is all holidays.
void TexteSemaineDomaineDePresence(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource,
                                   const TypeDomaine& AIndisponibiliteTotale, QString& ATexte);

// ---- cells

// The hint text of a week of the cell.
using TSurAccederInfoFantome = std::function<QString(TSXSkinCustomDomaine& AEditeur, int32_t ASemaine)>;
// Slot 0 in the header rectangle (3 pixels below its top), its months from ABase's first date.
void PreparerEnteteDomaineDePresence(TBaseXiOV& ABase, const QRect& ARect, QWidget& AListe);
// Slot ARang (1 to 100) in the row's rectangle, showing the presence weeks, the weeks of total
// unavailability as hard crosses and the holiday weeks.
void PreparerCelluleDomaineDePresence(TBaseXiOV& ABase, int32_t AValeur, const TypeDomaine& ADomaineDePresence,
                                      const TypeDomaine& AIndisponibiliteTotale,
                                      const TSurAccederInfoFantome& ASurInfoFantome, QWidget& AListe, int ARang,
                                      const QRect& ARect);

// Back to no holder, no controls, not rebuilding.
void ReinitialiserDomainesDePresence();

} // namespace orv
