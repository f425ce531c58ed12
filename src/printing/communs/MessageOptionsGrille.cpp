/*
 * Builds the text that lists the suspended options and shows it in an information box. The option
 * mask is turned into lines by one function, and the display function calls it first and stops if
 * the text is empty, so both apply the same filter.
 */
#include "printing/communs/MessageOptionsGrille.h"

#include "controls/socle/MessageOzm.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QStringList>

namespace orv {

namespace {

// Indexed by the value of TypeOptionSuspendue: the order must match the enum's, or a line would
// name another option.
constexpr const char16_t* ClesOptionsSuspendues[NombreOptionsSuspendues] = {
    u"SupImpressionMsgOptionsIncompatiblesSuspendTitreNoSemaine",
    u"SupImpressionMsgOptionsIncompatiblesSuspendPeriodeCalendrier",
    u"SupImpressionMsgOptionsIncompatiblesSuspendReglette",
    u"SupImpressionMsgOptionsIncompatiblesSuspendJourPlanning",
    u"SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer",
    u"SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille",
    u"SupImpressionMsgOptionsIncompatiblesSuspendGroupementCCCA",
    u"SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties",
    u"SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours",
    u"SupImpressionMsgOptionsIncompatiblesSuspendGroupementRappel",
};

const QString RetourLigne = QStringLiteral("\r\n");

} // namespace

QString TMessageGrille::TexteInfoIncompatibiliteOptions(TypeOptionsSuspendues AOptsSuspendues, bool AActivationCFA)
{
    QStringList lignes;
    for (int m = 0; m < NombreOptionsSuspendues; ++m) {
        // Mask 0x44 has bits 2 and 6: the ruler's line is added, and the CCCA grouping's only if
        // AActivationCFA is true.
        if (((AOptsSuspendues >> m) & 1u) == 0)
            continue;
        if (TypeOptionSuspendue(m) == TypeOptionSuspendue::tosContenuGroupementCCCA && !AActivationCFA)
            continue;
        lignes << QStringLiteral("  - ") + Txt_(ClesOptionsSuspendues[m]);
    }
    // Tested after the filter: a mask holding only the CCCA grouping, without the CFA activation,
    // gives no text and not a heading alone.
    if (lignes.isEmpty())
        return {};
    return Txt_(u"SupImpressionMsgOptionsIncompatiblesCorps1") + RetourLigne + lignes.join(RetourLigne);
}

void TMessageGrille::AfficherInfoIncompatibiliteOptions(TypeOptionsSuspendues AOptsSuspendues, bool AActivationCFA)
{
    const QString texte = TexteInfoIncompatibiliteOptions(AOptsSuspendues, AActivationCFA);
    if (texte.isEmpty())
        return;
    // Through the hook itself: the box's width follows the text, which OzmMessage does not ask.
    TOzmMessage& hook = HookOzmMessage();
    // hook is a reference, so this installs the default for later callers too.
    if (!hook)
        hook = OzmMessageParDefaut();
    // Calling a copy keeps the callable intact if the hook is replaced while the box is open.
    const TOzmMessage proc = hook;
    (void)proc(true, texte, Txt_(u"SupImpressionMsgOptionsIncompatiblesTitre"), TOzMMsgDlgType::MDTInformation, MDBOK,
               nullptr, {}, 0, true, true);
}

} // namespace orv
