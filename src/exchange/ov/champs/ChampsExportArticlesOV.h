#pragma once
// The export fields of one article of a small reference table, by its number: the name of a
// province, the label of a kinship, a profession, a family situation or an admission mode; and
// the long label of a room or of a promotion (or one of its parts). Each gives an empty value for
// 0, an article the base does not hold, or an article without that text.
//
//   champ.SetValeur(base, eleve.NumeroProvince);

#include "exchange/champs/ChampExportString.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TChampExportProvinceOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportProvinceOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ANumero);
};

class TChampExportParenteOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportParenteOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ANumero);
};

class TChampExportProfessionOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportProfessionOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ANumero);
};

class TChampExportSituationOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportSituationOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ANumero);
};

class TChampExportAdmissionOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportAdmissionOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ANumero);
};

class TChampExportLibelleSalleOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportLibelleSalleOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ASalle);
};

class TChampExportLibelleClasseOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportLibelleClasseOV() override;
    void SetValeur(const TBaseXiOV& ABase, uint32_t ARessource);
};

} // namespace orv
