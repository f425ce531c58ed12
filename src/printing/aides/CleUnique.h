#pragma once
// Texts that tell one student or resource from another, for file names: a student's name and
// first name followed by the date of birth, a resource's code and names by its genre.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TCleUnique
{
public:
    // Name and first name, then ASeparateur and the date of birth when the student has one.
    static QString StrEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const QString& ASeparateur);
    // The code, names and class of the resource joined by ASeparateur, as its genre shows them.
    static QString StrRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ASeparateur);
};

} // namespace orv
