/*
 * Composes the messages that surround a change of courses: the question's ending that names the
 * weeks concerned, the warning about protected courses, the reasons for a refusal and the final
 * count. Two functions show their text through the dialogues; the other two only build it for the
 * caller. They hold no state of their own, and the counts and reasons come from the caller.
 */
#include "operations/cours/BilanOperationsCours.h"

#include "business/rubriques/EditabiliteCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

namespace {

const QString KCRLF = QStringLiteral("\r\n");

} // namespace

void AfficherBilanOperationCours(TContexteOperationsCours& AContexte, const TListeCours& ACoursFiche,
                                 uint32_t ANbTraites, uint32_t ANbTotal, bool AReselectionner, bool ASuppression,
                                 const QString& ARaison)
{
    // Done before the counts are looked at, so the sheet is reselected even when everything
    // succeeded and no message follows.
    if (AReselectionner)
        SelectionnerCoursDansFicheCours(AContexte, ACoursFiche, true, true);
    // A total of 0 also lands here, since 0 >= 0: with no reason given, nothing is shown.
    if (ANbTraites >= ANbTotal) {
        // Every course counted, yet the service gave a reason (a refusal the count does not show):
        // the reason alone.
        if (!ARaison.isEmpty())
            AContexte.Dialogues.Information(ARaison);
        return;
    }
    QString texte;
    // Nothing done has its own sentence without figures; otherwise 3 courses out of 5 end the text
    // with " (3 / 5).".
    if (ANbTraites == 0)
        texte = ASuppression ? Txt_(u"SupConstAucun_cours_na_pu_être_supprimé_!10") : Txt_(u"SupAffCoursAucunCoursEtreModifie");
    else
        texte = (ASuppression ? Txt_(u"SupAffCoursCoursSupprimes") : Txt_(u"SupAffCoursCoursModifies")) +
                QStringLiteral(" (") + QString::number(ANbTraites) + QStringLiteral(" / ") +
                QString::number(ANbTotal) + QStringLiteral(").");
    if (!ARaison.isEmpty())
        texte += KCRLF + ARaison;
    AContexte.Dialogues.Information(texte);
}

void AfficherAvertissementCoursProteges(IDialoguesOperationsCours& ADialogues, int32_t ANbProteges,
                                        const QString& AComplement)
{
    // Zero or a negative count shows nothing, and AComplement is then dropped too.
    if (ANbProteges <= 0)
        return;
    QString texte;
    if (ANbProteges == 1)
        texte = Txt_(u"SupAffCoursProtegeAucuneModifAffectee");
    else
        texte = Txt_(u"SupConstAttention_:3") + QLatin1Char(' ') + Txt_(u"SupConstVous_navez_pas_de_droit_daccés_sur8") +
                QLatin1Char(' ') + QString::number(ANbProteges) + QLatin1Char(' ') +
                Txt_(u"SupAffCoursDesCoursProtegesAucuneModifAffectees");
    if (!AComplement.isEmpty())
        texte += KCRLF + AComplement;
    ADialogues.Information(texte);
}

void CompleterTexteDomaineFicheCours(const TContexteOperationsCours& AContexte, QString& ATexte)
{
    const TypeDomaine traitement = AContexte.Parametres.DomaineTraitement();
    // Without a sheet the week set is empty, so the test below fails and the question simply ends
    // with " ?".
    const TypeDomaine cumul = AContexte.Fiche ? AContexte.Fiche->EditabiliteFiche.CumulDomaineCours : DomaineVide;
    // Weeks of the sheet outside the processing weeks: the question says which weeks it works on.
    if ((cumul.Masquee() & ~traitement.Masquee()) != 0)
        ATexte += QLatin1Char(' ') + Txt_(u"SupAffCoursSurLesSemainesActives") + QStringLiteral(" (") +
                  QString::number(traitement.NombreSemaines()) + QStringLiteral(") ?");
    else
        ATexte += QStringLiteral(" ?");
}

// ARaisons is a set of bits, so several reasons can be listed under one heading.
QString TexteRefusModificationCours(uint8_t ARaisons, uint32_t ANbRefuses, uint32_t ANbTotal)
{
    // With no refusal the text is empty whatever the bits say, so a caller can test it for
    // emptiness.
    if (ANbRefuses == 0)
        return {};
    QString texte;
    // The order of the cases matters: 1 refused of 1 speaks of this course, 2 of 2 of no course, 1
    // of 4 of one course, and 3 of 4 gives the number. Testing for all refused first would take
    // the single course as well.
    if (ANbTotal == 1)
        texte = QStringLiteral("Ce cours ne sera pas modifié pour les raisons suivantes :");
    else if (ANbRefuses >= ANbTotal)
        texte = QStringLiteral("Aucun cours ne sera pas modifié pour les raisons suivantes :");
    else if (ANbRefuses == 1)
        texte = QStringLiteral("Un cours ne sera pas modifié pour les raisons suivantes :");
    else
        texte = Format(QStringLiteral("%0:d cours ne seront pas modifiés pour les raisons suivantes :"),
                       {int32_t(ANbRefuses)});
    texte += KCRLF;
    // Each bit adds its own line, in this fixed order; with none of the three set, the heading
    // stands alone.
    if (ARaisons & KRefusProtege)
        texte += QStringLiteral("- vous devez avoir accès au cours") + KCRLF;
    if (ARaisons & KRefusDroit)
        texte += QStringLiteral("- vos droits utilisateurs doivent vous permettre la modification") + KCRLF;
    if (ARaisons & KRefusPeriodeCloturee)
        texte += QStringLiteral("- le cours ne doit pas être totalement inclus dans la période clôturée") + KCRLF;
    return texte;
}

} // namespace orv
