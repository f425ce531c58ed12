#pragma once
// The key a new resource outside the partitions may not repeat: its kind, name, first name and
// code together. The resource services refuse a creation on it; a list or command that creates
// looks it up first to tell a duplicate with its own text.
//
//   if (NumeroRessourceDeCle(*base.XiRessource(), TypeGenreRessource::Salle, nom, QString(), code) != 0)
//       …   // "Une salle de ce code ou de ce nom existe déjà."

#include <QString>

#include <cstdint>

namespace orv {

class TXiRessource_Base;
enum class TypeGenreRessource : uint8_t;

// The first resource of the kind holding that key; 0 when none.
uint32_t NumeroRessourceDeCle(TXiRessource_Base& ATable, TypeGenreRessource AGenre, const QString& ANom,
                              const QString& APrenom, const QString& ACode);

} // namespace orv
