#pragma once
// The print dialogs in the program, as a family of screens whose screens live in the registry of
// print dialogs (TRegistreFichesImpression): the iCalendar export dialogs
// (ExportsICALImpression.h), the timetable print dialog (ImpressionsEmploi.h), the planning
// dialogs (ImpressionsPlannings.h), the calendar print dialog (ImpressionsCalendriers.h) and the
// label print dialog (ImpressionsEtiquettes.h) so far; every other print is still a print not in
// this version. CreerEcransImpression declares their prints in the print catalogue and registers
// each dialog with a maker that hands it its part of the world of the open base
// (TImpressionsDeBase), made when the base opens and freed before it closes.
//
// While a base is open that world hands the print catalogue what it uses of the base (the
// connected user's print formats, where the dialogs' settings are saved, and his list-column
// catalogue, the printed columns of list prints) and holds the lists the printings read their
// resources from (Listes: the screens' row tables, the lists' selections, the user's list
// settings and the catalogue's print sort columns).
//
//   auto& impression = familles.Ajouter(CreerEcransImpression(TRegistreFichesImpression::Programme(), contexte));
//   if (TImpressionsDeBase* monde = impression.Monde()) monde->Emploi() ...
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "app/mondes/impression/JoursPlanningProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class IDialogueEmailImp;
class IEnvoiCourrielsImp;
class IListesImpression;
class IMondeImpressionCalendrier;
class IMondeImpressionEtiquette;
class TBaseXiOV;
class TFormatsImpression;
class TMondeExportICAL;
class TMondeImpressionEmploiProgramme;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

// What the print dialogs' worlds are handed for the program's life.
struct TContexteImpressions
{
    // The print catalogue; null: no print (only the iCalendar export dialogs' world is made).
    IPtr<IDefinitionImpressionOV> Catalogue;
    // The sender the e-mail targets of the print dialogs hand their mails to.
    std::function<IEnvoiCourrielsImp*()> EnvoiCourriels;
    // "Imprimer/Mailer", asked by the print dialogs before they mail.
    std::function<IDialogueEmailImp*()> DialogueEmail;
};

// What the print dialogs ask of the open base.
class TImpressionsDeBase
{
public:
    // ABase outlives the world; the catalogue is handed the base's formats until it goes.
    TImpressionsDeBase(TBaseXiOV& ABase, const TContexteImpressions& AContexte);
    ~TImpressionsDeBase();
    TImpressionsDeBase(const TImpressionsDeBase&) = delete;
    TImpressionsDeBase& operator=(const TImpressionsDeBase&) = delete;

    // The base the prints are made over.
    TBaseXiOV& Base() const { return FBase; }
    // The connected user's print formats; null without a catalogue.
    TFormatsImpression* Formats() const { return FFormats.get(); }
    // The lists of the base, made once the user's settings are there; null until then.
    IListesImpression* Listes();
    TMondeExportICAL* ExportICAL() const { return FExportICAL.get(); }
    // The timetable print dialogs' world; null without a catalogue.
    TMondeImpressionEmploiProgramme* Emploi() const { return FEmploi.get(); }
    IMondeImpressionCalendrier* Calendrier() const { return FCalendrier.get(); }
    IMondeImpressionEtiquette* Etiquette() const { return FEtiquette.get(); }
    // The day a planning display shows alone, for the general planning print dialog.
    const TJoursPlanningProgramme* JoursPlanning() const { return &FJoursPlanning; }

private:
    TBaseXiOV& FBase;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    Possede<IListesImpression> FListes;
    Possede<TFormatsImpression> FFormats;
    Possede<TMondeExportICAL> FExportICAL;
    Possede<TMondeImpressionEmploiProgramme> FEmploi;
    // Over the timetable print world.
    Possede<IMondeImpressionCalendrier> FCalendrier;
    Possede<IMondeImpressionEtiquette> FEtiquette;
    TJoursPlanningProgramme FJoursPlanning;
};

// The family of the print dialogs: their prints declared in AContexte.Catalogue, the dialogs
// registered in ARegistre (which outlives the family) until the family goes.
Possede<TMondeDeBase<TImpressionsDeBase>> CreerEcransImpression(TRegistreFichesImpression& ARegistre,
                                                                 TContexteImpressions AContexte);

} // namespace orv
