#pragma once
// The memo of a course in the forms lists need: whole, on one line (line breaks replaced by a
// separator), its first line only, or one of its lines.
//
//   bool tronque = false;
//   QString t = TMemoCours::Texte(base, cours.NumeroMemo, TypeGenreStrMemo::GM_SurUneLigne, 0, " ", tronque);
//   QString l = TMemoCours::TexteLigne1(base, cours.NumeroMemo);
//
// A memo number the base does not hold (0 among them) gives an empty text.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

enum class TypeGenreStrMemo : uint8_t { GM_Complet, GM_SurUneLigne, GM_PremiereLigne, GM_ILigne };

class TMemoCours
{
public:
    // The memo ANumero in the form AGenre: ALigne (from 0) for GM_ILigne, ASubStr the separator
    // of GM_SurUneLigne. ATronque tells that GM_PremiereLigne cut the text.
    static QString Texte(const TBaseXiOV& ABase, uint32_t ANumero, TypeGenreStrMemo AGenre, uint32_t ALigne,
                         const QString& ASubStr, bool& ATronque);
    // Empty for memo 0, else the first line.
    static QString TexteLigne1(const TBaseXiOV& ABase, uint32_t ANumero);
    // The transformation alone, on a text.
    static QString Transformer(const QString& ATexte, TypeGenreStrMemo AGenre, uint32_t ALigne, const QString& ASubStr,
                               bool& ATronque);
};

} // namespace orv
