#pragma once
// TChampImportSalle: a room, possibly preceded by its room group between angle brackets
// ("<Sciences> Labo 2"): the string rule, then the text split into the group and the room.

#include "exchange/champs/ChampImportString.h"

namespace orv {

class TChampImportSalle : public TChampImportString
{
public:
    using TChampImportString::TChampImportString;
    ~TChampImportSalle() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    void InitialiserValeur() override;

    const QString& Groupe() const { return FGroupe; }
    const QString& Salle() const { return FSalle; }

    // The trimmed text is the room, with no group; a text that begins with "<" and holds a ">"
    // gives the trimmed text between them as group and the trimmed text after the ">" (at most
    // 255 characters) as room.
    static void DecomposerSalle(const QString& ATexte, QString& AGroupe, QString& ASalle);

private:
    QString FGroupe;
    QString FSalle;
};

} // namespace orv
