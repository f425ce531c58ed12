#pragma once
// TEcransImpression: the print dialogs in the program. Made once by start-up, it registers the
// print dialogs' classes in the registry of print dialogs, each with a maker that hands the
// dialog the world of the open base, and, while a base is open, hands the print catalogue what it
// uses of that base: the connected user's print formats (where the dialogs' settings are saved)
// and his list-column catalogue (the printed columns of list prints). The print dialogs register
// here as their libraries come, over worlds made by Ouvrir and freed by Fermer: the iCalendar
// export dialogs (ExportsICALImpression.h), the timetable print dialog (ImpressionsEmploi.h),
// the planning dialogs (ImpressionsPlannings.h), the calendar print dialog
// (ImpressionsCalendriers.h) and the label print dialog (ImpressionsEtiquettes.h) so far; every other print is still a print not in this version. While a base is open it also
// holds the lists the printings read their resources from (Listes: the screens' row tables, the
// lists' selections, the user's list settings and the catalogue's print sort columns).
//
//   FEcransImpression = FairePossede<TEcransImpression>(TRegistreFichesImpression::Programme(), catalogue);
//   FEcransImpression->Ouvrir();    // a base has opened
//   FEcransImpression->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "app/mondes/impression/JoursPlanningProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class IDialogueEmailImp;
class IEnvoiCourrielsImp;
class IListesImpression;
class IMondeImpressionCalendrier;
class IMondeImpressionEtiquette;
class TMondeImpressionEmploiProgramme;
class TFormatsImpression;
class TMondeExportICAL;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

class TEcransImpression
{
public:
    // ARegistre outlives this object; ACatalogue may be null (no print then).
    TEcransImpression(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TEcransImpression();
    TEcransImpression(const TEcransImpression&) = delete;
    TEcransImpression& operator=(const TEcransImpression&) = delete;

    void Ouvrir();
    void Fermer();
    // The sender the e-mail targets of the print dialogs hand their mails to.
    void SetEnvoiCourriels(std::function<IEnvoiCourrielsImp*()> AEnvoi) { FEnvoi = std::move(AEnvoi); }
    // "Imprimer/Mailer", asked by the print dialogs before they mail.
    void SetDialogueEmail(std::function<IDialogueEmailImp*()> ADialogue) { FDialogueEmail = std::move(ADialogue); }

    // The registry the print dialogs are registered into.
    TRegistreFichesImpression& Registre() const { return FRegistre; }
    // The open base's print formats of the connected user; null while no base is open.
    TFormatsImpression* Formats() const { return FFormats.get(); }
    // The lists of the open base; null while no base (or no user's settings) is open.
    IListesImpression* Listes() const { return FListes.get(); }
    // The timetable print dialogs' world of the open base; null while no base is open.
    TMondeImpressionEmploiProgramme* MondeEmploi() const { return FMondeImpressionEmploi.get(); }

private:
    // The lists, made when the base and the user's settings are there.
    IListesImpression* ListesOuvertes();

    TRegistreFichesImpression& FRegistre;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    Possede<TFormatsImpression> FFormats;
    Possede<IListesImpression> FListes;
    // What the iCalendar export dialogs ask of the open base.
    Possede<TMondeExportICAL> FMondeExportICAL;
    // What the timetable print dialog asks of the open base.
    Possede<TMondeImpressionEmploiProgramme> FMondeImpressionEmploi;
    // What the calendar print dialog asks of the open base (over the timetable print world).
    Possede<IMondeImpressionCalendrier> FMondeImpressionCalendrier;
    // What the label print dialog asks of the open base.
    Possede<IMondeImpressionEtiquette> FMondeImpressionEtiquette;
    // The day a planning display shows alone, for the general planning print dialog.
    TJoursPlanningProgramme FJoursPlanning;
    std::function<IEnvoiCourrielsImp*()> FEnvoi;
    std::function<IDialogueEmailImp*()> FDialogueEmail;
};

} // namespace orv
