/*
 * Builds a student's display texts by reading his classes, TDs or options from the base, then
 * naming them with the labels and sort fields of the given user settings. TDs and options share
 * one path: a count check, a request for the numbers, a sort, then one name appended per line.
 * Classes go to a single request that does the naming itself. Nothing is kept between calls.
 */
#include "screens/listes/eleves/TextesEleve.h"

#include "business/textes/TextesRessource.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "users/parametres/ChampsTri.h"
#include "users/parametres/TriSelonChampsTri.h"

namespace orv {

namespace {

using C = TypeCategorieRessource;
using G = TypeGenreAffichage;

// Classes, TDs and options are all named with the diploma labels of the list display, so a change
// here shows in each of them.
TypeParametresAffichage LibellesDiplomes(const IParametresUtilisateurClient& AParametres)
{
    return LireChampsLibelleAffichage(AParametres.LibellesAffichage(), C::CR_Diplomes, G::GA_Liste);
}

// The parts in the user's sort of diplomas, one name a line.
QString NomsParties(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, const std::vector<uint32_t>& AParties)
{
    // Sorting has to come before the loop, since names are appended in the order met. No parts
    // give an empty text.
    TBaseXiOV& base = ABase;
    const std::vector<uint32_t> triees = TrierNumerosSelonChampsTri(
        base, C::CR_Diplomes, G::GA_Liste, AParties, DonnerChampsTri(AParametres.ChampsTri(), C::CR_Diplomes, G::GA_Liste));
    QString texte;
    for (const uint32_t p : triees)
        AjouterNomClasseOuGroupe(ABase, AParametres, p, texte);
    return texte;
}

} // namespace

QString DonnerNomEleveSelonParametres(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve)
{
    // The student's own name uses the student labels, not the diploma ones.
    return ABase.RequetesVisuEleve()->GetNomEtudiantSelonParametres(
        AEleve, LireChampsLibelleAffichage(AParametres.LibellesAffichage(), C::CR_Etudiants, G::GA_Liste));
}

QString DonnerNomsClassesEleve(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve)
{
    TBaseXiOV& base = ABase;
    const std::vector<uint32_t> classes = base.XiRelationRessourceEleve()->ListeClassesDeLEleve(AEleve).CopierVersTableau();
    // Without a class the function returns before the settings are read or the naming request is
    // made.
    if (classes.empty())
        return QString();
    return base.RequetesVisuClasse()->StrPromotionsTDOptsSelonParams(
        classes, LibellesDiplomes(AParametres), DonnerChampsTri(AParametres.ChampsTri(), C::CR_Diplomes, G::GA_Liste),
        G::GA_Liste, QStringLiteral(" - "));
}

QString DonnerNomsTDsEleve(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve)
{
    TBaseXiOV& base = ABase;
    // The count is checked first, so a student without a TD costs no further request or sort.
    if (base.XiRelationRessourceEleve()->NombreTDsDeLEleve(AEleve) == 0)
        return QString();
    return NomsParties(ABase, AParametres, base.RequetesEleves()->ListeTdDeLEleveNumero(AEleve, TDateTime(0)));
}

QString DonnerNomsOptionsEleve(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t AEleve)
{
    TBaseXiOV& base = ABase;
    // Options have their own count, independent of the TDs: a student with one option and no TD
    // still gets its name.
    if (base.XiRelationRessourceEleve()->NombreOptionsDeLEleve(AEleve) == 0)
        return QString();
    return NomsParties(ABase, AParametres, base.RequetesEleves()->ListeOptionsDeLEleveNumero(AEleve, TDateTime(0)));
}

void AjouterNomClasseOuGroupe(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres, uint32_t ARessource,
                              QString& ATexte)
{
    const QString nom = NomClasseOuGroupeSelonParametres(ABase, ARessource, LibellesDiplomes(AParametres), true);
    // The line break goes before a name, never after it, so no final break has to be removed.
    // Starting empty, names A then B give "A", then "A\r\nB".
    if (ATexte.isEmpty())
        ATexte = nom;
    else
        ATexte += QStringLiteral("\r\n") + nom;
}

} // namespace orv
