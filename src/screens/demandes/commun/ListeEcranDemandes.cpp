#include "screens/demandes/commun/ListeEcranDemandes.h"

#include "controls/listeskinnee/AscenseurVListe.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

void PreparerListeDemandes(TSXSkinListe& AListe, int32_t AHauteurLigne)
{
    TOzMStringList* grille = AListe.Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    AListe.SetFixedRows(2);
    AListe.SetDefaultRowHeight(AHauteurLigne);
    AListe.SetNombreTris(1);
    // The key button, made before its hint, opens the list customisation dialog (wired below).
    AListe.SetAvecBouton(TBoutonListe::Cle, true);
    AListe.SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
}

} // namespace orv
