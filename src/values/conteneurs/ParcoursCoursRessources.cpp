/*
 * Runs a callback over the courses of each resource in an index table, through services registered
 * from outside. The scan moves a cursor shared with other code, so a scope guard saves its
 * position first and restores it on return or exception.
 */
#include "values/conteneurs/ParcoursCoursRessources.h"

namespace orv {

namespace {

// A function-local static is initialised on first use, so registration works even during static
// initialisation elsewhere.
IServicesParcoursCours*& Services()
{
    static IServicesParcoursCours* services = nullptr;
    return services;
}

// Puts the cursor back on leaving, whichever way the scan ends.
class RestaurationCurseur
{
public:
    explicit RestaurationCurseur(IServicesParcoursCours& AServices)
        : FServices(AServices), FPosition(AServices.PositionCurseurRessources()) {}
    ~RestaurationCurseur() { FServices.RestaurerCurseurRessources(FPosition); }
    // A copy would restore the cursor a second time when destroyed.
    RestaurationCurseur(const RestaurationCurseur&) = delete;
    RestaurationCurseur& operator=(const RestaurationCurseur&) = delete;

private:
    IServicesParcoursCours& FServices;
    uint32_t FPosition;
};

} // namespace

void FixerServicesParcoursCours(IServicesParcoursCours* AServices)
{
    Services() = AServices;
}

IServicesParcoursCours* ServicesParcoursCours()
{
    return Services();
}

bool ParcourirCoursDesRessourcesDuTableau(const TTableauIndices& ATable, const TypeDomaine& ADomaine,
                                          TObject* AProprietaire, const TypeMethodeParcoursCours& ACallback)
{
    IServicesParcoursCours* services = Services();
    if (!services)
        return false;
    RestaurationCurseur restauration(*services);
    // Indices run from 1 to NombreElements inclusive. An article that cannot be positioned is
    // skipped without ending the scan.
    for (int32_t i = 1; i <= ATable.NombreElements(); ++i)
        if (services->PositionnerCurseurRessources(ATable.GetIndice(i)))
            services->ParcourirCoursDeRessourceCourante(AProprietaire, 0, ADomaine, ACallback);
    return true;
}

} // namespace orv
