#pragma once
// Teachers' weekly quotas: one article per teacher spreading the teacher's yearly amount of
// teaching over the weeks of the year, in centihours (3500 is 35 hours).

#include "data/xi/XiClientServeurType.h"
#include "domain/ressources/ValeurHebdomadaire.h"

#include <vector>

namespace orv {

class TParametresConfiguration;
class TParametresStatutProfesseur;
class TXiRessource;
class TXiStatutProfesseur;

struct TypeQuotitesProfesseur
{
    uint32_t Ident = 0;
    uint32_t NumeroProfesseur = 0;
    TypeFixedArrayOfValeurHebdomadaire Quotites;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeQuotitesProfesseur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeQuotitesProfesseur>;
class TXiQuotitesProfesseur_Base : public TXiClientServeur<TypeQuotitesProfesseur>
{
public:
    ORV_TABLE_XI(TXiQuotitesProfesseur_Base, TXiClientServeur<TypeQuotitesProfesseur>)

    TXiQuotitesProfesseur_Base(TParametresConfiguration* AParametresConfiguration,
                               TParametresStatutProfesseur* AParametresStatutProfesseur, TXiRessource* ATableRessource)
        : FParametresConfiguration(AParametresConfiguration), FParametresStatutProfesseur(AParametresStatutProfesseur),
          FTableRessource(ATableRessource)
    {
    }

    // NumeroProfesseur refers to the resources, 0 not allowed.
    void InitialiserReferencement() override;

    // The teacher's quota article, 0 when none.
    uint32_t NumeroArticleDeProfesseurNumero(uint32_t ANumeroProfesseur);
    // The teacher's article, or nothing.
    std::vector<uint32_t> NumerosArticlesDeProfesseurNumero(uint32_t ANumero);

    TIndexComparaison<TypeQuotitesProfesseur>* FIndexParProfesseur =
        CreerIndex(true, {QStringLiteral("NumeroProfesseur")});

protected:
    TParametresConfiguration* FParametresConfiguration;
    TParametresStatutProfesseur* FParametresStatutProfesseur;
    TXiRessource* FTableRessource;
};

class TXiQuotitesProfesseur : public TXiQuotitesProfesseur_Base
{
public:
    ORV_TABLE_XI(TXiQuotitesProfesseur, TXiQuotitesProfesseur_Base)

    TXiQuotitesProfesseur(TParametresConfiguration* AParametresConfiguration,
                          TParametresStatutProfesseur* AParametresStatutProfesseur, TXiRessource* ATableRessource,
                          TXiStatutProfesseur* ATableStatutProfesseur)
        : TXiQuotitesProfesseur_Base(AParametresConfiguration, AParametresStatutProfesseur, ATableRessource),
          FTableStatutProfesseur(ATableStatutProfesseur)
    {
    }

    // Prepares a new article for the teacher: the yearly amount divided evenly (remainder
    // dropped) over the weeks of application of the teacher's status (apprenticeship-centre
    // mode: the teacher's own status, else the default one) or over the 52 weeks otherwise.
    // When the status has no week of application, or no status can be read in that mode,
    // nothing is spread (every week 0) and the answer is false.
    [[nodiscard]] bool InitialiserPourProfesseur(uint32_t ANumeroProfesseur, TypeQuotitesProfesseur& AArticle);

protected:
    TXiStatutProfesseur* FTableStatutProfesseur;
};

} // namespace orv
