#pragma once
// TTriImpressionListes: the sort column of the printed promotion, group, subject, room and
// booking-request lists, as the ordinal of the column in the list's column set. It lives as long as the user's settings
// in memory; the list screens put a column back on the name when their list stops showing it,
// so a printed list is never sorted on a column the user took away.
//
// Threads: the user-interface thread only.

#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orv {

struct TTriImpressionListes
{
    uint8_t ChampsImpressionListeClasse = colonnestri::ColClasseNom;
    uint8_t ChampsImpressionListeGroupe = colonnestri::ColGroupeNom;
    uint8_t ChampsImpressionListeMatiere = colonnestri::ColMatiereLibelle;
    uint8_t ChampsImpressionListeSalle = colonnestri::ColSalleNom;
    uint8_t ChampsImpressionListeDemandeReservation = colonnestri::ColDateDR;

    // AChamp becomes ADefaut when AAffichees (the names of the columns the list shows) lacks the
    // name ANomDe gives for it.
    template <class TNomDe>
    static void Reparer(uint8_t& AChamp, uint8_t ADefaut, const std::vector<QString>& AAffichees, TNomDe ANomDe)
    {
        const QString nom = ANomDe(AChamp);
        if (nom.isEmpty() || std::find(AAffichees.begin(), AAffichees.end(), nom) == AAffichees.end())
            AChamp = ADefaut;
    }
};

} // namespace orv
