#pragma once
// TChampExportDiplomeOV: a promotion, TD or option in the notation of brackets (NotationPromotion.h)
// by name or by code, or by both ("code name", a part after its promotion's code and name).
// TChampExportSalleOV: a room by name or code, with its room group in front ("<group>room") when
// asked and the room has one.

#include "exchange/champs/ChampExportString.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TChampExportDiplomeOV : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportDiplomeOV() override;

    void SetNomDiplome(const TBaseXiOV& ABase, uint32_t ARessource);
    void SetCodeDiplome(const TBaseXiOV& ABase, uint32_t ARessource);
    // "code name"; a TD or an option "<promotion code promotion name><partition>code name", the
    // partition left out when it has no name.
    void SetCodeEtNomDiplome(const TBaseXiOV& ABase, uint32_t ARessource);
};

class TChampExportSalleOV : public TChampExportString
{
public:
    TChampExportSalleOV(const QString& ANom, const QString& ANomColonne, bool AAvecGroupeSalle);
    ~TChampExportSalleOV() override;

    void SetValeurNom(const TBaseXiOV& ABase, uint32_t ASalle);
    void SetValeurCode(const TBaseXiOV& ABase, uint32_t ASalle);

private:
    void SetValeur(const TBaseXiOV& ABase, uint32_t ASalle, bool ACode);

    bool FAvecGroupeSalle;
};

} // namespace orv
