#pragma once
// IMondeExportVIZ: what the vIZ export dialog is handed by the program (or a test): the open
// base (the host's), the weeks the user displays, the classes of each choice (selected,
// extracted, all) in display order, the folder chooser, the progress box, and the folder its
// settings file is kept in. Its messages are the host's.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct IProgression;
enum class TypeChoixDonneesImp : uint8_t;

struct IMondeExportVIZ : IHoteEcran
{
    // The user's displayed weeks.
    virtual TypeDomaine SemainesAffichees() = 0;
    // The classes of the choice, in the order the promotions list shows them (classes only).
    virtual std::vector<uint32_t> Classes(TypeChoixDonneesImp AChoix) = 0;
    // The folder dialog with that title and validation button, opened on ADossier; false when
    // cancelled.
    virtual bool ChoisirRepertoire(QString& ADossier, const QString& ATitre, const QString& ABouton) = 0;
    // Runs the work with a percentage box of that title shown, hidden afterwards (also when the
    // work raises). The progression may be none.
    virtual void AvecProgression(const QString& ATitre, const std::function<void(IProgression*)>& ATravail) = 0;
    // Where "FormatOVExportCoursVIZ.xml" is kept and the export folder starts: the user's
    // documents folder.
    virtual QString RepertoireDocuments() = 0;
};

} // namespace orv
