#pragma once
// The boxes that pick among fixed labels: plain, with a hint per label, or with a picture drawn
// before each label. Each sizes its column to its widest label.

#include "controls/selection/SXSelec.h"

#include <QImage>
#include <QStringList>

#include <vector>

namespace orv {

class TSXSelecEnum : public TSXSelec
{
public:
    TSXSelecEnum(QWidget* AOwner, const QStringList& ALabels, const QRect& ARectProtege, TSXbsSkinData* ASkinData,
                 const QString& ATitre);

    const QStringList& Labels() const { return FLabels; }

protected:
    QString GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush, QRect& ARect,
                     uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    // The width of the widest label, plus AExtra(i) for label i.
    int32_t LargeurLabels(const std::function<int32_t(int32_t)>& AExtra) const;

    QStringList FLabels;
};

class TSXSelecEnumAvecHints : public TSXSelecEnum
{
public:
    TSXSelecEnumAvecHints(QWidget* AOwner, const QStringList& ALabels, const QStringList& AHints,
                          const QRect& ARectProtege, TSXbsSkinData* ASkinData, const QString& ATitre);

protected:
    // Row r (from 1 for the first item, as the box asks hints) shows hint r - 1.
    QString GetHint(int32_t ACol, int32_t ARow) override;

private:
    QStringList FHints;
};

class TSXSelecEnumAvecDessin : public TSXSelecEnum
{
public:
    // One picture per label; a null picture draws none.
    TSXSelecEnumAvecDessin(QWidget* AOwner, const QStringList& ALabels, const std::vector<QImage>& AGraphics,
                           const QRect& ARectProtege, TSXbsSkinData* ASkinData, const QString& ATitre);

protected:
    QString GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush, QRect& ARect,
                     uint32_t& AFormat, int32_t ANoGroupeColonnes) override;
    bool DessinerCellule(int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas, const QRect& ARect) override;

private:
    std::vector<QImage> FGraphics;
};

} // namespace orv
