#pragma once
// The family choice: a tree of the base's families, each holding its rubrics (sub-families) as
// check boxes, and two radio buttons telling whether a resource must hold at least one of the
// ticked rubrics or all of them. The main menu's extraction by families opens it and, when the
// user clicks "Extraire", extracts by the rubrics chosen.
//
//   std::vector<uint32_t> rubriques;
//   bool auMoinsUne = true;
//   if (ChoisirRubriques(titre, FamillesRubriquesDeBase(base), rubriques, auMoinsUne)) …
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TSXSkinRadioButton;
class TSXSkinTreeControl;
class TSXbsSkinButton;

struct TypeRubriqueChoix
{
    uint32_t Numero = 0;
    QString Nom;
};

// A family as the tree shows it; a family without rubric is not shown.
struct TypeFamilleRubriques
{
    uint32_t Numero = 0;
    QString Nom;
    std::vector<TypeRubriqueChoix> Rubriques;
};

// Every family of the base in number order with the sub-families that can be read; a family
// that cannot be read is left out.
std::vector<TypeFamilleRubriques> FamillesRubriquesDeBase(TBaseXiOV& ABase);

// Where the dialog's pieces lie in its client zone, and the sizes its resizing keeps.
struct TypeDispositionSelectionFamille
{
    QSize Client{260, 330};
    int RadioGauche = 8;
    int RadioAuMoinsUneHaut = 4;
    int RadioToutesHaut = 30;
    int RadioLargeur = 200;
    int RadioHauteur = 19;
    int ArbreGauche = 5;
    int ArbreHaut = 56;
    QSize Bouton{75, 25};
    // Between the buttons and the right and bottom edges.
    int MargeBoutons = 5;
    // Kept between the tree and the buttons, and at least left of the tree.
    int EcartArbreBoutons = 5;
    int HauteurArbreMinimale = 15;
};

class TFicheSelectionFamille : public TSXSkinFormArrondie
{
public:
    TFicheSelectionFamille(std::vector<TypeFamilleRubriques> AFamilles, QWidget* AParent = nullptr);

    // Run when the dialog shows: the program hides its floating course sheet.
    std::function<void()> SurAffichage;
    ~TFicheSelectionFamille() override;

    // Shows the dialog modally; true when it ended by "Extraire".
    bool Executer();
    // The identifiers of the ticked rubrics, ascending.
    std::vector<uint32_t> RubriquesCochees() const;
    bool AuMoinsUne() const;
    // The smallest client zone the resizing accepts.
    QSize TailleClientMinimale() const;

    TSXSkinTreeControl* ChoixRubriquesTreeControl() const { return FArbre; }
    TSXSkinRadioButton* RbAuMoinsUne() const { return FRbAuMoinsUne; }
    TSXSkinRadioButton* RbToutesLesRubriques() const { return FRbToutesLesRubriques; }
    TSXbsSkinButton* BtnExtraire() const { return FBtnExtraire; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void RemplirArbreRubriques();
    void Disposer();
    void Fermer(bool AExtraire);

    std::vector<TypeFamilleRubriques> FFamilles;
    TSXSkinRadioButton* FRbAuMoinsUne;
    TSXSkinRadioButton* FRbToutesLesRubriques;
    TSXSkinTreeControl* FArbre;
    TSXbsSkinButton* FBtnAnnuler;
    TSXbsSkinButton* FBtnExtraire;
    bool FExtraire = false;
};

// Empties ARubriques, shows the dialog titled ATitre over the families, then fills ARubriques
// with the ticked rubrics (ascending) and AAuMoinsUne from the radio buttons whatever the button
// that closed it; true when it ended by "Extraire". ASurAffichage runs when it shows.
bool ChoisirRubriques(const QString& ATitre, std::vector<TypeFamilleRubriques> AFamilles,
                      std::vector<uint32_t>& ARubriques, bool& AAuMoinsUne,
                      const std::function<void()>& ASurAffichage = {});

} // namespace orv
