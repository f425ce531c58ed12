#pragma once
// The selection of a list grouped under family rubrics, kept across a rebuild of the list: for
// each rubric, the articles selected under it and, apart, the partitions selected under it. A
// list fills one from its selection before the rebuild and reads it back afterwards.
//
//   IPtr<ISelectionFamille> s = CreerSelectionFamille();
//   s->AjouterUnArticleALaRubrique(rubrique, article);
//   EnsembleCardinal articles = s->GetArticlesSelectionnesDeRubrique(rubrique);
//
// A rubric is present only once something was added under it; reading never adds one.
// Threads: counted, and used from the user-interface thread only.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/objet/ObjetInterfacable.h"
#include "values/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

using TCardinalDynArray = std::vector<uint32_t>;

struct ISelectionFamille : virtual IInterface
{
    ORV_INTERFACE("{11CFCC0E-9AA8-4A8A-9E10-F9E67CDDF8E7}")
    // A copy of the rubric's set; empty when the rubric has none.
    virtual EnsembleCardinal GetArticlesSelectionnesDeRubrique(uint32_t ANumeroRubrique) = 0;
    virtual EnsembleCardinal GetPartitionsSelectionnesDeRubrique(uint32_t ANumeroRubrique) = 0;
    // The rubrics holding articles (partitions), in no promised order.
    virtual TCardinalDynArray GetListeRubriques() = 0;
    virtual TCardinalDynArray GetListeRubriquesPartitions() = 0;
    virtual void AjouterUnArticleALaRubrique(uint32_t ANumeroRubrique, uint32_t ANumeroArticle) = 0;
    virtual void AjouterUnePartitionALaRubrique(uint32_t ANumeroRubrique, uint32_t ANumeroPartition) = 0;
    virtual bool EstVide() = 0;
    virtual void Vider() = 0;
};

class TSelectionFamille : public TObjetInterfacable, public virtual ISelectionFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, ISelectionFamille)

    EnsembleCardinal GetArticlesSelectionnesDeRubrique(uint32_t ANumeroRubrique) override;
    EnsembleCardinal GetPartitionsSelectionnesDeRubrique(uint32_t ANumeroRubrique) override;
    TCardinalDynArray GetListeRubriques() override;
    TCardinalDynArray GetListeRubriquesPartitions() override;
    void AjouterUnArticleALaRubrique(uint32_t ANumeroRubrique, uint32_t ANumeroArticle) override;
    void AjouterUnePartitionALaRubrique(uint32_t ANumeroRubrique, uint32_t ANumeroPartition) override;
    bool EstVide() override;
    void Vider() override;

private:
    using TDictionnaireRubriques = std::map<uint32_t, EnsembleCardinal>;
    static EnsembleCardinal Lire(const TDictionnaireRubriques& ADict, uint32_t ARubrique);
    static void Ajouter(TDictionnaireRubriques& ADict, uint32_t ARubrique, uint32_t ANumero);
    static TCardinalDynArray Rubriques(const TDictionnaireRubriques& ADict);

    TDictionnaireRubriques FDict;
    TDictionnaireRubriques FDictPartitions;
};

IPtr<ISelectionFamille> CreerSelectionFamille();

} // namespace orv
