#pragma once
// The kind of a time range of a resource or a course: a wish (the resource would rather not
// have courses there) or an unavailability (it cannot have courses there).

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeInfo;

enum class TypeGenreDisponibilite : uint8_t { GRVoeu, GRDisponibilite };

// "GRVoeu" or "GRDisponibilite", the text stored tables write; a value outside the enumeration
// leaves ATexte as it was.
void EnTexte(TypeGenreDisponibilite AValeur, QString& ATexte);

const TTypeInfo* TypeInfoGenreDisponibilite();

} // namespace orv
