/*
 * Builds and wires the controls that extraction dialogs share, and does the place and drag
 * arithmetic of their week grid. Controls made through Creer are found again by object name, so
 * AjouterBoutonsActions has to run before CommencerAction looks its buttons up. Grid events reach
 * the dialog through the handlers BrancherGrilleExtraction installs, while the marks stay with the
 * caller and are passed in at each call.
 */
#include "screens/planning/jourshoraires/ControlesExtraction.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/domaine/TypesDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "screens/planning/jourshoraires/MondeExtractionCours.h"
#include "screens/planning/jourshoraires/RectangleGlisse.h"

#include <QBoxLayout>
#include <QDialog>
#include <QTreeWidget>

#include <algorithm>

namespace orv {

TSXSkinCheckBox& TControlesExtraction::CB(const char* ANom) const
{
    // The name must have been registered by Creer with this very type: the cast does not check it,
    // and an unknown name has no control behind it. RB and Btn follow the same rule.
    return *static_cast<TSXSkinCheckBox*>(Ctrl(ANom));
}

TSXSkinRadioButton& TControlesExtraction::RB(const char* ANom) const
{
    return *static_cast<TSXSkinRadioButton*>(Ctrl(ANom));
}

TSXbsSkinButton& TControlesExtraction::Btn(const char* ANom) const
{
    return *static_cast<TSXbsSkinButton*>(Ctrl(ANom));
}

bool TControlesExtraction::CommencerAction(QDialog& ADialogue, int ATag)
{
    if (ATag < 0) {
        ADialogue.reject();
        return false;
    }
    // Nothing here enables these buttons again, so a caller whose dialog stays open has to do it.
    // "Annuler" is left out and stays usable.
    for (const char* b : {"BtnExtraire", "BtnAjouter", "BtnEnlever"})
        Btn(b).setEnabled(false);
    return true;
}

void TControlesExtraction::AjouterBoutonsActions(QBoxLayout& ALayout, QWidget& AParent,
                                                 const std::function<QString(const char16_t*, const char*)>& ATexte,
                                                 const char* ADefautExtraire, const std::function<void(int)>& AClic)
{
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        // The values 0, 1 and 2 match TypeActionExtraction (Remplacer, Ajouter, Enlever); a
        // negative one is what CommencerAction reads as a cancel.
        int Tag;
    } actions[] = {{"BtnExtraire", u"SupConstExtraire1", ADefautExtraire, 0},
                   {"BtnAjouter", u"SupConstAjouter", "Ajouter", 1},
                   {"BtnEnlever", u"SupConstEnlever1", "Enlever", 2},
                   {"BtnAnnuler", u"SupConstAnnuler", "Annuler", -1}};
    for (const auto& a : actions) {
        auto* b = Creer<TSXbsSkinButton>(a.Nom, &AParent);
        b->SetCaption(ATexte(a.Cle, a.Defaut));
        b->setFixedSize(90, 25);
        // The click comes after this loop has ended, so the handler keeps copies of the tag and of
        // AClic.
        const int tag = a.Tag;
        b->OnClick = [AClic, tag] { AClic(tag); };
        ALayout.addWidget(b);
    }
}

QWidget* TControlesExtraction::CreerRadiosFamilles(QWidget& AGroupe,
                                                   const std::function<QString(const char16_t*, const char*)>& ATexte,
                                                   bool ACoteACote, int ALargeur)
{
    auto* radios = Creer<QWidget>("PanelRadiosFamilles", &AGroupe);
    // Giving the panel to the layout's constructor installs the layout on it and makes the panel
    // its owner. The cast gives both branches one pointer type.
    QBoxLayout* lr = ACoteACote ? static_cast<QBoxLayout*>(new QHBoxLayout(radios)) : new QVBoxLayout(radios);
    lr->setContentsMargins(0, 0, 0, 0);
    auto* auMoinsUne = Creer<TSXSkinRadioButton>("rbAuMoinsUne", radios);
    auMoinsUne->SetCaption(ATexte(u"ChoixRubriquesAuMoinsUne", "Au moins une rubrique"));
    auto* toutes = Creer<TSXSkinRadioButton>("rbToutesLesRubriques", radios);
    toutes->SetCaption(ATexte(u"ChoixRubriquesToutesLesRubriques", "Toutes les rubriques"));
    for (TSXSkinRadioButton* r : {auMoinsUne, toutes}) {
        r->setMinimumSize(ALargeur, 17);
        lr->addWidget(r);
    }
    // Agrees with the default of ExtractionAuMoinsUneRubrique, which is true in new criteria.
    auMoinsUne->SetChecked(true);
    return radios;
}

