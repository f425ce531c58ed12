#pragma once
// One-call inputs over the ready-made selection boxes: enter an integer or a value, pick a
// label (with hints or pictures), several labels, or a string. Each opens its box beside the
// rectangle of the asking control, with the caller's control (may be null) above the list,
// waits for the choice and frees the box.

#include "controls/selection/OptionsSelec.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

class TSXbsSkinData;
using TTableauEntiers = std::vector<int32_t>;

class TSaisieStd
{
public:
    using TMethodeStr = std::function<QString(int32_t)>;

    // The skin data the boxes wear: the skin manager's default one, none without a manager.
    static TSXbsSkinData* SkinData();

    // A value from AMin to AMax, after a special first row when APremierSpecial is set (which
    // answers AMin - 1); the cancel value when cancelled.
    static int32_t SaisirValeur(const QString& ATitre, int32_t AMin, int32_t AMax, int32_t ADefaut, int32_t AAnnulation,
                                const QRect& ARectProtege, const TMethodeStr& AMethodeStr,
                                const QString& APremierSpecial = {}, QWidget* AControleParallele = nullptr);
    // Several values; answers the chosen item positions (from 0).
    static TTableauEntiers SaisirValeurs(const QString& ATitre, int32_t AMin, int32_t AMax,
                                         const TTableauEntiers& APreselection, TOptionsSelec AOptions,
                                         const QRect& ARectProtege, const TMethodeStr& AMethodeStr,
                                         const QString& APremierSpecial = {}, QWidget* AControleParallele = nullptr);
    // SaisirValeur with the integers written in decimal.
    static int32_t SaisirEntier(const QString& ATitre, int32_t AMin, int32_t AMax, int32_t ADefaut, int32_t AAnnulation,
                                const QRect& ARectProtege, const QString& APremierSpecial = {},
                                QWidget* AControleParallele = nullptr);
    // The chosen label's position, or the cancel value.
    static int32_t SaisirEnumeration(const QString& ATitre, const QStringList& ALabels, int32_t ADefaut,
                                     int32_t AAnnulation, const QRect& ARectProtege, QWidget* AControleParallele = nullptr);
    // Several labels; without AValiderSansChangement "Valider" waits for a change.
    static TTableauEntiers SaisirMultiEnumerations(const QString& ATitre, const QStringList& ALabels,
                                                   const TTableauEntiers& APreselection, bool AValiderSansChangement,
                                                   TOptionsSelec AOptions, const QRect& ARectProtege,
                                                   QWidget* AControleParallele = nullptr);
    static int32_t SaisirEnumerationAvecHints(const QString& ATitre, const QStringList& ALabels, const QStringList& AHints,
                                              int32_t ADefaut, int32_t AAnnulation, const QRect& ARectProtege,
                                              QWidget* AControleParallele = nullptr);
    static int32_t SaisirEnumerationAvecDessin(const QString& ATitre, const QStringList& ALabels,
                                               const std::vector<QImage>& AGraphics, int32_t ADefaut, int32_t AAnnulation,
                                               const QRect& ARectProtege, QWidget* AControleParallele = nullptr);
    static int32_t SaisirString(const QString& ATitre, const QStringList& ALabels, int32_t ADefaut, int32_t AAnnulation,
                                const QRect& ARectProtege, QWidget* AControleParallele = nullptr);
};

} // namespace orv
