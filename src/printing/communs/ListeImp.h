#pragma once
// TListeImp: the items of a list to print, in the order to print them. The user's choice of
// data (the rows selected, the rows extracted, or every row) and a sort (a fixed default, the
// list's sort on screen, or the print sort columns of the list prints) give, for each kind of
// list, the numbers of its items: one throw-away row table per call, made, sorted and filled by
// the program (IListesImpression), read in display order and freed. Heading rows (rubrics,
// partitions) name no item and give nothing.
//
//   TListeImp listes(monde);
//   const std::vector<uint32_t> profs =
//       listes.ConstruireListeDeProfesseur(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpImpression,
//                                          false, false);
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "printing/listes/DecompteImp.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class IListesImpression;
struct TDemandeTableImp;

enum class TypeTriPourListeImpression : uint8_t
{
    trimpDefaut,
    trimpAffichage,
    trimpImpression
};

class TListeImp
{
public:
    // AListes outlives this object.
    explicit TListeImp(IListesImpression& AListes) : FListes(AListes) { }

    // With AAfficherParCumul, grouped under the user's family of that kind; with AAvecRelation,
    // each row's resource-relation row rather than its resource.
    std::vector<uint32_t> ConstruireListeDeProfesseur(TypeChoixDonneesImp AChoixDonnees,
                                                      TypeTriPourListeImpression ATypeTri, bool AAfficherParCumul,
                                                      bool AAvecRelation);
    // Classes only, or with their TDs and options, for every row as the user shows promotions.
    std::vector<uint32_t> ConstruireListeDePromotion(TypeChoixDonneesImp AChoixDonnees,
                                                     TypeTriPourListeImpression ATypeTri, bool AAfficherParCumul,
                                                     bool AAvecRelation);
    // Every room of a room group for every row.
    std::vector<uint32_t> ConstruireListeDeSalle(TypeChoixDonneesImp AChoixDonnees, TypeTriPourListeImpression ATypeTri,
                                                 bool AAfficherParCumul, bool AAvecRelation);
    std::vector<uint32_t> ConstruireListeDeRegroupement(TypeChoixDonneesImp AChoixDonnees,
                                                        TypeTriPourListeImpression ATypeTri, bool AAvecRelation);
    std::vector<uint32_t> ConstruireListeDEleve(TypeChoixDonneesImp AChoixDonnees, TypeTriPourListeImpression ATypeTri,
                                                bool AAfficherParCumul);
    std::vector<uint32_t> ConstruireListeDeCours(TypeChoixDonneesImp AChoixDonnees,
                                                 TypeTriPourListeImpression ATypeTri);
    // Sorted as on screen whatever ATypeTri says.
    std::vector<uint32_t> ConstruireListeDeModule(TypeChoixDonneesImp AChoixDonnees,
                                                  TypeTriPourListeImpression ATypeTri);
    std::vector<uint32_t> ConstruireListeDeCursus(TypeChoixDonneesImp AChoixDonnees,
                                                  TypeTriPourListeImpression ATypeTri);
    // The parents shown in both cases of extraction and of every row.
    std::vector<uint32_t> ConstruireListeDeParents(TypeChoixDonneesImp AChoixDonnees,
                                                   TypeTriPourListeImpression ATypeTri);
    // The absences over the weeks and places of the day; every absence of the table for the
    // extraction and for every row.
    std::vector<uint32_t> ConstruireListeDAbsences(TypeChoixDonneesImp AChoixDonnees,
                                                   TypeTriPourListeImpression ATypeTri, const TypeDomaine& ADomaine,
                                                   uint32_t APlaceDebut, uint32_t APlaceFin, bool AAfficherParCumul);
    // The absences of the students from one week and place to another, by date and hour.
    std::vector<uint32_t> ConstruireListeDAbsencesGrille(TypeChoixDonneesImp AChoixDonnees,
                                                         const std::vector<uint32_t>& ANumerosEleves,
                                                         uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                                         uint32_t ASemaineFin, uint32_t APlaceFin);
    // The selection as it stands; the extracted requests the user's list shows; those, then the
    // requests not extracted.
    std::vector<uint32_t> ConstruireListeTriImpressionDemandesReservation(TypeChoixDonneesImp AChoixDonnees);
    // The extracted promotions, sorted as on screen.
    std::vector<uint32_t> ConstruireListeDePromotionVisible();
    // Teachers, promotions, students, groups or rooms, without grouping or relations; nothing
    // for another genre.
    std::vector<uint32_t> ConstruireListeDeRessource(TypeChoixDonneesImp AChoixDonnees,
                                                     TypeTriPourListeImpression ATypeTri, TypeGenreListe AGenreListe);
    // The resource-relation rows of the teachers, promotions, groups or rooms, sorted as on
    // screen; nothing for another genre (students included).
    std::vector<uint32_t> ConstruireListeRelationDeRessource(TypeChoixDonneesImp AChoixDonnees,
                                                             TypeGenreListe AGenreListe);

private:
    // How a list is filled from its table once made.
    struct TLecture
    {
        TypeGenreListe Genre = TypeGenreListe::GL_Aucune;
        bool AvecRelation = false;
        // impTout: every tree of the table folded or unfolded first (-1: left as built).
        int DeploiementTout = -1;
    };
    std::vector<uint32_t> Lire(const TDemandeTableImp& ADemande, TypeChoixDonneesImp AChoixDonnees,
                               const TLecture& ALecture);
    void Cumul(TDemandeTableImp& ADemande, bool AAfficherParCumul, TypeGenreFamilles AGenre);

    IListesImpression& FListes;
};

} // namespace orv
