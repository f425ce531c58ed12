#pragma once
// TFicheSaisieDuree: a course type (every type of the base but the no-type one, by name) and a
// duration in a value panel whose in-place editor opens as soon as the dialog shows. "Valider"
// waits for a course type.
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheSaisieEnPlace.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace orv {

class TBaseXiOV;

class TFicheSaisieDuree : public TFicheSaisieEnPlace
{
public:
    explicit TFicheSaisieDuree(QWidget* AParent = nullptr);

    // Lists the course types of the base; none is chosen.
    void Remplir(TBaseXiOV& ABase);
    void CBTypologiesCoursChange();

    QLabel* lblTypologie = nullptr;
    QComboBox* CBTypologiesCours = nullptr;
    QLabel* lblDuree = nullptr;
    // The course types in the order of the combo's items.
    std::vector<uint32_t> FTabTypes;
    uint32_t TypeChoisi = 0;
    // Centi-hours.
    uint32_t DureeSaisie = 0;

protected:
    void AfficherValeur() override;
    void SaisirValeur() override;
    // Validated only with a course type.
    void Fermer(bool AValide) override;
};

} // namespace orv
