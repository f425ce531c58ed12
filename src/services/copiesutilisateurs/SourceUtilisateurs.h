#pragma once
// Where the synchronisation of the copies reads the users base from: the open users base and
// the current server profile (by default those the users layer registered; a test hands its
// own). A base of null is no users base: nothing is synchronised.

#include <cstdint>
#include <functional>

namespace orv {

class TBaseXiUtilisateursOV;

struct TSourceUtilisateurs
{
    std::function<TBaseXiUtilisateursOV*()> Base;
    std::function<uint32_t()> NumeroProfilServeur;

    // The users layer's open base and current profile.
    static TSourceUtilisateurs Ouverte();
};

} // namespace orv
