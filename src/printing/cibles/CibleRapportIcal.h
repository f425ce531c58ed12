#pragma once
// The report target that writes iCalendar files: no pages, one calendar per resource into a
// folder, through the iCalendar writer the timetable printing layer makes (what to export, the
// writer and the course filter are its three operations). Cancelling the folder question ends
// with false and writes nothing.
//
//   class TCibleIcalEmplois : public TCibleRapportIcal { ... };
//   TCibleIcalEmplois ical(rapport, DialoguesCibleSysteme());
//   ical.Lancer();

#include "platform/rtl/Possede.h"
#include "printing/moteur/CibleRapport.h"

#include <cstdint>
#include <memory>

namespace orv {

class IDialoguesCible;
class TExportIcal;
class TListeExportIcal;
class TOptionsCibleICAL;
using TypeOptionsFiltreCours = uint16_t;

class TCibleRapportIcal : public TCibleRapport
{
public:
    TCibleRapportIcal(TRapport& ARapport, IDialoguesCible& ADialogues);
    ~TCibleRapportIcal() override;

    TOptionsCibleICAL& OptionsICAL() const;

    // The writer, made afresh; LibererIcal frees it.
    void InitIcal();
    void LibererIcal();
    TExportIcal* ExportIcal() const { return FExportIcal.get(); }

    // Writes the calendars into the options' folder, or the one the user chose; true when the
    // writer succeeded.
    bool Lancer() override;

protected:
    // What to export.
    virtual Possede<TListeExportIcal> CreerListeAExporter() = 0;
    // The writer over the options' folder, creation-date and time-zone settings.
    virtual Possede<TExportIcal> CreerExportIcal() = 0;
    virtual TypeOptionsFiltreCours GetFiltreCours() const = 0;

private:
    IDialoguesCible& FDialogues;
    Possede<TExportIcal> FExportIcal;
};

} // namespace orv
