#pragma once
// TExportCalendrier: each calendar of the base (in number order), one line a filled period: a
// calendar of n periods with weeks writes its first n periods, numbered "calendar.period" (a
// calendar without weeks writes nothing). The weeks are written as the week editor writes them,
// in calendar weeks when the user shows them.
//
//   Possede<TExportCalendrier> exp = Creer<TExportCalendrier>();
//   exp->SetXiBase(&base);
//   exp->SetSemainesCalendaires(parametres.AfficherSemainesCalendaires());
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//
// No list shows calendars: no column maps to a field.

#include "exchange/ov/base/ExportOV.h"

#include <cstdint>
#include <vector>

namespace orv {

class TChampExportString;

class TExportCalendrier : public TExportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TExportCalendrier, TExportOV)
    TExportCalendrier();
    ~TExportCalendrier() override;

    void SetSemainesCalendaires(bool AValeur) { FSemainesCalendaires = AValeur; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;
    QStringList GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const override;

protected:
    void DeclarerChamps() override;

private:
    std::vector<uint32_t> FListeCalendriers;
    int32_t FNbrePeriodeParCal = 0;
    int32_t FNumSsLigne = 0;
    bool FSemainesCalendaires = false;

    TChampExportString* FNumero = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FPeriode = nullptr;
    TChampExportString* FDomaine = nullptr;
};

// The number of the calendar's five periods whose weeks are not empty.
struct TypeCalendrier;
int32_t NombrePeriodesCalendrier(const TypeCalendrier& ACalendrier);

} // namespace orv
