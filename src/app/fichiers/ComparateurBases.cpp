/*
 * Fills the comparator's two field lists through virtual operations, so a derived class can
 * replace either default.
 */
#include "app/fichiers/ComparateurBases.h"

namespace orv {

void TComparateurBases::Initialiser()
{
    // Emptied first because the fillers append: a second call would otherwise double every name.
    FChampsNonCompares.clear();
    FChampsAffiches.clear();
    RemplirChampsNonCompares(FChampsNonCompares);
    RemplirChampsAffiches(FChampsAffiches);
}

void TComparateurBases::RemplirChampsNonCompares(QStringList& AChamps)
{
    AChamps << QStringLiteral("Ident") << QStringLiteral("EstExtrait") << QStringLiteral("EstExtraite")
            << QStringLiteral("Ordre");
}

void TComparateurBases::RemplirChampsAffiches(QStringList& AChamps)
{
    AChamps << QStringLiteral("Ident");
}

} // namespace orv
