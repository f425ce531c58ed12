#pragma once
// The sort key of a display text: the French collation key ignoring case, computed once when a
// row gets its value, so that sorting thousands of rows compares bytes rather than collating
// the same texts again at every comparison.
//
//   ligne.CleMatiere = CleTriTexte(ligne.Matiere);
//   return ComparerClesTri(A.CleMatiere, B.CleMatiere);

#include "platform/rtl/Locale.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace orv {

inline QByteArray CleTriTexte(const QString& ATexte)
{
    QByteArray cle(64, Qt::Uninitialized);
    int32_t longueur = CleCollationFr(ATexte, reinterpret_cast<uint8_t*>(cle.data()), int32_t(cle.size()));
    if (longueur > cle.size()) {
        cle.resize(longueur);
        longueur = CleCollationFr(ATexte, reinterpret_cast<uint8_t*>(cle.data()), int32_t(cle.size()));
    }
    if (longueur <= 0)
        // No French collator on the machine: the upper-cased text keeps a case-free order.
        return AnsiUpperCase(ATexte).toUtf8();
    cle.resize(longueur);
    return cle;
}

// Byte order of two keys, the shorter first when one begins the other: <0, 0 or >0.
inline int32_t ComparerClesTri(const QByteArray& A, const QByteArray& B)
{
    const qsizetype n = std::min(A.size(), B.size());
    if (const int c = n > 0 ? std::memcmp(A.constData(), B.constData(), size_t(n)) : 0; c != 0)
        return c < 0 ? -1 : 1;
    return A.size() < B.size() ? -1 : (A.size() > B.size() ? 1 : 0);
}

} // namespace orv
