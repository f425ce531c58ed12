/*
 * Turns field names, a comma-separated list or catalogue entries into an ordered list of keys,
 * then applies these keys to two raw records. A key finds its value by adding the field's offset
 * to the record address and hands both addresses to the field's comparer. FNbChamps bounds the
 * loops over the keys. The catalogue entries are kept as plain pointers, so they must outlive
 * their use here.
 */
#include "values/types/ComparateurChamps.h"

namespace orv {

void TComparateurChamps::CreerDepuisChamps(const QStringList& AChamps, const TInfosChamps* AInfos)
{
    FNbChamps = static_cast<int32_t>(AChamps.size());
    // Sized in advance with default keys, so the reference taken in the loop stays valid and a key
    // is ascending unless marked.
    FComparateurs = QList<TypeComparateur>(AChamps.size());
    for (qsizetype i = 0; i < AChamps.size(); ++i) {
        QString nom = AChamps.at(i);
        TypeComparateur& cle = FComparateurs[i];
        if (nom.startsWith(QLatin1Char('!'))) {
            cle.FInverse = true;
            nom.remove(0, 1);
        }
        TInfoChamp* champ = TInfosChamps::GetInfoChamp(AInfos, nom);
        if (!champ) {
            // The list keeps its entries, but a count of zero makes the comparison loops ignore
            // them, so a failed creation compares nothing.
            FNbChamps = 0;
            throw EExceptionErreurCreationIndex(
                QStringLiteral("Erreur lors de la création de l'index : Champ \"%1\" inexistant ou infos "
                               "RTTI non renseignées ! : ").arg(nom));
        }
        if (!champ->FComparateur) {
            FNbChamps = 0;
            throw EExceptionErreurCreationIndex(
                QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"%1\"")
                    .arg(nom));
        }
        cle.FField = champ;
        cle.FOffset = champ->FOffset;
        cle.FComparateur = champ->FComparateur;
    }
}

void TComparateurChamps::CreerDepuisListe(const QString& AListe, const TInfosChamps* AInfos)
{
    QStringList noms;
    // "!Nom, Prenom" gives "!Nom" and "Prenom"; the mark stays on the name for CreerDepuisChamps
    // to strip.
    for (const QString& n : AListe.split(QLatin1Char(','), Qt::SkipEmptyParts))
        noms.append(n.trimmed());
    CreerDepuisChamps(noms, AInfos);
}

// The entries must not be null, since they are read at once. The keys are all ascending, and a
// field without a comparer is accepted here, unlike in the creation by names.
void TComparateurChamps::CreerDepuisInfosChamps(const QList<TInfoChamp*>& AChamps)
{
    FComparateurs.clear();
    for (TInfoChamp* c : AChamps)
        FComparateurs.append(TypeComparateur{c, c->FOffset, c->FComparateur, false});
    FNbChamps = static_cast<int32_t>(FComparateurs.size());
}

int32_t TComparateurChamps::ComparerArticles(const void* ARecord1, const void* ARecord2, int32_t ALevel) const
{
    // With 3 keys, a level of 0 or 5 compares all 3 and a level of 2 only the first 2.
    const int32_t n = (ALevel <= 0 || ALevel > FNbChamps) ? FNbChamps : ALevel;
    for (int32_t i = 0; i < n; ++i) {
        const TypeComparateur& cle = FComparateurs.at(i);
        // Such a key can come from CreerDepuisInfosChamps; it is passed over as if the two values
        // were equal.
        if (!cle.FComparateur)
            continue;
        int32_t r = cle.FComparateur(static_cast<const char*>(ARecord1) + cle.FOffset,
                                     static_cast<const char*>(ARecord2) + cle.FOffset);
        if (cle.FInverse)
            r = -r;
        // The first key that differs decides; later keys only separate records equal on the
        // earlier ones.
        if (r != 0)
            return r;
    }
    return 0;
}

// Unlike ComparerArticles, this goes through all the keys and collects the fields that differ. The
// direction is ignored, because only a result other than zero matters.
QList<TInfoChamp*> TComparateurChamps::CompareContenus_(const void* AContenu1, const void* AContenu2) const
{
    QList<TInfoChamp*> l;
    for (int32_t i = 0; i < FNbChamps; ++i) {
        const TypeComparateur& cle = FComparateurs.at(i);
        if (!cle.FComparateur)
            continue;
        if (cle.FComparateur(static_cast<const char*>(AContenu1) + cle.FOffset,
                             static_cast<const char*>(AContenu2) + cle.FOffset) != 0)
            l.append(cle.FField);
    }
    return l;
}

QList<TInfoChamp*> TComparateurChamps::GetChamps() const
{
    QList<TInfoChamp*> l;
    for (int32_t i = 0; i < FNbChamps; ++i)
        l.append(FComparateurs.at(i).FField);
    return l;
}

QString TComparateurChamps::ToString() const
{
    QStringList parties;
    for (int32_t i = 0; i < FNbChamps; ++i) {
        const TypeComparateur& cle = FComparateurs.at(i);
        // The keys "!Nom" and "Prenom" give "[!Nom, Prenom]"; a key without a field is written as
        // "(nil)".
        if (!cle.FField)
            parties.append(QStringLiteral("(nil)"));
        else
            parties.append((cle.FInverse ? QStringLiteral("!") : QString()) + cle.FField->FNomChamp);
    }
    return QLatin1Char('[') + parties.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace orv
