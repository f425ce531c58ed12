#pragma once
// What the merge fields share with the objects that hold a template's text and with the editors
// that offer them: the kind of a field, the interface through which a letter or an SMS job
// replaces a tag by its value, the insertion menu an editor hands in (a QMenu behind it, so that
// this floor knows no widget), and the value of a field that yields a table.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TRubriqueItem;

enum class EnumTypeBalise : uint8_t { TB_SimpleTexte, TB_EnveloppeFenetre, TB_Tableau, TB_Signature };

// Replaces, in the text its implementer holds, the tag of the field by the field's value for the
// field's current recipient; answers whether it found the tag.
class IBaliseInstanciable
{
public:
    virtual ~IBaliseInstanciable() = default;
    virtual bool ChercheEtRemplaceBalise(TRubriqueItem& ARubriqueItem) = 0;
};

// The insertion menu of a template editor. A submenu is named by the handle AjouterSousMenu
// answers; 0 is the menu's top level.
class IMenuRubriques
{
public:
    using TElement = int;
    static constexpr TElement Racine = 0;

    virtual ~IMenuRubriques() = default;
    // An item without action at the top level.
    virtual void AjouterTitre(const QString& ATitre) = 0;
    virtual TElement AjouterSousMenu(const QString& ALibelle) = 0;
    // An item whose click inserts the field (the editor reads the field from the item).
    virtual void AjouterItem(TElement AParent, const QString& ALibelle, TRubriqueItem* ARubriqueItem) = 0;
    virtual void AjouterSeparateur() = 0;
};

// The drawn width of a text, in the font the letters' tables are written in.
using TLargeurTexte = std::function<int(const QString&)>;

class TDefinitionTableau2D
{
public:
    // Empties the cells, then sizes ANbLig rows of ANbCol empty cells.
    void Init(int ANbLig, int ANbCol);
    void InitLargeursCols(const std::vector<int>& ALargeurs) { FLargeursCols = ALargeurs; }
    QString Cellule(int ALigne, int AColonne) const;
    void SetCellule(int ALigne, int AColonne, const QString& ATexte);
    // 0 for a column beyond the widths.
    int LargeurColonne(int AColonne) const;
    int NbLig() const { return FNbLig; }
    int NbCol() const { return FNbCol; }
    std::vector<QStringList>& Tableau() { return FTableau; }

private:
    std::vector<QStringList> FTableau;
    int FNbCol = 0;
    int FNbLig = 0;
    std::vector<int> FLargeursCols;
};

} // namespace orv
