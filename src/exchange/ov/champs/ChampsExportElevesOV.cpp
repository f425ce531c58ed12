/*
 * Fills two list fields about students: the audiences one student belongs to, and the students one
 * course brings together. Both collect numbers in a std::set first, which drops duplicates and
 * gives the ascending order, then turn each number into text. The list of students also has its
 * own way of writing itself, which joins the values into a single text.
 */
#include "exchange/ov/champs/ChampsExportElevesOV.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/NotationPromotion.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/visu/RequetesVisuEleve.h"

#include <algorithm>
#include <set>
#include <vector>

namespace orv {

using G = TypeGenreRessource;

TChampExportPromotionsOV::~TChampExportPromotionsOV() = default;

void TChampExportPromotionsOV::SetPromoEleve(const TBaseXiOV& ABase, const TOptionsFormatExportOV& AOptions,
                                             uint32_t AEleve, TypeInfoRessourceExterne AInfo)
{
    FVal.Vider();
    if (AEleve == 0)
        return;
    // Should several relation articles name the same resource, the set keeps one value for it.
    std::set<uint32_t> ressources;
    for (const uint32_t n : ABase.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(AEleve)) {
        TypeRelationRessourceEleve relation;
        if (!ABase.XiRelationRessourceEleve()->TryGet(n, relation))
            continue;
        const bool partie = relation.GenreRessource == G::TD || relation.GenreRessource == G::Option;
        // Promotions pass in both modes; TDs and options pass only when the options do not keep
        // promotions alone. Other genres, such as Groupe, are left out in either mode.
        if (relation.GenreRessource == G::Classe || (partie && !AOptions.AvecUniquementPromotion()))
            ressources.insert(relation.NumeroRessource);
    }
    for (const uint32_t r : ressources) {
        switch (AInfo) {
        case TypeInfoRessourceExterne::tireNom:
        case TypeInfoRessourceExterne::tireCode:
            FVal.Ajouter(NomRessourceAvecDiplome(ABase, r, AInfo == TypeInfoRessourceExterne::tireCode,
                                                 AOptions.AvecNomCompletTDOptions()));
            break;
        case TypeInfoRessourceExterne::tireId: {
            TypeRessource ressource;
            // An unreadable resource still adds an empty value, so the list of identifiers stays
            // level with the lists of names and dates built from the same set.
            FVal.Ajouter(ABase.XiRessource()->TryGet(r, ressource) ? ressource.Identifiant : QString());
            break;
        }
        case TypeInfoRessourceExterne::tireDtDebut:
            FVal.Ajouter(ABase.RequetesVisuEleve()->StrDerniereDateEntree(AEleve, r));
            break;
        case TypeInfoRessourceExterne::tireDtFin:
            FVal.Ajouter(ABase.RequetesVisuEleve()->StrDerniereDateSortie(AEleve, r));
            break;
        default:
            break;
        }
    }
}

TChampExportElevesCoursOV::~TChampExportElevesCoursOV() = default;

void TChampExportElevesCoursOV::SetValeurs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                                           bool AIdentifiants)
{
    FVal.Vider();
    std::set<uint32_t> eleves;
    // The weeks are applied twice: to the resources the course has, then to the students each
    // resource has.
    for (const uint32_t r : ABase.RequetesCours()->ListeRessourcesDeCoursNumero(
             ACours, ASemaines, TypeListeGenreRessource{G::Groupe, G::Classe, G::TD, G::Option}))
        for (const uint32_t e : ABase.RequetesEleves()->ListeElevesDeRessourceNumeroDansLaDomaine(r, ASemaines))
            eleves.insert(e);
    for (const uint32_t e : eleves) {
        TypeEleve eleve;
        // A student the base cannot give is skipped, so the list can be shorter than the set.
        if (!ABase.XiEleve()->TryGet(e, eleve))
            continue;
        FVal.Ajouter(AIdentifiants ? eleve.Identifiant : eleve.Nom + QLatin1Char(' ') + eleve.Prenom);
    }
}

void TChampExportElevesCoursOV::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // For a format other than text, AVal keeps what the caller had put in it.
    if (AFormat.TypeFormat() != TypeFormatImportExport::ieFormatString)
        return;
    const QString separateur = QString(AFormat.SeparateurListe()) + QLatin1Char(' ');
    QString texte;
    // The separator goes before each element but the first: with ';' two students A and B give "A;
    // B".
    for (int32_t i = 0; i < FVal.Count(); ++i)
        texte += (i > 0 ? separateur : QString()) + FVal.GetElement(i);
    AVal = texte;
}

} // namespace orv
