#pragma once
// TSXbsSkinColorDialog: the program's colour picker. Execute shows the skinned colour window
// (FenetreCouleur.h) on Color; confirmed, Color takes the chosen colour and the twelve custom
// colours are kept for the next Execute; cancelled, both stay as they were.
//
//   TSXbsSkinColorDialog choix;
//   choix.SetColor(ressource.Couleur);
//   if (choix.Execute(skin))
//       ressource.Couleur = choix.Color();

#include <QList>

#include <cstdint>

namespace orv {

class TSXbsSkinData;

class TSXbsSkinColorDialog
{
public:
    static constexpr int KNombrePersonnalisees = 12;

    TSXbsSkinColorDialog();

    // Colours as the program stores them (red in the low byte); black at first.
    int32_t Color() const { return FColor; }
    void SetColor(int32_t ACouleur) { FColor = ACouleur; }
    TSXbsSkinData* SkinData() const { return FSD; }
    const QList<int32_t>& CustomColorValues() const { return FCustomColorValues; }
    int CustomColorValuesCount() const { return FCustomColorValuesCount; }

    bool Execute(TSXbsSkinData* ASXbsSkinData);

private:
    int32_t FColor = 0;
    TSXbsSkinData* FSD = nullptr;
    QList<int32_t> FCustomColorValues;
    int FCustomColorValuesCount = 0;
};

} // namespace orv
