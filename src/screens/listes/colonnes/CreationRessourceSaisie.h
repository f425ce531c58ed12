#pragma once
// What the creation row of a resource list does with the record typed on it: a name empty once
// trimmed is refused ("Le nom est obligatoire"), a resource of the same kind holding its key
// (name, first name, code, as the service keeps them) with the list's own text, without calling
// the service; any other creation goes to the world, whose refusal is told with the service's
// reason. The refusal
// is told once (a beep, an alert); a resource made but not made current is no refusal here, the
// lists do not use the table's cursor.
//
//   if (const uint32_t salle = CreerRessourceSaisie(Commun(), *base.XiRessource(), TypeGenreRessource::Salle,
//                                                   saisie, Txt_(u"EcrSalleRessourceExistante"),
//                                                   [&](TStatut& S) { return monde.CreerSalle(…, S); }))
//       …   // the new row shown, the input cleared
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

struct IMondeColonnesRessource;
class TStatut;
class TXiRessource_Base;
struct TypeRessource;
enum class TypeGenreRessource : uint8_t;

// ACreer answers the number made (0 for none) and fills the status. Answers that number.
uint32_t CreerRessourceSaisie(IMondeColonnesRessource& AMonde, TXiRessource_Base& ATable, TypeGenreRessource AGenre,
                              const TypeRessource& ASaisie, const QString& ATexteExistante,
                              const std::function<uint32_t(TStatut& AStatut)>& ACreer);

} // namespace orv
