#pragma once
// TDefinitionImpressionClientOV: the print catalogue of the program. One object for the
// program's life, made and owned by the application object, which hands it to the worlds that
// print (and keeps it registered under both interfaces, IDefinitionImpression and
// IDefinitionImpressionOV, for those that still look it up). It knows the current display's key (the main engine's tab and
// display; the unavailability grid of a user who enters them on plannings is
// "<tab>.GRILLEINDISPONG.INDISPOSPLANNING": the catalogue lives across bases, so the program
// hands the choice of the user of its open base, SaisieIndispoEnPlanningDeLaBase over
// TApplicationRiredivod::BaseOuverte) and opens a dialog as every print is opened:
//   1. the dialog of the entry's class is made (TRegistreFichesImpression), with the print-format
//      management offered;
//   2. a copy of the key's settings tree is kept; for a list print the kind's saved printed
//      columns are loaded into the list-column catalogue first;
//   3. the dialog is handed the key's identifiers, its tree, the caller's object and the key;
//   4. the dialog's StrAucuneDonnee is shown instead of the dialog when it is not empty;
//      otherwise the dialog is shown modally, then a list print writes the printed columns back
//      into the tree, and the trees are saved into the user's print format when the tree differs
//      from the copy, or when the dialog printed under another key's tree (SetOptionsFiche);
//   5. after a publication that went through ("PUBLIHTML" among the identifiers) the web pages
//      supervision window opens.
// The grid of a course or of a booking request prints the resource it shows: while it shows none
// (or the first is 0) the display has no print (ImpressionDisponible is false).
// No printer is needed to open a dialog: it may print to PDF, the preview or calendar files; only
// its printer target asks (ImprimanteDisponible). An entry whose class is not registered is a
// print not in this version: nothing opens and the caller says so.
//
// Every printable display of the program is registered here at construction
// (EntreesCatalogueImpression, with the keys no display names); the libraries of the print
// dialogs register their own entries again with the same class and key (the first one wins),
// and the course and booking-request grids with their rule.
//
//   environnement.CreerCatalogue = [] {
//       TContexteDefinitionImpression contexte;
//       contexte.SaisieIndispoEnPlanning = [] { return SaisieIndispoEnPlanningDeLaBase(BaseDuProgramme()); };
//       return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>(std::move(contexte)).get());
//   };
//
// Threads: the user-interface thread only.

#include "printing/listes/DefinitionImpressionOV.h"

namespace orv {

class TBaseXiOV;

// Whether the connected user of ABase enters unavailabilities on plannings rather than on grids
// (his settings of ABase; no for no base or a base that holds no settings).
bool SaisieIndispoEnPlanningDeLaBase(const TBaseXiOV* ABase);

class TDefinitionImpressionClientOV : public TDefinitionImpressionOV
{
public:
    explicit TDefinitionImpressionClientOV(TContexteDefinitionImpression AContexte = {});
    ~TDefinitionImpressionClientOV() override;

    QString CleAffichageCourant() override;
    // A registered key, unless it is a course's or a booking request's grid showing no resource.
    bool ImpressionDisponible() override;
    // An e-mailed print needs the display to have a print now.
    bool ImpressionMailDisponible() override;
    bool OuvrirFicheImpression(const QString& ACle, TObject* AObjet) override;
    // The current display's dialog made and handed its saved settings as for an opening, then
    // asked to print into the PDF file without showing; nothing is saved.
    bool ImprimerAffichageCourantVersPdf(const QString& ACheminPdf) override;

protected:
    void DeclarerImpressions() override;
};

} // namespace orv
