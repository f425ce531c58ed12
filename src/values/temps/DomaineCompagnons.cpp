/*
 * Supplies the callbacks by which generic code compares, serialises and prints a week set through
 * untyped pointers, and the descriptor that ties them to the type. The void pointer overloads cast
 * and forward to the typed comparisons, so each pointer must address a live TypeDomaine. Comparing
 * and printing ignore bits outside weeks 1 to 52, whereas serialising carries the raw value, so
 * two sets that compare equal can be written as different bytes.
 */
#include "values/temps/DomaineCompagnons.h"

#include "core/serialisation/Formatter.h"
#include "values/numerique/DeclarationTypeValeur.h"

namespace orv {

int TComparerDomaine::ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    // Masked values stay below 2^53, so the signed subtraction cannot overflow.
    const int64_t difference = int64_t(A.Masquee()) - int64_t(B.Masquee());
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

int32_t TComparerDomaine::ComparerDomaines(const void* a, const void* b)
{
    return ComparerDomaines(*static_cast<const TypeDomaine*>(a), *static_cast<const TypeDomaine*>(b));
}

int TComparerDomaine::ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B)
{
    const uint64_t difference = A.Masquee() ^ B.Masquee();
    if (!difference)
        return 0;
    // Isolates the lowest differing week. For A = {1,5} and B = {1,3} the difference holds weeks 3
    // and 5, week 3 is kept, and since only B has it the answer is 1.
    const uint64_t premiere = difference & (~difference + 1);
    return (A.FValeur & premiere) ? -1 : 1;
}

int32_t TComparerDomaine::ComparerDomainesCompat(const void* a, const void* b)
{
    return ComparerDomainesCompat(*static_cast<const TypeDomaine*>(a), *static_cast<const TypeDomaine*>(b));
}

TComparateur_ TComparerDomaine::GetComparateur()
{
    // The cast picks the overload taking void pointers, since the name alone is ambiguous.
    return static_cast<TComparateur_>(&TComparerDomaine::ComparerDomaines);
}

int32_t TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormatter)
{
    auto& domaine = *static_cast<TypeDomaine*>(AContenu);
    switch (AMode) {
    case TypeModeSerialisation::mSerialise:
        return AFormatter->WriteInt64(int64_t(domaine.FValeur));
    case TypeModeSerialisation::mDeserialise: {
        int64_t valeur = 0;
        const int32_t resultat = AFormatter->ReadInt64(valeur);
        if (resultat >= 0)
            domaine.FValeur = uint64_t(valeur);
        return resultat;
    }
    }
    return 0;
}

QString TStringReprDomaine::ToStringRepr(const void* AContenu) const
{
    QString texte;
    for (uint32_t semaine : static_cast<const TypeDomaine*>(AContenu)->EnTableau()) {
        if (!texte.isEmpty())
            texte += QLatin1Char(',');
        texte += QString::number(semaine);
    }
    return QLatin1Char('[') + texte + QLatin1Char(']');
}

const TStringReprDomaine& TStringReprDomaine::Instance()
{
    static const TStringReprDomaine instance;
    return instance;
}

const TTypeInfo* TypeInfoDomaine()
{
    // Built once, on the first call, and kept to the end of the program, so the returned pointer
    // stays valid.
    static const TTypeInfo ti = [] {
        TTypeInfo t = EnregistrementTypeValeur(QStringLiteral("TypeDomaine"), 8,
                                               {DefaultComparer::De<TComparerDomaine>(),
                                                DefaultSerializer::De<TSerializerDomaine>(),
                                                std::make_shared<const DefaultStringRepr>(&TStringReprDomaine::Instance())});
        // The 7-byte bitmap of weeks, then the spare byte.
        t.Champs.push_back({QStringLiteral("FSemaines"), nullptr, 0, 7});
        t.Champs.push_back({QStringLiteral("FEmpty"), TypeInfoByte(), 7, 1});
        return t;
    }();
    return &ti;
}

} // namespace orv
