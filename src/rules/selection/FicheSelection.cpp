/*
 * The one dialog sits in a function-local static unique_ptr that the three public functions share;
 * FicheSelection lends a raw pointer, valid until LibererFicheSelection destroys the object.
 */
#include "rules/selection/FicheSelection.h"

#include <memory>

namespace orv {

namespace {

std::unique_ptr<TFicheSelection>& FicheSelectionPartagee()
{
    static std::unique_ptr<TFicheSelection> fiche;
    return fiche;
}

} // namespace

TFicheSelection* FicheSelection()
{
    return FicheSelectionPartagee().get();
}

void CreerFicheSelection()
{
    if (!FicheSelectionPartagee())
        FicheSelectionPartagee() = std::make_unique<TFicheSelection>();
}

void LibererFicheSelection()
{
    std::unique_ptr<TFicheSelection> fiche = std::move(FicheSelectionPartagee());
    fiche.reset();
}

} // namespace orv
