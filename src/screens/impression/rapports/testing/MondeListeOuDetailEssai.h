#pragma once
// For the tests of the list-or-detail print dialogs (the cursus, the modules): beside the
// services of every list print answered in code, the part of their world the dialog base asks
// (IMondeImpressionListeOuDetail): the apprenticeship centre as the test sets it, the same count
// in the three data choices, each key's settings tree kept in memory; and the print widths of
// the list kind a page holds (40 mm each at the test printer's 600 dots an inch).
//
//   class TMondeImpressionModulesEssai : public test::TMondeListeOuDetailEssai<IMondeImpressionModules> { ... };

#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "screens/impression/rapports/testing/LignesFamillesEssai.h"

#include <QString>

#include <cstdint>
#include <map>

namespace orv::test {

template <class TInterface>
class TMondeListeOuDetailEssai : public TServicesImpressionListeEssai<TInterface>
{
public:
    explicit TMondeListeOuDetailEssai(TypeEnumereListe AListe)
    {
        TCatalogueColonnes& catalogue = this->Catalogue;
        for (uint32_t n : TInfosColonneImp::ListeParRang(catalogue, AListe)) {
            TypeInfosColonne infos = TInfosColonneImp::Get(catalogue, n);
            infos.Taille[size_t(TypeGenreResolution::TailleImp)] = 400;
            (void)catalogue.Table().ModifierArticle(n, infos);
        }
    }

    bool ActivationCFA() const override { return CFA; }
    TypeDecompteDonneesImp Decompte() override
    {
        TypeDecompteDonneesImp d;
        d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).Initialiser(Nombre);
        d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction).Initialiser(Nombre);
        d.GetDecompteChoix(TypeChoixDonneesImp::impTout).Initialiser(Nombre);
        return d;
    }
    TProprietes* ReglagesDeCle(const QString& ACle) override { return &Arbres[ACle]; }

    bool CFA = false;
    uint32_t Nombre = 1;
    std::map<QString, TProprietes> Arbres;
};

} // namespace orv::test
