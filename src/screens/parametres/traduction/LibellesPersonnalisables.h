#pragma once
// The four domain words an establishment may rename (subject, teacher, promotion, grouping),
// each in the singular and the plural. Every interface text marks such a word with the tag "$R§"
// just before it («Créer un $R§enseignant»); a word's key is its tagged text as the language
// module holds it, one resource string per word and number.
//
// The keys are taken from the language module's own texts: Capturer reads them right after a
// module was loaded, before any customisation rewrote the dictionary (where a text that is
// exactly a key has become the custom word). Until a module was captured the built-in texts
// answer.
//
//   TLibellesPersonnalisables libelles;
//   libelles.Capturer();                                   // the module has just been loaded
//   libelles.DonnerClefLibelle(2, true)                    // "$R§enseignants"
//
// Threads: the user-interface thread only.

#include <QString>

#include <array>
#include <cstdint>

namespace orv {

struct TResourceString;

class TLibellesPersonnalisables
{
public:
    // Rows 1 to NombreLibelles.
    static constexpr int32_t NombreLibelles = 4;

    // The resource string of a word; ALigne 1 to 4.
    static const TResourceString& ChaineLibelle(int32_t ALigne, bool APluriel);
    // Binds the eight resource strings to their names, so that a language module may translate
    // them (the module initialiser).
    static void DeclarerResourceStrings();

    // The tagged key of a word; empty for a row outside 1 to 4.
    QString DonnerClefLibelle(int32_t ALigne, bool APluriel) const;
    // The word without its tag, as the interface shows it uncustomised.
    QString DonnerMotParDefaut(int32_t ALigne, bool APluriel) const;
    // Reads the keys from the dictionary as it stands (fresh from a module).
    void Capturer();

private:
    static int32_t Indice(int32_t ALigne, bool APluriel) { return (ALigne - 1) * 2 + (APluriel ? 1 : 0); }

    std::array<QString, NombreLibelles * 2> FClefs;
    bool FCaptures = false;
};

} // namespace orv
