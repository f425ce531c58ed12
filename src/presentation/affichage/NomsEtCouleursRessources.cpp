/*
 * Turns resource numbers into the name and colour items that the bands draw. The numbers are first
 * put in the user's order where the display asks for it, then each one is labelled by the query
 * object of its category. Numbers that stand for no resource are dropped on the way, so the result
 * can be shorter than the input and its ranks need not match those of ANumeros.
 */
#include "presentation/affichage/NomsEtCouleursRessources.h"

#include "business/parcours/BaseCourante.h"
#include "business/textes/TextesCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuCursus.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

namespace orv {

using CR = TypeCategorieRessource;

void NomsEtCouleursRessources(TBaseXiOV& ABase, const TypeParametresAffichage& AChamps, TypeCategorieRessource ACategorie,
                              const std::vector<uint32_t>& ANumeros, TListeNomEtCouleur& ANomsEtCouleurs,
                              TypeGenreAffichage AGenreAffichage, const TypeParamsChampTri& AChampsTri)
{
    // The output list is replaced, not extended, so a caller may use the same one again.
    ANomsEtCouleurs.Vider();
    TBaseXiOV& base = ABase;
    // A copy, because the sort replaces the order while the caller's vector stays as it is.
    std::vector<uint32_t> numeros = ANumeros;
    if (AGenreAffichage != TypeGenreAffichage::GA_Grille && numeros.size() > 1)
        if (IPtr<ITextesCoursUtilisateur> tri = DonnerTextesCoursUtilisateur())
            numeros = tri->TrierNumerosSelonChampsTri(ACategorie, AGenreAffichage, numeros, AChampsTri);

    const QString separateur = QStringLiteral(" - ");
    for (uint32_t n : numeros) {
        // In this loop "continue" drops the number, even from inside the switch, while "break"
        // leaves the switch and goes on to add the item.
        if (n == 0)
            continue;
        TypeNomEtCouleur item;
        switch (ACategorie) {
        case CR::CR_Matieres: {
            if (n == base.XiMatiere()->FNumeroArticleVide)
                continue;
            TypeMatiere m;
            // A subject that can't be read keeps the item's default colour, and its label is still
            // asked for.
            if (base.XiMatiere()->TryGet(n, m))
                item.Couleur = m.CouleurMatiere;
            item.Nom = base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(n, AChamps, separateur);
            break;
        }
        case CR::CR_Enseignants:
        case CR::CR_Diplomes:
        case CR::CR_Regroupements:
        case CR::CR_Salles:
            // These four categories share the resource table, hence one test for its empty
            // articles before the label is chosen by category.
            if (base.XiRessource()->EstUnNumeroArticleVide(n))
                continue;
            if (ACategorie == CR::CR_Enseignants)
                item.Nom = base.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(n, AChamps, separateur);
            else if (ACategorie == CR::CR_Diplomes)
                item.Nom = base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(n, AChamps, separateur);
            else if (ACategorie == CR::CR_Regroupements)
                item.Nom = base.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(n, AChamps, separateur);
            else
                item.Nom = base.RequetesVisuSalle()->GetNomSalleSelonParametres(n, AChamps, separateur);
            break;
        case CR::CR_Etudiants:
            // The student label is the one call here that takes no separator.
            item.Nom = base.RequetesVisuEleve()->GetNomEtudiantSelonParametres(n, AChamps);
            break;
        case CR::CR_Cursus:
            item.Nom = base.RequetesVisuCursus()->GetNomCursusSelonParametres(n, AChamps, separateur);
            break;
        case CR::CR_Modules:
            item.Nom = base.RequetesVisuCursus()->GetNomModuleSelonParametres(n, AChamps, separateur);
            break;
        }
        // Reached even if the label came back empty; a number given twice on the grid is listed
        // twice.
        ANomsEtCouleurs.Ajouter(item);
    }
}

} // namespace orv
