/*
 * Builds, compares and prints version records and converts their names to and from the stored
 * bytes. The comparisons by depth or against loose numbers all go through ComparerNumeros, after
 * building a temporary record when the other side is not one. Numeros gives comparison and
 * printing the same order of numbers.
 */
#include "core/objet/TypeVersion.h"

#include "platform/rtl/Cp1252.h"


#include <algorithm>
#include <array>
#include <cstring>

namespace orv {

namespace {
// How many numbers a depth compares: only N = 4 reaches the fourth one.
int NombreComparables(int32_t N)
{
    if (N <= 0)
        return 0;
    if (N == 4)
        return 4;
    // N = 2 gives 2 and N = 5 gives 3.
    return std::min<int32_t>(N, 3);
}

std::array<uint32_t, 4> Numeros(const TypeVersion& v)
{
    return {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease};
}
} // namespace

void TypeVersion::Vider()
{
    *this = TypeVersion();
}

TypeVersion TypeVersion::FaireVersion(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR)
{
    TypeVersion v;
    v.NoVersion = V;
    v.NoSousVersion = SV;
    v.NoRelease = R;
    v.NoSousRelease = SR;
    return v;
}

QString TypeVersion::NomApplication() const
{
    // The length byte bounds the read, so a zero character inside the name does not end it.
    return DepuisCp1252(QByteArray(reinterpret_cast<const char*>(_NomApplication + 1), _NomApplication[0]));
}

void TypeVersion::SetNomApplication(const QString& ANom)
{
    // One byte per character ('?' for those outside Windows-1252, a real U+0000 kept as 0): the
    // cut never splits a character, and the name never overflows its 255 bytes.
    QByteArray octets = VersCp1252(ANom.left(LongueurMaxNom));
    // Keeps the size within what the length byte can hold and the copy within the buffer, whatever
    // the conversion returned.
    octets.truncate(LongueurMaxNom);
    // The whole buffer is zeroed first: the defaulted operator== compares every byte, so remains
    // of a longer name would make records with equal names differ.
    ViderNomApplication();
    _NomApplication[0] = static_cast<uint8_t>(octets.size());
    std::memcpy(_NomApplication + 1, octets.constData(), static_cast<size_t>(octets.size()));
}

void TypeVersion::ViderNomApplication()
{
    std::memset(_NomApplication, 0, sizeof(_NomApplication));
}

int TypeVersion::ComparerNumeros(const TypeVersion& A, const TypeVersion& B, int32_t N)
{
    const auto a = Numeros(A);
    const auto b = Numeros(B);
    for (size_t i = 0; i < static_cast<size_t>(NombreComparables(N)); ++i)
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    return 0;
}

bool TypeVersion::Egale(const TypeVersion& AAutre, int32_t N) const
{
    // At depth 0 ComparerNumeros gives 0, which would pass for equality without the test on N.
    return N > 0 && ComparerNumeros(*this, AAutre, N) == 0;
}

bool TypeVersion::EstInferieureA(const TypeVersion& AAutre, int32_t N) const
{
    return N > 0 && ComparerNumeros(*this, AAutre, N) < 0;
}

bool TypeVersion::EstInferieureOuEgaleA(const TypeVersion& AAutre, int32_t N) const
{
    return N > 0 && ComparerNumeros(*this, AAutre, N) <= 0;
}

namespace {
TypeVersion DepuisTableau(std::initializer_list<uint32_t> ANumeros, int32_t& N)
{
    uint32_t n[4] = {};
    int i = 0;
    for (uint32_t x : ANumeros) {
        // Stopping here keeps the writes inside n and N at 4 at most, so a longer array still
        // compares the fourth number.
        if (i == 4)
            break;
        n[i++] = x;
    }
    N = i;
    return TypeVersion::FaireVersion(n[0], n[1], n[2], n[3]);
}
} // namespace

bool TypeVersion::EstInferieureATableau(std::initializer_list<uint32_t> ANumeros) const
{
    int32_t n = 0;
    const TypeVersion autre = DepuisTableau(ANumeros, n);
    return EstInferieureA(autre, n);
}

bool TypeVersion::EstInferieureOuEgaleATableau(std::initializer_list<uint32_t> ANumeros) const
{
    int32_t n = 0;
    const TypeVersion autre = DepuisTableau(ANumeros, n);
    return EstInferieureOuEgaleA(autre, n);
}

bool TypeVersion::EstInferieureANumeros(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR, int32_t N) const
{
    return EstInferieureA(FaireVersion(V, SV, R, SR), N);
}

bool TypeVersion::EstSuperieureANumeros(uint32_t V, uint32_t SV, uint32_t R, uint32_t SR) const
{
    return ComparerNumeros(*this, FaireVersion(V, SV, R, SR), 4) > 0;
}

QString TypeVersion::EnChaine(bool AAvecNom, int32_t N, const QString& AMot) const
{
    QString texte;
    const QString nom = NomApplication();
    if (AAvecNom && !nom.isEmpty())
        texte = nom + QLatin1Char(' ') + AMot + QLatin1Char(' ');
    const auto n = Numeros(*this);
    // Unlike the comparisons, printing clamps the depth: N = 9 prints four numbers, and a negative
    // N prints none.
    for (size_t i = 0; i < static_cast<size_t>(std::clamp<int32_t>(N, 0, 4)); ++i) {
        if (i > 0)
            texte += QLatin1Char('.');
        texte += QString::number(n[i]);
    }
    return texte;
}

} // namespace orv
