#pragma once
// The frame shown for a class name no screen registered yet: it says which screen is missing
// and takes whatever room the composition gives it, in the place of a display frame as well as
// of a list (a list frame nobody registered would otherwise leave its part of the client zone
// empty).

#include "display/arbre/InterfacesAffichage.h"

#include <QLabel>

namespace orv {

class TCadreProvisoire : public QLabel, public IAffichage, public IAffichageListe
{
public:
    TCadreProvisoire(const QString& AClasse, QWidget* AProprietaire);
    const QString& Classe() const { return FClasse; }

    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override;
    void Retirer() override;
    void CalculerTailleNecessaire(uint16_t, QPoint&) override {}
    void Redimensionner(uint16_t AIndices, QPoint ATaille, TRectangle ARect) override;
    void Actualiser() override {}
    // As a list: of no genre, and using the whole rectangle offered.
    uint8_t GetGenreListe() override { return 0; }
    void Retailler(uint16_t AIndices, TRectangle& ARect) override;

private:
    QString FClasse;
};

} // namespace orv
