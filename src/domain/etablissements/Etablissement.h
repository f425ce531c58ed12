#pragma once
// The establishments of a base: one main establishment (rank 0) and, where needed, secondary
// ones (rank 1), each with its name, address, national number (RNE, unique, an empty one
// included), kind and the settings of the exports. The table keeps the number of the main
// establishment, which cannot be deleted once known.

#include "runtime/traduction/ResourceString.h"
#include "data/xi/XiClientServeurType.h"
#include "values/numerique/Type_OrigineConstruction.h"

#include <QString>

#include <vector>

namespace orv {

class TXiGenreEtablissement;

ORV_RESOURCESTRING(Etablissement_RS_NomEtablissementParDefaut, 62500, "SARVEX VELMONE")

// Declares the resource strings of the establishments with the program module.
void DeclarerResourceStringsEtablissement();

// "Principal" for rank 0, "Secondaire" for 1, an empty text for any other rank.
QString StrRangEtablissement(uint32_t ARang);

struct TypeEtablissement
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t RangEtablissement = 0;
    QString Adresse;
    uint32_t NumeroGenreEtablissement = 0;
    QString NumeroRNE;
    QString CP;
    QString Ville;
    QString TelSecretariat;
    QString Fax;
    bool Sensible = false;
    TypeOrigineConstruction OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
    QString CheminExportationLumerel;
    QString NumeroHebergement;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeEtablissement, TXiClientServeur_>;
extern template class TXiClientServeur<TypeEtablissement>;
class TXiEtablissement_Base : public TXiClientServeur<TypeEtablissement>
{
public:
    ORV_TABLE_XI(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)

    explicit TXiEtablissement_Base(TXiGenreEtablissement* ATableGenreEtablissement)
        : FTableGenreEtablissement(ATableGenreEtablissement)
    {
    }

    // The kind, 0 refused.
    void InitialiserReferencement() override;

    // The establishment with that national number (an empty one finds the establishment whose
    // number is empty); 0 when none.
    uint32_t NumeroArticleDeRNENumero(const QString& ANumeroRNE);
    // The establishments of kind ANumero, increasing.
    std::vector<uint32_t> NumerosArticlesDeGenreEtablissementNumero(uint32_t ANumero);

    TIndexComparaison<TypeEtablissement>* FIndexParRangEtablissement =
        CreerIndex(false, {QStringLiteral("RangEtablissement")});
    TIndexComparaison<TypeEtablissement>* FIndexParRNE = CreerIndex(true, {QStringLiteral("NumeroRNE")});
    TIndexComparaison<TypeEtablissement>* FIndexParGenreEtablissement =
        CreerIndex(false, {QStringLiteral("NumeroGenreEtablissement")});

protected:
    TXiGenreEtablissement* FTableGenreEtablissement;
};

class TXiEtablissement : public TXiEtablissement_Base
{
public:
    ORV_TABLE_XI(TXiEtablissement, TXiEtablissement_Base)
    using TXiEtablissement_Base::TXiEtablissement_Base;

    // Rank 0, the default name, the empty kind, not sensitive, built as a new base.
    void InitialiserArticle(TypeEtablissement& AArticle) override;
    // False for the main establishment (every one while it is unknown is deletable).
    bool EstSupprimable(uint32_t ANumero) override;
    bool EstModifiable(uint32_t ANumero) override;
    // Empties the table and forgets the main establishment.
    void Vider() override;

    // The translatable default name of an establishment.
    static QString NomEtablissementParDefaut();

    // Set by the initial articles of the table when the base is loaded or created.
    uint32_t FNumeroEtablissementPrincipal = 0;
};

} // namespace orv
