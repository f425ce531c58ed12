/*
 * Keeps one process-wide table of list entries together with the kind of the current list, and
 * hands them out by reference or through small accessors. The state is built on first use, and a
 * reset gives each entry a fresh default display, so callers can use a display without testing it
 * first. The conversions at the end are plain switches in which kinds without a counterpart share
 * a fallback value.
 */
#include "users/parametres/InfosListes.h"

#include "users/parametres/AffichageListeParDefaut.h"

namespace orv {

namespace {

using GL = TypeGenreListe;

struct TEtatListes
{
    TEtatListes() { Reinitialiser(); }
    void Reinitialiser()
    {
        // CreerPartage runs once per turn, so entries never share a display object. Assigning a
        // whole new entry also drops the selection and the family filter.
        for (TypeInfosListe& e : Infos)
            e = TypeInfosListe{{}, nullptr, 0, CreerPartage<TAffichageListeParDefaut>()};
        Courant = GL::GL_Aucune;
    }

    TTableInfosListes Infos;
    GL Courant = GL::GL_Aucune;
};

TEtatListes& EtatListes()
{
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static TEtatListes etat;
    return etat;
}

} // namespace

TTableInfosListes& InfosListes()
{
    return EtatListes().Infos;
}

TypeGenreListe GenreListeCourant()
{
    return EtatListes().Courant;
}

void DefinirGenreListeCourant(TypeGenreListe AGenre)
{
    EtatListes().Courant = AGenre;
}

void DefinirAffichageListeDuGenre(TypeInfosListe& AEntree, IPtr<IAffichageListeOV> AAffichage)
{
    AEntree.FInfosListe = AAffichage ? std::move(AAffichage) : IPtr<IAffichageListeOV>(CreerPartage<TAffichageListeParDefaut>());
}

void CreerSelectionsParFamille()
{
    for (TypeInfosListe& e : InfosListes())
        e.SelectionParFamille = CreerSelectionFamille();
}

void LibererSelectionsParFamille()
{
    for (TypeInfosListe& e : InfosListes())
        e.SelectionParFamille = nullptr;
}

void ViderSelectionsDesListes()
{
    // The displays and the family selections stay in place here, unlike in
    // ReinitialiserInfosListes.
    DefinirGenreListeCourant(GL::GL_Aucune);
    for (TypeInfosListe& e : InfosListes())
        e.Selection.Vider();
}

void ReinitialiserInfosListes()
{
    EtatListes().Reinitialiser();
}

TypeGenreListe GenreListeDuGenreRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return GL::GL_Professeur;
    case TypeGenreRessource::Groupe:
        return GL::GL_Groupe;
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return GL::GL_Classe;
    case TypeGenreRessource::Salle:
        return GL::GL_Salle;
    }
    // Reached by a value outside the cases, such as one cast from an integer.
    return GL::GL_Aucune;
}

// Not an exact inverse of GenreListeDuGenreRessource: TD gives GL_Classe, which comes back as
// Classe.
TypeGenreRessource GenreRessourceDuGenreListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case GL::GL_Classe:
        return TypeGenreRessource::Classe;
    case GL::GL_Groupe:
        return TypeGenreRessource::Groupe;
    case GL::GL_Salle:
        return TypeGenreRessource::Salle;
    default:
        return TypeGenreRessource::Professeur;
    }
}

TypeGenreFamilles GenreFamillesDuGenreListe(TypeGenreListe AGenre)
{
    switch (AGenre) {
    case GL::GL_Matiere:
        return TypeGenreFamilles::GF_Matieres;
    case GL::GL_Module:
        return TypeGenreFamilles::GF_Modules;
    case GL::GL_Classe:
        return TypeGenreFamilles::GF_Classes;
    case GL::GL_Eleve:
        return TypeGenreFamilles::GF_Eleves;
    case GL::GL_Salle:
        return TypeGenreFamilles::GF_Salles;
    case GL::GL_Cours:
        return TypeGenreFamilles::GF_Cours;
    case GL::GL_Cursus:
        return TypeGenreFamilles::GF_Cursus;
    // GL_Groupe ends up here too, next to GL_Professeur.
    default:
        return TypeGenreFamilles::GF_Professeurs;
    }
}

TypeGenreFamilles GenreFamillesDeLaListeCourante()
{
    return GenreFamillesDuGenreListe(GenreListeCourant());
}

} // namespace orv
