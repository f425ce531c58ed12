/*
 * Turns an absence's template numbers, duration and justified mark into displayed text, and finds
 * which medium a column stands for. Template names come from the world at each call; nothing is
 * kept between calls.
 */
#include "screens/listes/etudiants/TextesAbsenceEleve.h"

#include "domain/eleves/AbsenceEleve.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <cmath>

namespace orv {

QString TexteModelesMessage(const IMondeListesEtudiants& AMonde, const TypeAbsenceEleve& AAbsence,
                            TypeMediaMessage AMedia, bool AAvecLibelles)
{
    const bool lettre = AMedia == TypeMediaMessage::MM_Lettre;
    // Trimmed so that a label made of spaces counts as no template.
    QString texte = (lettre ? AMonde.LibelleLettreType(AAbsence.NumeroLettreTypeEleve)
                            : AMonde.LibelleSMSType(AAbsence.NumeroSMSTypeEleve))
                        .trimmed();
    if (AAvecLibelles && !texte.isEmpty())
        texte += QStringLiteral(" (modèle Etudiant)");
    const QString parents = (lettre ? AMonde.LibelleLettreType(AAbsence.NumeroLettreTypeResponsable)
                                    : AMonde.LibelleSMSType(AAbsence.NumeroSMSTypeResponsable))
                                .trimmed();
    if (!parents.isEmpty()) {
        // The separator goes in only when a student's template precedes: "A, B" for both, plain
        // "B" for the parents' alone.
        texte = texte.isEmpty() ? parents : texte + QStringLiteral(", ") + parents;
        if (AAvecLibelles) {
            texte += QStringLiteral(" (modèle Parents)");
            while (!texte.isEmpty() && texte.front().isSpace())
                texte.remove(0, 1);
        }
    }
    if (!texte.trimmed().isEmpty())
        return texte;
    if (!AAvecLibelles)
        return QStringLiteral("Aucun");
    return lettre ? QStringLiteral("Sélectionner la lettre type à envoyer")
                  : QStringLiteral("Sélectionner le SMS type à envoyer");
}

QString TexteDureeAbsence(TDateTime ADuree, bool ATiretSiNul)
{
    // Whole minutes of the duration, rounded to the nearest.
    const auto minutes = int64_t(std::llround(ADuree.Valeur() * 24.0 * 60.0));
    // Tested after rounding, so a duration of 20 seconds also gives the dash.
    if (minutes == 0 && ATiretSiNul)
        return QStringLiteral("    -");
    // A duration of 1.125 days is 1620 minutes, passed on as 27 hours and 0 minutes.
    return HeureMinutesEnTexte(int32_t(minutes / 60), int32_t(minutes % 60), false);
}

QString TexteJustification(bool AReglee)
{
    return AReglee ? QStringLiteral("Oui") : QStringLiteral("Non");
}

bool AuMoinsUneAbsenceAvecModele(const IMondeListesEtudiants& AMonde, const std::vector<uint32_t>& AAbsences,
                                 TypeMediaMessage AMedia)
{
    for (uint32_t n : AAbsences) {
        TypeAbsenceEleve a;
        // An absence that can no longer be read is skipped, and the search goes on with the next.
        if (!AMonde.AbsenceEleve(n, a))
            continue;
        // Judged on the numbers, not the labels: a template whose label is empty counts here,
        // though TexteModelesMessage shows nothing for it.
        if (AMedia == TypeMediaMessage::MM_Lettre ? a.NumeroLettreTypeEleve != 0 || a.NumeroLettreTypeResponsable != 0
                                                  : a.NumeroSMSTypeEleve != 0 || a.NumeroSMSTypeResponsable != 0)
            return true;
    }
    return false;
}

// AMedia is left untouched when the column matches neither name.
bool MediaDeColonne(const QString& ANomColonne, const QString& ALettre, const QString& ASms, TypeMediaMessage& AMedia)
{
    if (ANomColonne == ALettre)
        AMedia = TypeMediaMessage::MM_Lettre;
    else if (ANomColonne == ASms)
        AMedia = TypeMediaMessage::MM_SMS;
    else
        return false;
    return true;
}

} // namespace orv
