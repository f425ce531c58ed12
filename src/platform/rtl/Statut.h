#pragma once
// TStatut: what a file, settings or stream function answers when it does not raise: success,
// or failure with the message that says why (French, for the user or the journal). The class
// is [[nodiscard]]: a caller that drops a failure without looking at it does not compile.
//
//   if (TStatut s = TMagasinReglages::Ecrire(racine, cle, nom, valeur); !s)
//       journal.EcrireMessageErreur(s.Message(), ...);
//   (void)TFile::Delete(chemin);     // a failure knowingly ignored says so
//
// Threads: a status belongs to its caller; nothing is kept per thread or per process.
//
// Unique indexes: collation of string keys:
// String keys of indexes compare with the program's fixed French collation (`platform/rtl`,
// `QCollator` on ICU, French locale), case-insensitive and accent-sensitive, identical on every
// machine. Two names that compare equal cannot both be in a unique index. The answers, pinned by
// `IndexXi.CollationDesClesChaines`:
//
// | pair | answer | |---|---| | "ELEVE" / "eleve", "Élève" / "élève", "Dupont" / "DUPONT" | equal
// (case ignored) | | "élève" / "eleve", "e" / "é" | different (accents count; unaccented first) | |
// "cote" < "coté" < "côte" < "côté" | accents weigh from the first letter (no French backward
// accents) | | "œuvre" / "oeuvre", "Œuvre" / "OEUVRE", "æ" / "ae" | different (ligature after the
// two letters) | | "Straße" / "Strasse" | different ("ß" after "ss") | | "a b" / "ab", " ab" /
// "ab", "ab " / "ab", "a-b" / "ab", "l'eau" / "leau" | different (blanks and punctuation count;
// they sort first) | | "10" < "9", "2" > "10" | digits compare as characters, not as numbers | |
// "Ça" / "ca" | different (cedilla counts) |
//
// Indexes compare the byte keys of that same collation (`CleCollationFr`: the ICU collator behind
// the French `QCollator`, opened with the settings it gives it, secondary strength); the pairs
// above and the order of their keys are pinned again by
// `Locale.ClesDeCollationOrdonnentCommeLaCollation`, and an index whose collator cannot make keys
// compares texts with `CompareTextFr` alone.

#include <QString>

#include <utility>

namespace orv {

class [[nodiscard]] TStatut
{
public:
    // Success.
    TStatut() = default;
    static TStatut Succes() { return TStatut(); }
    // Failure; the message should not be empty.
    static TStatut Echec(QString AMessage)
    {
        TStatut s;
        s.FEchec = true;
        s.FMessage = std::move(AMessage);
        return s;
    }

    bool EstSucces() const { return !FEchec; }
    explicit operator bool() const { return !FEchec; }
    // Why it failed; empty on success.
    const QString& Message() const { return FMessage; }

private:
    bool FEchec = false;
    QString FMessage;
};

} // namespace orv
