/*
 * Converts resource genres to print genres and back with two switches that must be kept in step
 * when a genre is added. The six resource genres survive a round trip; a student or parent does
 * not, since it comes back as a teacher.
 */
#include "printing/aides/GenresImpression.h"

namespace orv {

TypeGenreRessourceGrilleImp TConvertGenreImp::GenreRessourceToGenreImp(TypeGenreRessource AGenre)
{
    // There is no default case, so a compiler that checks switches on enumerations can point out a
    // genre left without its line.
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return TypeGenreRessourceGrilleImp::ProfesseurImp;
    case TypeGenreRessource::Groupe: return TypeGenreRessourceGrilleImp::GroupeImp;
    case TypeGenreRessource::Classe: return TypeGenreRessourceGrilleImp::ClasseImp;
    case TypeGenreRessource::TD: return TypeGenreRessourceGrilleImp::TDImp;
    case TypeGenreRessource::Option: return TypeGenreRessourceGrilleImp::OptionImp;
    case TypeGenreRessource::Salle: return TypeGenreRessourceGrilleImp::SalleImp;
    }
    // Only a value outside the enumeration gets here.
    return TypeGenreRessourceGrilleImp::ProfesseurImp;
}

TypeGenreRessource TConvertGenreImp::GenreImpToGenreRessource(TypeGenreRessourceGrilleImp AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceGrilleImp::GroupeImp: return TypeGenreRessource::Groupe;
    case TypeGenreRessourceGrilleImp::ClasseImp: return TypeGenreRessource::Classe;
    case TypeGenreRessourceGrilleImp::TDImp: return TypeGenreRessource::TD;
    case TypeGenreRessourceGrilleImp::OptionImp: return TypeGenreRessource::Option;
    case TypeGenreRessourceGrilleImp::SalleImp: return TypeGenreRessource::Salle;
    // Student and parent share the teacher's answer: EleveImp gives Professeur, which converts
    // back to ProfesseurImp. A caller that must tell them apart has to keep the print genre.
    case TypeGenreRessourceGrilleImp::ProfesseurImp:
    case TypeGenreRessourceGrilleImp::EleveImp:
    case TypeGenreRessourceGrilleImp::ParentImp: return TypeGenreRessource::Professeur;
    }
    return TypeGenreRessource::Professeur;
}

} // namespace orv
