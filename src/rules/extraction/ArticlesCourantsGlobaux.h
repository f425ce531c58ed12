#pragma once
// Saving and restoring every current-article cursor at once, around the painting of a list or
// an operation that moves cursors: the open base's stored tables, then the teaching-services
// display table (once its screen made it) and the screens' own tables (subject visibility,
// display visibility, student visibility, preferences) in the order they were added. Saves and
// restores pair up and nest: the last saved is the first restored.
//
//   TArticlesCourantsGlobaux courants(base);
//   courants.SauverArticlesCourantsGlobaux();
//   …                                  // paint rows, moving cursors
//   courants.RestaurerArticlesCourantsGlobaux();
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TGestionCourant_;
class TBaseXi;

class TArticlesCourantsGlobaux
{
public:
    // The base outlives this object.
    explicit TArticlesCourantsGlobaux(TBaseXi& ABase) : FBase(ABase) {}

    // The teaching-services display table's cursor; null while that table does not exist.
    void DefinirCurseurServices(TGestionCourant_* ACurseur) { FServices = ACurseur; }
    // A cursor of a screen's own table, saved and restored after the others.
    void AjouterCurseur(TGestionCourant_* ACurseur);

    void SauverArticlesCourantsGlobaux();
    void RestaurerArticlesCourantsGlobaux();

private:
    TBaseXi& FBase;
    TGestionCourant_* FServices = nullptr;
    // The services table's article of each pending save (0 when it did not exist then).
    std::vector<uint32_t> FArticlesServices;
    std::vector<TGestionCourant_*> FCurseurs;
};

} // namespace orv
