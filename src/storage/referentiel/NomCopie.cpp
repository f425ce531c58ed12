/*
 * Builds copy names by always starting again from the stored origin, so shortening one candidate
 * never carries over to the next. InitialiserNomCopie must run first, as it sets the limits and
 * puts the try count back to 0.
 */
#include "storage/referentiel/NomCopie.h"

#include "storage/referentiel/EchecsArticlesInitiaux.h"

namespace orv {

void TNomCopie::InitialiserNomCopie(const QString& AOrigine, const QString& ADossier, bool ASansMention,
                                    uint32_t AEssaisMax, int32_t ALongueurMax, const QString& AExtension)
{
    FOrigine = AOrigine;
    FDossier = ADossier;
    FExtension = AExtension;
    FEssai = 0;
    FEssaisMax = AEssaisMax;
    FLongueurMax = ALongueurMax;
    FMention = ASansMention ? QString()
                            : QStringLiteral(" - ") + TexteOuDefaut(u"SupConstCopieDe", QStringLiteral("Copie de"))
                                  + QStringLiteral(" ");
}

void TNomCopie::NomCopieSuivant(QString& ANom)
{
    ++FEssai;
    if (FLongueurMax < FMention.size() + 4) {
        ANom.clear();
        return;
    }
    QString suffixe = FMention;
    if (FMention.isEmpty() || FEssai > 1)
        suffixe += QStringLiteral(" (%1)").arg(FEssai);
    QString origine = FOrigine;
    // With a limit of 30, a 28-character origin and the suffix " (1)", the excess is 2 and the
    // origin keeps 26 characters.
    const qsizetype exces = origine.size() + suffixe.size() - FLongueurMax;
    if (exces > 0)
        origine.chop(std::min(exces, origine.size()));
    ANom = (origine + suffixe).trimmed();
}

} // namespace orv
