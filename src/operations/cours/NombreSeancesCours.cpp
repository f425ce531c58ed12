/*
 * Sets the number of sessions of the sheet's courses through an editor held by the context. The
 * command checks the right, asks for a number starting from the common one, and hands it to
 * ModifierNombreSeancesCours, which opens the editor once, defines the value course by course and
 * closes it before any re-sort or refresh.
 */
#include "operations/cours/NombreSeancesCours.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/cours/TravailleursCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

bool ModifierNombreSeancesCours(TContexteOperationsCours& AContexte, const TListeCours& ACours, int32_t ANombre)
{
    IEditionSemainesCours* editeur = AContexte.EditionSemaines;
    if (ACours.empty() || !editeur)
        return false;
    TBaseXiOV& base = AContexte.Base();
    TGardeCurseur garde{base.XiCours()->_Courant()};
    TListeCours gardes;
    // Acceder must come first: CoursCourantProtege takes no course and answers for the current
    // one.
    for (uint32_t c : ACours)
        if (base.XiCours()->_Courant()->Acceder(c) && !AContexte.Parametres.CoursCourantProtege())
            gardes.push_back(c);
    // No return stands between this and TerminerEdition, so an opened edition is closed even when
    // no course is changed.
    editeur->MettreEnEdition();
    const bool patience = gardes.size() > 1;
    if (patience)
        AContexte.Ecrans.DebuterPatience(Txt_(u"SupConstTraitement_en_cours_...7"), int32_t(gardes.size()));
    TListeCours definis;
    for (uint32_t c : gardes) {
        if (patience)
            AContexte.Ecrans.AvancerPatience();
        TypeCours cours;
        if (!base.XiCours()->TryGet(c, cours) || int64_t(cours.NombreSemaines) == int64_t(ANombre))
            continue;
        // Acceder again, because the editor's Valeur, Minimum and Maximum below take no course
        // number either.
        if (!base.XiCours()->_Courant()->Acceder(c) || cours.ParenteCours == TypeParenteCours::CoursPere ||
            !cours.CoursMobile)
            continue;
        const int32_t actuelle = editeur->Valeur();
        // KNombreSeancesEditeur keeps a current value above 0, and the course is then skipped as
        // unchanged.
        const int32_t valeur = ANombre == KNombreSeancesEditeur && actuelle > 0 ? actuelle : ANombre;
        const int32_t minimum = editeur->Minimum();
        const int32_t maximum = editeur->Maximum();
        // A negative bound means no bound. With a minimum of 2 and a maximum of -1, 1 is skipped
        // and 40 accepted.
        if (valeur == actuelle || (minimum >= 0 && valeur < minimum) || (maximum >= 0 && valeur > maximum))
            continue;
        editeur->Definir(c, valeur);
        definis.push_back(c);
    }
    if (patience)
        AContexte.Ecrans.TerminerPatience();
    editeur->TerminerEdition();
    if (definis.empty())
        return false;
    (void)ReTrierSiNecessaire(AContexte, TravailleurCours(TypeGenreTravailleur::NombreSeances));
    AContexte.Ecrans.RafraichirAffichageCourant(1, 1, 1, 0);
    return true;
}

bool CommandeNombreSeancesCours(TContexteOperationsCours& AContexte)
{
    if (!AContexte.Parametres.DroitModificationCours()) {
        AContexte.Dialogues.Information(Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                        Txt_(u"EcrFicheCoursModificationImpossible"));
        return false;
    }
    const TListeCours cours = ListeCoursFiche(AContexte);
    if (cours.empty())
        return false;
    // The courses' common number, or none when they differ.
    TBaseXiOV& base = AContexte.Base();
    // Numbers 3, 3 and 5 give -1; once there, it stays -1 for the remaining courses.
    int32_t commun = -1;
    bool premier = true;
    for (uint32_t c : cours) {
        TypeCours lu;
        if (!base.XiCours()->TryGet(c, lu))
            continue;
        if (premier)
            commun = int32_t(lu.NombreSemaines);
        else if (commun != int32_t(lu.NombreSemaines))
            commun = -1;
        premier = false;
    }
    int32_t valeur = commun;
    // Confirming the -1 shown for differing numbers changes nothing, since negative values are
    // turned away.
    if (!AContexte.Ecrans.SaisirNombre(Txt_(u"EcrListeCoursTitreNbSeance"), valeur) || valeur < 0 ||
        valeur > KNombreSeancesEditeur)
        return false;
    const bool resultat = ModifierNombreSeancesCours(AContexte, cours, valeur);
    AContexte.Ecrans.ReafficherSelectionListe();
    return resultat;
}

} // namespace orv
