/*
 * Sets the recipients and the default texts of the statement mails in the options it is given,
 * replacing what they held for these three kinds. One set of texts serves every student, because
 * the name goes in as a tag.
 */
#include "screens/impression/absences/TextesEmailReleveAbsence.h"

#include "printing/aides/BalisesImpression.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"

namespace orv {

void AppliquerTextesEmailReleveAbsence(TOptionsEmailOV& AOptions)
{
    AOptions.DestinatairesDisponibles = BitDestinataire(impDestEleve) | BitDestinataire(impDestResponsableEtudiant) |
                                        BitDestinataire(impDestAutre);
    // The chosen recipient must be one of those made available just above.
    AOptions.SetDestinataires(BitDestinataire(impDestEleve));
    const QString balise = TImpBalise::GetTexteBaliseType(TypeImpBalise::BaliseImpNomEleve);
    const QString nomImprimable = QStringLiteral("Relevé absences ") + balise;
    AOptions.SetTextesDeDestinataire(impDestEleve, LoadResString(EcrImpAbsenceReleve_RS_TitreEmailReleveAbs),
                                     LoadResString(EcrImpAbsenceReleve_RS_IntroductionEmailReleveAbs), nomImprimable);
    // The loaded text stops before the name, so the space is added here, and the body's full stop
    // after the tag.
    const QString objet = LoadResString(EcrImpAbsenceReleve_RS_TitrEmailRespReleveAbs) + QStringLiteral(" ") + balise;
    const QString contenu = LoadResString(EcrImpAbsenceReleve_RS_IntroductionEmailRespReleveAbs) +
                            QStringLiteral(" ") + balise + QStringLiteral(".");
    // Both kinds read about the student in the third person, so they share one wording.
    for (TypeEmailDestinataireImp dest : {impDestResponsableEtudiant, impDestAutre})
        AOptions.SetTextesDeDestinataire(dest, objet, contenu, nomImprimable);
}

} // namespace orv
