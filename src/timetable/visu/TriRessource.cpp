#include "timetable/visu/TriRessource.h"

#include "platform/rtl/Locale.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

QByteArray CleDeTriDuTexte(const QString& ATexte)
{
    uint8_t tampon[128];
    const int32_t longueur = CleCollationFr(ATexte, tampon, int32_t(sizeof tampon));
    if (longueur <= 0)
        return QByteArray();
    if (longueur <= int32_t(sizeof tampon))
        return QByteArray(reinterpret_cast<const char*>(tampon), longueur);
    QByteArray cle(longueur, '\0');
    (void)CleCollationFr(ATexte, reinterpret_cast<uint8_t*>(cle.data()), longueur);
    return cle;
}

int ComparerValeursDeTri(const TypeTriRessource& A, const TypeTriRessource& B, qsizetype i)
{
    const QByteArray& ca = A.Cle(i);
    const QByteArray& cb = B.Cle(i);
    if (ca.isEmpty() || cb.isEmpty())
        return CompareTextFr(A.ValeurTri[i], B.ValeurTri[i]);
    const qsizetype n = std::min(ca.size(), cb.size());
    const int r = std::memcmp(ca.constData(), cb.constData(), size_t(n));
    if (r != 0)
        return r;
    return ca.size() < cb.size() ? -1 : (ca.size() > cb.size() ? 1 : 0);
}

} // namespace

void TypeTriRessource::Ajouter(const QString& AValeur)
{
    ValeurTri.append(AValeur);
    FCles.push_back(CleDeTriDuTexte(AValeur));
}

int TComparerRessource::Comparer(const TypeTriRessource& A, const TypeTriRessource& B)
{
    const qsizetype n = std::min(A.ValeurTri.size(), B.ValeurTri.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int r = ComparerValeursDeTri(A, B, i);
        if (r != 0)
            return r < 0 ? -1 : 1;
    }
    if (A.ValeurTri.size() != B.ValeurTri.size())
        return A.ValeurTri.size() < B.ValeurTri.size() ? -1 : 1;
    return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0);
}

void TrierTriRessources(std::vector<TypeTriRessource>& ACles)
{
    std::sort(ACles.begin(), ACles.end(), TComparerRessource());
}

std::vector<uint32_t> NumerosDesTriRessources(const std::vector<TypeTriRessource>& ACles)
{
    std::vector<uint32_t> r;
    r.reserve(ACles.size());
    for (const TypeTriRessource& c : ACles)
        r.push_back(c.Numero);
    return r;
}

bool ComparerTextesSansCasse(const QString& A, const QString& B, int& AResultat)
{
    AResultat = CompareTextFr(A, B);
    return AResultat != 0;
}

bool ComparerLibellesSansCasse(const QString& A, const QString& B, int& AResultat)
{
    return ComparerTextesSansCasse(A, B, AResultat);
}

bool ComparerTextesAvecCasse(const QString& A, const QString& B, int& AResultat)
{
    AResultat = AnsiCompareStr(A, B);
    return AResultat != 0;
}

} // namespace orv
