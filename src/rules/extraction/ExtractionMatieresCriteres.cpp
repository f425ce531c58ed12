/*
 * Walks the subject table and rewrites the user's set of extracted subjects from the ticked
 * criteria. ExtraireMatieresSelonCriteres asks MatiereCorrespondAuxCriteres about a subject, then
 * NouvelleMarqueSelonMode turns that answer, the present mark and the mode into a new mark or into
 * none. Sub-families and colours are joined by "and", and a criterion that is not in use lets the
 * subject through.
 */
#include "rules/extraction/ExtractionMatieresCriteres.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/matieres/Matiere.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"

#include <algorithm>

namespace orv {

void TEtatExtractionMatieres::BasculerCouleur(uint32_t ANumeroLigne)
{
    // The insertion point keeps the vector ascending, which the binary search in CouleurChoisie
    // needs: with {2, 5}, toggling 3 gives {2, 3, 5}, and toggling 3 again gives {2, 5}.
    auto it = std::lower_bound(CouleursChoisies.begin(), CouleursChoisies.end(), ANumeroLigne);
    if (it != CouleursChoisies.end() && *it == ANumeroLigne)
        CouleursChoisies.erase(it);
    else
        CouleursChoisies.insert(it, ANumeroLigne);
}

bool TEtatExtractionMatieres::CouleurChoisie(uint32_t ANumeroLigne) const
{
    return std::binary_search(CouleursChoisies.begin(), CouleursChoisies.end(), ANumeroLigne);
}

void TExtractionMatieresCriteres::ExtraireMatieresSelonCriteres(bool AAuMoinsUne)
{
    const int32_t mode = C.Etat.ModeExtraction;
    const bool limiter = C.Etat.LimiterAuxExtraits;
    for (uint32_t n : C.Base.XiMatiere()->NumerosArticles()) {
        const bool marque = C.Parametres.EstExtrait(TypeEnsembleExtraits::Matieres, n);
        // When even a matching subject would get no new mark, the costlier criteria test is
        // skipped.
        if (!NouvelleMarqueSelonMode(mode, marque, true, limiter))
            continue;
        const std::optional<bool> m = NouvelleMarqueSelonMode(mode, marque, MatiereCorrespondAuxCriteres(n, AAuMoinsUne), limiter);
        if (m && *m != marque)
            C.Parametres.MarquerExtrait(TypeEnsembleExtraits::Matieres, n, *m);
    }
    C.Ecrans.ActualiserAffichageCourant();
}

bool TExtractionMatieresCriteres::MatiereCorrespondAuxCriteres(uint32_t ANumeroMatiere, bool AAuMoinsUne)
{
    TXiMatiere* matieres = C.Base.XiMatiere();
    TGardeCurseur garde{matieres->_Courant()};
    TypeMatiere matiere;
    if (ANumeroMatiere == matieres->FNumeroArticleVide || !matieres->TryGet(ANumeroMatiere, matiere))
        return false;
    matieres->_Courant()->Acceder(ANumeroMatiere);
    if (Etat.AvecRubriques) {
        TXiRelationFamille* familles = C.Base.XiRelationFamille();
        std::set<uint32_t> siennes;
        for (uint32_t r : familles->NumerosArticlesDElementNumeroEtGenre(ANumeroMatiere, Etat.GenreFamilles)) {
            TypeRelationFamille rel;
            if (familles->TryGet(r, rel))
                siennes.insert(rel.NumeroSousFamille);
        }
        const std::set<uint32_t>& voulues = Etat.RubriquesChoisies;
        // With no sub-family ticked, "at least one" admits no subject, while "all" admits every
        // subject.
        const bool admise =
            AAuMoinsUne ? std::any_of(voulues.begin(), voulues.end(), [&](uint32_t s) { return siennes.count(s) != 0; })
                        : std::includes(siennes.begin(), siennes.end(), voulues.begin(), voulues.end());
        if (!admise)
            return false;
    }
    if (!Etat.CouleursChoisies.empty()) {
        // Row 0 stands for a colour without a row, or for a missing colour table; either way the
        // subject is refused.
        const uint32_t ligne = Etat.Couleurs ? Etat.Couleurs->NumeroDeCouleur(int32_t(matiere.CouleurMatiere)) : 0;
        if (ligne == 0 || !Etat.CouleurChoisie(ligne))
            return false;
    }
    return true;
}

} // namespace orv
