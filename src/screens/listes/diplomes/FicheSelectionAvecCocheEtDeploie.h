#pragma once
// The tick-and-expand dialog: the classes of the base with, under each, its TD parts and
// options, each row with a full or grey tick; a class with two parts or more unfolds with its
// "+". The rows sort by assignment, name, number of students or the rubrics of a class family
// (the sort menu under the list), and may be limited to the extracted classes. Nothing reaches
// the base before validation; Cancel changes nothing.
//
// The dialog holds the mechanism; a descendant says which rows start ticked (InitialiseCoche),
// what validation does (ValidationListe) and whether unticking a class unticks its parts.
//
//   TFicheSelectionAvecCocheEtDeploieProfesseur fiche(contexte);
//   fiche.ColonneEtudiantVisible = false;
//   fiche.NombreElementSelectionne = 2;
//   fiche.Afficher(true);
//
// Threads: the user-interface thread only.

#include "controls/selection/FicheSelectionAvecCoche.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/diplomes/PartiesAffectees.h"

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QObject;

namespace orv {

struct TContexteSelectionDiplomes;
struct TClasseDiplome;

class TFicheSelectionAvecCocheEtDeploie : public ISourceSelectionCoche
{
public:
    explicit TFicheSelectionAvecCocheEtDeploie(TContexteSelectionDiplomes& AContexte, QWidget* AParent = nullptr);
    ~TFicheSelectionAvecCocheEtDeploie() override;
    TFicheSelectionAvecCocheEtDeploie(const TFicheSelectionAvecCocheEtDeploie&) = delete;
    TFicheSelectionAvecCocheEtDeploie& operator=(const TFicheSelectionAvecCocheEtDeploie&) = delete;

    bool ColonneEtudiantVisible = true;
    uint32_t NombreElementSelectionne = 0;

    // Fills and shows the dialog modally; OK after validation, Cancel otherwise.
    int32_t Afficher(bool AAvecCBUniquementExtraits);

    TFicheSelectionAvecCoche& Fiche() const { return *FFiche; }
    // The rows, from Afficher to the dialog's end; null before.
    TXiPartieAffecte* XiPartiesAffectees() const { return FParties.get(); }
    // The sort menu: (caption, choice) in order, a separator as an empty caption.
    QList<QPair<QString, int32_t>> ConstruireMenuTri() const;
    void ChoisirTri(int32_t ATri);
    QString LibelleTri() const;
    bool ImageTriVisible() const;
    // What a click on that shown row (from 1) in that column does.
    void Cliquer(uint32_t ARang, TypeColonnePartie AColonne);

protected:
    virtual void ValidationListe() {}
    virtual void InitialiseCoche(const TClasseDiplome&) {}
    virtual bool DeselectionneTDOptionLorsDeselectionDiplome() const { return true; }

    TContexteSelectionDiplomes& Contexte() const { return FContexte; }

private:
    // ISourceSelectionCoche
    int32_t NombreLignes(bool AUniquementExtraits) override;
    bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) override;
    void SauverCourant() override { FPile.push_back(FCourant); }
    void RestaurerCourant() override;

    void DefinirColonnes();
    void DessinerCellule(int32_t AColonne, int32_t ARow, QRect& ARect, int32_t AEtat);
    void Actualiser();
    void OuvrirMenuTri();
    int32_t TriCourant() const;

    TContexteSelectionDiplomes& FContexte;
    Possede<TFicheSelectionAvecCoche> FFiche;
    Possede<TXiPartieAffecte> FParties;
    // Opens the sort menu on a press of the sort's words, name or picture.
    Possede<QObject> FFiltreMenuTri;
    // Turns a click on a row into Cliquer.
    Possede<QObject> FFiltreClic;
    QLabel* FLabelMenu = nullptr;
    QLabel* FLabelTri = nullptr;
    QLabel* FImageTri = nullptr;
    uint32_t FCourant = 0;
    std::vector<uint32_t> FPile;
    bool FUniquementExtraits = false;
    int32_t FTriLocal = TriDiplomesParAffectation;
};

// The teacher variant: the preferred diplomas (classes, TDs, options) of the selected
// teachers. A diploma every teacher has starts ticked, one some have grey; unticking a class
// leaves its parts. Validation adds or removes each changed row for all the teachers; the
// teachers a call could not change are named in one alert, the others keep their change.
class TFicheSelectionAvecCocheEtDeploieProfesseur : public TFicheSelectionAvecCocheEtDeploie
{
public:
    using TFicheSelectionAvecCocheEtDeploie::TFicheSelectionAvecCocheEtDeploie;

protected:
    void ValidationListe() override;
    void InitialiseCoche(const TClasseDiplome& AClasse) override;
    bool DeselectionneTDOptionLorsDeselectionDiplome() const override { return false; }
};

} // namespace orv
