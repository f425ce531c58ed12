/*
 * Builds the shared sites object on demand from the installed factory; installing another factory
 * leaves an object already made in place until LibererSites.
 */
#include "timetable/base/AccesSites.h"

#include <utility>

namespace orv {

namespace {

TFabriqueSites& FabriqueSites()
{
    static TFabriqueSites fabrique;
    return fabrique;
}

IPtr<ISites>& SitesCourants()
{
    static IPtr<ISites> sites;
    return sites;
}

} // namespace

void DefinirFabriqueSites(TFabriqueSites AFabrique)
{
    FabriqueSites() = std::move(AFabrique);
}

IPtr<ISites> DonnerSites()
{
    IPtr<ISites>& sites = SitesCourants();
    // An empty result is not remembered, so the next call tries the factory again.
    if (!sites && FabriqueSites())
        sites = FabriqueSites()();
    return sites;
}

void LibererSites()
{
    SitesCourants() = nullptr;
}

} // namespace orv
