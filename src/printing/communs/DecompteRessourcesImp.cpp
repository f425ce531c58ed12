/*
 * Counts what a print would take for each data choice by building, through TListeImp, the list of
 * that choice and measuring it. Lists without sub-kinds are counted by their size; groups and
 * promotions are sorted row by row into parts by PartieDe. The overloads taking a list kind only
 * dispatch to these counts. Nothing is kept between calls, so each call builds its lists anew and
 * follows the current selection, extraction and settings. The total over the base stands apart and
 * does not use the lists.
 */
#include "printing/communs/DecompteRessourcesImp.h"

#include "domain/enums/Enumerations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpression.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using GL = TypeGenreListe;
using GR = TypeGenreRessource;
using T = TypeTriPourListeImpression;

// The counting methods fill one entry of their result for each choice named here; a choice left
// out would keep the values its entry was created with.
constexpr C Choix[] = {C::impSelection, C::impExtraction, C::impTout};

// The part a row's resource counts in, by the genre counted; -1 for none.
int PartieDe(GR AGenreCompte, GR AGenre)
{
    // The same row falls in a different part according to the genre counted: an option is part 3
    // of a group count, but part 2 of a promotion count, where no grouping takes part 0.
    switch (AGenreCompte) {
    case GR::Groupe:
        switch (AGenre) {
        case GR::Groupe: return 0;
        case GR::Classe: return 1;
        case GR::TD: return 2;
        case GR::Option: return 3;
        default: return -1;
        }
    case GR::Classe:
    case GR::TD:
    case GR::Option:
        switch (AGenre) {
        // A TD or option count drops the promotions yet leaves part 0 unused, so its parts 1 and 2
        // mean the same as in a promotion count.
        case GR::Classe: return AGenreCompte == GR::Classe ? 0 : -1;
        case GR::TD: return 1;
        case GR::Option: return 2;
        default: return -1;
        }
    default: return -1;
    }
}

} // namespace

// Counts in the base itself, so neither the user's selection nor his extraction changes the
// result.
uint32_t TDecompteImp::NombreRessourcesTotal(TypeGenreListe AGenreListe) const
{
    GR genre = GR::Professeur;
    switch (AGenreListe) {
    // Students have a table of their own whose article count is the answer; the other genres share
    // the resource table and must be told apart one article at a time.
    case GL::GL_Eleve: return FBase.XiEleve()->NombreArticles();
    case GL::GL_Professeur: genre = GR::Professeur; break;
    case GL::GL_Classe: genre = GR::Classe; break;
    case GL::GL_Groupe: genre = GR::Groupe; break;
    case GL::GL_Salle: genre = GR::Salle; break;
    default: return 0;
    }
    uint32_t n = 0;
    // The genre must match exactly: a base with two classes and three TD parts gives 2 for
    // GL_Classe, not 5.
    for (const uint32_t r : FBase.XiRessource()->NumerosArticles())
        if (FBase.XiRessource()->GenreRessourceNumero(r) == genre)
            ++n;
    return n;
}

TypeDecompteDonneesImp TDecompteImp::CompterEleves() const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    // Students have no sub-kinds, so the list's size is the whole count, and an empty list simply
    // gives 0.
    for (const C c : Choix)
        resultat.GetDecompteChoix(c).Initialiser(uint32_t(listes.ConstruireListeDEleve(c, T::trimpDefaut, false).size()));
    return resultat;
}

TypeDecompteDonneesImp TDecompteImp::CompterLesModules() const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    for (const C c : Choix)
        resultat.GetDecompteChoix(c).Initialiser(uint32_t(listes.ConstruireListeDeModule(c, T::trimpDefaut).size()));
    return resultat;
}

TypeDecompteDonneesImp TDecompteImp::CompterLesCursus() const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    for (const C c : Choix)
        resultat.GetDecompteChoix(c).Initialiser(uint32_t(listes.ConstruireListeDeCursus(c, T::trimpDefaut).size()));
    return resultat;
}

TypeDecompteDonneesImp TDecompteImp::CompterLesParents() const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    for (const C c : Choix)
        resultat.GetDecompteChoix(c).Initialiser(uint32_t(listes.ConstruireListeDeParents(c, T::trimpDefaut).size()));
    return resultat;
}

