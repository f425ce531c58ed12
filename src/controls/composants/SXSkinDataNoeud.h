#pragma once
// The node of the tree of choices and what it carries: its kind (linked check box, check box,
// radio button, label), the caller's identifier, its tick and validity (greyed when not
// valid), its place in a shared order, its text's font and colours and its hint. The data is
// owned by its node and freed with it.

#include "platform/rtl/Possede.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTreeWidgetItem>

#include <cstdint>
#include <memory>

namespace orv {

class TOrdresNodeTreeControl;

enum class TypeControlNoeud : uint8_t
{
    cCaseCocherLier = 0, // among the children of one parent, at least one stays ticked
    cCaseCocher = 1,
    cRadioBouton = 2, // one ticked per parent
    cLibelle = 3,     // no box
};

class TNoeudArbre;

class TSXSkinDataNoeud
{
public:
    TSXSkinDataNoeud(TNoeudArbre* APere, TypeControlNoeud ATypeControl, int32_t AIdent,
                     TOrdresNodeTreeControl* AOrdresNoeud, int32_t AElementOrdonne);

    TNoeudArbre* Pere() const { return FPere; }
    TOrdresNodeTreeControl* OrdresNoeud() const { return FOrdresNoeud; }
    int32_t ElementOrdonne() const { return FElementOrdonne; }
    TypeControlNoeud NodeTypeControl() const { return FTypeControl; }
    int32_t Ident() const { return FIdent; }
    int NombreFils() const { return int(FListeFils.size()); }
    // The I-th child from 0; nullptr outside.
    TNoeudArbre* Fils(int AIndice) const { return AIndice >= 0 && AIndice < NombreFils() ? FListeFils[AIndice] : nullptr; }
    void AjouterFils(TNoeudArbre* ANoeud);
    void RetirerFils(TNoeudArbre* ANoeud) { FListeFils.removeAll(ANoeud); }
    // The position of the element in its orders; -1 without orders or when absent.
    int GetOrdre() const;

    bool ReductionPossible = true;
    QString FontName = QStringLiteral("Arial");
    bool AvecHint = false;
    QString TexteHint;
    bool Check = false;
    bool Valide = true;
    QColor FontColorValide = Qt::black;
    QColor FontColorNonValide = QColor(109, 109, 109);

private:
    TNoeudArbre* FPere;
    TOrdresNodeTreeControl* FOrdresNoeud;
    int32_t FElementOrdonne;
    TypeControlNoeud FTypeControl;
    int32_t FIdent;
    QList<TNoeudArbre*> FListeFils;
};

// A node of the tree view holding its data.
class TNoeudArbre : public QTreeWidgetItem
{
public:
    explicit TNoeudArbre(Possede<TSXSkinDataNoeud> AData) : FData(std::move(AData)) {}
    ~TNoeudArbre() override;
    TSXSkinDataNoeud& Data() const { return *FData; }

private:
    Possede<TSXSkinDataNoeud> FData;
};

} // namespace orv
