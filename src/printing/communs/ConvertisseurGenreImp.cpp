/*
 * Translates one genre enumeration into another for printing, through static methods that are each
 * a switch or a lookup in a small constant table. Course and booking-request lists alone need more
 * than their argument: their genre is that of the resource shown in the grid, read from the base.
 * Several mappings fold distinct values together, so converting there and back need not return the
 * starting value.
 */
#include "printing/communs/ConvertisseurGenreImp.h"

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

using GL = TypeGenreListe;
using GI = TypeGenreRessourceGrilleImp;

TypeGenreRessourceGrilleImp TConvertisseurGenreImp::GenreListeAvecOZMToGenreImp(const TBaseXiOV& ABase,
                                                                                TypeGenreListe AGenre,
                                                                                uint32_t ANumeroRessourceGrille)
{
    // The number ANumeroRessourceGrille matters for courses and booking requests alone; for the
    // other lists it is ignored and the base is not read.
    switch (AGenre) {
    case GL::GL_Eleve: return GI::EleveImp;
    case GL::GL_Groupe: return GI::GroupeImp;
    case GL::GL_Salle: return GI::SalleImp;
    case GL::GL_Classe: return GI::ClasseImp;
    case GL::GL_Cours:
    case GL::GL_DemandeReservation: {
        TypeRessource ressource;
        // With no resource table, or a number the table does not hold, the grid prints as a
        // teacher's, the same answer as the default.
        if (!ABase.XiRessource() || !ABase.XiRessource()->TryGet(ANumeroRessourceGrille, ressource))
            return GI::ProfesseurImp;
        const GI genre = GenreRessourceToGenreImp(ressource.Genre);
        // TDImp and OptionImp are folded into ClasseImp, so a course grid on an option prints as a
        // class, while a SalleImp answer passes through unchanged.
        return genre == GI::TDImp || genre == GI::OptionImp ? GI::ClasseImp : genre;
    }
    default: return GI::ProfesseurImp;
    }
}

TypeGenreListe TConvertisseurGenreImp::GenreImpToGenreListe(TypeGenreRessourceGrilleImp AGenre)
{
    switch (AGenre) {
    case GI::GroupeImp: return GL::GL_Groupe;
    // Three print genres share the class list: TDImp gives GL_Classe, which
    // GenreListeAvecOZMToGenreImp turns back into ClasseImp, not TDImp.
    case GI::ClasseImp:
    case GI::TDImp:
    case GI::OptionImp: return GL::GL_Classe;
    case GI::SalleImp: return GL::GL_Salle;
    case GI::EleveImp: return GL::GL_Eleve;
    default: return GL::GL_Professeur;
    }
}

TypeGenreListeAvecImpressionPlanning
TConvertisseurGenreImp::GenreListeAvecOZMToGenreListePlanningImp(TypeGenreListe AGenre)
{
    // Groups and students have no planning kind of their own and fall to glipEnseignant with the
    // other unlisted lists.
    switch (AGenre) {
    case GL::GL_Classe: return TypeGenreListeAvecImpressionPlanning::glipDiplome;
    case GL::GL_Salle: return TypeGenreListeAvecImpressionPlanning::glipSalle;
    case GL::GL_Cours: return TypeGenreListeAvecImpressionPlanning::glipCours;
    default: return TypeGenreListeAvecImpressionPlanning::glipEnseignant;
    }
}

TypeGenreRessource TConvertisseurGenreImp::GenreListeToGenreRessource(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case GL::GL_Classe: return TypeGenreRessource::Classe;
    case GL::GL_Groupe: return TypeGenreRessource::Groupe;
    case GL::GL_Salle: return TypeGenreRessource::Salle;
    default: return TypeGenreRessource::Professeur;
    }
}

TypeGenreListe TConvertisseurGenreImp::IdOngletToGenreListe(const QString& AIdOnglet)
{
    static const std::pair<const char*, GL> onglets[]
        = {{"MATIERES", GL::GL_Matiere}, {"PROFESSEURS", GL::GL_Professeur}, {"CLASSES", GL::GL_Classe},
           {"ETUDIANTS", GL::GL_Eleve},  {"SALLES", GL::GL_Salle},           {"GROUPES", GL::GL_Groupe},
           {"COURS", GL::GL_Cours}};
    // The comparison is case-sensitive: SALLES gives GL_Salle, while salles runs through the whole
    // table and ends at GL_Aucune.
    for (const auto& [id, genre] : onglets)
        if (AIdOnglet == QLatin1String(id))
            return genre;
    return GL::GL_Aucune;
}

TypeGenreRessourceGrilleImp TConvertisseurGenreImp::GenreDestinataireCourrierToGenreImp(TypeGenreIndividuMessage AGenre)
{
    switch (AGenre) {
    case TypeGenreIndividuMessage::GIM_Etudiant: return GI::EleveImp;
    case TypeGenreIndividuMessage::GIM_Parent: return GI::ParentImp;
    default: return GI::ProfesseurImp;
    }
}

TypeGenreRessourceGrille TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(TypeGenreRessourceGrilleImp AGenre)
{
    switch (AGenre) {
    case GI::GroupeImp: return TypeGenreRessourceGrille::RG_Groupe;
    case GI::ClasseImp: return TypeGenreRessourceGrille::RG_Classe;
    // Unlike GenreImpToGenreListe, which folds parts and options into the class list, this mapping
    // keeps them distinct from the class.
    case GI::TDImp:
    case GI::OptionImp: return TypeGenreRessourceGrille::RG_TD;
    case GI::SalleImp: return TypeGenreRessourceGrille::RG_Salle;
    default: return TypeGenreRessourceGrille::RG_Professeur;
    }
}

TypeGenreRessourceGrille TConvertisseurGenreImp::GenreListeToGenreRessourceGrille(TypeGenreListe AGenre)
{
    using RG = TypeGenreRessourceGrille;
    static const std::pair<GL, RG> genres[] = {{GL::GL_Professeur, RG::RG_Professeur}, {GL::GL_Classe, RG::RG_Classe},
                                               {GL::GL_Eleve, RG::RG_Eleve},           {GL::GL_Groupe, RG::RG_Groupe},
                                               {GL::GL_Salle, RG::RG_Salle}};
    for (const auto& [liste, grille] : genres)
        if (liste == AGenre)
            return grille;
    // No match answers RG_Aucun instead of a teacher, so the caller can tell a list that has no
    // resource genre of its own.
    return RG::RG_Aucun;
}

} // namespace orv
