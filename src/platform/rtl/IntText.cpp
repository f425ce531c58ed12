/*
 * Writes integers as hexadecimal text and reads integer texts back. The readers share LireEntier,
 * which splits a text into sign, base and 64-bit magnitude without knowing the target type;
 * LireSigne or TryStrToUInt then decides whether the magnitude fits. On failure the Try forms
 * answer false and leave the output untouched, StrToInt and StrToInt64 throw, and the Def forms
 * answer the caller's default.
 */
#include "platform/rtl/IntText.h"

#include "platform/rtl/Exception.h"

#include <limits>

namespace orv {

QString IntToHex64(uint64_t bits, int chiffres)
{
    QString s = QString::number(bits, 16).toUpper();
    // The width is a minimum: FF on 4 digits becomes 00FF, on 1 digit it stays FF.
    if (s.size() < chiffres)
        s = QString(chiffres - s.size(), QLatin1Char('0')) + s;
    return s;
}

namespace {

// Reads a sign and a decimal or hexadecimal magnitude. Hexadecimal magnitudes may fill the
// whole unsigned width (so "$FFFFFFFF" reads as -1 into 32 bits), decimal ones may not.
bool LireEntier(const QString& texte, bool& negatif, uint64_t& magnitude, bool& hexa)
{
    const QString s = texte.trimmed();
    int i = 0;
    const int n = static_cast<int>(s.size());
    negatif = false;
    hexa = false;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        negatif = s[i++] == QLatin1Char('-');
    if (i < n && s[i] == QLatin1Char('$')) {
        hexa = true;
        ++i;
    } else if (i + 1 < n && s[i] == QLatin1Char('0') && (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        hexa = true;
        i += 2;
    }
    // A sign or prefix with no digit after it ("-", "$", "0x") is refused here, as is a blank
    // text.
    if (i >= n)
        return false;
    uint64_t v = 0;
    const uint64_t base = hexa ? 16 : 10;
    for (; i < n; ++i) {
        const char16_t c = s[i].unicode();
        uint64_t chiffre;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (hexa && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (hexa && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        else
            return false;
        // Tested before multiplying, because unsigned arithmetic would wrap silently. After
        // 1844674407370955161 in decimal, a 5 is still accepted and a 6 refused.
        if (v > (std::numeric_limits<uint64_t>::max() - chiffre) / base)
            return false;
        v = v * base + chiffre;
    }
    magnitude = v;
    return true;
}

template <typename TSigne, typename TNonSigne>
bool LireSigne(const QString& texte, TSigne& valeur)
{
    bool negatif = false;
    bool hexa = false;
    uint64_t m = 0;
    if (!LireEntier(texte, negatif, m, hexa))
        return false;
    const uint64_t maxPositif = static_cast<uint64_t>(std::numeric_limits<TSigne>::max());
    // An unsigned bit pattern is taken over as it stands: "$80000000" gives -2147483648 in 32
    // bits. With a minus sign, or when too wide, hexadecimal goes through the range checks below.
    if (hexa && !negatif && m <= std::numeric_limits<TNonSigne>::max()) {
        valeur = static_cast<TSigne>(static_cast<TNonSigne>(m));
        return true;
    }
    if (negatif) {
        // The negative side reaches one further than the positive: 2147483648 is accepted here for
        // 32 bits.
        if (m > maxPositif + 1)
            return false;
        // Negating in the unsigned type keeps the lowest value free of signed overflow: 0 -
        // 2147483648u is 2147483648u, which converts to -2147483648.
        valeur = static_cast<TSigne>(0 - static_cast<TNonSigne>(m));
    } else {
        if (m > maxPositif)
            return false;
        valeur = static_cast<TSigne>(m);
    }
    return true;
}

[[noreturn]] void ErreurEntier(const QString& texte)
{
    throw EConvertError(QStringLiteral("'%1' n'est pas une valeur entière valide").arg(texte));
}

} // namespace

bool TryStrToInt(const QString& texte, int32_t& valeur)
{
    return LireSigne<int32_t, uint32_t>(texte, valeur);
}

bool TryStrToInt64(const QString& texte, int64_t& valeur)
{
    return LireSigne<int64_t, uint64_t>(texte, valeur);
}

bool TryStrToUInt(const QString& texte, uint32_t& valeur)
{
    bool negatif = false;
    bool hexa = false;
    uint64_t m = 0;
    // "-0" passes, since its magnitude is zero; another negative text is refused.
    if (!LireEntier(texte, negatif, m, hexa) || (negatif && m != 0) || m > std::numeric_limits<uint32_t>::max())
        return false;
    valeur = static_cast<uint32_t>(m);
    return true;
}

int32_t StrToInt(const QString& texte)
{
    int32_t v = 0;
    if (!TryStrToInt(texte, v))
        ErreurEntier(texte);
    return v;
}

int64_t StrToInt64(const QString& texte)
{
    int64_t v = 0;
    if (!TryStrToInt64(texte, v))
        ErreurEntier(texte);
    return v;
}

int32_t StrToIntDef(const QString& texte, int32_t defaut)
{
    int32_t v = 0;
    return TryStrToInt(texte, v) ? v : defaut;
}

int64_t StrToInt64Def(const QString& texte, int64_t defaut)
{
    int64_t v = 0;
    return TryStrToInt64(texte, v) ? v : defaut;
}

} // namespace orv
