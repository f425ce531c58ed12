#pragma once
// The program's printer, PDF and iCalendar targets: the engine's targets that take what the user
// keeps in the common print options (handed in, owned by the print catalogue):
// - the printer target the page-count alert ("AlerteImpression"), copied into its options, so
//   that the engine asks before a job of more pages than the limit;
// - the PDF and iCalendar targets their folder ("RepertoirePDF", "RepertoireICAL"), written
//   back when the target is freed, whether or not anything was generated: the folder chosen in
//   one print dialog is the default of the next.
// The iCalendar target exports the resources of the report's timetable printable (a report
// whose first printable is not a timetable over resource grids is a programming error).
//
//   TCibleRapportPDFOV pdf(rapport, ImprimantesSysteme(), DialoguesCibleSysteme(), communes);
//
// Threads: the user-interface thread only.

#include "printing/cibles/CibleRapportIcal.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "timetable/visu/LibellesAffichage.h"

#include <QStringList>

#include <vector>

namespace orv {

class TOptionsImpressionCommunOV;

class TCibleRapportImprimanteOV : public TCibleRapportImprimante
{
public:
    TCibleRapportImprimanteOV(TRapport& ARapport, IImprimanteCourante& AImprimante,
                              const TOptionsImpressionCommunOV& AOptionsCommunes);
};

class TCibleRapportPDFOV : public TCibleRapportPDF
{
public:
    TCibleRapportPDFOV(TRapport& ARapport, const IImprimantes& AImprimantes, IDialoguesCible& ADialogues,
                       TOptionsImpressionCommunOV& AOptionsCommunes);
    ~TCibleRapportPDFOV() override;

private:
    TOptionsImpressionCommunOV& FOptionsCommunes;
};

class TCibleRapportICALOV : public TCibleRapportIcal
{
public:
    // ALibellesUtilisateur: the connected user's labels of promotions, copied.
    TCibleRapportICALOV(TRapport& ARapport, IDialoguesCible& ADialogues, TOptionsImpressionCommunOV& AOptionsCommunes,
                        const TypeLibellesAffichage& ALibellesUtilisateur);
    ~TCibleRapportICALOV() override;

    // A new copy of the resources to print of the report's resource grids.
    std::vector<uint32_t> GetListeAExporter() const;
    // The calendar text of each listed resource into ATabFlux through the current writer (made
    // with InitIcal); false when empty calendars are skipped and no course was found.
    bool GenererUnDocumentICAL(const std::vector<uint32_t>& AListe, QStringList& ATabFlux);
    // The calendars of the report's resources. The ranks the grids were given are read in the
    // order the print dialogs rank resources by, whatever order the relations were last walked
    // in (the export reads them in the relations' current order).
    bool Lancer() override;

protected:
    Possede<TListeExportIcal> CreerListeAExporter() override;
    Possede<TExportIcal> CreerExportIcal() override;
    TypeOptionsFiltreCours GetFiltreCours() const override;

private:
    TOptionsImpressionCommunOV& FOptionsCommunes;
    TypeLibellesAffichage FLibellesUtilisateur;
};

} // namespace orv
