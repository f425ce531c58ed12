#pragma once
// The program's answer to the dialog of the cursus of promotions: the open base's cursus
// context handed in, the connection's access mode, the width remembered in the connected user's
// settings, the base's resource-cursus service, the program's pick list of one cursus and its
// message box.
//
//   SurContexteCursusProgramme(base, [&](const TContexteCursus& C) {
//       TMondeChoixCursusDePromoProgramme monde(C);
//       ChoisirCursusDePromos(monde, promotions, calendrier);
//   });
//
// Made for one dialog and gone with it.
// Threads: the user-interface thread only.

#include "screens/listes/classes/MondeChoixCursusDePromo.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

class TMondeChoixCursusDePromoProgramme : public IMondeChoixCursusDePromo
{
public:
    explicit TMondeChoixCursusDePromoProgramme(const TContexteCursus& AContexte) : FContexte(AContexte) {}

    const TContexteCursus& Cursus() override { return FContexte; }
    bool ModeConsultation() override;
    int32_t LargeurFenetre() override;
    void DefinirLargeurFenetre(int32_t ALargeur) override;
    IPtr<IServiceRessourceCursus> ServiceRessourceCursus() override;
    bool ChoisirUnCursus(uint32_t& ANumeroCursus) override;
    QString NomPromotion(uint32_t ANumero) override;
    void Alerte(const QString& AMessage) override;

private:
    const TContexteCursus& FContexte;
};

// Opens the dialog over ABase for promotions that share the calendar; false, nothing shown,
// while no user is there.
bool ChoisirCursusDePromosProgramme(TBaseXiOV& ABase, const std::vector<uint32_t>& APromos, uint32_t ANumeroCalendrier);

} // namespace orv
