#pragma once
// Course types: a name, a colour, the default duration of a course of the type and whether its
// courses require a call. The no-type article, named "Aucun", stands for a course without a
// type; a type whose name is "Aucun" in any case cannot be modified.

#include "data/sql/Couleur.h"
#include "data/xi/XiClientServeurType.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <QString>

#include <vector>

namespace orv {

class TParametresTemps;

struct TypeTypologieCours
{
    uint32_t Ident = 0;
    TColor Couleur = 0;
    QString Nom;
    int32_t Duree = 0;
    TypeAppelObligTypologieCours AppelObligatoire = TypeAppelObligTypologieCours::aotcNonRenseignee;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeTypologieCours, TXiClientServeur_>;
extern template class TXiClientServeur<TypeTypologieCours>;
class TXiTypologieCours_Base : public TXiClientServeur<TypeTypologieCours>
{
public:
    ORV_TABLE_XI(TXiTypologieCours_Base, TXiClientServeur<TypeTypologieCours>)

    explicit TXiTypologieCours_Base(TParametresTemps* AParametresTemps) : FParametresTemps(AParametresTemps) {}

    // The type of that name (case ignored), 0 when none.
    uint32_t NumeroArticleDeNom(const QString& ANom);

    TIndexComparaison<TypeTypologieCours>* FIndexParNom = CreerIndex(true, {QStringLiteral("Nom")});

protected:
    TParametresTemps* FParametresTemps;
};

class TXiTypologieCours : public TXiTypologieCours_Base
{
public:
    ORV_TABLE_XI(TXiTypologieCours, TXiTypologieCours_Base)
    using TXiTypologieCours_Base::TXiTypologieCours_Base;

    // The button-face colour, one hour of the time grid, the call requirement not filled in.
    void InitialiserArticle(TypeTypologieCours& AArticle) override;
    // False for a type named "Aucun" in any case; the type must exist (EExceptionArticleInexistant).
    bool EstModifiable(uint32_t ANumero) override;
    // Empties the table and the set of pre-existing types.
    void Vider() override;

    void AjouterPreExistants(uint32_t ANumero);
    // True when the type exists and its name is exactly "Aucun" (case counts).
    bool EstTypologieAucun(uint32_t ANumero) const;
    // The duration of the no-type article; 0 while it is unknown.
    int32_t DureeTypologieAucun() const;
    // The translated name of the no-type article.
    static QString NomTypologieAucun();
    static TColor CouleurParDefautTypologie() { return clBtnFace; }
    // Every type but the no-type article, ascending.
    std::vector<uint32_t> NumerosArticlesSaufTypologieAucun();
    // The same in name order.
    std::vector<uint32_t> NumerosArticlesSaufTypologieAucunTriesParNom();

    const EnsembleCardinal& ArticlesPreExistants() const { return FArticlesPreExistants; }

    // The no-type article, set when the base is created or read; 0 while unknown.
    uint32_t FNumeroTypologieAucun = 0;
    EnsembleCardinal FTypesDeGenreClasse;

private:
    EnsembleCardinal FArticlesPreExistants;
};

} // namespace orv
