/*
 * Numbers the idents and declares the references of the five tables, which one loop reaches
 * through their common base pointer type.
 */
#include "timetable/testing/ResponsablesEssai.h"

namespace orv::test {

TTablesResponsablesEssai::TTablesResponsablesEssai()
{
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{&Professions, &Situations, &LiensParente, &Responsables, &Liens}) {
        NumeroterIdents(*t);
        t->InitialiserReferencement();
    }
}

TTablesResponsablesEssai::~TTablesResponsablesEssai() = default;

} // namespace orv::test
