/*
 * Builds candidate names for a copy from an origin, an optional translated mention and a try
 * number, within a maximum length. InitialiserNomCopie sets the state that each NomCopieSuivant
 * call then advances by one try.
 */
#include "domain/referentiel/NomCopie.h"

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

QString SansBlancsNiControles(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= 32)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

void TNomCopie::InitialiserNomCopie(const QString& ANomOrigine, const QString& ANomRepertoire,
                                    const QString& ANomExtension, int32_t ATailleMaxi, int32_t ANombreMaxEssai,
                                    bool ASansMention)
{
    FNomOrigine = ANomOrigine;
    FNomRepertoire = ANomRepertoire;
    FNomExtension = ANomExtension;
    FEssai = 0;
    FTailleMaxi = ATailleMaxi;
    FNombreMaxEssai = ANombreMaxEssai;
    FChaineCopie = ASansMention ? QString() : QStringLiteral(" - ") + Txt_(u"SupConstCopieDe") + QStringLiteral(" ");
}

void TNomCopie::NomCopieSuivant(QString& ANom)
{
    ANom.clear();
    // Counted before the early return, so a loop that gets only empty names still runs out of
    // tries.
    ++FEssai;
    if (FNomOrigine.isEmpty() || FTailleMaxi < FChaineCopie.size() + 4)
        return;
    QString suffixe = FChaineCopie;
    // With the mention, the first try carries no number; numbering then starts at 2.
    if (FChaineCopie.isEmpty() || FEssai > 1)
        suffixe += QStringLiteral(" (%1)").arg(FEssai);
    QString origine = FNomOrigine;
    // "Séquence 1" (10) plus " - Copie de  (2)" (16) against 20 gives 6, leaving "Séqu".
    const qsizetype exces = origine.size() + suffixe.size() - FTailleMaxi;
    if (exces > 0)
        origine.chop(std::min(exces, origine.size()));
    ANom = SansBlancsNiControles(origine + suffixe);
}

} // namespace orv
