/*
 * Keeps one counter set, made on first use; resetting overwrites it, so held references stay
 * valid.
 */
#include "solver/evaluation/CompteursEvaluation.h"

namespace orv {

TCompteursEvaluation& CompteursEvaluation()
{
    static TCompteursEvaluation compteurs;
    return compteurs;
}

void RemettreAZeroCompteursEvaluation()
{
    CompteursEvaluation() = TCompteursEvaluation();
}

} // namespace orv
