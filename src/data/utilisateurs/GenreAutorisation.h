#pragma once
// The authorisation kind of a user group, one byte, shared by the users base, its services and
// the rights derived from it. The numbers are stored in the users file and compared by the
// connected user's checks (GA_Consult is 3).

#include <cstdint>

namespace orv {

enum class TypeGenreAutorisation : uint8_t
{
    GA_Admin,           // every right of the profile; the group is a super group
    GA_Modif,           // modification
    GA_ModifRestreinte, // restricted modification
    GA_Consult,         // consultation only
};

} // namespace orv
