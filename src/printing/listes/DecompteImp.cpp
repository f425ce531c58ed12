/*
 * Turns the counts of a print choice into text in three steps: TexteDecomptes walks the parts,
 * TexteDecompte picks the label kind that a part has in the given list, and LibelleDecompte looks
 * the word up. An empty string means nothing to show at each step, and the step above relies on it
 * to leave the part out.
 */
#include "printing/listes/DecompteImp.h"

#include "domain/enums/Enumerations.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

uint32_t TypeDecompteImp::Total() const
{
    return FDecompte[0] + FDecompte[1] + FDecompte[2] + FDecompte[3];
}

QString LibelleDecompte(uint32_t ANombre, int32_t AGenreLibelle)
{
    if (ANombre == 0)
        return {};
    const bool pluriel = ANombre != 1;
    switch (AGenreLibelle) {
    case 1: return Txt_(pluriel ? u"SupConstRegroupements" : u"SupConstRegroupement");
    case 2: return Txt_(pluriel ? u"SupConstDiplomes1" : u"SupConstDiplome1");
    // The TD parts keep one word, singular or plural.
    case 3: return Txt_(u"SupConstTd2");
    case 4: return Txt_(pluriel ? u"SupConstOptions2" : u"SupConstOption2");
    default: return {};
    }
}

QString TexteDecompte(const TypeDecompteDonneesImp& ADecomptes, TypeGenreListe AGenre, TypeChoixDonneesImp AChoix,
                      uint32_t APartie)
{
    const uint32_t n = ADecomptes.GetDecompteChoix(AChoix).GetDecompte(APartie);
    if (n == 0)
        return {};
    int32_t genre = 0;
    const uint32_t partie = APartie > 3 ? 3 : APartie;
    // A promotion list starts one kind further than a group list: part 0 is kind 2 here and kind 1
    // there, and parts 2 and 3 both come out as options.
    if (AGenre == TypeGenreListe::GL_Classe)
        genre = partie == 0 ? 2 : partie == 1 ? 3 : 4;
    else if (AGenre == TypeGenreListe::GL_Groupe)
        genre = int32_t(partie) + 1;
    else
        return {};
    const QString libelle = LibelleDecompte(n, genre);
    return libelle.isEmpty() ? QString() : QString::number(n) + u' ' + libelle;
}

QString TexteDecomptes(const TypeDecompteDonneesImp& ADecomptes, TypeGenreListe AGenre, TypeChoixDonneesImp AChoix,
                       const QString& ASeparateur, bool AAvecPremier)
{
    QString resultat;
    // The index is signed so that passing below 0 ends the loop.
    for (int32_t partie = 3; partie >= (AAvecPremier ? 0 : 1); --partie) {
        const QString texte = TexteDecompte(ADecomptes, AGenre, AChoix, uint32_t(partie));
        if (texte.isEmpty())
            continue;
        resultat = resultat.isEmpty() ? texte : texte + ASeparateur + resultat;
    }
    return resultat;
}

} // namespace orv
