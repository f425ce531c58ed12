#pragma once
// Texts of integers: decimal and hexadecimal writing, and reading with the rules users and stored
// texts have always followed ("$FF" and "0xFF" are hexadecimal, surrounding blanks allowed,
// values outside the target type refused).

#include <QString>

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace orv {

template <std::integral T>
QString IntToStr(T valeur)
{
    return QString::number(valeur);
}

// Upper-case hexadecimal on at least `chiffres` digits. Negative values are written in the two's
// complement of their own width (IntToHex(-1) = "FFFFFFFF", IntToHex(int64_t(-1)) = 16 F).
QString IntToHex64(uint64_t bits, int chiffres);
template <std::integral T>
QString IntToHex(T valeur, int chiffres = 0)
{
    if constexpr (sizeof(T) <= 4 && std::is_signed_v<T>)
        return IntToHex64(static_cast<uint32_t>(static_cast<int32_t>(valeur)), chiffres);
    else if constexpr (sizeof(T) <= 4)
        return IntToHex64(static_cast<uint32_t>(valeur), chiffres);
    else
        return IntToHex64(static_cast<uint64_t>(valeur), chiffres);
}

bool TryStrToInt(const QString& texte, int32_t& valeur);
bool TryStrToInt64(const QString& texte, int64_t& valeur);
bool TryStrToUInt(const QString& texte, uint32_t& valeur);
// Raise EConvertError "'x' n'est pas une valeur entière valide".
int32_t StrToInt(const QString& texte);
int64_t StrToInt64(const QString& texte);
int32_t StrToIntDef(const QString& texte, int32_t defaut);
int64_t StrToInt64Def(const QString& texte, int64_t defaut);

} // namespace orv
