/*
 * Fills a table of callbacks once, in the constructor, through which the print fetches subjects,
 * promotions and names, and answers the promotion lists and counts with helpers built for a single
 * call. Callbacks and methods alike go back through FMatieres to the current world, so nothing
 * read from a base is kept here. The world pointer is dereferenced without a test: a base must be
 * open whenever one of them is called.
 */
#include "app/mondes/matieres/MondeImpressionMatierePersoProgramme.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/matieres/MondeMatieresProgramme.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "business/ressources/RessourceRegles.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "rules/ressources/VisibiliteElements.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"


#include <algorithm>
#include <utility>

namespace orv {

// AMatieres serves twice to build the base class, which is initialised before the members, so its
// move into FMatieres comes last; moved earlier, it would reach BaseDuMonde empty.
TMondeImpressionMatierePersoProgramme::TMondeImpressionMatierePersoProgramme(
    std::function<TMondeMatieresProgramme*()> AMatieres, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeProgramme(BaseDuMonde(AMatieres),
                                     [base = BaseDuMonde(AMatieres)] { return CatalogueColonnesUtilisateur(base()); },
                                     std::move(ACatalogue)),
      FMatieres(std::move(AMatieres))
{
    // The callbacks copy this lambda, and with it the this pointer, not a base: the base is looked
    // up at each call, and the callbacks are valid only while this object lives.
    const auto base = [this]() -> TBaseXiOV& { return FMatieres()->Base(); };
    FContexte.MatieresOrdonnees = [base] {
        // The subject table's order: label, then code.
        TBaseXiOV& b = base();
        std::vector<std::pair<uint32_t, TypeMatiere>> matieres;
        for (const uint32_t n : b.XiMatiere()->NumerosArticles()) {
            TypeMatiere m;
            // A subject is left out only when both texts are blank: one with a blank label and a
            // code stays in the list.
            if (b.XiMatiere()->TryGet(n, m) && !(m.Libelle.trimmed().isEmpty() && m.CodeMatiere.trimmed().isEmpty()))
                matieres.emplace_back(n, m);
        }
        // The code counts only between equal labels, and subjects equal on both keep the order
        // NumerosArticles gave them.
        std::stable_sort(matieres.begin(), matieres.end(), [](const auto& A, const auto& B) {
            const int c = CompareTextFr(A.second.Libelle, B.second.Libelle);
            return c != 0 ? c < 0 : CompareTextFr(A.second.CodeMatiere, B.second.CodeMatiere) < 0;
        });
        std::vector<uint32_t> r;
        for (const auto& m : matieres)
            r.push_back(m.first);
        return r;
    };
    FContexte.MatiereVisible = [base](uint32_t AMatiere) {
        TSupNetBaseUtilisateur* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(&base());
        // No user file or no visibility table means no filter, so the subject is shown.
        const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Matiere) : nullptr;
        return v == nullptr || v->EstVisibleSelonFiltrage(AMatiere);
    };
    FContexte.ACoursDansMatiere = [base](uint32_t APromotion, uint32_t AMatiere) {
        // The promotion's subjects are gathered afresh for each pair asked; a caller walking many
        // subjects of one promotion pays for it every time.
        std::vector<uint32_t> matieres;
        MatieresDesCoursDeRessource(base(), APromotion, matieres);
        return std::find(matieres.begin(), matieres.end(), AMatiere) != matieres.end();
    };
    FContexte.MatierePerso = [base](uint32_t APromotion, uint32_t AMatiere) {
        return TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(base(), APromotion, AMatiere, false);
    };
    FContexte.NomPromotion = [base](uint32_t APromotion) {
        TypeRessource r;
        return base().XiRessource()->TryGet(APromotion, r) ? r.Nom : QString();
    };
    // This copies the function as it is now, so it must follow the assignment of NomPromotion; a
    // later change to that one would not reach it.
    FContexte.NomDocument = FContexte.NomPromotion;
    FContexte.LireMatiere = [base](uint32_t AMatiere, TypeMatiere& AArticle) {
        // AArticle holds a record only when the answer is true; number 0 is refused without
        // reading the base.
        return AMatiere != 0 && base().XiMatiere()->TryGet(AMatiere, AArticle);
    };
    FContexte.NomMatiereListe = [this, base](uint32_t AMatiere) {
        // The client is owned by this local and has to outlive contexte, which is built from it.
        const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FMatieres()->Parametres());
        const TContexteMatieres contexte{base(), *client, {}};
        return DonnerNomMatiereSelonParametres(contexte, AMatiere, TypeGenreAffichage::GA_Liste);
    };
}

std::vector<uint32_t> TMondeImpressionMatierePersoProgramme::PromotionsDuChoix(TypeChoixDonneesImp AChoix)
{
    TMondeMatieresProgramme& m = *FMatieres();
    // The list provider lives for this call only and the answer holds plain numbers, so it stays
    // usable after a change of base.
    TListesImpressionProgramme listes(m.Base(), m.Parametres(), &Tris());
    return TListeImp(listes).ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false,
                                                        false);
}

TypeDecompteDonneesImp TMondeImpressionMatierePersoProgramme::DecomptePromotions()
{
    TMondeMatieresProgramme& m = *FMatieres();
    // Same provider and same sorts as PromotionsDuChoix, so that counts and lists rest on one
    // source.
    TListesImpressionProgramme listes(m.Base(), m.Parametres(), &Tris());
    return TDecompteImp(m.Base(), listes).CompterRessources(TypeGenreListe::GL_Classe);
}

bool TMondeImpressionMatierePersoProgramme::UniquementMatieresDesDiplomes()
{
    return FMatieres()->UniquementMatieresDesDiplomes();
}

} // namespace orv
