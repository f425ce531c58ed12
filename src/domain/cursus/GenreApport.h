#pragma once
// Where a subject of a cursus is placed (a cursus or a module) and whether it is compulsory or
// to be chosen there; one byte each. The texts are what the stored tables and the exports of
// cursus and modules write; the nature's texts drop the "NA_" of the value names.

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeInfo;

enum class TypeGenreApport : uint8_t { ApportCursus, ApportModule };
enum class TypeNatureApport : uint8_t { NA_Obligatoire, NA_AuChoix };

// "ApportCursus", "ApportModule"; a value outside the enumeration leaves AChaine as it was.
void TypeGenreApportEnChaine(TypeGenreApport AGenre, QString& AChaine);
// "Obligatoire", "AuChoix"; a value outside the enumeration leaves AChaine as it was.
void TypeNatureApportEnChaine(TypeNatureApport ANature, QString& AChaine);

// Descriptors by value names, for the field catalogue and the base's genre association.
const TTypeInfo* TypeInfoGenreApport();
const TTypeInfo* TypeInfoNatureApport();

} // namespace orv
