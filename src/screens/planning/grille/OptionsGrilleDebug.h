#pragma once
// The developers' overrides of the course grids' colours, of the margin of the break lines and of the
// two trimming percentages of the diagnosis, one process-wide record, and the wrapper that binds
// it to the option file "Options Grille OV Debug.xml". The course grid options read the record
// whenever they compute their colours (TOptionsGrilleCours::Actualiser).
//
//   if (OptionsGrilleDebug().AACouleurDebugActif) ...
//
// Threads: the user-interface thread only.

#include "runtime/options/OptionsWrapper.h"

#include <QString>

#include <cstdint>

namespace orv {

// Colours are texts as the option file holds them: "$BBGGRR" (hexadecimal) or a decimal number.
struct TypeOptionsGrilleDebug
{
    bool AACouleurDebugActif = false;
    QString COULEUR_FOND_GRILLE = QStringLiteral("$F2F9FF");
    QString COULEUR_LIGNES_GRILLE = QStringLiteral("$474747");
    QString COULEUR_LIGNES_GRILLE_SECONDAIRE = QStringLiteral("$474747");
    QString INDISPO_PERIODETOTALE = QStringLiteral("$7979d4");
    QString INDISPO_PERIODEPARTIELLE = QStringLiteral("$7979d4");
    QString INDISPO_VOEUXTOTALE = QStringLiteral("$84c984");
    QString INDISPO_VOEUXPARTIELLE = QStringLiteral("$84c984");
    QString COULEUR_FOND_GRILLE_DIAG = QStringLiteral("$808080");
    QString COULEUR_LIGNES_GRILLE_DIAG = QStringLiteral("$000000");
    QString COULEUR_LIGNES_GRILLE_SECONDAIRE_DIAG = QStringLiteral("$000000");
    QString INDISPO_PERIODETOTALE_DIAG = QStringLiteral("$7979d4");
    QString INDISPO_PERIODEPARTIELLE_DIAG = QStringLiteral("$7979d4");
    QString INDISPO_VOEUXTOTALE_DIAG = QStringLiteral("$84c984");
    QString INDISPO_VOEUXPARTIELLE_DIAG = QStringLiteral("$84c984");
    QString COULEUR_MIJOURNEE = QStringLiteral("$9540b5");
    QString COULEUR_PAUSEDEJEUNER = QStringLiteral("$52e252");
    QString COULEUR_PAUSE = QStringLiteral("$17d2f4");
    int32_t MARGE_LIGNES_SPECIALES = 1;
    QString COULEUR_FOND_ONGLET = QStringLiteral("$808080");
    QString COULEUR_HACHURE_ONGLET = QStringLiteral("$808080");
    QString COULEUR_SOUS_ONGLET = QStringLiteral("$d8d8d8");
    QString COULEUR_MEILLEURE_PLACE = QStringLiteral("$FFFFFF");
    int32_t ROGNER_MARGE_DIAGNOSTIC = 25;
    int32_t ROGNER_MEILLEURE_PLACE = 15;

    bool operator==(const TypeOptionsGrilleDebug&) const = default;
};

// The process-wide record.
TypeOptionsGrilleDebug& OptionsGrilleDebug();

// The colour of a text of the record. A text that is not a number (hand-edited file) gives the
// colour of ADefaut, the key's built-in text, and a warning naming the key goes to the log
// ("orv.options"): a bad file must not stop every course grid from painting.
int32_t CouleurOptionGrilleDebug(const QString& ACle, const QString& ATexte, const QString& ADefaut);

class TOptionsWrapperGrilleDebug : public TOptionsWrapper
{
public:
    TOptionsWrapperGrilleDebug();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperGrilleDebug"); }

protected:
    void BindOptions(TypeModeLiaison AMode) override;
};

// Start-up: the built-in values, then, when the libraries' debug switch is on, those of the
// option file.
void InitialiserOptionsGrilleDebug(bool ADebugLibrairies);

} // namespace orv
