#pragma once
// Places (towns), each in a country (0 for none). Two places cannot share a name, even in two
// countries.

#include "data/xi/XiClientServeurType.h"
#include "domain/referentiel/Pays.h"

#include <QString>

#include <vector>

namespace orv {

struct TypeLieu
{
    uint32_t Ident = 0;
    uint32_t NumeroPays = 0;
    QString Libelle;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLieu, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLieu>;
class TXiLieu_Base : public TXiClientServeur<TypeLieu>
{
public:
    ORV_TABLE_XI(TXiLieu_Base, TXiClientServeur<TypeLieu>)

    explicit TXiLieu_Base(TXiPays* ATablePays) : FTablePays(ATablePays) {}

    // NumeroPays refers to the countries, 0 allowed.
    void InitialiserReferencement() override;

    uint32_t NumeroArticleDeLibelle(const QString& ALibelle);
    // The places of country ANumero, increasing.
    std::vector<uint32_t> NumerosArticlesDePaysNumero(uint32_t ANumero);

    TIndexComparaison<TypeLieu>* FIndexParPays = CreerIndex(false, {QStringLiteral("NumeroPays")});
    TIndexComparaison<TypeLieu>* FIndexParLibelle = CreerIndex(true, {QStringLiteral("Libelle")});

protected:
    TXiPays* FTablePays;
};

class TXiLieu : public TXiLieu_Base
{
public:
    ORV_TABLE_XI(TXiLieu, TXiLieu_Base)
    using TXiLieu_Base::TXiLieu_Base;

    // The place's name; empty for a number that names no place.
    QString GetLibelle(uint32_t ANumeroLieu) const;
};

} // namespace orv
