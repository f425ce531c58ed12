#pragma once
// Settings files before 6.0.99 kept no label sets, only five flags: subjects, cursus and modules
// shown by code and name, diplomas and partitions named on the class. Their labels start from
// the defaults and these flags are then applied.

namespace orv {

struct TypeLibellesAffichage;

struct TypeDrapeauxLibellesAnciens
{
    bool Matieres = false;
    bool Diplomes = false;
    bool Partitions = false;
    bool Cursus = false;
    bool Modules = false;
};

// Code and name for the flagged subjects, cursus and modules (each genre their rules allow);
// the diploma and the partition added to the classes' labels in the three genres.
void AjusterLibellesAnciens(TypeLibellesAffichage& ALibelles, const TypeDrapeauxLibellesAnciens& ADrapeaux);

} // namespace orv
