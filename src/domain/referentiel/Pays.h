#pragma once
// Countries: a code (shared by several countries if need be), a name and the name of the
// nationality of its citizens, neither of which two countries may share.

#include "data/xi/XiClientServeurType.h"

#include <QString>

namespace orv {

struct TypePays
{
    uint32_t Ident = 0;
    QString Code;
    QString Nom;
    QString Nationalite;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypePays, TXiClientServeur_>;
extern template class TXiClientServeur<TypePays>;
class TXiPays_Base : public TXiClientServeur<TypePays>
{
public:
    ORV_TABLE_XI(TXiPays_Base, TXiClientServeur<TypePays>)

    // The country of that name / nationality; 0 for none.
    uint32_t NumeroArticleDeNom(const QString& ANom);
    uint32_t NumeroArticleDeNationalite(const QString& ANationalite);

    TIndexComparaison<TypePays>* FIndexParCode = CreerIndex(false, {QStringLiteral("Code")});
    TIndexComparaison<TypePays>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
    TIndexComparaison<TypePays>* FIndexParNationalite = CreerIndex(true, {QStringLiteral("Nationalite")});
};

class TXiPays : public TXiPays_Base
{
public:
    ORV_TABLE_XI(TXiPays, TXiPays_Base)

    // The country's name; empty for a number that names no country.
    QString GetNom(uint32_t ANumero) const;
};

} // namespace orv
