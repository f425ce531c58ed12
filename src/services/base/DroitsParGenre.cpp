/*
 * Turns a genre of resource and an action into a pointer to one bool of the rights record, then
 * tests that bool in the rights the caller supplies. A null pointer carries "no right needed" from
 * the choice to the check. A refusal leaves as a raised result, so a caller that gets control back
 * may go on.
 */
#include "services/base/DroitsParGenre.h"

#include "business/services/ResultatsServices.h"

namespace orv {

TypeChampDroitFonctionnel DroitRessource(TypeGenreRessource AGenre, TypeActionArticle AAction)
{
    using D = TypeDroitsFonctionnels;
    using A = TypeActionArticle;
    // Creation, modification, deletion.
    const auto choisir = [AAction](TypeChampDroitFonctionnel C, TypeChampDroitFonctionnel M,
                                   TypeChampDroitFonctionnel S) { return AAction == A::Creation ? C : AAction == A::Modification ? M : S; };
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return choisir(&D::CreationDeProf, &D::ModificationDeProf, &D::SuppressionDeProf);
    case TypeGenreRessource::Classe:
        return choisir(&D::CreationDeDiplome, &D::ModificationDeDiplome, &D::SuppressionDeDiplome);
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return choisir(&D::CreationDeTD, &D::ModificationDeTD, &D::SuppressionDeTD);
    case TypeGenreRessource::Salle:
        return choisir(&D::CreationDeSalle, &D::ModificationDeSalle, &D::SuppressionDeSalle);
    case TypeGenreRessource::Groupe:
        break;
    }
    return nullptr;
}

void DeclencherDroitsInsuffisants()
{
    IPtr<IResultat> r(CreerPartage<TResultatBaseDroitsInsuffisants>());
    r->DeclencherException();
}

void VerifierDroit(const TypeDroitsFonctionnels& ADroits, TypeChampDroitFonctionnel AChamp)
{
    // The null test must stay first, since reading through a null member pointer is undefined.
    if (AChamp && !(ADroits.*AChamp))
        DeclencherDroitsInsuffisants();
}

} // namespace orv
