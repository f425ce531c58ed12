#include "controls/editioncellule/SaisieDateListe.h"

#include "controls/editioncellule/BoucleSaisie.h"
#include "controls/editioncellule/ChampsSkinSaisieDate.h"

#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/socle/Canevas.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <QRect>

#include <memory>

namespace orv {

bool SaisirDateDansListe(TOzMCustomAbstractList* AListe, const QRect& ARect, bool ASaisieObligatoire,
                         TDateTime ADateMin, TDateTime ADateMax, bool AAvecBouton,
                         const TypeFctTestToucheDeValidation& AFctTest, TypeToucheDeValidation& AToucheFinale,
                         TDateTime& ADate)
{
    // Owned here rather than by the list, so that it goes on every path, an exception included.
    auto editeur = FairePossede<TChampsSkinSaisieDate>(AListe->viewport());
    editeur->setFont(AListe->Canevas() ? AListe->Canevas()->Police : AListe->font());
    if (ADateMin.Valeur() > 0)
        editeur->SetMinDate(ADateMin);
    if (ADateMax.Valeur() > 0)
        editeur->SetMaxDate(ADateMax);
    editeur->InitDate(ADate.PartieDate());
    editeur->SetAvecBoutonDeroulant(AAvecBouton);
    editeur->SetSaisieObligatoire(ASaisieObligatoire);
    editeur->DefinirTest(AFctTest);
    uint32_t fin = 0;
    {
        TBoucleSaisie boucle(editeur.get(), editeur.get());
        editeur->Move(ARect);
        boucle.Executer();
        editeur->hide();
        fin = IndicateursSaisieDynamique();
        AToucheFinale = editeur->ToucheFinale();
    }
    if ((fin & (SaisieAnnulee | SaisieErreurAffichee)) || !(fin & SaisieTerminee))
        return false;
    ADate = editeur->Date().PartieDate();
    return true;
}

} // namespace orv
