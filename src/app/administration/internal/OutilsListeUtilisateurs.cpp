/*
 * Shows the administration alerts, with OK as their only button, and decides whether an input may
 * continue in the next cell.
 */
#include "app/administration/internal/OutilsListeUtilisateurs.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/MessageOzm.h"

namespace orv::listeutilisateurs {

void Alerter(const QString& AMessage, const QString& ATitre)
{
    OzmMessage(true, AMessage, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void AlerterPourUtilisateur(const QString& AMessage, const QString& ANomUtilisateur)
{
    Alerter(AMessage + QStringLiteral(" '") + ANomUtilisateur + QStringLiteral("' !"));
}

bool FinSaisiePermetSuite(bool AValide, bool AVideAvant, TypeToucheDeValidation ATouche)
{
    // Either sign is enough: the shared input flags, or no validation key. A validated input in an
    // empty cell thus stops on tvAucune.
    const bool parSortie =
        (IndicateursSaisieDynamique() & SaisieParSortie) != 0 || ATouche == TypeToucheDeValidation::tvAucune;
    return AValide && AVideAvant && !parSortie;
}

} // namespace orv::listeutilisateurs
