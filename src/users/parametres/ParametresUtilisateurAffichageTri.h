#pragma once
// TParametresUtilisateurAffichageTri: the sort column of each list, kept as the ordinal of its
// column in the list's column set (the ordinal the settings file stores). The column sets of
// the teacher, class, group and room lists are the enumerations of ColonnesListesRessources.h,
// read back typed through ColonneProf() and the like; the other lists' column sets belong to
// the column catalogue of the screens' layer and are kept as ordinals only, with the columns a
// new user sorts by.
//
// Threads: the user-interface thread only.

#include "users/parametres/ColonnesListesRessources.h"

#include <cstdint>

namespace orv {

// The columns a record names by default or that the settings file puts back.
namespace colonnestri {
inline constexpr uint8_t ColCoursJourHeure = 7;
inline constexpr uint8_t ColCoursMatiere = 15;
inline constexpr uint8_t ColCoursProf = 16;
inline constexpr uint8_t ColCoursClasse = 17;
inline constexpr uint8_t ColParentsNom = 2;
inline constexpr uint8_t ColParentsPrenom = 3;
inline constexpr uint8_t ColAbsenceEleveEtudiant = 1;
inline constexpr uint8_t ColModuleLibelle = 2;
inline constexpr uint8_t ColCursusLibelle = 2;
inline constexpr uint8_t ColMatiereLibelle = 3;
inline constexpr uint8_t ColClasseNom = uint8_t(TypeColonneClasse::ColClasseNom);
inline constexpr uint8_t ColGroupeNom = uint8_t(TypeColonneGroupe::ColGroupeNom);
inline constexpr uint8_t ColEleveNom = 1;
inline constexpr uint8_t ColElevePrenom = 2;
inline constexpr uint8_t ColSalleNom = uint8_t(TypeColonneSalle::ColSalleNom);
inline constexpr uint8_t ColProfNom = uint8_t(TypeColonneProf::ColProfNom);
inline constexpr uint8_t ColDateDR = 1;
inline constexpr uint8_t ColDateSD = 1;
inline constexpr uint8_t TriDomaineSL = 1;
} // namespace colonnestri

struct TParametresUtilisateurAffichageTri
{
    uint8_t ChampsListeDemandeReservation = colonnestri::ColDateDR;
    uint8_t ChampsListeSuiviDeDemandes = colonnestri::ColDateSD;
    uint8_t ChampsListeCours1 = colonnestri::ColCoursJourHeure;
    uint8_t ChampsListeCours2 = colonnestri::ColCoursProf;
    uint8_t ChampsListeCoursNonPlace1 = colonnestri::ColCoursJourHeure;
    uint8_t ChampsListeCoursNonPlace2 = colonnestri::ColCoursProf;
    uint8_t ChampsListeMatiere = colonnestri::ColMatiereLibelle;
    uint8_t ChampsListeGroupe = colonnestri::ColGroupeNom;
    uint8_t ChampsListeEleve1 = colonnestri::ColEleveNom;
    uint8_t ChampsListeEleve2 = colonnestri::ColElevePrenom;
    uint8_t ChampsListeParents1 = colonnestri::ColParentsNom;
    uint8_t ChampsListeParents2 = colonnestri::ColParentsPrenom;
    uint8_t ChampsListeModule = colonnestri::ColModuleLibelle;
    uint8_t ChampsListeCursus = colonnestri::ColCursusLibelle;
    uint8_t ChampsListeSalle = colonnestri::ColSalleNom;
    uint8_t ChampsListeClasse = colonnestri::ColClasseNom;
    uint8_t ChampsListeProf = colonnestri::ColProfNom;
    uint8_t ChampsListeSallesLibres = colonnestri::TriDomaineSL;
    uint8_t ChampsListeAbsenceEleve = colonnestri::ColAbsenceEleveEtudiant;

    bool FSontModifies = false;

    // The sort columns of the resource lists as their enumerations; a stored ordinal that is
    // not a column reads as the name column.
    TypeColonneProf ColonneProf() const { return ColonneDeRang<TypeColonneProf>(ChampsListeProf); }
    TypeColonneClasse ColonneClasse() const { return ColonneDeRang<TypeColonneClasse>(ChampsListeClasse); }
    TypeColonneGroupe ColonneGroupe() const { return ColonneDeRang<TypeColonneGroupe>(ChampsListeGroupe); }
    TypeColonneSalle ColonneSalle() const { return ColonneDeRang<TypeColonneSalle>(ChampsListeSalle); }

    // Stores the column and marks the record modified when it changes.
    void Ecrire(uint8_t TParametresUtilisateurAffichageTri::*AChamp, uint8_t AColonne)
    {
        FSontModifies = FSontModifies || this->*AChamp != AColonne;
        this->*AChamp = AColonne;
    }
    bool operator==(const TParametresUtilisateurAffichageTri& AAutre) const
    {
        return Colonnes() == AAutre.Colonnes();
    }

private:
    struct TColonnes
    {
        uint8_t V[19];
        bool operator==(const TColonnes& A) const
        {
            for (int i = 0; i < 19; ++i)
                if (V[i] != A.V[i])
                    return false;
            return true;
        }
    };
    TColonnes Colonnes() const
    {
        return {{ChampsListeDemandeReservation, ChampsListeSuiviDeDemandes, ChampsListeCours1, ChampsListeCours2,
                 ChampsListeCoursNonPlace1, ChampsListeCoursNonPlace2, ChampsListeMatiere, ChampsListeGroupe,
                 ChampsListeEleve1, ChampsListeEleve2, ChampsListeParents1, ChampsListeParents2, ChampsListeModule,
                 ChampsListeCursus, ChampsListeSalle, ChampsListeClasse, ChampsListeProf, ChampsListeSallesLibres,
                 ChampsListeAbsenceEleve}};
    }
};

} // namespace orv
