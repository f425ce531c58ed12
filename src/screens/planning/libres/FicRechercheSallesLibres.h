#pragma once
// TFicRechercheSallesLibres: the display frame that finds free rooms, for the course of the
// course sheet (a selected course or booking request) or for a room booking still to be
// created. The user gives the criteria, searches, picks a start place in the place grid and
// ticks rooms in the list of that place; the course is then placed, or created, in those rooms.
// Its mode is fixed at creation from the current list's genre; every state it keeps is its own
// or its world's, so that two frames over two worlds never meet. The frame is named after its
// class (NomClasse) among its parent's children.
//
//   TFicRechercheSallesLibres::Enregistrer(TRegistreClassesCadres::Programme(), [] { return monde; });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "screens/cadres/CadreLargeurParClasse.h"
#include "screens/planning/libres/ReglagesEcranSallesLibres.h"

#include <memory>

namespace orv {

class TResultatSallesLibres;
struct IMondeRechercheSallesLibres;
enum class TypeRechercheSalle : uint8_t;

class TFicRechercheSallesLibres : public TCadreLargeurParClasse, public TEcranSurMonde<TFicRechercheSallesLibres, IMondeRechercheSallesLibres>
{
public:
    static constexpr const char* NomClasse = "TFicRechercheSallesLibres";
    // The world of the screen at the time a display opens it; null leaves the display empty.

    // AMonde outlives the frame.
    TFicRechercheSallesLibres(QWidget* AProprietaire, IMondeRechercheSallesLibres& AMonde,
                              const TReglagesEcranSallesLibres& AReglages = {});
    ~TFicRechercheSallesLibres() override;

    // Registers the class under its name, its world given by AMonde.

    TypeRechercheSalle Mode() const;
    TResultatSallesLibres& Resultat();
    // Empties the result after any change of the criteria.
    void ToutReinitialiser();

protected:
    void Entrer() override;
    void Sortir() override;
    // Nothing to lay out at each size: the frame's layouts place the controls.
    void Disposer() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void ColorerSites();

    struct TDonnees;
    Possede<TDonnees> D;
};

} // namespace orv
