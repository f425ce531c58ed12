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
};

class TAffichageDetailCursus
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

    int32_t NombreLignes() const { return int32_t(FOrdre.size()); }
    // The line at that 1-based rank; null outside the lines.
    const TypeAffichageDetailCursus* GetElementDeLigne(int32_t ANumeroLigne) const;
    // The names of the line's cursus when several cursus are shown, else empty.
    QString GetHint(int32_t ALigne) const;
    // The line before (after) shows the same subject, module and nature: one merged cell.
    bool LaLignePrecedenteALaMemeMatiere(int32_t ARang) const;
    bool LaLigneSuivanteALaMemeMatiere(int32_t ARang) const;
    // Some line other than a label line has hours of that course type.
    bool ContientDesElementsDeType(uint32_t ANumeroType) const;

    // After the selected lines were changed through a service: the lines are read again and
    // the entries and labels that still exist stay selected (a vanished one loses its line).
    void MettreAJourAffichageSelection();

    std::vector<int32_t> GetSelection() const;
    void SetSelection(const std::vector<int32_t>& ALignesSelectionnees);
    // Selects the first line of each entry, then the first label line of each label.
    void SetSelectionSelonMatiereCursus(const std::vector<uint32_t>& AMatieresCursusSelectionnees,
                                        const std::vector<uint32_t>& ALibellesSelectionnes);
    // Sorted sets over the selected lines.
    std::vector<uint32_t> GetModulesSelectionnes() const;
    std::vector<uint32_t> GetCursusSelectionnes() const;
    std::vector<uint32_t> GetMatiereCursusSelectionnes() const;
    std::vector<uint32_t> GetMatiereCursusHMSelectionnes() const;
    std::vector<uint32_t> GetLibellesSelectionnes() const;
    std::vector<uint32_t> GetLibellesHMSelectionnes() const;

    const std::vector<uint32_t>& CursusSelectionnes() const { return FCursusSelectionnes; }
    bool SurMultiSelection() const { return FSurMultiSelection; }
    TypeParamChampTri ParamChampTriMatiere() const { return FParamChampTriMatiere; }
    TypeParamChampTri ParamChampTriModule() const { return FParamChampTriModule; }

private:
    struct TCles;
    class TConstruction;

    int32_t Comparer(size_t A, size_t B) const;
    bool MemeMatiere(int32_t ARang1, int32_t ARang2) const;

    const TContexteCursus& C;
    bool FSurMultiSelection = false;
    std::vector<uint32_t> FCursusSelectionnes;
    TypeParamChampTri FParamChampTriMatiere = TypeParamChampTri::CT_Nom;
    TypeParamChampTri FParamChampTriModule = TypeParamChampTri::CT_Nom;
    std::vector<TypeAffichageDetailCursus> FLignes;
    std::vector<TCles> FCles;
    // Indexes into FLignes in sort order.
    std::vector<size_t> FOrdre;
    // Sorted ranks (1-based) of the selected lines.
    std::vector<int32_t> FSelection;
};

} // namespace orv
