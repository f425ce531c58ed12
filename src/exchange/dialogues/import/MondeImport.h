#pragma once
// IMondeImport: what the import dialog is handed by the program (or a test): beside the screens'
// host (the boxes that ask and tell the user, the refresh of the display once the base changed),
// the kinds' context over the open base, the identifiers of the display the user is on, the file
// choosers, the progress box, the format remembered between sessions and the window's
// placement. The dialog keeps no base of its own and reaches the user only through it.
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <functional>

class QWidget;

namespace orv {

class TImport;
struct IProgression;

class IMondeImport : public IHoteEcran, public IPlacementFicheEchange
{
public:
    // The open base and its flags, for the kinds the dialog offers.
    virtual TContexteTypesOV Contexte() const = 0;
    // The tab and the display the user is on (the kind of that display is chosen for him).
    virtual QString IdOnglet() const = 0;
    virtual QString IdAffichage() const = 0;
    // The open-file chooser of the file to import: AChemin proposed, answered chosen; false when
    // cancelled.
    virtual bool ChoisirFichierSource(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                      const QString& ATitre) = 0;
    // Hands the kind about to run (a preview or an import) what it takes of the user's work: the
    // weeks he displays for the course kind.
    virtual void PreparerImport(TImport& AImport) = 0;
    // Runs the work with the progress box shown (a percentage, no interruption) and hides it
    // afterwards, also when the work raises. The progression may be none.
    virtual void AvecProgression(const std::function<void(IProgression*)>& ATravail) = 0;
    // The format file chooser (AEnregistrer: to save, otherwise an existing file to load):
    // AChemin proposed, answered chosen; false when cancelled.
    virtual bool ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer) = 0;
    // The format file remembered between sessions ("Format Import"), empty when none.
    virtual QString FormatMemorise() const = 0;
    virtual void MemoriserFormat(const QString& AChemin) = 0;
    // The folder of the open base (where the default format file is looked for).
    virtual QString DossierBase() const = 0;
    // The user's setting that asks before leaving unsaved changes.
    virtual bool ConfirmerMessages() const = 0;
};

} // namespace orv
