#pragma once
// What the creation row of a resource list does with the record typed on it: a name empty once
// trimmed is refused ("Le nom est obligatoire"), a resource of the same kind holding its key
// (name, first name, code, as the service keeps them) with the list's own text, without calling
// the service; any other creation goes to the world, whose refusal is told with the service's
// reason. The refusal is told once (a beep, an alert).
//
//   if (const TStatutOu<uint32_t> salle = CreerRessourceSaisie(Commun(), *base.XiRessource(),
//           TypeGenreRessource::Salle, saisie, Txt_(u"EcrSalleRessourceExistante"),
//           [&] { return monde.CreerSalle(…); }))
//       …   // the new row of salle.Valeur() shown, the input cleared
//
// Threads: the user-interface thread only.

#include "platform/rtl/StatutOu.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

struct IMondeColonnesRessource;
class TXiRessource_Base;
struct TypeRessource;
enum class TypeGenreRessource : uint8_t;

// ACreer answers the number made or the world's refusal. Answers the number, or the refusal
// told (the list's own or the world's).
TStatutOu<uint32_t> CreerRessourceSaisie(IMondeColonnesRessource& AMonde, TXiRessource_Base& ATable,
                                         TypeGenreRessource AGenre, const TypeRessource& ASaisie,
                                         const QString& ATexteExistante,
                                         const std::function<TStatutOu<uint32_t>()>& ACreer);

} // namespace orv