TSXSkinObjetDomaine* TControlesExtraction::CreerDomaineExtraction(QWidget& AParent, const QString& ALibelle)
{
    auto* domaine = Creer<TSXSkinObjetDomaine>("DomaineExtraction", &AParent);
    domaine->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    domaine->SetNombreDomaines(1);
    domaine->DonnerDomaine(1).SetLibelle(ALibelle + QStringLiteral(" :"));
    domaine->setMinimumHeight(40);
    return domaine;
}

void BrancherGrilleExtraction(TSXCustomGrille& AGrille, const TSourisGrilleExtraction& S)
{
    // Each handler holds its own copy of its callback, so S may be a temporary, as it is in the
    // template overload. What the callbacks refer to, such as the dialog, must live as long as the
    // grid can call them.
    AGrille.OnDrawCell = [D = S.Dessiner](TCustomGrille&, QPainter& APeintre, int AColonne, int ALigne,
                                          const QRect& ARect) { D(APeintre, AColonne, ALigne, ARect); };
    AGrille.SurGrilleMouseDown = [P = S.Presser](TCustomGrille&, Qt::MouseButton ABouton, Qt::KeyboardModifiers,
                                                 const QPoint&, const TCoordonneeGrille& ACellule) {
        // Presses are filtered to the left button, but moves and releases pass for any button or
        // none, so the receiver must know whether a drag is under way.
        if (ABouton == Qt::LeftButton)
            P(ACellule);
    };
    AGrille.SurGrilleMouseMove = [M = S.Deplacer](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                                  const TCoordonneeGrille& ACellule) { M(ACellule); };
    AGrille.SurGrilleMouseUp = [R = S.Relacher](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                                const TCoordonneeGrille&) { R(); };
}

void RemplirArbreFamillesExtraction(QTreeWidget& AArbre, const std::vector<TFamilleExtraction>& AFamilles, int ARole,
                                    bool ASansVides)
{
    for (const TFamilleExtraction& f : AFamilles) {
        if (ASansVides && f.SousFamilles.empty())
            continue;
        auto* famille = FairePossede<QTreeWidgetItem>(&AArbre, QStringList{f.Nom}).release(); // owned by the tree
        // A family is an enabled heading only: it can be neither checked nor selected.
        famille->setFlags(Qt::ItemIsEnabled);
        for (const TElementExtraction& s : f.SousFamilles) {
            auto* sous = FairePossede<QTreeWidgetItem>(famille, QStringList{s.Libelle}).release(); // owned by its family
            sous->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Qt draws the check box only once a state is set; the checkable flag alone shows
            // none.
            sous->setCheckState(0, Qt::Unchecked);
            sous->setData(0, ARole, s.Numero);
        }
    }
    AArbre.expandAll();
}

bool TPlacesGrilleExtraction::Marque(const TypeOccupation& AMarques, uint32_t APlace) const
{
    // Two limits apply, the grid's size and the 32-place words present in the marks. With 2 words,
    // place 63 can be read and place 64 answers false.
    return APlace < NombrePlaces() && APlace / 32 < AMarques.size()
           && TMethodesBitSet::BitIsIncluded(AMarques, uint16_t(APlace));
}

void TPlacesGrilleExtraction::Poser(TypeOccupation& AMarques, uint32_t APlace, bool AInclure) const
{
    // A place outside is dropped and the marks are not enlarged, so AMarques must have its size
    // beforehand.
    if (APlace < NombrePlaces() && APlace / 32 < AMarques.size())
        TMethodesBitSet::IncludeOrExcludeBit(AMarques, uint16_t(APlace), AInclure);
}

std::optional<TRectangleGrille> DeplacerGlisse(bool AEnCours, TRectangleGlisse& ARectangle, const TSXCustomGrille& AGrille,
                                               const TCoordonneeGrille& ACellule)
{
    if (!AEnCours)
        return std::nullopt;
    // A drag that leaves the grid goes on along its edge: with 5 columns, column 7 becomes 4 and
    // column -1 becomes 0. The grid needs at least one column and one row, since std::clamp
    // requires a low bound no greater than the high one.
    const TCoordonneeGrille borne{std::clamp(ACellule.Colonne, 0, AGrille.ColCount() - 1),
                                  std::clamp(ACellule.Ligne, 0, AGrille.RowCount() - 1)};
    // Copied before Deplacer can change the rectangle; afterwards the area to repaint would be
    // lost.
    const TRectangleGrille ancien = ARectangle.Rectangle();
    if (!ARectangle.Deplacer(borne))
        return std::nullopt;
    return ancien;
}

} // namespace orv
