#pragma once
// TAffichageDetailModule: the lines of the detail of the selected modules. One line per subject
// of the modules with its nature, its credits and its hours per course type; optional subjects
// sharing a choice label follow a label line (only labels holding a subject of the shown
// modules have one). With several modules, subject lines equal on subject, nature, label,
// credits and every duration are one line naming every module it stands for; label lines of
// one text and credits are one line holding every label.
//
//   TAffichageDetailModule t(contexte);
//   t.Initialiser({algebre, analyse});
//   t.GetElementDeLigne(1)->NomModules;            // "Algèbre, Analyse"
//   t.LaLigneSuivanteALaMemeMatiere(1);            // the screen draws one merged cell
//
// The printed list of a module's subjects builds the same table. Lines are rebuilt from the
// base, merged through a hash of their content and sorted once, so the cost grows with the
// lines, not with their pairs. Lines and ranks are 1-based. Threads: the user-interface thread
// only.

#include "domain/cursus/GenreApport.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCursus;

struct TypeAffichageDetailModule
{
    std::vector<uint32_t> NumerosMatiereCursus;  // entries shown (none for a label line)
    std::vector<uint32_t> NumerosLibelles;       // a subject's label (none when compulsory); a label line's labels
    std::vector<uint32_t> Modules;               // modules holding the line's entries
    QString NomModules;
    TypeNomEtCouleur NomEtCouleurMatiere;
    QString NomMatiere;
    QString CodeMatiere;
    QString LibelleLongMatiere;
    uint32_t NumeroMatiere = 0;  // 0 on a label line
    QString Nature;
    TypeNatureApport NatureApport = TypeNatureApport::NA_Obligatoire;
    TypeParametresAffichage ParamsAffMatiere;
    bool EstLigneLibelleAuChoix = false;
    bool EstMatiereAuChoix = false;
    QString LibelleMatiereCursus;
    QString ECTS;
    std::vector<TypeApportTypologie> Apports;
    bool EstCommunATsModules = false;
};

class TAffichageDetailModule
{
public:
    // AContexte outlives the table.
    explicit TAffichageDetailModule(const TContexteCursus& AContexte);
    ~TAffichageDetailModule();
    TAffichageDetailModule(const TAffichageDetailModule&) = delete;
    TAffichageDetailModule& operator=(const TAffichageDetailModule&) = delete;

    // Rebuilds every line for these modules (any order; duplicates ignored) and empties the
    // selection.
    void Initialiser(const std::vector<uint32_t>& ATabModules);

    int32_t NombreLignes() const { return int32_t(FOrdre.size()); }
    // The line at that 1-based rank; null outside the lines.
    const TypeAffichageDetailModule* GetElementDeLigne(int32_t ANumeroLigne) const;
    // The names of the line's modules when several modules are shown, else empty.
    QString GetHint(int32_t ALigne) const;
    // The line before (after) shows the same subject with the same nature: one merged cell.
    bool LaLignePrecedenteALaMemeMatiere(int32_t ARang) const;
    bool LaLigneSuivanteALaMemeMatiere(int32_t ARang) const;
    // Some subject line has a positive duration of that course type (a 0 is shown, not counted).
    bool ContientDesElementsDeType(uint32_t ANumeroType) const;
    // The line's duration of that course type as shown, and in centi-hours; empty and 0 when none.
    static QString ApportDeTypologie(const TypeAffichageDetailModule& ALigne, uint32_t ANumeroType);
    static int32_t ValeurApportDeTypologie(const TypeAffichageDetailModule& ALigne, uint32_t ANumeroType);

    // After the selected lines were changed through a service: the lines are read again and
    // the entries and labels that still exist stay selected (a vanished one loses its line).
    void MettreAJourAffichageSelection();

    std::vector<int32_t> GetSelection() const { return FSelection; }
    void SetSelection(const std::vector<int32_t>& ALignesSelectionnees);
    // Selects the first line of each entry, then the first label line of each label.
    void SetSelectionSelonMatiereCursus(const std::vector<uint32_t>& AMatieresCursusSelectionnees,
                                        const std::vector<uint32_t>& ALibellesSelectionnes);
    // Sorted sets over the selected lines: their entries; the labels of the label lines.
    std::vector<uint32_t> GetMatiereCursusSelectionnes() const;
    std::vector<uint32_t> GetLibellesMatiereCursusSelectionnes() const;

    const std::vector<uint32_t>& ModulesAffiches() const { return FTableModules; }
    bool SurMultiSelection() const { return FSurMultiSelection; }
    TypeParamChampTri ParamChampTri() const { return FParamChampTri; }

private:
    struct TCles;
    class TConstruction;

    int32_t Comparer(size_t A, size_t B) const;
    bool MemeMatiere(int32_t ARang1, int32_t ARang2) const;

    const TContexteCursus& C;
    bool FSurMultiSelection = false;
    std::vector<uint32_t> FTableModules;
    TypeParamChampTri FParamChampTri = TypeParamChampTri::CT_Nom;
    std::vector<TypeAffichageDetailModule> FLignes;
    std::vector<TCles> FCles;
    // Indexes into FLignes in sort order.
    std::vector<size_t> FOrdre;
    // Sorted ranks (1-based) of the selected lines.
    std::vector<int32_t> FSelection;
};

} // namespace orv
