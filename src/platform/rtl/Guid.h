#pragma once
// TGUID: a 128-bit identifier with the 16-byte memory image of the Windows GUID record
// (D1 little-endian 32 bits, D2 and D3 little-endian 16 bits, D4 eight bytes as they stand)
// and the braced text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
//
// Interface identifiers are compile-time constants: TGUID::Parse is constexpr so that
//   static constexpr TGUID IID = TGUID::Parse("{9F05F894-1D75-4419-9290-49726A62FAA8}");
// is checked by the compiler.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

QT_FORWARD_DECLARE_CLASS(QUuid)

namespace orv {

struct TGUID
{
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    std::array<uint8_t, 8> D4{};

    static constexpr int TailleImage = 16;

    constexpr bool operator==(const TGUID&) const = default;
    constexpr auto operator<=>(const TGUID&) const = default;

    constexpr bool EstNul() const { return *this == TGUID{}; }

    // Parses the braced form at compile time; a malformed literal fails to compile (throw in
    // a constant expression). At run time use DepuisChaine, which answers false instead.
    static constexpr TGUID Parse(const char* s)
    {
        TGUID g;
        if (!ParseInterne(s, g))
            throw "TGUID::Parse: malformed GUID";
        return g;
    }

    // Run-time parsing of "{...}" (braces required, hexadecimal digits of either case).
    static bool DepuisChaine(const QString& texte, TGUID& resultat);

    // Upper-case braced form, as the serialised text forms write it.
    QString ToString() const;

    // The 16-byte memory image and its inverse.
    QByteArray Image() const;
    void EcrireImage(uint8_t* destination) const;
    static TGUID DepuisImage(const uint8_t* source);

    QUuid VersQUuid() const;
    static TGUID DepuisQUuid(const QUuid& u);

    // A fresh random (version 4) identifier.
    static TGUID Nouveau();

private:
    static constexpr int Hex(char c)
    {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    static constexpr bool LireHex(const char* s, int pos, int n, uint64_t& v)
    {
        v = 0;
        for (int i = 0; i < n; ++i) {
            const int h = Hex(s[pos + i]);
            if (h < 0) return false;
            v = (v << 4) | static_cast<uint64_t>(h);
        }
        return true;
    }

public:
    // Shared by Parse and DepuisChaine: 38 characters exactly, braces and dashes in place.
    static constexpr bool ParseInterne(const char* s, TGUID& g)
    {
        int len = 0;
        while (s[len] != '\0' && len < 40) ++len;
        if (len != 38 || s[0] != '{' || s[37] != '}' || s[9] != '-' || s[14] != '-' || s[19] != '-'
            || s[24] != '-')
            return false;
        uint64_t v = 0;
        if (!LireHex(s, 1, 8, v)) return false;
        g.D1 = static_cast<uint32_t>(v);
        if (!LireHex(s, 10, 4, v)) return false;
        g.D2 = static_cast<uint16_t>(v);
        if (!LireHex(s, 15, 4, v)) return false;
        g.D3 = static_cast<uint16_t>(v);
        for (int i = 0; i < 2; ++i) {
            if (!LireHex(s, 20 + 2 * i, 2, v)) return false;
            g.D4[static_cast<size_t>(i)] = static_cast<uint8_t>(v);
        }
        for (int i = 0; i < 6; ++i) {
            if (!LireHex(s, 25 + 2 * i, 2, v)) return false;
            g.D4[static_cast<size_t>(2 + i)] = static_cast<uint8_t>(v);
        }
        return true;
    }
};

// The identifier every interface answers for.
inline constexpr TGUID IID_IInterface = TGUID::Parse("{00000000-0000-0000-C000-000000000046}");

size_t qHash(const TGUID& g, size_t seed = 0) noexcept;

} // namespace orv

template <>
struct std::hash<orv::TGUID>
{
    size_t operator()(const orv::TGUID& g) const noexcept { return orv::qHash(g); }
};
