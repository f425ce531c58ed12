/*
 * Chooses the rubric columns of a service genre. The genre and the user's setting decide which
 * families supply them, then a walk by family rank, and through the sub-families of each, gives
 * the columns in order. An empty result is normal: other genres, teacher services without family,
 * or a base without family tables.
 */
#include "screens/services/calcul/ColonnesRubriquesServices.h"

#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TypeGenreFamilles GenreFamillesDuService(TypeGenreService AGenre)
{
    switch (AGenre) {
    case TypeGenreService::ServiceMatiere: return TypeGenreFamilles::GF_Matieres;
    case TypeGenreService::ServiceProf: return TypeGenreFamilles::GF_Professeurs;
    case TypeGenreService::ServiceClasse: return TypeGenreFamilles::GF_Classes;
    case TypeGenreService::ServiceSalle: return TypeGenreFamilles::GF_Salles;
    }
    // Reached only for a value outside the enumeration, so that the function still returns a
    // genre.
    return TypeGenreFamilles::GF_Professeurs;
}

TColonnesRubriquesServices ColonnesRubriquesServices(const TBaseXiOV& ABase, const TParametresUtilisateur& AParametres,
                                                     TypeGenreService AGenre)
{
    TColonnesRubriquesServices r;
    bool avec = false;
    TypeGenreFamilles genre = TypeGenreFamilles::GF_Matieres;
    if (AGenre == TypeGenreService::ServiceProf) {
        const TypeFamilleServiceProf f = AParametres.FamilleServiceProf();
        avec = f != TypeFamilleServiceProf::SansFamille;
        if (f == TypeFamilleServiceProf::AvecFamilleClasse) {
            genre = TypeGenreFamilles::GF_Classes;
            r.ElementClasse = true;
        }
    } else if (AGenre == TypeGenreService::ServiceClasse) {
        avec = true;
    }
    if (!avec || !ABase.XiFamille() || !ABase.XiSousFamille())
        return r;
    const bool cfa = ABase.ParametresConfiguration() && ABase.ParametresConfiguration()->FActivationCFA;
    // Ranks start at 1, and the first rank that gives no family, number 0, ends the loop.
    for (uint32_t rang = 1;; ++rang) {
        const uint32_t famille = ABase.XiFamille()->NumeroFamilleDuRangDansLeGenre(rang, genre);
        if (famille == 0)
            break;
        const QString nomFamille = ABase.XiFamille()->GetArticleEx(famille)->Contenu.Nom;
        for (uint32_t sf : ABase.XiSousFamille()->NumerosArticlesDeFamilleNumero(famille)) {
            const QString nom = ABase.XiSousFamille()->GetArticleEx(sf)->Contenu.Nom;
            TypeRubriqueCFA rubriqueCfa = TypeRubriqueCFA::Aucune;
            // Both names count: "T1" is marked only inside a family named exactly "CFA" and with
            // the setting on; elsewhere it is an ordinary column.
            if (cfa && nomFamille == u"CFA")
                rubriqueCfa = nom == u"T1" ? TypeRubriqueCFA::T1 : nom == u"T2" ? TypeRubriqueCFA::T2 : TypeRubriqueCFA::Aucune;
            r.Colonnes.push_back({nomFamille + QLatin1Char('/') + nom, sf, genre, rubriqueCfa});
        }
    }
    return r;
}

} // namespace orv
