#pragma once
// TComparateurChamps: orders two records field by field from a key list such as
// "!Nom, Prenom" (a leading "!" makes a key descending), with the comparers of a catalogue.
//
//   TComparateurChamps c;
//   c.CreerDepuisChamps(QStringList{"!Nom", "Prenom"}, catalogue);
//   c.ComparerArticles(&a, &b, 0);     // -1, 0 or 1 over all keys

#include "values/types/InfosChamps.h"
#include "platform/rtl/Exception.h"

namespace orv {

ORV_DECLARER_EXCEPTION(EExceptionErreurCreationIndex, Exception)

struct TypeComparateur
{
    TInfoChamp* FField = nullptr;
    int32_t FOffset = 0;
    TComparateur_ FComparateur = nullptr;
    bool FInverse = false;
};

class TComparateurChamps : public TObject
{
public:
    TComparateurChamps() = default;

    // Raises EExceptionErreurCreationIndex (and keeps no key) for an unknown field or a field
    // without a comparer.
    void CreerDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfos);
    // "!Nom, Prenom": the names separated by commas, blanks around them ignored.
    void CreerDepuisListe(const QString& AListe, const TInfosChamps* AInfos);
    void CreerDepuisInfosChamps(const QList<TInfoChamp*>& AChamps);

    // ALevel <= 0: every key; otherwise the first ALevel keys.
    int32_t ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel = 0) const;
    QList<TInfoChamp*> CompareContenus_(const void* AContenu1, const void* AContenu2) const;
    QList<TInfoChamp*> GetChamps() const;
    // The key fields with their comparers and directions, in key order (NbChamps of them).
    const QList<TypeComparateur>& Comparateurs() const { return FComparateurs; }
    QString ToString() const;
    int32_t NbChamps() const { return FNbChamps; }

private:
    QList<TypeComparateur> FComparateurs;
    int32_t FNbChamps = 0;
};

} // namespace orv
