#pragma once
// TRubriqueItem: one merge field of a family: its tag name (the tag in a template is the name
// between "«" and "»"), the caption of its menu item, its kind, the submenu that holds it, and,
// while its value is computed, the recipient. TListeItems holds a family's fields in menu order,
// found by exact tag name.
//
//   TRubriqueItem::GetBaliseAInsererSimple("NomEleve");     // "«NomEleve»"

#include "mail/rubriques/TypesRubriques.h"
#include "platform/rtl/Possede.h"

#include <QHash>
#include <QString>

#include <vector>

namespace orv {

class TDestinataire;
class TRubriques;

class TRubriqueItem
{
public:
    // Records the family, names and submenu; the kind and the end-of-menu flag come from
    // TypeBaliseInitial and MenuFinInitial (a caller may change them just after). A tag name with
    // a blank is accepted and traced: the spell checker could not ignore it.
    TRubriqueItem(TRubriques* ARubriques, const QString& ASousMenu, const QString& ALibelle, const QString& ABalise);
    virtual ~TRubriqueItem() = default;
    TRubriqueItem(const TRubriqueItem&) = delete;
    TRubriqueItem& operator=(const TRubriqueItem&) = delete;

    // The text value for the current recipient; empty here.
    virtual QString GetValeur() const { return QString(); }
    // The table value (the caller owns it); none here.
    virtual Possede<TDefinitionTableau2D> GetValeurTableau() const { return nullptr; }

    QString BaliseAInserer() const { return GetBaliseAInsererSimple(FBalise); }
    static QString GetBaliseAInsererSimple(const QString& ABalise);

    // Pads the cells so that the columns line up when written as text: every column but the last
    // gets ANbCaracteresSeparation copies of AChar, then more until its cells are as wide as its
    // widest cell followed by those copies. Fewer than two columns: nothing is done.
    static void GetTableauTexteAligne(std::vector<QStringList>& ATableau, QChar AChar, int ANbCaracteresSeparation,
                                      const TLargeurTexte& ALargeur);

    TRubriques* Rubriques() const { return FRubriques; }
    const QString& Balise() const { return FBalise; }
    const QString& Libelle() const { return FLibelle; }
    const QString& SousMenu() const { return FSousMenu; }
    bool MenuFin() const { return FMenuFin; }
    void SetMenuFin(bool A) { FMenuFin = A; }
    EnumTypeBalise TypeBalise() const { return FTypeBalise; }
    void SetTypeBalise(EnumTypeBalise A) { FTypeBalise = A; }
    TDestinataire* Destinataire() const { return FDestinataire; }
    void SetDestinataire(TDestinataire* A) { FDestinataire = A; }

    // The kind and flag of a derived field, taken once it is built (TRubriques::Ajouter).
    void AppliquerValeursInitiales();

protected:
    virtual EnumTypeBalise TypeBaliseInitial() const { return EnumTypeBalise::TB_SimpleTexte; }
    virtual bool MenuFinInitial() const { return false; }

private:
    TRubriques* FRubriques;
    QString FBalise;
    QString FLibelle;
    bool FMenuFin = false;
    EnumTypeBalise FTypeBalise = EnumTypeBalise::TB_SimpleTexte;
    QString FSousMenu;
    TDestinataire* FDestinataire = nullptr;
};

class TListeItems
{
public:
    TRubriqueItem* AjouterItems(Possede<TRubriqueItem> AItem);
    // Exact, case-sensitive; nullptr when absent.
    TRubriqueItem* TrouverBalise(const QString& ABalise) const { return FLookup.value(ABalise, nullptr); }
    TRubriqueItem* TrouverItem(int APosition) const;
    int NombreItems() const { return static_cast<int>(FStockage.size()); }

private:
    std::vector<Possede<TRubriqueItem>> FStockage;
    QHash<QString, TRubriqueItem*> FLookup;
};

} // namespace orv
