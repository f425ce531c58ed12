#pragma once
// TOptionsListeCases: the options of a printed list with boxes of its dialog's own: those of every
// printed list, then each box's flag under its key, in the order of the options' table
// (TOptions::Cases(): the key and the flag); a missing key keeps the flag's current value.
//
//   class TOptionsListeParent : public TOptionsListeCases<TOptionsListeParent>
//   {
//   public:
//       bool FUneListeParParent = false;
//       static auto Cases() { return std::array{Case("UneListeParParent", &TOptionsListeParent::FUneListeParParent)}; }
//   };
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/options/ProprietesOptions.h"

#include <QString>

#include <utility>

namespace orv {

template <class TOptions>
class TOptionsListeCases : public TOptionsImprimableListe
{
public:
    void LireProps(const TProprietes& AProps) override
    {
        TOptionsImprimableListe::LireProps(AProps);
        for (const auto& [cle, drapeau] : TOptions::Cases())
            LireOptionImp(AProps, QString::fromLatin1(cle), static_cast<TOptions&>(*this).*drapeau);
    }
    void EcrireProps(TProprietes& AProps) const override
    {
        TOptionsImprimableListe::EcrireProps(AProps);
        for (const auto& [cle, drapeau] : TOptions::Cases())
            EcrireOptionImp(AProps, QString::fromLatin1(cle), static_cast<const TOptions&>(*this).*drapeau);
    }

protected:
    // A line of the options' table: the key of the flag ADrapeau.
    static std::pair<const char*, bool TOptions::*> Case(const char* ACle, bool TOptions::*ADrapeau) { return {ACle, ADrapeau}; }
};

} // namespace orv
