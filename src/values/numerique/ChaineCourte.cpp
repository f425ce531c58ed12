/*
 * Holds the parts of the short strings that do not depend on the capacity, and instantiates the
 * templates for the capacities in use. Storing a text goes through the cutting or Windows-1252
 * helpers, comparers through the French collation, and serialisers through the two formatter
 * functions. The declaration function then hands each capacity's descriptor to the registries. The
 * capacity lists here, the explicit instantiations and the extern declarations in the header must
 * agree: an extern capacity without its instantiation can leave unresolved symbols at link time.
 */
#include "values/numerique/ChaineCourte.h"

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Locale.h"
#include "values/numerique/Messages.h"

namespace orv::chaine_courte {

// AAnsi only selects the message. The function is declared noreturn, so every path must throw; the
// templates rely on this and go on to use the length as valid.
void LeverTropLongue(int ALongueur, int ACapacite, bool AAnsi)
{
    const QString format = QString::fromUtf16(AAnsi ? MessagesNumerique::RS_ChaineCourteAnsiTropLongue
                                                    : MessagesNumerique::RS_ChaineCourteTropLongue);
    throw Exception(Format(format, {ALongueur, ACapacite}));
}

// The arguments fill the message's markers in ascending number: the size received first, then the
// size expected.
void LeverImageIncorrecte(qsizetype ARecu, qsizetype AAttendu)
{
    throw EReadError(QString::fromUtf16(MessagesNumerique::RS_ImageTailleIncorrecte).arg(ARecu).arg(AAttendu));
}

// APosition is the caller's 1-based position, reported as given, before the shift to an array
// index.
void LeverPositionIncorrecte(int APosition, int ACapacite)
{
    throw ERangeError(QString::fromUtf16(MessagesNumerique::RS_CaractereHorsChaine).arg(APosition).arg(ACapacite));
}

qsizetype LongueurCoupee(QStringView ATexte, qsizetype ACapacite)
{
    // Also guarantees that the unit at index ACapacite exists when the test below reads it.
    if (ATexte.size() <= ACapacite)
        return ATexte.size();
    // With a capacity of 5 and a six-unit text ending in a surrogate pair, units 5 and 6 belong
    // together, so 4 are kept. A lone high surrogate is not a pair and stays.
    if (ACapacite > 0 && ATexte[ACapacite - 1].isHighSurrogate() && ATexte[ACapacite].isLowSurrogate())
        return ACapacite - 1;
    return ACapacite;
}

// Conversion comes before the caller's cut, so an ANSI capacity counts Windows-1252 bytes, not
// UTF-16 units.
QByteArray EnAnsi(QStringView ATexte)
{
    return VersCp1252(ATexte.toString());
}

// The bytes are wrapped without a copy and have no terminating zero when the text fills its
// capacity, so ANombre must be the exact length and AOctets must stay valid during the call.
QString DepuisAnsi(const uint8_t* AOctets, qsizetype ANombre)
{
    return DepuisCp1252(QByteArray::fromRawData(reinterpret_cast<const char*>(AOctets), ANombre));
}

int ComparerSansCasse(const QString& A, const QString& B)
{
    const int c = CompareTextFr(A, B);
    // Reduced to the sign, so callers get exactly -1, 0 or 1. Texts that differ only in case give
    // 0 here, although the strings' own equality tells them apart.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace orv::chaine_courte

namespace orv::chaine_courte {

int32_t EcrireTexte(IFormatterTypesSimples* AFormatter, const QString& ATexte)
{
    return AFormatter->WriteString(ATexte);
}

int32_t LireTexte(IFormatterTypesSimples* AFormatter, QString& ATexte)
{
    // Read into a local so that a failed read leaves the caller's text as it was. Zero and
    // positive results count as success, the same test the serialiser makes before storing.
    QString lu;
    const int32_t resultat = AFormatter->ReadString(lu);
    if (resultat >= 0)
        ATexte = lu;
    return resultat;
}

} // namespace orv::chaine_courte

namespace orv {

namespace {

// The fold makes one declaration per capacity, from left to right; asking for the descriptor
// builds it on its first use.
template <int... N>
void DeclarerLarges()
{
    (DeclarerTypeValeur(TypeInfoChaineCourte<N>()), ...);
}

template <int... N>
void DeclarerAnsi()
{
    (DeclarerTypeValeur(TypeInfoChaineCourteAnsi<N>()), ...);
}

} // namespace

// Shifts take the bytes from the lowest up, whatever the machine's byte order: 0x43424103 gives 03
// 41 42 43, a length of 3 and "ABC". Zero gives the empty string.
TypeChaineCourte3Ansi ChaineCourte3AnsiDepuisEntier(uint32_t AValeur)
{
    const char image[4] = {char(AValeur & 0xFF), char((AValeur >> 8) & 0xFF), char((AValeur >> 16) & 0xFF),
                           char((AValeur >> 24) & 0xFF)};
    TypeChaineCourte3Ansi chaine;
    // Taking the image clears what lies past the length, so 0x43424101 becomes "A" followed by
    // zeros. A length byte above 3 is kept, and EnChaine raises on it later.
    chaine.DepuisImage(QByteArrayView(image, 4));
    return chaine;
}

void DeclarerChainesCourtes()
{
    // A capacity instantiated below but left out of these lists would still compile and link, yet
    // would not be declared to the registries here.
    DeclarerLarges<5, 6, 8, 20, 25, 30, 32, 40, 60, 255>();
    DeclarerAnsi<3, 5, 6, 8, 10, 12, 13, 15, 16, 20, 21, 25, 30, 32, 40, 50, 60, 65, 73, 80, 100, 160, 255>();
}

// The capacities the tables use, instantiated once for every library (see the header).
template class TypeChaineCourte<5>;
template class TypeChaineCourte<6>;
template class TypeChaineCourte<8>;
template class TypeChaineCourte<20>;
template class TypeChaineCourte<25>;
template class TypeChaineCourte<30>;
template class TypeChaineCourte<32>;
template class TypeChaineCourte<40>;
template class TypeChaineCourte<60>;
template class TypeChaineCourte<255>;
// ANSI capacities stop at 255 because their length is a single byte.
template class TypeChaineCourteAnsi<3>;
template class TypeChaineCourteAnsi<5>;
template class TypeChaineCourteAnsi<6>;
template class TypeChaineCourteAnsi<8>;
template class TypeChaineCourteAnsi<10>;
template class TypeChaineCourteAnsi<12>;
template class TypeChaineCourteAnsi<13>;
template class TypeChaineCourteAnsi<15>;
template class TypeChaineCourteAnsi<16>;
template class TypeChaineCourteAnsi<20>;
template class TypeChaineCourteAnsi<21>;
template class TypeChaineCourteAnsi<25>;
template class TypeChaineCourteAnsi<30>;
template class TypeChaineCourteAnsi<32>;
template class TypeChaineCourteAnsi<40>;
template class TypeChaineCourteAnsi<50>;
template class TypeChaineCourteAnsi<60>;
template class TypeChaineCourteAnsi<65>;
template class TypeChaineCourteAnsi<73>;
template class TypeChaineCourteAnsi<80>;
template class TypeChaineCourteAnsi<100>;
template class TypeChaineCourteAnsi<160>;
template class TypeChaineCourteAnsi<255>;
// The descriptor functions are free templates, not members of the classes above, so they need
// their own instantiations. Each keeps its descriptor in a static local and returns the same
// pointer on every call.
template const TTypeInfo* TypeInfoChaineCourte<5>();
template const TTypeInfo* TypeInfoChaineCourte<6>();
template const TTypeInfo* TypeInfoChaineCourte<8>();
template const TTypeInfo* TypeInfoChaineCourte<20>();
template const TTypeInfo* TypeInfoChaineCourte<25>();
template const TTypeInfo* TypeInfoChaineCourte<30>();
template const TTypeInfo* TypeInfoChaineCourte<32>();
template const TTypeInfo* TypeInfoChaineCourte<40>();
template const TTypeInfo* TypeInfoChaineCourte<60>();
template const TTypeInfo* TypeInfoChaineCourte<255>();
// The size given to an ANSI descriptor is 1 + N, so 4 bytes for capacity 3, against 2 + 2N for the
// wide ones, 12 bytes for capacity 5.
template const TTypeInfo* TypeInfoChaineCourteAnsi<3>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<5>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<6>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<8>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<10>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<12>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<13>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<15>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<16>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<20>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<21>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<25>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<30>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<32>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<40>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<50>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<60>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<65>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<73>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<80>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<100>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<160>();
template const TTypeInfo* TypeInfoChaineCourteAnsi<255>();

} // namespace orv
