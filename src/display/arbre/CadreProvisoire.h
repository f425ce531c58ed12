#pragma once
// The frame shown for a class name no screen registered yet: it says which screen is missing
// and takes whatever room the composition gives it.

#include "display/arbre/InterfacesAffichage.h"

#include <QLabel>

namespace orv {

class TCadreProvisoire : public QLabel, public IAffichage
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

private:
    QString FClasse;
};

} // namespace orv
