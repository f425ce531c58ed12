#include "app/administration/internal/OutilsListeUtilisateurs.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"

namespace orv::listeutilisateurs {

void Alerter(const QString& AMessage, const QString& ATitre)
{
    OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

QString FormaterAvec(const QString& AModele, const QString& AArgument)
{
    try {
        return Format(AModele, {TVarRec(AArgument)});
    } catch (const EConvertError&) {
        return AModele;
    }
}

bool FinSaisiePermetSuite(bool AValide, bool AVideAvant, TypeToucheDeValidation ATouche)
{
    const bool parSortie =
        (IndicateursSaisieDynamique() & SaisieParSortie) != 0 || ATouche == TypeToucheDeValidation::tvAucune;
    return AValide && AVideAvant && !parSortie;
}

} // namespace orv::listeutilisateurs
