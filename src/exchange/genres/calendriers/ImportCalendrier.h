#pragma once
// TImportCalendrier: fills the calendars of the base period by period. Consecutive lines of one
// calendar name fill its periods 1, 2, 3... in order; a line of another name starts again at its
// calendar's first period, even when that name comes back later in the file. A calendar missing
// is created (its periods 2 to 5 emptied). A period whose label differs takes the line's label
// and weeks; one of the same label takes the line's weeks when they differ. A calendar holds
// five periods: a sixth consecutive line is refused (code 101) and the calendar keeps its five.
//
//   Possede<TImportCalendrier> imp = Creer<TImportCalendrier>();
//   imp->SetXiBase(&base);
//   imp->SetSemainesCalendaires(parametres.AfficherSemainesCalendaires());
//   imp->LancerImport(source, correspondance, handler);

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"

#include <cstdint>

namespace orv {

class TChampImportDomaineOV;
class TChampImportString;

class TImportCalendrier : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportCalendrier, TImportOV)
    TImportCalendrier();
    ~TImportCalendrier() override;

    // Where the look-ups mark what they create (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction) { FExtraction = AExtraction; }
    // Whether "DOMAINE" gives calendar weeks (the user's display of weeks); the base's weeks else.
    void SetSemainesCalendaires(bool AValeur) { FSemainesCalendaires = AValeur; }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    IExtractionImport* FExtraction = nullptr;
    bool FSemainesCalendaires = false;
    // The position, from 0, of the period the line fills, and the name of the previous line.
    int32_t FNumeroDomaine = 0;
    bool FPremiereLigne = true;
    QString FLibellePrecedent;

    TChampImportString* FCal = nullptr;
    TChampImportString* FPeriode = nullptr;
    TChampImportDomaineOV* FSemaine = nullptr;
};

} // namespace orv
