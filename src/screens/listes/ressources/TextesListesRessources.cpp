/*
 * Builds the texts and coloured names the list columns show, by combining the base's records with
 * the user's display choices carried by the context. Two private helpers pick the label fields and
 * sort fields of a resource category, falling back to defaults when the context has none, and the
 * public functions hand these to the base's naming requests. The context's Base must be set before
 * the naming and occupancy functions are called, since they dereference it without a test.
 */
#include "screens/listes/ressources/TextesListesRessources.h"

#include "business/cumuls/TauxOccupation.h"
#include "domain/ressources/Ressource.h"
#include "presentation/affichage/NomsEtCouleursRessources.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "users/parametres/ChampsTri.h"

#include <QStringList>

#include <algorithm>

namespace orv {

namespace {

using CR = TypeCategorieRessource;

// Read again at each call, so labels changed behind the context's pointer show at the next text
// built.
TypeParametresAffichage ChampsLibelleListe(const TContexteListesRessources& AContexte, CR ACategorie)
{
    const TypeLibellesAffichage libelles = AContexte.Libelles ? *AContexte.Libelles : LibellesAffichageParDefaut();
    return LireChampsLibelleAffichage(libelles, ACategorie, TypeGenreAffichage::GA_Liste);
}

// The user's sort fields win; without them the order is derived from the labels in use, so that a
// list sorts in keeping with what it displays.
TypeParamsChampTri ChampsTriListe(const TContexteListesRessources& AContexte, CR ACategorie)
{
    if (AContexte.ChampsTri)
        return DonnerChampsTri(*AContexte.ChampsTri, ACategorie, TypeGenreAffichage::GA_Liste);
    const TypeLibellesAffichage libelles = AContexte.Libelles ? *AContexte.Libelles : LibellesAffichageParDefaut();
    return ChampsTriParDefaut(ACategorie, TypeGenreAffichage::GA_Liste, libelles);
}

} // namespace

QString NomEnseignantSelonLibelles(const TContexteListesRessources& AContexte, uint32_t AProfesseur)
{
    return AContexte.Base->RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(
        AProfesseur, ChampsLibelleListe(AContexte, CR::CR_Enseignants), QStringLiteral(" - "));
}

QString NomClasseSelonGenreEtLibelles(const TContexteListesRessources& AContexte, uint32_t ARessource)
{
    return AContexte.Base->RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(
        ARessource, ChampsLibelleListe(AContexte, CR::CR_Diplomes), QStringLiteral(" - "));
}

// The text has two parts: promotions with their TD and option parts, then groups. With promotion
// 4, group 9 and TD 6, the sorted numbers are 4, 6, 9; the first part covers 4 and 6, the second
// 9.
QString StrDiplomesProfesseur(const TContexteListesRessources& AContexte, uint32_t AProfesseur)
{
    TBaseXiOV& base = *AContexte.Base;
    std::vector<uint32_t> diplomes = base.XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(AProfesseur);
    std::sort(diplomes.begin(), diplomes.end());
    std::vector<uint32_t> groupes;
    for (uint32_t d : diplomes) {
        TypeRessource r;
        // Groups are set apart because they are named with another category's labels and sort
        // fields; a number whose record is gone joins no group.
        if (base.XiRessource()->TryGet(d, r) && r.Genre == TypeGenreRessource::Groupe)
            groupes.push_back(d);
    }
    QStringList textes;
    // The promotions and parts (the groups are left out of this text).
    if (const QString promotions = base.RequetesVisuClasse()->StrPromotionsTDOptsSelonParams(
            diplomes, ChampsLibelleListe(AContexte, CR::CR_Diplomes), ChampsTriListe(AContexte, CR::CR_Diplomes),
            TypeGenreAffichage::GA_Liste, QStringLiteral(" - "));
        !promotions.isEmpty())
        textes << promotions;
    TListeNomEtCouleur noms;
    NomsEtCouleursRessources(base, ChampsLibelleListe(AContexte, CR::CR_Regroupements), CR::CR_Regroupements, groupes, noms,
                             TypeGenreAffichage::GA_Liste, ChampsTriListe(AContexte, CR::CR_Regroupements));
    for (const TypeNomEtCouleur& n : noms)
        textes << n.Nom;
    return textes.join(QStringLiteral(", "));
}

void NomsEtCouleursMatieresRessource(const TContexteListesRessources& AContexte, uint32_t ARessource,
                                     TListeNomEtCouleur& ANomsEtCouleurs)
{
    // Takes the subjects linked to the resource; their display order comes from the sort fields
    // passed below.
    const std::vector<uint32_t> matieres =
        AContexte.Base->XiRelationRessourceMatiere()->NumerosMatieresDeRessourceNumero(ARessource);
    NomsEtCouleursRessources(*AContexte.Base, ChampsLibelleListe(AContexte, CR::CR_Matieres), CR::CR_Matieres, matieres,
                             ANomsEtCouleurs, TypeGenreAffichage::GA_Liste, ChampsTriListe(AContexte, CR::CR_Matieres));
}

QString TexteOccupationListe(const TContexteListesRessources& AContexte, uint32_t ARessource, int32_t AMinutes,
                             const TypeDomaine& ASemaines)
{
    // A mode other than the two of FormaterValeurPonderee writes the duration alone.
    int32_t mode = ModeValeurSurDisponible;
    // AOccup_Volume keeps the initial mode, as would a value not listed here.
    switch (AContexte.AffichageOccupation) {
    case TypeAffichageOccupation::AOccup_Taux: mode = ModeTaux; break;
    // The number after ModeTaux must stay different from ModeValeurSurDisponible, otherwise a
    // duration would be written as a value over the available time.
    case TypeAffichageOccupation::AOccup_Duree: mode = ModeTaux + 1; break;
    case TypeAffichageOccupation::AOccup_Volume: break;
    }
    return FormaterValeurPonderee(*AContexte.Base, ARessource, AMinutes, ASemaines, QStringLiteral("h"), false, false,
                                  mode);
}

// The empty callback is tested first: calling an empty std::function throws. Without a callback
// the resource counts as visible.
bool RessourceVisibleListe(const TContexteListesRessources& AContexte, uint32_t ARessource)
{
    return !AContexte.RessourceVisible || AContexte.RessourceVisible(ARessource);
}

} // namespace orv
