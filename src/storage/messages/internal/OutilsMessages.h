#pragma once
// What the stored message tables share: the table of a kind of person, the texts the structures
// export, the conversions of the stored integers of 7.0 bases.

#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXi;
class TXiClientServeur_;

namespace detail {

// The table of the kind of person stored as that integer: teachers (resources), students,
// parents; none for another value.
TXiClientServeur_* TableDuGenreIndividu(TBaseXi* ABaseXi, int32_t AGenre);

// 7.0 bases: 1 a student, anything else a teacher; 1 a password, anything else miscellaneous.
TypeGenreIndividuMessage GenreIndividuAvant8(int32_t AValeur);
TypeCategorieMessage CategorieAvant8(int32_t AValeur);
// Visible to students when the message goes to a student or a parent.
TypeOptionsVisibiliteMessage VisibiliteDuGenre(TypeGenreIndividuMessage AGenre);
// 8.0 bases kept the visibility as an integer: 1 visible to students, anything else nothing.
uint32_t VisibiliteAvant9(int32_t AValeur);
// The set holding this program only.
uint8_t ProduitsOV();

// Export texts: "Enseignant", "Etudiant", "Parent"; the two translated categories and
// "Absence"; "Etudiants" for the visibility; empty for any other value.
QString TexteGenreIndividuStructure(int32_t AGenre);
QString TexteCategorieStructure(int32_t ACategorie);
QString TexteVisibiliteStructure(uint32_t AOptions);

// The text of a translation key, or the French text when the language has none.
QString TexteTraduit(const char16_t* ACle, const char* AParDefaut);

} // namespace detail
} // namespace orv
