/*
 * Keeps one process-wide record of option texts and numbers, fills it at start-up and turns its
 * colour texts into integers on request. The start-up function resets the record first and loads
 * the option file only when asked, through the wrapper whose BindOptions ties each listed field to
 * a key of the same name. Readers then pass a field's text with its built-in text, so a bad entry
 * costs a warning and not a failure.
 */
#include "screens/planning/grille/OptionsGrilleDebug.h"

#include <QLoggingCategory>

namespace orv {

namespace {
Q_LOGGING_CATEGORY(LogOptionsGrilleDebug, "orv.options")

// "$hex", "0xhex" or a decimal number, as the run-time library's conversion reads them.
bool LireEntierCouleur(const QString& ATexte, int32_t& AValeur)
{
    const QString t = ATexte.trimmed();
    bool ok = false;
    qint64 v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    // Both signed and unsigned 32-bit readings are accepted: "$FFFFFFFF" is 4294967295, passes and
    // becomes -1 in the cast below, as does the decimal "-1". 4294967296 is refused.
    if (!ok || v < INT32_MIN || v > qint64(UINT32_MAX))
        return false;
    AValeur = int32_t(uint32_t(v));
    return true;
}
} // namespace

TypeOptionsGrilleDebug& OptionsGrilleDebug()
{
    static TypeOptionsGrilleDebug options;
    return options;
}

int32_t CouleurOptionGrilleDebug(const QString& ACle, const QString& ATexte, const QString& ADefaut)
{
    // LireEntierCouleur writes only on success, so the result stays 0 if ADefaut cannot be read
    // either.
    int32_t v = 0;
    if (LireEntierCouleur(ATexte, v))
        return v;
    // The three-argument arg() substitutes in one pass, so a "%2" inside the hand-edited text is
    // not replaced in its turn.
    qCWarning(LogOptionsGrilleDebug).noquote()
        << QStringLiteral("Options Grille OV Debug : la couleur « %1 » de %2 n'est pas un nombre, %3 est utilisée")
               .arg(ATexte, ACle, ADefaut);
    (void)LireEntierCouleur(ADefaut, v);
    return v;
}

TOptionsWrapperGrilleDebug::TOptionsWrapperGrilleDebug()
{
    FNomOptions = QStringLiteral("Options Grille OV Debug");
}

void TOptionsWrapperGrilleDebug::BindOptions(TypeModeLiaison AMode)
{
    // An untouched instance supplies the default of each key, whatever the live record holds by
    // then.
    static const TypeOptionsGrilleDebug d;
    TypeOptionsGrilleDebug& o = OptionsGrilleDebug();
    const QString rien;
// The field's name is also its key: renaming a field renames the key in the option file, and a new
// field needs its own line here to be bound.
#define ORV_LIER_OPTION_GRILLE(champ) Bind(QStringLiteral(#champ), o.champ, d.champ, rien, AMode)
    ORV_LIER_OPTION_GRILLE(AACouleurDebugActif);
    ORV_LIER_OPTION_GRILLE(COULEUR_FOND_GRILLE);
    ORV_LIER_OPTION_GRILLE(COULEUR_LIGNES_GRILLE);
    ORV_LIER_OPTION_GRILLE(COULEUR_LIGNES_GRILLE_SECONDAIRE);
    ORV_LIER_OPTION_GRILLE(INDISPO_PERIODETOTALE);
    ORV_LIER_OPTION_GRILLE(INDISPO_PERIODEPARTIELLE);
    ORV_LIER_OPTION_GRILLE(INDISPO_VOEUXTOTALE);
    ORV_LIER_OPTION_GRILLE(INDISPO_VOEUXPARTIELLE);
    ORV_LIER_OPTION_GRILLE(COULEUR_FOND_GRILLE_DIAG);
    ORV_LIER_OPTION_GRILLE(COULEUR_LIGNES_GRILLE_DIAG);
    ORV_LIER_OPTION_GRILLE(COULEUR_LIGNES_GRILLE_SECONDAIRE_DIAG);
    ORV_LIER_OPTION_GRILLE(INDISPO_PERIODETOTALE_DIAG);
    ORV_LIER_OPTION_GRILLE(INDISPO_PERIODEPARTIELLE_DIAG);
    ORV_LIER_OPTION_GRILLE(INDISPO_VOEUXTOTALE_DIAG);
    ORV_LIER_OPTION_GRILLE(INDISPO_VOEUXPARTIELLE_DIAG);
    ORV_LIER_OPTION_GRILLE(COULEUR_MIJOURNEE);
    ORV_LIER_OPTION_GRILLE(COULEUR_PAUSEDEJEUNER);
    ORV_LIER_OPTION_GRILLE(COULEUR_PAUSE);
    ORV_LIER_OPTION_GRILLE(MARGE_LIGNES_SPECIALES);
    ORV_LIER_OPTION_GRILLE(COULEUR_FOND_ONGLET);
    ORV_LIER_OPTION_GRILLE(COULEUR_HACHURE_ONGLET);
    ORV_LIER_OPTION_GRILLE(COULEUR_SOUS_ONGLET);
    ORV_LIER_OPTION_GRILLE(COULEUR_MEILLEURE_PLACE);
    ORV_LIER_OPTION_GRILLE(ROGNER_MARGE_DIAGNOSTIC);
    ORV_LIER_OPTION_GRILLE(ROGNER_MEILLEURE_PLACE);
#undef ORV_LIER_OPTION_GRILLE
}

void InitialiserOptionsGrilleDebug(bool ADebugLibrairies)
{
    // Assigned in place, so references already obtained from OptionsGrilleDebug() remain valid and
    // see the new values.
    OptionsGrilleDebug() = TypeOptionsGrilleDebug();
    if (ADebugLibrairies)
        TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperGrilleDebug>();
}

} // namespace orv
