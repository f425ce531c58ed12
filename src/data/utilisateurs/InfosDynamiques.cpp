/*
 * Keeps one process-wide news factory in a function-local static, empty until one is installed;
 * installing replaces it whole, and readers get a reference to it.
 */
#include "data/utilisateurs/InfosDynamiques.h"

#include <utility>

namespace orv {

namespace {

TFabriqueInfosDynamiques& FabriqueInfosDynamiquesCourante()
{
    static TFabriqueInfosDynamiques fabrique;
    return fabrique;
}

} // namespace

void DefinirFabriqueInfosDynamiques(TFabriqueInfosDynamiques AFabrique)
{
    FabriqueInfosDynamiquesCourante() = std::move(AFabrique);
}

const TFabriqueInfosDynamiques& FabriqueInfosDynamiques()
{
    return FabriqueInfosDynamiquesCourante();
}

} // namespace orv
