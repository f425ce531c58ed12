/*
 * Turns the key fields of a record into bytes whose plain unsigned comparison follows the index's
 * field order. Initialiser translates the comparator into a list of field offsets and encodings;
 * Encoder and Precharger only read that list, so it must be filled first. Encoder leaves in the
 * search key the bytes, the length and the flag from which a comparison knows whether the contents
 * must still be read.
 */
#include "data/xi/CleIndexXi.h"

#include "core/serialisation/BaseComparer.h"
#include "data/stockagexi/CollectionTransactionnelleDefinitions.h"
#include "platform/rtl/Locale.h"
#include "values/types/ComparateurChamps.h"

#include <QString>

#include <algorithm>

namespace orv {

void TCodageCleXi::Initialiser(const TComparateurChamps* AComparateur)
{
    // Cleared before the null test, so a second call starts afresh and a null comparator leaves no
    // encoded field.
    FChamps.clear();
    FNombreChamps = 0;
    if (!AComparateur)
        return;
    // Counts every key field, encoded or not: Encoder needs the total to tell a complete key from
    // a leading part.
    FNombreChamps = AComparateur->NbChamps();
    uint8_t essai[4];
    // A trial on one letter: without a collation key, a text field falls to the last branch and
    // ends the encoding there.
    const bool collation = CleCollationFr(u"a", essai, int32_t(sizeof essai)) > 0;
    for (int32_t i = 0; i < FNombreChamps; ++i) {
        const TypeComparateur& c = AComparateur->Comparateurs().at(i);
        TGenreChamp genre;
        if (!c.FComparateur)
            genre = TGenreChamp::Ignore; // left out of the comparison, so out of the key
        else if (c.FComparateur == &TBaseComparer::ComparerTexte && collation)
            genre = TGenreChamp::Texte;
        else if (c.FComparateur == &TBaseComparer::ComparerInteger || c.FComparateur == &TBaseComparer::ComparerLongInt)
            genre = TGenreChamp::Entier32;
        else if (c.FComparateur == &TBaseComparer::ComparerInt64)
            genre = TGenreChamp::Entier64;
        else if (c.FComparateur == &TBaseComparer::ComparerCardinal)
            genre = TGenreChamp::Naturel32;
        else if (c.FComparateur == &TBaseComparer::ComparerWord || c.FComparateur == &TBaseComparer::ComparerChar)
            genre = TGenreChamp::Naturel16;
        else if (c.FComparateur == &TBaseComparer::ComparerByte || c.FComparateur == &TBaseComparer::ComparerBoolean
                 || c.FComparateur == &TBaseComparer::ComparerAnsiChar)
            genre = TGenreChamp::Naturel8;
        else
            break; // no encoding: this field and the following ones are compared on the contents
        // Ignored fields are stored too, so that positions here match key field ranks, which
        // Encoder's level counts.
        FChamps.push_back(TChampCode{c.FOffset, genre, c.FInverse});
    }
}

void TCodageCleXi::Encoder(const void* AContenu, int32_t ANiveau, TCleRechercheXi& ACle) const
{
    constexpr int32_t capacite = TEntreeIndexXi::cTailleCle;
    const int32_t niveau = (ANiveau <= 0 || ANiveau > FNombreChamps) ? FNombreChamps : ANiveau;
    // With three key fields of which two are encoded, level 2 gives codes 2 and can be decided by
    // bytes; level 3 also gives 2, short of niveau, so equal bytes prove nothing.
    const int32_t codes = std::min(niveau, int32_t(FChamps.size()));
    const auto* contenu = static_cast<const uint8_t*>(AContenu);
    uint8_t* cle = ACle.FCle;
    int32_t longueur = 0;
    for (int32_t i = 0; i < codes; ++i) {
        const TChampCode& champ = FChamps[size_t(i)];
        const uint8_t* valeur = contenu + champ.FOffset;
        // Skipped before the capacity test: a key of exactly 11 bytes followed only by ignored
        // fields stays whole.
        if (champ.FGenre == TGenreChamp::Ignore)
            continue;
        if (longueur >= capacite) {
            // Full: another field with bytes only makes the key longer than what is held.
            longueur = capacite + 1;
            break;
        }
        int32_t ecrits = 0;
        int32_t taille = 0;
        if (champ.FGenre == TGenreChamp::Texte) {
            taille = CleCollationFr(*reinterpret_cast<const QString*>(valeur), cle + longueur, capacite - longueur);
            ecrits = std::min(taille, capacite - longueur);
        } else {
            // Big-endian, the sign bit flipped for signed integers: bytes compare as the values.
            uint64_t v = 0;
            switch (champ.FGenre) {
            case TGenreChamp::Entier32: {
                int32_t x;
                std::memcpy(&x, valeur, sizeof x);
                // -1 becomes 0x7FFFFFFF and 0 becomes 0x80000000, so negatives sort first.
                v = uint32_t(x) ^ 0x80000000u;
                taille = 4;
                break;
            }
            case TGenreChamp::Entier64: {
                int64_t x;
                std::memcpy(&x, valeur, sizeof x);
                v = uint64_t(x) ^ 0x8000000000000000ull;
                taille = 8;
                break;
            }
            case TGenreChamp::Naturel32: {
                uint32_t x;
                std::memcpy(&x, valeur, sizeof x);
                v = x;
                taille = 4;
                break;
            }
            case TGenreChamp::Naturel16: {
                uint16_t x;
                std::memcpy(&x, valeur, sizeof x);
                v = x;
                taille = 2;
                break;
            }
            default:
                v = valeur[0];
                taille = 1;
                break;
            }
            // High bytes go first when room is short: with 9 bytes used, a 32-bit 5 writes 80 00
            // and longueur becomes 13.
            ecrits = std::min(taille, capacite - longueur);
            for (int32_t k = 0; k < ecrits; ++k)
                cle[longueur + k] = uint8_t(v >> (8 * (taille - 1 - k)));
        }
        // Only this field's bytes are inverted; the padding after the key stays zero.
        if (champ.FInverse)
            for (int32_t k = 0; k < ecrits; ++k)
                cle[longueur + k] = uint8_t(~cle[longueur + k]);
        // Adds the full size, not the bytes written, so a cut field pushes the length past
        // capacity and FEntiere becomes false.
        longueur += taille;
    }
    // Clears what an earlier use of the same key object may have left.
    if (longueur < capacite)
        std::memset(cle + longueur, 0, size_t(capacite - longueur));
    ACle.FLongueur = longueur;
    // Without any encoded field the bytes never decide (the comparison is the index's own).
    ACle.FEntiere = !FChamps.empty() && codes == niveau && longueur <= capacite;
    // Must come last, since the words and masks derive from the final bytes and length.
    ACle.PreparerMots();
}

// Only a hint to the processor: it changes no result, and covers text fields at any level.
void TCodageCleXi::Precharger(const void* AContenu) const
{
    const auto* contenu = static_cast<const uint8_t*>(AContenu);
    for (const TChampCode& champ : FChamps)
        if (champ.FGenre == TGenreChamp::Texte)
            __builtin_prefetch(reinterpret_cast<const QString*>(contenu + champ.FOffset)->constData());
}

// The header declares these instantiations extern, so they need this one definition to link.
template class TJournalRollback<TEntreeIndexXi, TSequenceParBlocs<TEntreeIndexXi>>;
template class TCollection_Transactionnelle<TEntreeIndexXi, TSequenceParBlocs<TEntreeIndexXi>>;
template class TListe_Transactionnelle<TEntreeIndexXi, TSequenceParBlocs<TEntreeIndexXi>>;

} // namespace orv
