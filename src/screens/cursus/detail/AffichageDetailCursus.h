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
//
// The cursus detail:
// The detail frame of the cursus display (`TFicheAffichageCursus`) shows the subjects and modules
// of the cursus the cursus list publishes (`GL_Cursus`), one line per subject entry, label and
// module without subject, lines equal across the selected cursus merged (`TAffichageDetailCursus`).
// Its world (`IMondeDetailCursus`) is answered over the open base by `TMondeDetailCursusProgramme`,
// made and registered by its family (`CreerEcransDetailCursus`) after the list's. Decisions:
//
// - **Merging by content, sorting once**: a line's merge key (module number, subject, nature,
//   credits, label text, hours per course type) finds its twin in a hash; the lines are then sorted
//   once. A line the sort finds equal to another (same module, subject, nature and credits with
//   other hours; two labels of one text with other credits) keeps its own line, the first entry or
//   label breaking the tie. Two modules that show the same name are never merged; a subject under
//   two different labels of two cursus shows under each label.
//
// - **A merged label line names every cursus** it stands for, so that its hint and the removal from
//   cursus reach all of them.
//
// - **After a change** the detail reads every line again and selects again the entries and labels
//   that still exist: a line whose entry vanished loses its line and its selection.
//
// - **A refused change of credits** tells the service's reason (or a text of its own when there is
//   none) after the beep; the line keeps its credits.
//
// - **The choice of what is added** (`ChoisirElementsDuCursus`, from the creation row) shows the
//   modules not in every selected cursus, or, switched by its frame, the subjects not in every one
//   (`TAffichageSelecModules`, `TAffichageSelecMatieres`); the typed search lands on the first row
//   whose field begins with the typed text, and modules of one sort value go by name.
//
// - **The optional subjects of a label** (`ChoisirMatieresDesLibelles`, from the menu) show checked
//   when every label holds them, mixed when some do; the newly checked and unchecked go to the
//   service together.
//
// - **Not built yet**: the user's column choice of the detail (widths, order and the column dialog),
//   the visibility filter of subjects in the choice (every subject is offered).
//
// The module detail:
// The detail frame of the module display (`TFicheAffichageModule`) shows the subjects of the
// modules the module list publishes (`GL_Module`): one line per subject entry, optional subjects
// under a line of their choice label, equal lines of several modules merged
// (`TAffichageDetailModule`). Its world (`IMondeDetailModule`) is answered over the open base by
// `TMondeDetailModuleProgramme`, made and registered by its family (`CreerEcransDetailModule`)
// after the list's. Both detail frames are one frame (`TFicheAffichageDetail`) over each kind's
// traits: the module detail's 19-pixel rows in a 9-point font, its list panel, its columns and its
// rules of what is renamed, changed and removed are its traits; the rest is written once.
// Decisions:
//
// - **Built like the cursus detail**: the same merge by a hash of the line's content (subject,
//   nature, label text, credits, every duration) and one sort; label lines merge by text and
//   credits, the second label line of one text reads the first spelling. A merged label line names
//   every module holding one of its labels (its hint). The credits' text, the user's main sort field
//   and the small sorted sets are shared with the cursus detail (`OutilsLignesDetail.h`).
//
// - **After a change** every line is read again and the entries and labels that still exist stay
//   selected (the merges follow the base).
//
// - **Refusals**: a refused change of credits in place tells the service's reason (or the text of
//   its own) rather than the text about names already in the list; a change of credits or of a
//   duration for the selection that leaves some entries unchanged is told once, after the lines were
//   rebuilt from the base.
//
// - **The user's columns** (`TColonnes` of `screens/colonnes`: rank, visibility, width) are read
//   from the user's settings (`AffichageTypesModules`) each time the columns are made, and written
//   back when a column is dragged wider or elsewhere and after the key button's dialog (with its
//   default widths: "Matiere" 200, "Nature" 70, "ECTS" 50, course types 75). A course type no line
//   uses, with the used-types box ticked, keeps its column, hidden, so its settings stay with it.
//
// - **The subject box** is the cursus detail's (`TFrameDecoSelecMatieresDuModule` shows its subjects
//   at once, no module choice); the label's subjects go through the same box with the genre of
//   modules.

#include "screens/cursus/detail/LigneMatiereDetail.h"
#include "screens/cursus/detail/LignesDetailCursusModules.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCursus;

// NumerosMatiereCursus: none on label and module lines.
struct TypeAffichageDetailCursus : TypeLigneMatiereDetail
{
    bool EstApportHorsModule = false;            // the line belongs to the cursus itself
    std::vector<uint32_t> Cursus;                // cursus whose detail holds the line
    QString NomDesCursus;
    QString Module;                              // module name by the user's labels
    QString NomModule;
    QString CodeModule;
    uint32_t NumeroModule = 0;
    bool EstCommunATsCursus = false;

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
