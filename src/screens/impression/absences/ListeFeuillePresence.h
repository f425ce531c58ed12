#pragma once
// TListeFeuillePresence: the printed list of one attendance sheet, one row a student expected at
// its lesson, in the order the content gives (name, then first name).
//
//   TListeFeuillePresence liste(seance, contenu.ElevesDeSeance(seance));
//   uint32_t eleve;
//   if (liste.GetEleveDecale(30, eleve)) ...   // the student 30 rows further

#include "printing/listesimprimables/ListeImprimable.h"
#include "screens/impression/absences/SeanceFeuillePresence.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeFeuillePresence : public TListe
{
public:
    // The lesson outlives the list.
    TListeFeuillePresence(const TSeanceFeuillePresence& ASeance, std::vector<uint32_t> AEleves);

    const TSeanceFeuillePresence& Seance() const { return FSeance; }
    const std::vector<uint32_t>& Eleves() const { return FListeEleves; }

    // The student at the current row; false outside the rows.
    bool GetEleveCourant(uint32_t& ANumeroEleve) const { return GetEleveDecale(0, ANumeroEleve); }
    // The student ADecalage rows after the current one; false outside the rows.
    bool GetEleveDecale(int32_t ADecalage, uint32_t& ANumeroEleve) const;

private:
    const TSeanceFeuillePresence& FSeance;
    std::vector<uint32_t> FListeEleves;
};

} // namespace orv
