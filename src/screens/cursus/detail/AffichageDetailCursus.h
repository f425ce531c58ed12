#pragma once
// TAffichageDetailCursus: the lines of the detail of the selected cursus. Every subject taught in
// them, attached to the cursus itself or brought by one of its modules, with its module, its
// nature, its credits and its hours per course type; optional subjects sharing a choice label
// follow a label line; a module without subject has a line of its own. With several cursus,
// lines equal on module, subject, nature, credits, label and hours are one line naming every
// cursus it stands for.
//
//   TAffichageDetailCursus t(contexte);
//   t.Initialiser({licence, master});
//   t.GetElementDeLigne(1)->NomDesCursus;          // "L1 - Licence 1, M1 - Master 1"
//   t.LaLigneSuivanteALaMemeMatiere(1);            // the screen draws one merged cell
//
// Lines are rebuilt from the base, merged through a hash of their content and sorted once, so
// the cost grows with the lines, not with their pairs. Equal lines by the sort are kept apart by
// their first entry (or label), so no entry is ever left without its line.
// Lines and ranks are 1-based. Threads: the user-interface thread only.

#include "domain/cursus/GenreApport.h"
#include "screens/cursus/detail/LignesDetailCursusModules.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCursus;

// The hours of one course type on a line.
struct TypeApportTypologie
{
    QString Apport;            // the duration written as a clock time
    int32_t ValeurApport = 0;  // centi-hours
    uint32_t Typologie = 0;    // course type
};

struct TypeAffichageDetailCursus
{
    std::vector<uint32_t> NumerosMatiereCursus;  // entries shown (none for label and module lines)
    std::vector<uint32_t> NumerosLibelles;       // choice labels of the line
    bool EstApportHorsModule = false;            // the line belongs to the cursus itself
    std::vector<uint32_t> Cursus;                // cursus whose detail holds the line
    QString NomDesCursus;
    QString Module;                              // module name by the user's labels
    QString NomModule;
    QString CodeModule;
    uint32_t NumeroModule = 0;
    TypeNomEtCouleur NomEtCouleurMatiere;
    TypeParametresAffichage ParamsAffMatiere;
    uint32_t NumeroMatiere = 0;
    QString NomMatiere;
    QString LibelleLongMatiere;
    QString CodeMatiere;
    QString Nature;
    TypeNatureApport NatureApport = TypeNatureApport::NA_Obligatoire;
    bool EstLigneLibelleAuChoix = false;
    bool EstMatiereAuChoix = false;
    QString LibelleMatiereCursus;
    QString ECTS;
    std::vector<TypeApportTypologie> Apports;
    bool EstCommunATsCursus = false;

    // The hours of that course type; null when none.
    const TypeApportTypologie* ApportDeType(uint32_t ATypologie) const;
    // A line of a module (a subject, a label or the module itself), not of the cursus.
    bool EstLigneDeModule() const { return !EstApportHorsModule; }
    // One merged cell: the same subject, module and nature.
    bool MemeCelluleQue(const TypeAffichageDetailCursus& AAutre) const
    {
        return NumeroMatiere == AAutre.NumeroMatiere && Module == AAutre.Module && Nature == AAutre.Nature;
    }
};

class TAffichageDetailCursus : public TLignesDetailCursusModules<TypeAffichageDetailCursus>
{
public:
    // AContexte outlives the table.
    explicit TAffichageDetailCursus(const TContexteCursus& AContexte);
    ~TAffichageDetailCursus();
    TAffichageDetailCursus(const TAffichageDetailCursus&) = delete;
    TAffichageDetailCursus& operator=(const TAffichageDetailCursus&) = delete;

    // Rebuilds every line for these cursus (any order; duplicates ignored) and empties the
    // selection.
    void Initialiser(const std::vector<uint32_t>& ATabCursus);

    // The names of the line's cursus when several cursus are shown, else empty.
    QString GetHint(int32_t ALigne) const;
    // Some line other than a label line has hours of that course type.
    bool ContientDesElementsDeType(uint32_t ANumeroType) const;

    // After the selected lines were changed through a service: the lines are read again and
    // the entries and labels that still exist stay selected (a vanished one loses its line).
    void MettreAJourAffichageSelection();

    // Sorted sets over the selected lines (their entries and labels: the shared table's).
    std::vector<uint32_t> GetModulesSelectionnes() const;
    std::vector<uint32_t> GetCursusSelectionnes() const;
    std::vector<uint32_t> GetMatiereCursusHMSelectionnes() const;
    std::vector<uint32_t> GetLibellesHMSelectionnes() const;

    const std::vector<uint32_t>& CursusSelectionnes() const { return FCursusSelectionnes; }
    TypeParamChampTri ParamChampTriMatiere() const { return FParamChampTriMatiere; }
    TypeParamChampTri ParamChampTriModule() const { return FParamChampTriModule; }

private:
    struct TCles;
    class TConstruction;

    int32_t Comparer(size_t A, size_t B) const;

    const TContexteCursus& C;
    std::vector<uint32_t> FCursusSelectionnes;
    TypeParamChampTri FParamChampTriMatiere = TypeParamChampTri::CT_Nom;
    TypeParamChampTri FParamChampTriModule = TypeParamChampTri::CT_Nom;
    std::vector<TCles> FCles;
};

} // namespace orv
