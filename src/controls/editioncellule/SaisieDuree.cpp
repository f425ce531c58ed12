#include "controls/editioncellule/SaisieDuree.h"

#include "controls/editioncellule/BoucleSaisie.h"
#include "controls/editioncellule/ChampsSaisieDuree.h"
#include "platform/rtl/Possede.h"

#include <QRect>

#include <algorithm>
#include <memory>

namespace orv {

bool SaisirDuree(QWidget* AProprietaire, const QRect& ARect, bool AAutoSelect, bool AEnCentiemes,
                 int32_t ATailleBordure, int32_t AMin, int32_t AMax, int32_t& ADuree)
{
    auto editeur = FairePossede<TChampsSaisieDuree>(AProprietaire, ATailleBordure, AMin,
                                                    std::min(AMax, DureeMaxSaisie), AEnCentiemes);
    {
        TBoucleSaisie boucle(editeur.get(), editeur.get());
        editeur->setText(editeur->TexteDuree(ADuree));
        editeur->SetAutoSelect(AAutoSelect);
        editeur->OnInvalidEntry = [](TOzMEdit* AEditeur) {
            static_cast<TChampsSaisieDuree*>(AEditeur)->SignalerDureeInvalide();
        };
        editeur->Move(ARect);
        IndicateursSaisieDynamique() = 0;
        boucle.Executer();
        editeur->hide();
    }
    const uint32_t fin = IndicateursSaisieDynamique();
    if ((fin & (SaisieAnnulee | SaisieErreurAffichee)) || !(fin & SaisieTerminee))
        return false;
    ADuree = editeur->DureeDuTexte();
    return true;
}

} // namespace orv
