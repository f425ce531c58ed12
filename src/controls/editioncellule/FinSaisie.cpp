#include "controls/editioncellule/FinSaisie.h"

#include "controls/editioncellule/ToucheValidation.h"

#include "controls/socle/MessageOzm.h"

#include <utility>

namespace orv {

TFinSaisie::TFinSaisie() : FTest(ValiderSurEntree) {}

void TFinSaisie::DefinirTest(TypeFctTestToucheDeValidation ATest)
{
    FTest = ATest ? std::move(ATest) : TypeFctTestToucheDeValidation(ValiderSurEntree);
}

bool TFinSaisie::Tester(int ATouche, Qt::KeyboardModifiers AShift, bool AEstAGauche, bool AEstADroite)
{
    return FTest(ATouche, AShift, AEstAGauche, AEstADroite, ToucheFinale);
}

void TFinSaisie::ValiderParTouche(bool AObligatoireEtVide)
{
    if (!AObligatoireEtVide)
        IndicateursSaisieDynamique() |= SaisieTerminee | SaisieParToucheValidation;
}

void TFinSaisie::Annuler()
{
    IndicateursSaisieDynamique() |= SaisieAnnulee;
}

void TFinSaisie::Quitter(bool AObligatoireEtVide)
{
    if (IndicateursSaisieDynamique() == 0)
        IndicateursSaisieDynamique() |= AObligatoireEtVide
                                            ? SaisieAnnulee
                                            : SaisieTerminee | SaisieParToucheValidation | SaisieParSortie;
    AnnulerSiObligatoireVide(AObligatoireEtVide);
}

void TFinSaisie::Terminer(bool AValider, bool AObligatoireEtVide)
{
    if (!AValider || AObligatoireEtVide)
        IndicateursSaisieDynamique() |= SaisieAnnulee;
    else
        IndicateursSaisieDynamique() |= SaisieTerminee | SaisieParToucheValidation | SaisieParSortie;
}

void TFinSaisie::AnnulerSiObligatoireVide(bool AObligatoireEtVide)
{
    if (AObligatoireEtVide && (IndicateursSaisieDynamique() & SaisieParSortie))
        IndicateursSaisieDynamique() = SaisieAnnulee;
}

void TFinSaisie::SignalerErreur(const QString& AMessage)
{
    IndicateursSaisieDynamique() |= SaisieErreurAffichee;
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

} // namespace orv
