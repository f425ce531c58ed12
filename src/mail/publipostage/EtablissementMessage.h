#pragma once
// TEtablissement: what messages name of the establishments of the base handed in: the main
// establishment's name (the table's default name when there is none or it has no name) and the
// national number of an establishment, which the SMS header needs (empty when the number names
// no establishment).

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TEtablissement
{
public:
    TEtablissement() = delete;
    static QString StrNomEtablissementPrincipal(const TBaseXiOV& ABase);
    static QString StrNumeroRNE(const TBaseXiOV& ABase, uint32_t ANumeroEtablissement);
};

} // namespace orv
