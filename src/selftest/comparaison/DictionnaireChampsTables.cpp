/*
 * Keeps field names in ordered sets, one per table class and one common to all, and merges them at
 * each request. The setters may therefore be called in any order.
 */
#include "selftest/comparaison/DictionnaireChampsTables.h"

#include "platform/rtl/Exception.h"
#include "selftest/comparaison/Messages.h"

namespace orv {

void TDictionnaireChampsTables::SetListeChamps(TClasse AClass, const QStringList& AChamps)
{
    // Checked first, because emplace would silently keep the earlier names and drop the new ones.
    if (FDictionnaire.count(AClass) != 0)
        throw EArgumentException(QString::fromUtf8(MessagesComparaison::ClasseEnregistreeDeuxFois)
                                     .arg(AClass ? AClass->Nom() : QString()));
    FDictionnaire.emplace(AClass, std::set<QString>(AChamps.cbegin(), AChamps.cend()));
}

void TDictionnaireChampsTables::SetChampsToutesTables(const QStringList& AChamps)
{
    FChampsToutesTables = std::set<QString>(AChamps.cbegin(), AChamps.cend());
}

QStringList TDictionnaireChampsTables::DonnerChamps(TClasse AClass) const
{
    // A class without names of its own gets the common ones.
    std::set<QString> champs = FChampsToutesTables;
    if (const auto it = FDictionnaire.find(AClass); it != FDictionnaire.end())
        champs.insert(it->second.cbegin(), it->second.cend());
    return QStringList(champs.cbegin(), champs.cend());
}

} // namespace orv
