#pragma once
// TMondeListePonderationsProgramme: the weightings page's world over the open base: its weighting
// table, the user's access mode, the confirmed deletion of the weighting routines and the
// program's weighting entry dialog.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/parametres/ponderations/MondeListePonderations.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TDialogueSaisiePonderation;

class TMondeListePonderationsProgramme final : public THoteEcranProgramme<IMondeListePonderations>
{
public:
    // The base outlives the world.
    explicit TMondeListePonderationsProgramme(TBaseXiOV& ABase);
    ~TMondeListePonderationsProgramme() override;

    TXiPonderation& TablePonderations() override;
    bool Consultation() override;
    bool SupprimerPonderations(const std::vector<uint32_t>& APonderations) override;
    IDialogueSaisiePonderation& SaisiePonderation() override;

private:
    TBaseXiOV& FBase;
    Possede<TDialogueSaisiePonderation> FSaisie;
};

} // namespace orv
