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
#include "screens/cursus/detail/LignesDetailCursusModules.h"
#include "timetable/visu/NomEtCouleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCursus;

// NumerosLibelles: a subject's label (none when compulsory), a label line's labels.
struct TypeAffichageDetailModule : TypeLigneMatiereDetail
{
    std::vector<uint32_t> Modules;               // modules holding the line's entries
    QString NomModules;
    bool EstCommunATsModules = false;

    // One merged cell: the same subject with the same nature.
    bool MemeCelluleQue(const TypeAffichageDetailModule& AAutre) const
    {
        return NumeroMatiere == AAutre.NumeroMatiere && Nature == AAutre.Nature;
    }
};

class TAffichageDetailModule : public TLignesDetailCursusModules<TypeAffichageDetailModule>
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

    // The names of the line's modules when several modules are shown, else empty.
    QString GetHint(int32_t ALigne) const;
    // Some subject line has a positive duration of that course type (a 0 is shown, not counted).
    bool ContientDesElementsDeType(uint32_t ANumeroType) const;
    // The line's duration of that course type as shown, and in centi-hours; empty and 0 when none.
    static QString ApportDeTypologie(const TypeAffichageDetailModule& ALigne, uint32_t ANumeroType);
    static int32_t ValeurApportDeTypologie(const TypeAffichageDetailModule& ALigne, uint32_t ANumeroType);

    // After the selected lines were changed through a service: the lines are read again and
    // the entries and labels that still exist stay selected (a vanished one loses its line).
    void MettreAJourAffichageSelection();

    const std::vector<uint32_t>& ModulesAffiches() const { return FTableModules; }
    TypeParamChampTri ParamChampTri() const { return FParamChampTri; }

private:
    struct TCles;
    class TConstruction;

    int32_t Comparer(size_t A, size_t B) const;

    const TContexteCursus& C;
    std::vector<uint32_t> FTableModules;
    TypeParamChampTri FParamChampTri = TypeParamChampTri::CT_Nom;
    std::vector<TCles> FCles;
};

} // namespace orv
