#pragma once
// Provinces of postal addresses, unique by name, and the pick list of them.

#include "data/xi/XiClientServeurType.h"

#include <QList>
#include <QString>

namespace orv {

struct TypeProvince
{
    uint32_t Ident = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

// One line of a pick list: the text shown and the article number attached to it.
struct TLigneListeChoix
{
    QString Texte;
    uint32_t Objet = 0;
    friend bool operator==(const TLigneListeChoix&, const TLigneListeChoix&) = default;
};
using TListeChoix = QList<TLigneListeChoix>;

extern template class TOperationsTypeesXi<TypeProvince, TXiClientServeur_>;
extern template class TXiClientServeur<TypeProvince>;
class TXiProvince_Base : public TXiClientServeur<TypeProvince>
{
public:
    ORV_TABLE_XI(TXiProvince_Base, TXiClientServeur<TypeProvince>)

    uint32_t NumeroArticleDeNom(const QString& ANom);

    TIndexComparaison<TypeProvince>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});
};

class TXiProvince : public TXiProvince_Base
{
public:
    ORV_TABLE_XI(TXiProvince, TXiProvince_Base)

    // The province's name; empty for a number that names no province.
    QString GetNom(uint32_t ANumero) const;
    // Empties the list, then gives it one empty line with number 0 (no province), then every
    // province by name.
    void RemplirProvinces(TListeChoix& AStrings);
};

} // namespace orv
