#pragma once
// What the address panels and their hosts exchange: the choices of a drop-down list (a text and
// the number of the article it stands for, 0 for none), the converters between numbers and
// texts, and the handler of a "..." button.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TChoixAdresse
{
    QString Texte;
    uint32_t Numero = 0;
    bool operator==(const TChoixAdresse&) const = default;
};

using TListeChoixAdresse = std::vector<TChoixAdresse>;

using TFunctionNumeroArticleEnString = std::function<QString(uint32_t ANumero)>;
// 0 when the text stands for no article.
using TFunctionStringEnNumeroArticle = std::function<uint32_t(const QString& ATexte)>;
// The 1-based line and its new text.
using TProcedureAdresseIChanged = std::function<void(uint32_t ALigne, const QString& ATexte)>;
using TProcedureStringChanged = std::function<void(const QString& ATexte)>;
using TProcedureNumeroChanged = std::function<void(uint32_t ANumero)>;
// The host may refill the choices and choose another value.
using TFunctionEditionEtSelection = std::function<void(TListeChoixAdresse& AListe, QString& AValeur)>;

} // namespace orv
