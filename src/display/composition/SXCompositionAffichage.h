#pragma once
// Puts the current display of a window in its client zone: a client panel holding the primary
// and secondary lists, the display frame, the optional period form and a separator the user
// drags between the list column and the frame. Changing the display frees every part of the
// previous one. A change asked while a change or a refresh runs is dropped, so that a frame
// pumping messages never sees its own composition torn down.

#include "display/arbre/InterfacesAffichage.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TGroupesDeTravail;
class TSXAffichage;
class TSXSkinPanelTransparent;
struct IInterface;

using TypeSeuilsTaille = std::array<int, 8>;
// Width and height thresholds of the screen-size classes (0 ends the list).
const TypeSeuilsTaille& SeuilsLargeur();
const TypeSeuilsTaille& SeuilsHauteur();

// The 1-based position of the largest threshold not above ATaille, ties to the later entry;
// 8 for a size of 0 and 1 for a negative size.
int DonnerIndiceTaille(const TypeSeuilsTaille& ASeuils, int ATaille);

// The layout record a frame derives from the word of classes (width low, height high).
struct TypeInfoRetaillage
{
    uint8_t IndiceLargeur = 0;
    uint8_t IndiceHauteur = 0;
    uint8_t GenreTailleColonne = 0; // width class less 1
    int HauteurLigne = 19;
    int TaillePolice = 9;
};
TypeInfoRetaillage InfoRetaillage(uint16_t AIndices);

class TSXCompositionAffichage : public QObject
{
public:
    // The separator never comes closer than this to either edge of the client panel.
    static constexpr int MargeSeparateur = 20;

    TSXCompositionAffichage();
    ~TSXCompositionAffichage() override;

    void SetGroupesDeTravail(TGroupesDeTravail* AGroupesDeTravail) { FGroupesDeTravail = AGroupesDeTravail; }

    // A nil display removes the current one and deactivates the current work group.
    virtual void ChangeAffichage(TSXAffichage* ANewAffichage, QWidget* AZoneClient);
    void Retailler();
    void ActualiserAffichageCourant(bool AActualiserListePrimaire, bool AActualiserListeSecondaire);
    bool AffichageAccessible(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                             const QString& AIDAffichage) const;
    bool AffichageCourantAccessible() const;

    bool ChangementAffichageEnCours() const { return FChangementAffichageEnCours; }
    TSXAffichage* ObjetAffichage() const { return FObjetAffichage; }
    IAffichageListe* ListePrimaire() const { return FListePrimaire; }
    IAffichageListe* ListeSecondaire() const { return FListeSecondaire; }
    IAffichage* AffichageCourant() const { return FAffichage; }
    IAffichagePeriode* AffichagePeriode() const { return FAffichagePeriode; }
    // Out of line: a guarded pointer's conversion needs the complete QWidget.
    QWidget* PanelZoneClientDyn() const;
    QWidget* PanelSeparateur() const;
    uint8_t GenreListePrimaire() const;
    int LargeurPanelClient() const;
    int HauteurPanelClient() const;
    // Kept by each display; 0 while none was chosen, else bounded to the client panel.
    int AbscisseSeparateur() const;
    void SetAbscisseSeparateur(int AValeur);

protected:
    virtual void LibererAffichage(bool ANouvelAffichage);
    virtual void ConstruireAffichage(TSXAffichage& AAffichage, QWidget* AZoneClient);
    virtual void DonnerRectangleClient(QWidget* AControle, TRectangle& ARect);
    virtual void PreparerChangement(TSXAffichage*, TSXAffichage*) {}
    virtual uint16_t CalculerIndicesTaille(int ALargeur, int AHauteur) = 0;
    virtual void NoterRectangleListes(uint16_t, TRectangle&) {}

    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    int Borner(int AValeur) const;
    // Counts the frame once while it is on show, so that whoever else lets go of it (the table
    // of the lists, another list of its kind entering) cannot free it under the composition.
    void RetenirCadre(QObject* ACadre);
    void RelacherCadres();
    void ColorerSeparateur(bool ASurvol);

    bool FChangementAffichageEnCours = false;
    bool FActualisationAffichageEnCours = false;
    bool FDragging = false;
    int FDerniereAbscisse = 0;
    TSXAffichage* FObjetAffichage = nullptr;
    IAffichageListe* FListePrimaire = nullptr;
    IAffichageListe* FListeSecondaire = nullptr;
    IAffichage* FAffichage = nullptr;
    IAffichagePeriode* FAffichagePeriode = nullptr;
    QPointer<QWidget> FPanelZoneClientDyn;
    QPointer<TSXSkinPanelTransparent> FPanelPeriode;
    QPointer<QWidget> FPanelSeparateur;
    TGroupesDeTravail* FGroupesDeTravail = nullptr;
    // The frames on show and their counts; the guard skips a frame its owner freed anyway.
    struct TCadreRetenu
    {
        QPointer<QObject> Objet;
        IInterface* Compteur = nullptr;
    };
    std::vector<TCadreRetenu> FCadresRetenus;
};

} // namespace orv
