#pragma once
// IMondeExport: what the export dialog is handed by the program (or a test): the kinds' context
// over the open base, the identifiers of the display the user is on, the column titles of the
// list that display shows, the box that tells the user, the progress box, the format remembered
// between sessions and the window's placement; its questions are the host's (IHoteEcran, always
// asked). The dialog keeps no base of its own and reaches the user only through it.
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/automatique/PlacementFicheEchange.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "screens/hote/HoteEcran.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace orv {

class TExport;
class TOptionsFormatExportOV;
class TSXSkinObjetDomaine;
struct IProgression;

class IMondeExport : public IHoteEcran, public IPlacementFicheEchange
{
public:
    // The open base and its flags, for the kinds the dialog offers.
    virtual TContexteTypesOV Contexte() const = 0;
    // The tab and the display the user is on (the kind of that display is chosen for him).
    virtual QString IdOnglet() const = 0;
    virtual QString IdAffichage() const = 0;
    // The column titles of the list on screen, in display order; none when the display shows no
    // list.
    virtual std::optional<QStringList> TitresListeEcran() const = 0;
    // Whether the list on screen shows the components of its resources: the groups list with
    // the user's setting that shows them; false for any other list.
    virtual bool ComposantesDeLaListeEcran() const = 0;
    // The save-file chooser: AChemin proposed, answered chosen; false when cancelled.
    virtual bool ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                      const QString& ATitre) = 0;
    // Hands the kind about to run what it exports of the user's work (the courses of his list
    // for the course kind) and, while no period was chosen, the weeks he displays; the first
    // lines of a preview as the whole file.
    virtual void PreparerExport(TExport& AExport, TOptionsFormatExportOV& AOptions) = 0;
    // A message told once.
    virtual void Informer(const QString& ATexte) = 0;

    // Runs the work with the progress box shown (a percentage, no interruption) and hides it
    // afterwards, also when the work raises. The progression may be none.
    virtual void AvecProgression(const std::function<void(IProgression*)>& ATravail) = 0;
    // The format file chooser (AEnregistrer: to save, otherwise an existing file to load):
    // AChemin proposed, answered chosen; false when cancelled.
    virtual bool ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer) = 0;
    // The format file remembered between sessions ("Format Export"), empty when none.
    virtual QString FormatMemorise() const = 0;
    virtual void MemoriserFormat(const QString& AChemin) = 0;
    // The folder of the open base (where the default format file is looked for).
    virtual QString DossierBase() const = 0;
    // The user's setting that asks before leaving unsaved changes.
    virtual bool ConfirmerMessages() const = 0;

    // The period of an export: the weeks the user displays, and his setting that shows the
    // calendar week numbers.
    virtual TypeDomaine SemainesAffichees() const = 0;
    virtual bool AvecSemainesCalendaires() const = 0;
    // The user's calendars bound to a week-set panel (ALier), or unbound before it goes.
    virtual void LierCalendriers(TSXSkinObjetDomaine& APanneau, bool ALier) = 0;
    // The calendar settings edited; false when they cannot be here.
    virtual bool EditerCalendriers() = 0;
};

} // namespace orv
