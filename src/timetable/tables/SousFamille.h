#pragma once
// Sub-families: the branches of a family, each named once within its family (case ignored).
// While the apprenticeship-centre mode of the base is on, the sub-families the base made for
// the apprenticeship family are protected against deletion and modification.

#include "data/xi/XiClientServeurType.h"
#include "values/conteneurs/Ensemble.h"

#include <QString>

#include <vector>

namespace orv {

class TParametresConfiguration;
class TXiFamille;

struct TypeSousFamille
{
    uint32_t Ident = 0;
    uint32_t NumeroFamille = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeSousFamille, TXiClientServeur_>;
extern template class TXiClientServeur<TypeSousFamille>;
class TXiSousFamille_Base : public TXiClientServeur<TypeSousFamille>
{
public:
    ORV_TABLE_XI(TXiSousFamille_Base, TXiClientServeur<TypeSousFamille>)

    TXiSousFamille_Base(TParametresConfiguration* AParametresConfiguration, TXiFamille* ATableFamille)
        : FParametresConfiguration(AParametresConfiguration), FTableFamille(ATableFamille)
    {
    }

    // The family, required.
    void InitialiserReferencement() override;

    // The sub-family of that family with that name (case ignored), 0 when none.
    uint32_t NumeroArticleDeFamilleEtNom(uint32_t ANumeroFamille, const QString& ANom);
    // The sub-families of the family, in name order (case ignored).
    std::vector<uint32_t> NumerosArticlesDeFamilleNumero(uint32_t ANumero);

    TIndexComparaison<TypeSousFamille>* IndexParFamilleEtNom() const { return FIndexParFamilleEtNom; }

protected:
    TParametresConfiguration* FParametresConfiguration;
    TXiFamille* FTableFamille;
    TIndexComparaison<TypeSousFamille>* FIndexParFamilleEtNom =
        CreerIndex(true, {QStringLiteral("NumeroFamille"), QStringLiteral("Nom")});
};

class TXiSousFamille : public TXiSousFamille_Base
{
public:
    ORV_TABLE_XI(TXiSousFamille, TXiSousFamille_Base)
    using TXiSousFamille_Base::TXiSousFamille_Base;

    // As EstSupprimable.
    bool EstModifiable(uint32_t ANumero) override;
    // False only while the apprenticeship mode is on, for a registered sub-family that belongs
    // to the apprenticeship family; with the mode on, an unknown number raises
    // EExceptionArticleInexistant.
    bool EstSupprimable(uint32_t ANumero) override;
    // Empties the table and forgets the protected sub-families.
    void Vider() override;

    // Registers a protected apprenticeship sub-family (kept in memory only, never saved).
    void AjouterSousFamilleCFA(uint32_t ANumero);

private:
    TEMPLATE_ENSEMBLE<uint32_t> FArticlesCFA;
};

} // namespace orv