TypeDecompteDonneesImp TDecompteImp::CompterRessources(TypeGenreRessource AGenre) const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    // Read once before the loop, so the three choices are judged by the same folding settings.
    const TReglagesListesImp reglages = FListes.Reglages();
    for (const C c : Choix) {
        TypeDecompteImp& d = resultat.GetDecompteChoix(c);
        switch (AGenre) {
        case GR::Professeur:
            d.Initialiser(uint32_t(listes.ConstruireListeDeProfesseur(c, T::trimpDefaut, false, false).size()));
            break;
        case GR::Salle:
            d.Initialiser(uint32_t(listes.ConstruireListeDeSalle(c, T::trimpDefaut, false, false).size()));
            break;
        case GR::Groupe:
        case GR::Classe:
        case GR::TD:
        case GR::Option: {
            const bool groupes = AGenre == GR::Groupe;
            // Every row with the components folded: the promotions (groupings) alone, none of
            // the TD parts and options.
            const bool replie = c == C::impTout && !(groupes ? reglages.ComposantesGroupes : reglages.ComposantesClasses);
            // This break leaves the switch, not the loop: the entry for every row stays as created
            // and no list is built for it, while selection and extraction are counted in their own
            // turns.
            if (replie && (AGenre == GR::TD || AGenre == GR::Option))
                break;
            // Promotion, TD and option counts all start from the promotion list, because parts and
            // options are rows of it; the genre asked for matters only when the rows are sorted.
            const std::vector<uint32_t> ressources =
                groupes ? listes.ConstruireListeDeRegroupement(c, T::trimpDefaut, false)
                        : listes.ConstruireListeDePromotion(c, T::trimpDefaut, false, false);
            for (const uint32_t r : ressources) {
                const GR genre = FBase.XiRessource()->GenreRessourceNumero(r);
                const int partie = PartieDe(AGenre, genre);
                // When folded, only part 0 passes. With 6A, its three TD parts, one option and 5A
                // as rows, every row counts 2, 3, 1 unfolded and 2, 0, 0 folded.
                if (partie < 0 || (replie && partie != 0))
                    continue;
                d.SetDecompte(uint32_t(partie), d.GetDecompte(uint32_t(partie)) + 1);
            }
            break;
        }
        }
    }
    return resultat;
}

TypeDecompteDonneesImp TDecompteImp::CompterRessources(TypeGenreListe AGenreListe) const
{
    switch (AGenreListe) {
    case GL::GL_Professeur: return CompterRessources(GR::Professeur);
    case GL::GL_Classe: return CompterRessources(GR::Classe);
    case GL::GL_Groupe: return CompterRessources(GR::Groupe);
    case GL::GL_Salle: return CompterRessources(GR::Salle);
    // Students leave the resource path here, as they have their own list and no TypeGenreRessource
    // is used for them.
    case GL::GL_Eleve: return CompterEleves();
    default: return {};
    }
}

TypeDecompteDonneesImp TDecompteImp::CompterListe(TypeEnumereListe AListe) const
{
    using L = TypeEnumereListe;
    // The display and print kinds of a list share a case, so a screen and its print get the same
    // count.
    switch (AListe) {
    case L::ListeAffichageModule:
    case L::ListeImpressionModule: return CompterLesModules();
    case L::ListeAffichageCursus:
    case L::ListeImpressionCursus: return CompterLesCursus();
    case L::ListeAffichageProf:
    case L::ListeImpressionProf: return CompterRessources(GR::Professeur);
    case L::ListeAffichageGroupe:
    case L::ListeImpressionGroupe: return CompterRessources(GR::Groupe);
    case L::ListeAffichageClasse:
    case L::ListeImpressionClasse: return CompterRessources(GR::Classe);
    case L::ListeAffichageSalle:
    case L::ListeImpressionSalle: return CompterRessources(GR::Salle);
    case L::ListeAffichageEleve:
    case L::ListeImpressionEleve: return CompterEleves();
    case L::ListeAffichageParents:
    case L::ListeImpressionParents: return CompterLesParents();
    default: return {};
    }
}

} // namespace orv
