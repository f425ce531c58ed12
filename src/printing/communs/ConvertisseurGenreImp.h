#pragma once
// The one converter between the vocabularies printing speaks of resources in: the base's
// resource genre, the genre of the list a display shows, a display's tab identifier, the
// genre of a mailing's recipient, the kind of printed planning, the genre of a resource grid
// and the print genre (TypeGenreRessourceGrilleImp). Each mapping answers its last default for
// any value it does not list.
//
//   TConvertisseurGenreImp::IdOngletToGenreListe(QStringLiteral("SALLES"));   // GL_Salle
//
// Threads: the user-interface thread only (the course grid's genre is read in the base).

#include "domain/enums/Enumerations.h"
#include "domain/messages/EnumerationsMessages.h"
#include "printing/aides/GenresImpression.h"
#include "printing/communs/GenresPlanningImp.h"
#include "rules/selection/EquipePedagogique.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TConvertisseurGenreImp : public TConvertGenreImp
{
public:
    // Students, groups, rooms and classes by their list; the grid of a course list or of the
    // booking requests by the genre of its resource ANumeroRessourceGrille, a part or an
    // option printed as its class; teachers otherwise.
    static TypeGenreRessourceGrilleImp GenreListeAvecOZMToGenreImp(const TBaseXiOV& ABase, TypeGenreListe AGenre,
                                                                   uint32_t ANumeroRessourceGrille);
    static TypeGenreListe GenreImpToGenreListe(TypeGenreRessourceGrilleImp AGenre);
    static TypeGenreListeAvecImpressionPlanning GenreListeAvecOZMToGenreListePlanningImp(TypeGenreListe AGenre);
    static TypeGenreRessource GenreListeToGenreRessource(TypeGenreListe AGenre);
    // "MATIERES", "PROFESSEURS", "CLASSES", "ETUDIANTS", "SALLES", "GROUPES", "COURS", compared
    // exactly; GL_Aucune for any other.
    static TypeGenreListe IdOngletToGenreListe(const QString& AIdOnglet);
    static TypeGenreRessourceGrilleImp GenreDestinataireCourrierToGenreImp(TypeGenreIndividuMessage AGenre);
    static TypeGenreRessourceGrille GenreImpToGenreRessourceGrille(TypeGenreRessourceGrilleImp AGenre);
    // The genre of the grids a resource list prints, by which its page titles are made: the
    // students' own (their name, not a teacher's civility and name); RG_Aucun for a list of
    // no resource (courses, booking requests: their grid's resource tells it).
    static TypeGenreRessourceGrille GenreListeToGenreRessourceGrille(TypeGenreListe AGenre);
};

} // namespace orv
