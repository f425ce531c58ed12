#pragma once
// For the tests and benches of the comparison: a copy of a base whose articles are numbered the
// other way round. Each table of ADestination (a base of the same class, its tables empty)
// receives the articles of its counterpart in ASource, created from the highest number down, so
// that the k-th of n articles becomes article n - k + 1; every reference by number is rewritten
// to the new numbers (references by ident keep their value: the idents are copied as they are).
// The articles are created unchecked, as a base file's reading does. Answers the number of
// articles copied; a table that refuses an article raises.
//
//   const uint64_t articles = test::CopierRenumerotee(*source, *copie);
//   // comparing source with copie finds no difference

#include "data/basexi/BaseXi.h"
#include "data/xi/Referencement.h"
#include "data/xi/Xi.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Exception.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace orv::test {

class TRenumerotationEssai
{
public:
    explicit TRenumerotationEssai(const TBaseXi& ASource)
    {
        for (int32_t i = 0; i < ASource.NombreTables(); ++i) {
            const TXiClientServeur_* table = ASource.Table(i);
            const std::vector<uint32_t> numeros = table->NumerosArticles();
            auto& nouveaux = FNouveaux[&table->ClassTypeXiCS()];
            for (size_t k = 0; k < numeros.size(); ++k)
                nouveaux[numeros[k]] = uint32_t(numeros.size() - k);
        }
    }

    uint32_t Nouveau(const TXiClientServeur_* ATable, uint32_t ANumero) const
    {
        if (!ATable || ANumero == 0)
            return ANumero;
        const auto table = FNouveaux.find(&ATable->ClassTypeXiCS());
        if (table == FNouveaux.end())
            return ANumero;
        const auto it = table->second.find(ANumero);
        return it == table->second.end() ? ANumero : it->second;
    }

    static uint32_t Translater(void* AData, TXiClientServeur_* ATable, uint32_t ANumero)
    {
        return static_cast<const TRenumerotationEssai*>(AData)->Nouveau(ATable, ANumero);
    }

private:
    std::unordered_map<TClasse, std::unordered_map<uint32_t, uint32_t>> FNouveaux;
};

inline uint64_t CopierRenumerotee(const TBaseXi& ASource, TBaseXi& ADestination)
{
    TRenumerotationEssai renumerotation(ASource);
    uint64_t copies = 0;
    for (int32_t i = 0; i < ASource.NombreTables(); ++i) {
        TXiClientServeur_* source = ASource.Table(i);
        TXiClientServeur_* dest = ADestination.DonnerTableDeClasse(&source->ClassTypeXiCS());
        if (!dest)
            throw Exception(QStringLiteral("Table absente de la copie : ") + source->ClassTypeXiCS().Nom());
        const std::vector<uint32_t> numeros = source->NumerosArticles();
        TBufferTemporaireXi contenu(source);
        for (auto it = numeros.rbegin(); it != numeros.rend(); ++it) {
            (void)source->TryGet_Untyped(*it, contenu.get());
            for (TReferencement* r : source->Referencements()) {
                const auto* impl = dynamic_cast<const TImplReferencement*>(r);
                if (!impl || !impl->ParIdent())
                    r->Translater(contenu.get(), &TRenumerotationEssai::Translater, &renumerotation);
            }
            if (dest->CreerArticle_Untyped(contenu.get()) != renumerotation.Nouveau(source, *it))
                throw Exception(QStringLiteral("Article refusé par la copie : ") + source->ClassTypeXiCS().Nom());
            ++copies;
        }
        dest->DefinirCompteurIdent(source->CompteurIdent());
    }
    return copies;
}

} // namespace orv::test
