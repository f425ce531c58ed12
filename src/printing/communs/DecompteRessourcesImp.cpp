#include "printing/communs/DecompteRessourcesImp.h"

#include "domain/enums/Enumerations.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "printing/communs/ListeImp.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

using C = TypeChoixDonneesImp;
using GL = TypeGenreListe;
using GR = TypeGenreRessource;
using T = TypeTriPourListeImpression;

constexpr C Choix[] = {C::impSelection, C::impExtraction, C::impTout};

// The part a resource of a promotion or group list counts in; -1 for none.
int PartieDe(GL AGenreListe, GR AGenre)
{
    const int decalage = AGenreListe == GL::GL_Groupe ? 1 : 0;
    switch (AGenre) {
    case GR::Groupe: return AGenreListe == GL::GL_Groupe ? 0 : -1;
    case GR::Classe: return decalage;
    case GR::TD: return decalage + 1;
    case GR::Option: return decalage + 2;
    default: return -1;
    }
}

} // namespace

uint32_t TDecompteImp::NombreRessourcesTotal(TypeGenreListe AGenreListe) const
{
    GR genre = GR::Professeur;
    switch (AGenreListe) {
    case GL::GL_Eleve: return FBase.XiEleve()->NombreArticles();
    case GL::GL_Professeur: genre = GR::Professeur; break;
    case GL::GL_Classe: genre = GR::Classe; break;
    case GL::GL_Groupe: genre = GR::Groupe; break;
    case GL::GL_Salle: genre = GR::Salle; break;
    default: return 0;
    }
    uint32_t n = 0;
    for (const uint32_t r : FBase.XiRessource()->NumerosArticles())
        if (FBase.XiRessource()->GenreRessourceNumero(r) == genre)
            ++n;
    return n;
}

TypeDecompteDonneesImp TDecompteImp::CompterEleves() const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    for (const C c : Choix)
        resultat.GetDecompteChoix(c).Initialiser(uint32_t(listes.ConstruireListeDEleve(c, T::trimpDefaut, false).size()));
    return resultat;
}

TypeDecompteDonneesImp TDecompteImp::CompterRessources(TypeGenreListe AGenreListe) const
{
    TypeDecompteDonneesImp resultat;
    TListeImp listes(FListes);
    for (const C c : Choix) {
        TypeDecompteImp& d = resultat.GetDecompteChoix(c);
        switch (AGenreListe) {
        case GL::GL_Professeur:
            d.Initialiser(uint32_t(listes.ConstruireListeDeProfesseur(c, T::trimpDefaut, false, false).size()));
            break;
        case GL::GL_Salle:
            d.Initialiser(uint32_t(listes.ConstruireListeDeSalle(c, T::trimpDefaut, false, false).size()));
            break;
        case GL::GL_Classe:
        case GL::GL_Groupe: {
            const std::vector<uint32_t> ressources =
                AGenreListe == GL::GL_Classe ? listes.ConstruireListeDePromotion(c, T::trimpDefaut, false, false)
                                             : listes.ConstruireListeDeRegroupement(c, T::trimpDefaut, false);
            for (const uint32_t r : ressources) {
                const int partie = PartieDe(AGenreListe, FBase.XiRessource()->GenreRessourceNumero(r));
                if (partie >= 0)
                    d.SetDecompte(uint32_t(partie), d.GetDecompte(uint32_t(partie)) + 1);
            }
            break;
        }
        default:
            break;
        }
    }
    return resultat;
}

} // namespace orv
