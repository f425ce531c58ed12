/*
 * Supplies the message CreerParService fails with, and a comparison that trims copies and leaves
 * both texts untouched.
 */
#include "exchange/ov/recherche/internal/AppelsRecherche.h"

#include "platform/rtl/Locale.h"

namespace orv::recherche {

bool MemeTexte(const QString& A, const QString& B)
{
    return CompareTextFr(A.trimmed(), B.trimmed()) == 0;
}

QString MsgAucunArticleCree()
{
    return QStringLiteral("Le service n'a créé aucun article.");
}

} // namespace orv::recherche
